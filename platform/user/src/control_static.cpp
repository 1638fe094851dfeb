// Labels and icons: they show, take no input and hand their mnemonic on.
#include "standard_controls.h"
#include "user/controls.h"
#include "user/paint.h"
#include "user/window.h"

namespace user {

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case STM_SETICON: {
      LRESULT old = GetWindowLongPtr(hwnd, 0);
      SetWindowLongPtr(hwnd, 0, static_cast<LONG_PTR>(wParam));
      InvalidateRect(hwnd, nullptr, true);
      return old;
    }
    case STM_GETICON:
      return GetWindowLongPtr(hwnd, 0);
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace user
