// Dialog windows: creation from a template, the default dialog handling and
// the modal loop.
#include <memory>

#include "base/numeric.h"
#include "dialog_state.h"
#include "user/controls.h"
#include "user/cursor.h"
#include "user/focus.h"
#include "user/message_loop.h"
#include "user/system_colors.h"
#include "user/window.h"
#include "window_system.h"

namespace user {
namespace {

LRESULT DialogWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Default dialog handling of what the dialog procedure leaves.
LRESULT DefaultDialogHandling(HWND hwnd, DialogState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      // Closing is posted as a click on Cancel, so it takes the same path as the Cancel button;
      // lParam carries that button's handle.
      PostMessage(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                  static_cast<LPARAM>(GetDlgItem(hwnd, IDCANCEL).id));
      return 0;
    // A default id is always reported, so IsDialogMessage's Enter always finds DC_HASDEFID when it
    // asks this handler.
    case DM_GETDEFID: return MAKELPARAM(static_cast<WORD>(state.defaultId), DC_HASDEFID);
    case DM_SETDEFID: state.defaultId = static_cast<int32_t>(wParam); return 1;
    case WM_ACTIVATE:
      if (wParam == WA_INACTIVE) {
        HWND focus = GetFocus();
        // On deactivation, the focused child is remembered so it gets the focus back later.
        if (IsChild(hwnd, focus)) state.savedFocus = focus;
        return 0;
      }
      [[fallthrough]];
    // Activation falls through to here as well as WM_SETFOCUS.
    case WM_SETFOCUS: {
      // Give the focus back to the control that had it, else the first tab stop.
      HWND target = IsWindow(state.savedFocus) && IsChild(hwnd, state.savedFocus)
                        ? state.savedFocus
                        : GetNextDlgTabItem(hwnd, HWND(), false);
      HWND focus = GetFocus();
      // The focus moves only when it is not already inside the dialog, so a focused control keeps
      // it.
      if (target && focus != target && !IsChild(hwnd, focus)) SetFocus(target);
      return 0;
    }
    case WM_NCDESTROY: {
      Window* w = Lookup(hwnd);
      delete reinterpret_cast<DialogState*>(w->extra[0]);
      w->extra[0] = 0;
      return 0;
    }
    default: return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

LRESULT DialogWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogState* state = DialogStateOf(hwnd);
  if (!state) return DefWindowProc(hwnd, message, wParam, lParam);
  // The dialog procedure goes first, and a nonzero return is the result. If it destroyed the
  // window, handling stops there.
  if (state->proc && message != WM_NCDESTROY) {
    intptr_t handled = state->proc(hwnd, message, wParam, lParam);
    if (handled) return handled;
    if (!IsWindow(hwnd)) return 0;
  }
  return DefaultDialogHandling(hwnd, *state, message, wParam, lParam);
}

// Converts dialog units to pixels by the same rule as MapDialogRect.
RECT PixelsOf(const RECT& dlu, SIZE units) {
  return RECT{MulDiv(dlu.left, units.cx, 4), MulDiv(dlu.top, units.cy, 8), MulDiv(dlu.right, units.cx, 4),
              MulDiv(dlu.bottom, units.cy, 8)};
}

}  // namespace

// Only windows of the dialog class count, so a control's extra slot is never taken for a
// DialogState.
DialogState* DialogStateOf(HWND hwnd) {
  Window* w = Lookup(hwnd);
  if (!w || w->className != kDialogClass || w->extra.empty()) return nullptr;
  return reinterpret_cast<DialogState*>(w->extra[0]);
}

// Registers on every call; CreateDialogIndirectParam calls it for each new dialog.
void RegisterDialogClass() {
  WNDCLASS wc;
  wc.lpfnWndProc = DialogWindowProc;
  wc.cbWndExtra = sizeof(LONG_PTR);
  wc.background = GetSysColor(COLOR_BTNFACE);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = kDialogClass;
  RegisterClass(wc);
}

}  // namespace user

using namespace user;

HWND CreateDialogIndirectParam(const DialogTemplate& t, HWND parent, DLGPROC proc, LPARAM initParam) {
  RegisterDialogClass();
  RegisterStandardControls();
  // The unique_ptr owns the state until the window exists, so a failed CreateWindowEx frees it;
  // after that the window's extra slot owns it.
  auto state = std::make_unique<DialogState>();
  state->proc = proc;
  state->font = DialogFont(t.fontFace, t.pointSize);
  state->baseUnits = DialogBaseUnits(t.fontFace, t.pointSize);

  bool child = (t.style & WS_CHILD) != 0;
  // Created hidden, and shown only after WM_INITDIALOG has run.
  DWORD style = t.style & ~WS_VISIBLE;
  DWORD exStyle = t.exStyle | ((t.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0) |
                  ((t.style & DS_CONTROL) ? WS_EX_CONTROLPARENT : 0);
  // The template gives the window's position and its client area's size.
  RECT client = PixelsOf(t.dlu, state->baseUnits);
  // The frame grows around the client area and is then shifted back, so the client origin stays at
  // the template position: with a 3-pixel border, a frame left of 7 moves to 10.
  RECT frame = client;
  AdjustWindowRectEx(&frame, style, exStyle);
  OffsetRect(&frame, client.left - frame.left, client.top - frame.top);
  if (!child) {
    // Top-level dialogs are placed relative to their owner's client area, or centred.
    POINT origin{0, 0};
    // The owner's client origin in screen coordinates is the base of a top-level dialog's
    // position.
    if (parent) ClientToScreen(parent, &origin);
    OffsetRect(&frame, origin.x, origin.y);
    if (t.style & DS_CENTER) {
      RECT area = GetScreenSurface().bounds();
      if (parent) GetWindowRect(GetTopLevelWindow(parent), &area);
      // Centres on the owner's top-level window, or on the screen: in an area 800 wide, a frame
      // 300 wide starts 250 in.
      OffsetRect(&frame, area.left + (area.Width() - frame.Width()) / 2 - frame.left,
                 area.top + (area.Height() - frame.Height()) / 2 - frame.top);
    }
  }
  HWND dialog = CreateWindowEx(exStyle, kDialogClass, t.caption, style, frame.left, frame.top, frame.Width(),
                               frame.Height(), parent, 0, nullptr, nullptr);  // a top-level dialog is owned by it
  if (!dialog) return nullptr;
  // From here on DialogStateOf finds the state and the dialog procedure sees messages.
  Lookup(dialog)->extra[0] = reinterpret_cast<LONG_PTR>(state.release());

  for (const DialogItemTemplate& item : t.items) {
    RECT r = PixelsOf(item.dlu, DialogStateOf(dialog)->baseUnits);
    // If any control fails, the whole dialog is destroyed and null is returned.
    if (!CreateWindowEx(item.exStyle, item.className, item.text, item.style | WS_CHILD | WS_VISIBLE, r.left, r.top,
                        r.Width(), r.Height(), dialog, item.id, nullptr, nullptr)) {
      DestroyWindow(dialog);
      return nullptr;
    }
    // When several push buttons are BS_DEFPUSHBUTTON, the last one becomes the default id.
    if ((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && item.className == WC_BUTTON)
      DialogStateOf(dialog)->defaultId = item.id;
  }
  HWND first = GetNextDlgTabItem(dialog, HWND(), false);
  // wParam names the first tab stop, and a nonzero return asks for it to get the focus. The
  // procedure may destroy the dialog here, which the next line checks.
  bool focusFirst = SendMessage(dialog, WM_INITDIALOG, static_cast<WPARAM>(first.id), initParam) != 0;
  if (!IsWindow(dialog)) return nullptr;
  // A child dialog is shown without activation.
  if (t.style & WS_VISIBLE) ShowWindow(dialog, child ? SW_SHOWNA : SW_SHOW);
  // A child dialog takes the focus only when it lies inside the active window.
  if (focusFirst && first && IsWindow(first) && (!child || IsChild(GetActiveWindow(), dialog))) SetFocus(first);
  return dialog;
}

intptr_t DialogBoxIndirectParam(const DialogTemplate& t, HWND parent, DLGPROC proc, LPARAM initParam) {
  // Only the top-level owner is disabled, and only if it was enabled; it is enabled again after
  // the loop.
  HWND owner = parent ? GetTopLevelWindow(parent) : HWND();
  DialogTemplate shown = t;
  // A modal dialog is always top-level and visible.
  shown.style = (t.style & ~WS_CHILD) | WS_VISIBLE;
  HWND dialog = CreateDialogIndirectParam(shown, parent, proc, initParam);
  if (!dialog) return -1;
  bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  if (ownerWasEnabled) EnableWindow(owner, false);

  intptr_t result = -1;
  MSG msg;
  for (;;) {
    // Checked before each message. If the dialog was destroyed, the loop ends with -1.
    DialogState* state = DialogStateOf(dialog);
    if (!state) break;
    if (state->ended) {
      result = state->result;
      break;
    }
    int got = GetMessage(&msg, HWND(), 0, 0);
    if (got == 0) {
      // On WM_QUIT the loop ends and the quit is posted again so the outer loop also sees it.
      PostQuitMessage(static_cast<int>(msg.wParam));  // leave the quit request for the outer loop
      break;
    }
    // A negative result from GetMessage ends the loop with -1.
    if (got < 0) break;
    ProcessMessage(msg);
  }
  if (ownerWasEnabled) EnableWindow(owner, true);
  // The owner is activated before the dialog is destroyed, so activation goes back to the owner.
  if (owner && IsWindow(owner)) SetActiveWindow(owner);
  DestroyWindow(dialog);
  return result;
}

bool EndDialog(HWND dialog, intptr_t result) {
  DialogState* state = DialogStateOf(dialog);
  if (!state) return false;
  // Only marks the end; the modal loop notices it after the current message is processed. A
  // modeless dialog is only hidden, not destroyed.
  state->ended = true;
  state->result = result;
  ShowWindow(dialog, SW_HIDE);  // the modal loop destroys it when it sees the end
  return true;
}

bool SetDlgItemText(HWND dialog, int32_t id, std::string_view text) {
  HWND item = GetDlgItem(dialog, id);
  return item && SetWindowText(item, text);
}

std::string GetDlgItemText(HWND dialog, int32_t id) { return GetWindowText(GetDlgItem(dialog, id)); }

bool CheckDlgButton(HWND dialog, int32_t id, UINT check) {
  HWND item = GetDlgItem(dialog, id);
  if (!item) return false;
  SendMessage(item, BM_SETCHECK, check, 0);
  return true;
}

UINT IsDlgButtonChecked(HWND dialog, int32_t id) {
  return static_cast<UINT>(SendMessage(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0));
}

LRESULT SendDlgItemMessage(HWND dialog, int32_t id, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}
