// Push buttons, check boxes and group boxes.
#include "control_painting.h"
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

// Sends WM_COMMAND to the parent, with the control's dialog ID (cut to 16 bits) in the low word
// and `code` in the high word; a window without a parent gets no notification.
void NotifyParent(HWND control, WORD code) {
  HWND parent = GetParent(control);
  if (parent)
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(control)), code),
                static_cast<LPARAM>(control.id));
}

namespace {

// Created at WM_NCCREATE and dropped at WM_NCDESTROY. `check` matters only for check boxes, and
// `spaceDown` records that the space key went down on this button.
struct ButtonState {
  WPARAM check = BST_UNCHECKED;
  bool pressed = false;  // drawn pushed in
  bool spaceDown = false;
};

DWORD Kind(HWND hwnd) { return static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE)) & BS_TYPEMASK; }
bool IsCheckBox(HWND hwnd) { return Kind(hwnd) == BS_CHECKBOX || Kind(hwnd) == BS_AUTOCHECKBOX; }

// Repaints only when the pressed look changes, so a stream of mouse moves while captured does not
// invalidate over and over.
void SetPressed(HWND hwnd, ButtonState& state, bool pressed) {
  if (state.pressed == pressed) return;
  state.pressed = pressed;
  InvalidateRect(hwnd, nullptr, true);
}

// An auto check box flips its check before the parent is told, so a BM_GETCHECK sent from the
// parent's handler already sees the new value. Any value other than BST_CHECKED becomes
// BST_CHECKED. A plain check box keeps its state for the parent to set.
void Click(HWND hwnd) {
  if (auto* state = ControlStateOf<ButtonState>(hwnd); state && Kind(hwnd) == BS_AUTOCHECKBOX) {
    state->check = state->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
    InvalidateRect(hwnd, nullptr, true);
  }
  NotifyParent(hwnd, BN_CLICKED);
}

void PaintButton(HWND hwnd, const ButtonState& state, ControlPainter& p) {
  RECT r;
  GetClientRect(hwnd, &r);
  std::string text = GetWindowText(hwnd);
  bool enabled = IsWindowEnabled(hwnd);
  bool focused = GetFocus() == hwnd;
  COLORREF ink = GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
  switch (Kind(hwnd)) {
    case BS_GROUPBOX: {
      // An etched frame whose top runs through the middle of the title.
      int32_t half = p.TextHeight() / 2;
      // The frame starts half a text line down: with a text height of 16, its top lies 8 pixels
      // below the client top.
      RECT frame{r.left, r.top + half, r.right, r.bottom};
      p.Edge(frame, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
      p.Edge(RECT{frame.left + 1, frame.top + 1, frame.right, frame.bottom}, GetSysColor(COLOR_BTNHIGHLIGHT),
             GetSysColor(COLOR_BTNSHADOW));
      if (!text.empty()) {
        int32_t width = p.TextWidth(WithoutMnemonic(text));
        // A face-coloured strip 8 pixels in, as wide as the text plus 4, breaks the frame line
        // where the title sits.
        RECT title{r.left + 8, r.top, r.left + 8 + width + 4, r.top + p.TextHeight()};
        p.Fill(title, GetSysColor(COLOR_BTNFACE));
        p.Label(RECT{title.left + 2, title.top, title.right, title.bottom}, text, ink, 0);
      }
      return;
    }
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX: {
      constexpr int32_t kBox = 13;
      // Centres the 13-pixel box vertically: a client height of 20 gives (20 - 13) / 2 = 3 pixels
      // above it.
      int32_t top = r.top + (r.Height() - kBox) / 2;
      RECT box{r.left, top, r.left + kBox, top + kBox};
      // While held down or disabled, the box takes the face colour instead of the window colour.
      p.Fill(box, GetSysColor(state.pressed || !enabled ? COLOR_BTNFACE : COLOR_WINDOW));
      p.SunkenEdge(box);
      if (state.check == BST_CHECKED) {
        // A tick of three strokes, three pixels thick.
        for (int32_t dy = 0; dy < 3; ++dy) {
          p.Line(POINT{box.left + 3, box.top + 5 + dy}, POINT{box.left + 5, box.top + 7 + dy}, ink);
          p.Line(POINT{box.left + 5, box.top + 7 + dy}, POINT{box.left + 10, box.top + 2 + dy}, ink);
        }
      }
      RECT label{r.left + kBox + 4, r.top, r.right, r.bottom};
      p.Label(label, text, ink, 0);
      // The focus rectangle hugs the label text, one pixel wider on each side.
      if (focused)
        p.dc().DrawFocusRect(
            RECT{label.left - 1, label.top, label.left + p.TextWidth(WithoutMnemonic(text)) + 1, label.bottom});
      return;
    }
    default: {
      RECT face = r;
      // A default or focused push button gets a one-pixel frame, and its face shrinks inside it.
      if (Kind(hwnd) == BS_DEFPUSHBUTTON || focused) {
        p.Edge(face, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME));
        InflateRect(&face, -1, -1);
      }
      if (state.pressed) {
        p.Edge(face, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
      } else {
        p.RaisedEdge(face);
      }
      RECT label = face;
      if (state.pressed) OffsetRect(&label, 1, 1);
      p.Label(label, text, ink, 1);
      if (focused) {
        RECT focus = face;
        InflateRect(&focus, -3, -3);
        p.dc().DrawFocusRect(focus);
      }
    }
  }
}

bool PointInside(HWND hwnd, LPARAM lParam) {
  RECT client;
  GetClientRect(hwnd, &client);
  return PtInRect(client, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
}

}  // namespace

LRESULT ButtonWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages that arrive before the state is attached, or after it is dropped, go straight to
  // DefWindowProc.
  if (message == WM_NCCREATE) AttachControlState<ButtonState>(hwnd);
  ButtonState* state = ControlStateOf<ButtonState>(hwnd);
  if (!state) return DefWindowProc(hwnd, message, wParam, lParam);
  bool groupBox = Kind(hwnd) == BS_GROUPBOX;
  switch (message) {
    case WM_CREATE:
      // Controls inside a group box lie beneath it: it must not hide them.
      if (groupBox) SetWindowLongPtr(hwnd, GWL_EXSTYLE, GetWindowLongPtr(hwnd, GWL_EXSTYLE) | WS_EX_TRANSPARENT);
      return 0;
    case WM_PAINT: return PaintControl(hwnd, [&](ControlPainter& painter) { PaintButton(hwnd, *state, painter); });
    case WM_GETDLGCODE:
      if (groupBox) return DLGC_STATIC;
      if (IsCheckBox(hwnd)) return DLGC_BUTTON;
      return DLGC_BUTTON | (Kind(hwnd) == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // Group boxes take neither focus nor capture from a click.
      if (groupBox) return 0;
      SetFocus(hwnd);
      SetCapture(hwnd);
      SetPressed(hwnd, *state, true);
      return 0;
    case WM_MOUSEMOVE:
      // While captured, dragging off the button draws it up, and coming back draws it pushed in
      // again.
      if (GetCapture() == hwnd) SetPressed(hwnd, *state, PointInside(hwnd, lParam));
      return 0;
    case WM_LBUTTONUP: {
      if (GetCapture() != hwnd) return 0;
      // Decided before ReleaseCapture, because WM_CAPTURECHANGED clears `pressed`.
      bool clicked = state->pressed && PointInside(hwnd, lParam);
      ReleaseCapture();  // WM_CAPTURECHANGED draws the button up again
      if (clicked) Click(hwnd);
      return 0;
    }
    case WM_CAPTURECHANGED: SetPressed(hwnd, *state, false); return 0;
    case WM_KEYDOWN:
      // An auto-repeated key down only sets the flags again, and SetPressed then does nothing.
      if (wParam == VK_SPACE && !groupBox) {
        state->spaceDown = true;
        SetPressed(hwnd, *state, true);
      }
      return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_KEYUP:
      // A key up that follows no key down on this button, such as when focus arrived while space
      // was held, neither releases nor clicks.
      if (wParam == VK_SPACE && state->spaceDown) {
        state->spaceDown = false;
        SetPressed(hwnd, *state, false);
        Click(hwnd);
      }
      return 0;
    case WM_KILLFOCUS:
      // Losing focus cancels a pending space press, so the later key up does not click. The
      // repaint also removes the focus rectangle.
      state->spaceDown = false;
      SetPressed(hwnd, *state, false);
      InvalidateRect(hwnd, nullptr, true);
      return 0;
    case WM_SETFOCUS:
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, true); return 0;
    case BM_CLICK:
      if (!groupBox && IsWindowEnabled(hwnd)) Click(hwnd);
      return 0;
    case BM_GETCHECK: return IsCheckBox(hwnd) ? static_cast<LRESULT>(state->check) : 0;
    case BM_SETCHECK:
      // Non-check-boxes ignore this message; any WPARAM value is stored as given.
      if (IsCheckBox(hwnd) && state->check != wParam) {
        state->check = wParam;
        InvalidateRect(hwnd, nullptr, true);
      }
      return 0;
    case BM_GETSTATE:
      // The check value is combined with BST_PUSHED and BST_FOCUS flags.
      return static_cast<LRESULT>(state->check) | (state->pressed ? BST_PUSHED : 0) |
             (GetFocus() == hwnd ? BST_FOCUS : 0);
    case BM_SETSTYLE: {
      DWORD style = static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE));
      // Only the type bits are replaced; the rest of the style stays. A nonzero lParam asks for a
      // repaint.
      SetWindowLongPtr(hwnd, GWL_STYLE, (style & ~BS_TYPEMASK) | (static_cast<DWORD>(wParam) & BS_TYPEMASK));
      if (lParam) InvalidateRect(hwnd, nullptr, true);
      return 0;
    }
    case WM_NCDESTROY: DropControlState<ButtonState>(hwnd); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace user
