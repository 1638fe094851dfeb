// What a window does with a message its procedure leaves to the default.
#include <algorithm>

#include "gdi/device_context.h"
#include "gdi/objects.h"
#include "screen_fill.h"
#include "user/cursor.h"
#include "user/focus.h"
#include "user/keyboard.h"
#include "user/message_loop.h"
#include "user/paint.h"
#include "user/virtual_keys.h"
#include "window_system.h"

using namespace user;

namespace {

bool EraseBackground(HWND hwnd, HDC dc) {
  Window* w = Lookup(hwnd);
  gdi::DeviceContext* context = gdi::DeviceContextFromHandle(dc);
  if (!w || !context || w->windowClass->background == CLR_INVALID) return false;
  RECT client;
  GetClientRect(hwnd, &client);
  HBRUSH brush = CreateSolidBrush(w->windowClass->background);
  context->FillRect(client, brush);
  DeleteObject(brush);
  return true;
}

// The parents may choose the cursor first (a handler of theirs); by default
// they leave it to the window under the pointer, which shows its class
// cursor over the client area and the arrow over the frame.
LRESULT DefaultSetCursor(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  HWND parent = GetParent(hwnd);
  if (parent && SendMessage(parent, WM_SETCURSOR, wParam, lParam)) return 1;
  if (static_cast<uint32_t>(wParam) != hwnd.id) return 0;  // asked on behalf of a child
  Window* w = Lookup(hwnd);
  if (!w) return 0;
  if (LOWORD(static_cast<uintptr_t>(lParam)) != HTCLIENT) {
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    return 1;
  }
  if (w->windowClass->hCursor) {
    SetCursor(w->windowClass->hCursor);
    return 1;
  }
  return 0;
}

LRESULT SendHelp(HWND hwnd) {
  HELPINFO info;
  info.iContextType = HELPINFO_WINDOW;
  info.iCtrlId = GetDlgCtrlID(hwnd);
  info.hItemHandle = hwnd;
  info.dwContextId = GetWindowContextHelpId(hwnd);
  GetCursorPos(&info.MousePos);
  return SendMessage(hwnd, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
}

}  // namespace

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE: return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND: return EraseBackground(hwnd, HDC{static_cast<uint32_t>(wParam)}) ? 1 : 0;
    case WM_SETCURSOR: return DefaultSetCursor(hwnd, wParam, lParam);
    case WM_ACTIVATE: {
      HWND focus = GetFocus();
      if (wParam != WA_INACTIVE && focus != hwnd && !IsChild(hwnd, focus)) SetFocus(hwnd);
      return 0;
    }
    case WM_KEYDOWN:
      // F1 asks the focus window for help; unhandled, the request climbs to the parent.
      if (wParam == VK_F1 && GetKeyState(static_cast<int>(VK_CONTROL)) >= 0 &&
          GetKeyState(static_cast<int>(VK_SHIFT)) >= 0)
        SendHelp(hwnd);
      return 0;
    case WM_HELP:
      if (HWND parent = GetParent(hwnd)) return SendMessage(parent, WM_HELP, wParam, lParam);
      return 0;
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_SETTEXT:
      if (Window* w = Lookup(hwnd)) {
        w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        w->framePending = true;  // the caption shows it
        return 1;
      }
      return 0;
    case WM_GETTEXT: {
      // wParam: buffer size including the terminating zero.
      std::string text = GetWindowText(hwnd);
      auto* buffer = reinterpret_cast<char*>(lParam);
      if (!buffer || wParam == 0) return 0;
      size_t n = std::min<size_t>(text.size(), wParam - 1);
      text.copy(buffer, n);
      buffer[n] = '\0';
      return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(GetWindowText(hwnd).size());
    default: return 0;
  }
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, message, wParam, lParam) : 0;
}
