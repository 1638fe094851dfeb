// The dialog keyboard: Tab and Shift+Tab through the tab stops, arrows within
// a group, Enter for the default button, Escape to cancel, and mnemonics.
#include <algorithm>
#include <cctype>

#include "dialog_state.h"
#include "user/capture.h"
#include "user/controls.h"
#include "user/focus.h"
#include "user/keyboard.h"
#include "user/message_loop.h"
#include "user/virtual_keys.h"
#include "user/window.h"

using namespace user;

namespace {

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE)); }
DWORD ExStyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_EXSTYLE)); }

// The dialog's controls in tab order: children in z-order, with the
// controls of nested control-parent dialogs (hosted pages) in their place.
void CollectControls(HWND parent, std::vector<HWND>& out) {
  // A WS_EX_CONTROLPARENT child is never listed itself; its own controls take its place, and only
  // while it is visible and enabled, so a hidden page adds nothing.
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (ExStyleOf(child) & WS_EX_CONTROLPARENT) {
      if (IsWindowVisible(child) && IsWindowEnabled(child)) CollectControls(child, out);
    } else {
      out.push_back(child);
    }
  }
}

bool CanTakeFocus(HWND hwnd) { return IsWindowVisible(hwnd) && IsWindowEnabled(hwnd); }

// With a message, the control gets that message's wParam and a pointer to it; without one, it gets
// 0 and 0.
LRESULT DialogCode(HWND control, const MSG* msg) {
  return SendMessage(control, WM_GETDLGCODE, msg ? msg->wParam : 0, reinterpret_cast<LPARAM>(msg));
}

// Null is ignored. Controls that report DLGC_HASSETSEL also get all their text selected (0 to -1).
void FocusControl(HWND control) {
  if (!control) return;
  SetFocus(control);
  if (DialogCode(control, nullptr) & DLGC_HASSETSEL) SendMessage(control, EM_SETSEL, 0, -1);
}

// Searches the nested pages too and returns the first match in tab order.
HWND FindControlById(HWND dialog, int32_t id) {
  std::vector<HWND> controls;
  CollectControls(dialog, controls);
  for (HWND c : controls)
    if (GetDlgCtrlID(c) == id) return c;
  return nullptr;
}

// The dialog that owns a control's commands: its nearest dialog parent.
HWND CommandTarget(HWND control) {
  // Returns the control's direct parent, so a button on a hosted page sends its command to the
  // page, not to the outer dialog.
  HWND parent = GetParent(control);
  return parent ? parent : control;
}

// A disabled button swallows the press. With no such button the command still goes to the dialog,
// so Enter and Escape send IDOK and IDCANCEL commands even when no button has those ids.
void PressButton(HWND dialog, int32_t id) {
  HWND button = FindControlById(dialog, id);
  if (button && !IsWindowEnabled(button)) return;
  HWND target = button ? CommandTarget(button) : dialog;
  SendMessage(target, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), static_cast<LPARAM>(button.id));
}

// "&&" is a literal ampersand and is skipped; the first single & marks the next character,
// lower-cased. For example, "Save && &Quit" gives 'q', and a trailing & gives 0.
char MnemonicOf(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
  }
  return 0;
}

// The match ignores case. The first visible control in tab order with that mnemonic wins.
bool HandleMnemonic(HWND dialog, char typed) {
  char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(typed)));
  std::vector<HWND> controls;
  CollectControls(dialog, controls);
  for (size_t i = 0; i < controls.size(); ++i) {
    HWND c = controls[i];
    if (!IsWindowVisible(c) || MnemonicOf(GetWindowText(c)) != wanted) continue;
    LRESULT code = DialogCode(c, nullptr);
    if (code & DLGC_STATIC) {
      // A label or group box hands its mnemonic to the next control that can take the focus.
      for (size_t j = i + 1; j < controls.size(); ++j) {
        if (CanTakeFocus(controls[j]) && !(DialogCode(controls[j], nullptr) & DLGC_STATIC)) {
          FocusControl(controls[j]);
          return true;
        }
      }
      // The mnemonic is consumed even when no later control can take the focus.
      return true;
    }
    // A disabled control is skipped, and the search goes on to later controls.
    if (!IsWindowEnabled(c)) continue;
    FocusControl(c);
    // A button is clicked as well as focused; other controls only get the focus.
    if (code & DLGC_BUTTON) SendMessage(c, BM_CLICK, 0, 0);
    return true;
  }
  return false;
}

}  // namespace

// Walks every ancestor and keeps the last dialog it meets, so the outermost dialog is returned,
// not the nearest.
HWND FindDialogOf(HWND hwnd) {
  HWND found;
  for (HWND at = hwnd; at; at = GetParent(at))
    if (DialogStateOf(at)) found = at;
  return found;
}

// The stops are controls with WS_TABSTOP that are visible and enabled, taken in CollectControls
// order, and the search wraps at both ends.
HWND GetNextDlgTabItem(HWND dialog, HWND control, bool previous) {
  std::vector<HWND> controls;
  CollectControls(dialog, controls);
  std::vector<HWND> stops;
  for (HWND c : controls)
    if ((StyleOf(c) & WS_TABSTOP) && CanTakeFocus(c)) stops.push_back(c);
  if (stops.empty()) return nullptr;
  auto at = std::find(stops.begin(), stops.end(), control);
  if (at == stops.end()) {
    // Not a tab stop itself: continue from its place in the full order.
    auto place = std::find(controls.begin(), controls.end(), control);
    // A control not in the dialog, such as the null handle used at dialog creation, gives the
    // first stop going forward and the last going back.
    if (place == controls.end()) return previous ? stops.back() : stops.front();
    if (previous) {
      for (auto it = std::make_reverse_iterator(place); it != controls.rend(); ++it)
        if (std::find(stops.begin(), stops.end(), *it) != stops.end()) return *it;
      return stops.back();
    }
    for (auto it = place + 1; it != controls.end(); ++it)
      if (std::find(stops.begin(), stops.end(), *it) != stops.end()) return *it;
    return stops.front();
  }
  size_t index = static_cast<size_t>(at - stops.begin());
  size_t n = stops.size();
  // Wraps around: with 3 stops at index 0, going back gives (0+3-1)%3, which is 2.
  return stops[previous ? (index + n - 1) % n : (index + 1) % n];
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, bool previous) {
  std::vector<HWND> controls;
  CollectControls(dialog, controls);
  auto at = std::find(controls.begin(), controls.end(), control);
  if (at == controls.end()) return nullptr;
  // The group: from the last WS_GROUP at or before the control to just before the next one.
  auto first = at;
  while (first != controls.begin() && !(StyleOf(*first) & WS_GROUP)) --first;
  auto last = at + 1;
  while (last != controls.end() && !(StyleOf(*last) & WS_GROUP)) ++last;
  // The range is [first, last), so the next WS_GROUP control starts a new group and is left out.
  std::vector<HWND> group(first, last);
  size_t index = static_cast<size_t>(at - first);
  // Steps through the group with wrap, skipping labels and controls that cannot take the focus; in
  // a group of 4 at index 3, the first step forward is index 0. If no control qualifies, the
  // control itself comes back and the focus stays.
  for (size_t step = 1; step < group.size(); ++step) {
    size_t n = group.size();
    HWND candidate = group[previous ? (index + n - step) % n : (index + step) % n];
    if (CanTakeFocus(candidate) && !(DialogCode(candidate, nullptr) & DLGC_STATIC)) return candidate;
  }
  return control;
}

bool IsDialogMessage(HWND dialog, MSG* msg) {
  // Messages for windows outside the dialog return false, leaving them to the caller's loop.
  if (!msg || !dialog || !(msg->hwnd == dialog || IsChild(dialog, msg->hwnd))) return false;
  LRESULT code = DialogCode(msg->hwnd, msg);
  bool shift = GetKeyState(static_cast<int>(VK_SHIFT)) < 0;
  switch (msg->message) {
    case WM_KEYDOWN:
      // A control that wants all keys gets Tab, the arrows, Enter and Escape as ordinary input.
      if (code & DLGC_WANTALLKEYS) break;
      switch (msg->wParam) {
        case VK_TAB:
          if (code & DLGC_WANTTAB) break;
          FocusControl(GetNextDlgTabItem(dialog, GetFocus(), shift));
          return true;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
          if (code & DLGC_WANTARROWS) break;
          // Left and Up go back through the group; Right and Down go forward.
          FocusControl(GetNextDlgGroupItem(dialog, GetFocus(), msg->wParam == VK_LEFT || msg->wParam == VK_UP));
          return true;
        case VK_RETURN: {
          HWND focus = GetFocus();
          LRESULT focusCode = DialogCode(focus, nullptr);
          // A focused push button is pressed itself. Otherwise the dialog's default id is pressed,
          // or IDOK when DM_GETDEFID reports none.
          if (focus && (focusCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
            PressButton(dialog, GetDlgCtrlID(focus));
          } else {
            LRESULT def = SendMessage(dialog, DM_GETDEFID, 0, 0);
            PressButton(dialog, HIWORD(static_cast<uintptr_t>(def)) == DC_HASDEFID ? LOWORD(static_cast<uintptr_t>(def))
                                                                                   : IDOK);
          }
          return true;
        }
        case VK_ESCAPE: PressButton(dialog, IDCANCEL); return true;
        default: break;
      }
      break;
    case WM_SYSCHAR:
      // Alt+letter always tries the mnemonics, whatever the focused control wants.
      if (HandleMnemonic(dialog, static_cast<char>(msg->wParam))) return true;
      break;
    case WM_CHAR:
      // Plain letters are mnemonics too, unless the focused control types them.
      if (!(code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) && msg->wParam > ' ' &&
          HandleMnemonic(dialog, static_cast<char>(msg->wParam)))
        return true;
      break;
  }
  // Anything not consumed is translated and dispatched here, and true comes back for every message
  // of the dialog, so the caller must not dispatch it again.
  TranslateMessage(msg);
  DispatchMessage(msg);
  return true;
}
