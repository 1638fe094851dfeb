// The drop-down list: a box showing the chosen item and, when dropped, a
// list beneath it. While dropped the box holds the mouse capture, so a click
// on the list chooses and a click anywhere else closes it.
#include <algorithm>
#include <cctype>

#include "control_painting.h"
#include "control_state.h"
#include "dialog_state.h"
#include "gdi/font_engine.h"
#include "gdi/objects.h"
#include "standard_controls.h"
#include "user/capture.h"
#include "user/controls.h"
#include "user/focus.h"
#include "user/keyboard.h"
#include "user/message_loop.h"
#include "user/paint.h"
#include "user/virtual_keys.h"

namespace user {

// Class name given to CreateWindowEx in OpenList for the dropped list's popup window.
const char* const kComboListClass = "ComboLBox";

namespace {

// Caps the rows of the dropped list and is the step that Page Up and Page Down move the selection
// by.
constexpr int32_t kMaxVisibleItems = 8;

// Per-box state, attached at WM_NCCREATE and dropped at WM_NCDESTROY. `items` is in display order,
// and `list` is non-null only between a successful OpenList and the next CloseList.
struct ComboState {
  std::vector<std::string> items;
  // Either -1 for no choice or an index into items; deleting and inserting items shift it or reset
  // it to keep that true.
  intptr_t selected = -1;
  HWND list;               // the dropped list, when shown
  int32_t listHeight = 0;  // the height the box was made with: box and dropped list together
};

// The style is read on each call, and only InsertItem's append path (at < 0, i.e. CB_ADDSTRING)
// consults it.
bool Sorted(HWND hwnd) { return (GetWindowLongPtr(hwnd, GWL_STYLE) & CBS_SORT) != 0; }

std::string Lower(std::string s) {
  // The cast to unsigned char keeps bytes above 0x7F from reaching std::tolower as negative
  // values.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// One row's height, used for list rows, the box height and mapping a click's y to an index, so all
// three agree.
int32_t ItemHeight(HWND hwnd) { return gdi::RealizedFont::Realize(ControlFont(hwnd))->metrics().tmHeight + 2; }

void ShowSelection(HWND hwnd, ComboState& state) {
  // The window text is written directly because this control's WM_SETTEXT returns 0 without
  // storing anything.
  Lookup(hwnd)->text = state.selected >= 0 ? state.items[static_cast<size_t>(state.selected)] : std::string();
  InvalidateRect(hwnd, nullptr, true);
  if (state.list) InvalidateRect(state.list, nullptr, true);
}

void Choose(HWND hwnd, ComboState& state, intptr_t index) {
  // Out-of-range and unchanged indexes are ignored, so CBN_SELCHANGE goes out only on a real
  // change; Down on the last item computes min(last + 1, last) = last and sends nothing.
  if (index < 0 || index >= static_cast<intptr_t>(state.items.size()) || index == state.selected) return;
  state.selected = index;
  ShowSelection(hwnd, state);
  NotifyParent(hwnd, CBN_SELCHANGE);
}

void CloseList(HWND hwnd, ComboState& state) {
  if (!state.list) return;
  HWND list = state.list;
  // Nulling `list` before DestroyWindow and ReleaseCapture means a WM_CAPTURECHANGED arriving
  // during them finds no list and does not close it twice.
  state.list = nullptr;
  DestroyWindow(list);
  if (GetCapture() == hwnd) ReleaseCapture();
  NotifyParent(hwnd, CBN_CLOSEUP);
}

void OpenList(HWND hwnd, ComboState& state) {
  if (state.list) return;
  NotifyParent(hwnd, CBN_DROPDOWN);
  RECT box;
  GetWindowRect(hwnd, &box);
  // As many rows as the items need, within the height the box was made
  // with, but at least one.
  int32_t fit = std::max(1, (state.listHeight - box.Height() - 2) / ItemHeight(hwnd));
  // Example: listHeight 200, ItemHeight 14, box 20 high gives fit (200 - 20 - 2) / 14 = 12, capped
  // to 8; with 3 items rows is 3 and the list is 44 pixels. fit is at least 1, so clamp's bounds
  // stay ordered and an empty box still gets one row.
  int32_t rows = std::clamp(static_cast<int32_t>(state.items.size()), 1, std::min(fit, kMaxVisibleItems));
  state.list = CreateWindowEx(WS_EX_NOACTIVATE, kComboListClass, "", WS_POPUP | WS_BORDER, box.left, box.bottom,
                              box.Width(), rows * ItemHeight(hwnd) + 2, hwnd, 0, nullptr, nullptr);
  // On failure no capture is taken and the box stays closed.
  if (!state.list) return;
  // Slot 0 of the list holds the box's id so ComboListProc can reach the box's state when
  // painting.
  SetWindowLongPtr(state.list, 0, static_cast<LONG_PTR>(hwnd.id));
  ShowWindow(state.list, SW_SHOWNA);
  SetCapture(hwnd);
}

// A click while dropped: on an item chooses it; anywhere else just closes.
void ClickWhileDropped(HWND hwnd, ComboState& state, LPARAM lParam) {
  POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  // With the capture held, lParam is in the box's client coordinates even when the click lands on
  // the list, so it goes through screen coordinates into the list's.
  ClientToScreen(hwnd, &p);
  RECT listRect;
  GetWindowRect(state.list, &listRect);
  if (PtInRect(listRect, p)) {
    ScreenToClient(state.list, &p);
    // Example: ItemHeight 14, y 30 gives row 2. A click below the last item yields an out-of-range
    // index that Choose ignores, so the list just closes.
    Choose(hwnd, state, p.y / ItemHeight(hwnd));
  }
  CloseList(hwnd, state);
}

// Returns the index the item landed at, and the selection follows its item. Example: items
// {"apple", "Banana"} sorted, adding "banana" puts it after "Banana" at index 2, since upper_bound
// places case-insensitive equals after existing ones.
intptr_t InsertItem(HWND hwnd, ComboState& state, intptr_t at, const char* text) {
  std::string item = text ? text : "";
  if (Sorted(hwnd) && at < 0) {
    auto pos = std::upper_bound(state.items.begin(), state.items.end(), item,
                                [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
    at = pos - state.items.begin();
  } else if (at < 0 || at > static_cast<intptr_t>(state.items.size())) {
    at = static_cast<intptr_t>(state.items.size());
  }
  state.items.insert(state.items.begin() + at, item);
  if (state.selected >= at) ++state.selected;
  return at;
}

// `alt` is true for WM_SYSKEYDOWN. Arrows move the selection whether or not the list is dropped,
// and ShowSelection repaints the list too.
void OnKeyDown(HWND hwnd, ComboState& state, WPARAM key, bool alt) {
  intptr_t count = static_cast<intptr_t>(state.items.size());
  if (key == VK_F4 || (alt && (key == VK_DOWN || key == VK_UP))) {
    if (state.list) CloseList(hwnd, state);
    else OpenList(hwnd, state);
    return;
  }
  if (state.list && (key == VK_RETURN || key == VK_ESCAPE)) {
    CloseList(hwnd, state);
    return;
  }
  // With no items, count - 1 would be -1, so navigation stops here.
  if (count == 0) return;
  switch (key) {
    case VK_DOWN:
    // From no selection (-1), Down gives min(0, count - 1) = 0 and Up gives max(-2, 0) = 0, so
    // both pick the first item.
    case VK_RIGHT: Choose(hwnd, state, std::min(state.selected + 1, count - 1)); break;
    case VK_UP:
    case VK_LEFT: Choose(hwnd, state, std::max<intptr_t>(state.selected - 1, 0)); break;
    case VK_HOME: Choose(hwnd, state, 0); break;
    case VK_END: Choose(hwnd, state, count - 1); break;
    case VK_NEXT: Choose(hwnd, state, std::min(state.selected + kMaxVisibleItems, count - 1)); break;
    case VK_PRIOR: Choose(hwnd, state, std::max<intptr_t>(state.selected - kMaxVisibleItems, 0)); break;
    default: break;
  }
}

// Typing a letter moves to the next item that begins with it.
void OnChar(HWND hwnd, ComboState& state, char c) {
  // The search starts after the current item and wraps, checking the current one last, so
  // repeating a letter cycles. Example: {"Apple", "Avocado", "Banana"} with 0 selected, 'a' picks
  // 1, then 0. With no items the loop never runs, so there is no modulo by zero.
  intptr_t count = static_cast<intptr_t>(state.items.size());
  char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (intptr_t step = 1; step <= count; ++step) {
    intptr_t i = (state.selected + step + count) % count;
    const std::string& item = state.items[static_cast<size_t>(i)];
    if (!item.empty() && std::tolower(static_cast<unsigned char>(item[0])) == static_cast<unsigned char>(wanted)) {
      Choose(hwnd, state, i);
      return;
    }
  }
}

constexpr int32_t kArrowWidth = 16;

void PaintBox(HWND hwnd, const ComboState& state, ControlPainter& p) {
  RECT r;
  GetClientRect(hwnd, &r);
  bool enabled = IsWindowEnabled(hwnd);
  p.Fill(r, GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
  p.SunkenEdge(r);
  RECT arrow{r.right - 2 - kArrowWidth, r.top + 2, r.right - 2, r.bottom - 2};
  p.Fill(arrow, GetSysColor(COLOR_BTNFACE));
  p.RaisedEdge(arrow);
  // A small downward triangle in the middle of the button.
  int32_t cx = (arrow.left + arrow.right) / 2, cy = (arrow.top + arrow.bottom) / 2 - 1;
  // Rows 0 to 3 are 7, 5, 3 and 1 pixels wide, centred on cx.
  for (int32_t row = 0; row < 4; ++row)
    p.Fill(RECT{cx - 3 + row, cy + row, cx + 4 - row, cy + row + 1},
           GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  RECT field{r.left + 3, r.top + 3, arrow.left - 1, r.bottom - 3};
  bool focused = GetFocus() == hwnd;
  COLORREF ink = GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
  // While dropped, the list shows the highlight instead.
  if (focused && !state.list) {
    p.Fill(field, GetSysColor(COLOR_HIGHLIGHT));
    ink = GetSysColor(COLOR_HIGHLIGHTTEXT);
  }
  if (state.selected >= 0) {
    // The clip keeps a long item from drawing over the arrow button; it stays for the rest of this
    // paint, and this is the last drawing.
    p.dc().IntersectClipRect(field.left, field.top, field.right, field.bottom);
    p.Text(field.left + 1, field.top + (field.Height() - p.TextHeight()) / 2,
           state.items[static_cast<size_t>(state.selected)], ink);
  }
}

void PaintList(HWND list, HWND box, const ComboState& state, ControlPainter& p) {
  RECT r;
  GetClientRect(list, &r);
  // Uses the box's row height so rows line up with ClickWhileDropped's y / ItemHeight.
  int32_t itemHeight = ItemHeight(box);
  for (size_t i = 0; i < state.items.size(); ++i) {
    RECT row{r.left, static_cast<int32_t>(i) * itemHeight, r.right, static_cast<int32_t>(i + 1) * itemHeight};
    bool chosen = static_cast<intptr_t>(i) == state.selected;
    if (chosen) p.Fill(row, GetSysColor(COLOR_HIGHLIGHT));
    p.Text(row.left + 2, row.top + 1, state.items[i], GetSysColor(chosen ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  }
}

}  // namespace

LRESULT ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages before WM_NCCREATE or after WM_NCDESTROY find no state and go to DefWindowProc.
  if (message == WM_NCCREATE) AttachControlState<ComboState>(hwnd);
  ComboState* state = ControlStateOf<ComboState>(hwnd);
  if (!state) return DefWindowProc(hwnd, message, wParam, lParam);
  // count is taken before any change, so CB_DELETESTRING's count - 1 is the new count.
  intptr_t count = static_cast<intptr_t>(state->items.size());
  auto index = static_cast<intptr_t>(wParam);
  switch (message) {
    case WM_GETDLGCODE: {
      // While dropped, Enter and Escape close the list instead of the dialog.
      auto* msg = reinterpret_cast<const MSG*>(lParam);
      bool closeKey = msg && msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE);
      return DLGC_WANTARROWS | DLGC_WANTCHARS | ((state->list && closeKey) ? DLGC_WANTALLKEYS : 0);
    }
    case WM_CREATE: {
      // The box is one line high; the height it was made with bounds the dropped list.
      auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
      // cy is kept as the bound for the dropped list; the box becomes ItemHeight + 6, giving
      // PaintBox's field, inset 3 pixels top and bottom, exactly one row.
      state->listHeight = create->cy;
      SetWindowPos(hwnd, HWND_TOP, 0, 0, create->cx, ItemHeight(hwnd) + 6, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_PAINT: return PaintControl(hwnd, [&](ControlPainter& painter) { PaintBox(hwnd, *state, painter); });
    case CB_ADDSTRING: return InsertItem(hwnd, *state, -1, reinterpret_cast<const char*>(lParam));
    case CB_INSERTSTRING:
      // A negative index appends and a large one is clamped to the end; the index passed is never
      // negative, so sorting never applies here.
      return InsertItem(hwnd, *state, index < 0 ? count : std::min(index, count),
                        reinterpret_cast<const char*>(lParam));
    case CB_DELETESTRING:
      if (index < 0 || index >= count) return CB_ERR;
      state->items.erase(state->items.begin() + index);
      if (state->selected == index) state->selected = -1;
      else if (state->selected > index) --state->selected;
      ShowSelection(hwnd, *state);
      return count - 1;
    case CB_RESETCONTENT:
      state->items.clear();
      state->selected = -1;
      ShowSelection(hwnd, *state);
      return 0;
    case CB_GETCOUNT: return count;
    case CB_GETCURSEL: return state->selected;
    case CB_SETCURSEL:
      // Out of range clears the selection and reports an error; no notification.
      state->selected = (index >= 0 && index < count) ? index : -1;
      ShowSelection(hwnd, *state);
      return state->selected == index ? index : CB_ERR;
    case CB_GETLBTEXTLEN:
      return (index >= 0 && index < count) ? static_cast<LRESULT>(state->items[static_cast<size_t>(index)].size())
                                           : CB_ERR;
    case CB_GETLBTEXT: {
      if (index < 0 || index >= count || !lParam) return CB_ERR;
      const std::string& item = state->items[static_cast<size_t>(index)];
      // The caller's buffer must hold CB_GETLBTEXTLEN + 1 bytes, as the terminator is written
      // after the item's bytes.
      item.copy(reinterpret_cast<char*>(lParam), item.size());
      reinterpret_cast<char*>(lParam)[item.size()] = '\0';
      return static_cast<LRESULT>(item.size());
    }
    case CB_FINDSTRINGEXACT: {
      std::string wanted = Lower(lParam ? reinterpret_cast<const char*>(lParam) : "");
      for (intptr_t step = 1; step <= count; ++step) {
        // Case-insensitive whole match, starting after wParam and wrapping. Example: count 5,
        // index 3 checks 4, 0, 1, 2, 3; -1 starts at 0. A null lParam matches an empty item.
        intptr_t i = ((index < 0 ? -1 : index) + step + count) % count;
        if (Lower(state->items[static_cast<size_t>(i)]) == wanted) return i;
      }
      return CB_ERR;
    }
    case CB_SHOWDROPDOWN:
      if (wParam) OpenList(hwnd, *state);
      else CloseList(hwnd, *state);
      return 1;
    case CB_GETDROPPEDSTATE: return state->list ? 1 : 0;
    case WM_SETTEXT: return 0;  // a drop-down list shows only its items
    case WM_LBUTTONDOWN:
      // With capture held, a click anywhere while dropped lands here; on a closed box the click
      // focuses it and drops the list.
      if (state->list) {
        ClickWhileDropped(hwnd, *state, lParam);
      } else {
        SetFocus(hwnd);
        OpenList(hwnd, *state);
      }
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      OnKeyDown(hwnd, *state, wParam, message == WM_SYSKEYDOWN);
      // WM_SYSKEYDOWN stops here, and WM_KEYDOWN goes on to DefWindowProc.
      return message == WM_KEYDOWN ? DefWindowProc(hwnd, message, wParam, lParam) : 0;
    case WM_CHAR:
      // Space and control characters such as Enter, Escape and backspace do not search.
      if (wParam > ' ') OnChar(hwnd, *state, static_cast<char>(wParam));
      return 0;
    case WM_CAPTURECHANGED:
      // lParam names the new capture owner; capture taken by the box itself leaves the list open.
      if (state->list && static_cast<uint32_t>(lParam) != hwnd.id) CloseList(hwnd, *state);
      return 0;
    case WM_KILLFOCUS:
      CloseList(hwnd, *state);
      InvalidateRect(hwnd, nullptr, true);
      return 0;
    case WM_SETFOCUS:
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, true); return 0;
    // The list is closed while the state still exists; the state goes at WM_NCDESTROY.
    case WM_DESTROY: CloseList(hwnd, *state); return 0;
    case WM_NCDESTROY: DropControlState<ComboState>(hwnd); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

// The dropped list only shows the items; the box does all the input.
LRESULT ComboListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
  // The box's id comes from slot 0, set in OpenList; if that box has no state, the paint only
  // validates.
  HWND box{static_cast<uint32_t>(GetWindowLongPtr(hwnd, 0))};
  PAINTSTRUCT ps;
  // BeginPaint and EndPaint stay paired even when nothing is drawn, so the update region is always
  // validated.
  BeginPaint(hwnd, &ps);
  if (ComboState* state = ControlStateOf<ComboState>(box)) {
    ControlPainter painter(ps.hdc, ControlFont(box));
    if (painter.ok()) PaintList(hwnd, box, *state, painter);
  }
  EndPaint(hwnd, &ps);
  return 0;
}

}  // namespace user
