// Labels and icons: they show, take no input and hand their mnemonic on.
#include "control_painting.h"
#include "dialog_state.h"
#include "gdi/objects.h"
#include "standard_controls.h"
#include "user/controls.h"
#include "user/paint.h"
#include "user/window.h"

namespace user {

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_PAINT:
      return PaintControl(hwnd, [hwnd](ControlPainter& painter) {
        DWORD style = static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE)) & 0xF;
        if (style == SS_ICON) {
          painter.dc().DrawIcon(0, 0, HICON{static_cast<uint32_t>(GetWindowLongPtr(hwnd, 0))});
          return;
        }
        RECT r;
        GetClientRect(hwnd, &r);
        COLORREF ink = GetSysColor(IsWindowEnabled(hwnd) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
        // Labels hang from the top, aligned by their style.
        r.bottom = r.top + painter.TextHeight();
        painter.Label(r, GetWindowText(hwnd), ink, style == SS_CENTER ? 1 : style == SS_RIGHT ? 2 : 0);
      });
    case STM_SETICON: {
      LRESULT old = GetWindowLongPtr(hwnd, 0);
      SetWindowLongPtr(hwnd, 0, static_cast<LONG_PTR>(wParam));
      // An icon control takes its icon's size.
      if (SIZE size; GetIconSize(HICON{static_cast<uint32_t>(wParam)}, &size))
        SetWindowPos(hwnd, HWND_TOP, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      InvalidateRect(hwnd, nullptr, true);
      return old;
    }
    case STM_GETICON: return GetWindowLongPtr(hwnd, 0);
    default: return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace user
