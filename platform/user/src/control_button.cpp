// Push buttons, check boxes and group boxes.
#include "control_state.h"
#include "dialog_state.h"
#include "standard_controls.h"
#include "user/capture.h"
#include "user/controls.h"
#include "user/cursor.h"
#include "user/focus.h"
#include "user/message_loop.h"
#include "user/paint.h"
#include "user/system_colors.h"
#include "user/virtual_keys.h"

namespace user {

void NotifyParent(HWND control, WORD code) {
  HWND parent = GetParent(control);
  if (parent)
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(control)), code),
                static_cast<LPARAM>(control.id));
}

namespace {

struct ButtonState {
  WPARAM check = BST_UNCHECKED;
  bool pressed = false;   // drawn pushed in
  bool spaceDown = false;
};

DWORD Kind(HWND hwnd) { return static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE)) & BS_TYPEMASK; }
bool IsCheckBox(HWND hwnd) { return Kind(hwnd) == BS_CHECKBOX || Kind(hwnd) == BS_AUTOCHECKBOX; }

void SetPressed(HWND hwnd, ButtonState& state, bool pressed) {
  if (state.pressed == pressed) return;
  state.pressed = pressed;
  InvalidateRect(hwnd, nullptr, true);
}

void Click(HWND hwnd) {
  if (auto* state = ControlStateOf<ButtonState>(hwnd); state && Kind(hwnd) == BS_AUTOCHECKBOX) {
    state->check = state->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
    InvalidateRect(hwnd, nullptr, true);
  }
  NotifyParent(hwnd, BN_CLICKED);
}

bool PointInside(HWND hwnd, LPARAM lParam) {
  RECT client;
  GetClientRect(hwnd, &client);
  return PtInRect(client, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
}

}  // namespace

LRESULT ButtonWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) AttachControlState<ButtonState>(hwnd);
  ButtonState* state = ControlStateOf<ButtonState>(hwnd);
  if (!state) return DefWindowProc(hwnd, message, wParam, lParam);
  bool groupBox = Kind(hwnd) == BS_GROUPBOX;
  switch (message) {
    case WM_CREATE:
      // Controls inside a group box lie beneath it: it must not hide them.
      if (groupBox) SetWindowLongPtr(hwnd, GWL_EXSTYLE, GetWindowLongPtr(hwnd, GWL_EXSTYLE) | WS_EX_TRANSPARENT);
      return 0;
    case WM_GETDLGCODE:
      if (groupBox) return DLGC_STATIC;
      if (IsCheckBox(hwnd)) return DLGC_BUTTON;
      return DLGC_BUTTON | (Kind(hwnd) == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (groupBox) return 0;
      SetFocus(hwnd);
      SetCapture(hwnd);
      SetPressed(hwnd, *state, true);
      return 0;
    case WM_MOUSEMOVE:
      if (GetCapture() == hwnd) SetPressed(hwnd, *state, PointInside(hwnd, lParam));
      return 0;
    case WM_LBUTTONUP:
    {
      if (GetCapture() != hwnd) return 0;
      bool clicked = state->pressed && PointInside(hwnd, lParam);
      ReleaseCapture();  // WM_CAPTURECHANGED draws the button up again
      if (clicked) Click(hwnd);
      return 0;
    }
    case WM_CAPTURECHANGED:
      SetPressed(hwnd, *state, false);
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_SPACE && !groupBox) {
        state->spaceDown = true;
        SetPressed(hwnd, *state, true);
      }
      return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_KEYUP:
      if (wParam == VK_SPACE && state->spaceDown) {
        state->spaceDown = false;
        SetPressed(hwnd, *state, false);
        Click(hwnd);
      }
      return 0;
    case WM_KILLFOCUS:
      state->spaceDown = false;
      SetPressed(hwnd, *state, false);
      InvalidateRect(hwnd, nullptr, true);
      return 0;
    case WM_SETFOCUS:
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, true);
      return 0;
    case BM_CLICK:
      if (!groupBox && IsWindowEnabled(hwnd)) Click(hwnd);
      return 0;
    case BM_GETCHECK:
      return IsCheckBox(hwnd) ? static_cast<LRESULT>(state->check) : 0;
    case BM_SETCHECK:
      if (IsCheckBox(hwnd) && state->check != wParam) {
        state->check = wParam;
        InvalidateRect(hwnd, nullptr, true);
      }
      return 0;
    case BM_GETSTATE:
      return static_cast<LRESULT>(state->check) | (state->pressed ? BST_PUSHED : 0) |
             (GetFocus() == hwnd ? BST_FOCUS : 0);
    case BM_SETSTYLE: {
      DWORD style = static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE));
      SetWindowLongPtr(hwnd, GWL_STYLE, (style & ~BS_TYPEMASK) | (static_cast<DWORD>(wParam) & BS_TYPEMASK));
      if (lParam) InvalidateRect(hwnd, nullptr, true);
      return 0;
    }
    case WM_NCDESTROY:
      DropControlState<ButtonState>(hwnd);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace user
