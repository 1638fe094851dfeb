#include "ctl/control_window.h"

#include <cstdio>

#include "ctl/ole_control.h"

namespace {

COleControl* ControlOf(HWND hwnd) { return reinterpret_cast<COleControl*>(GetWindowLongPtr(hwnd, GWLP_USERDATA)); }

LRESULT ControlWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
    SetWindowLongPtr(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  COleControl* control = ControlOf(hwnd);
  if (!control) return DefWindowProc(hwnd, message, wParam, lParam);
  return control->WindowProc(hwnd, message, wParam, lParam);
}

// Each module registers its own class: the procedure lives in the module.
const std::string& ClassName() {
  static const std::string name = [] {
    char text[64];
    std::snprintf(text, sizeof text, "OleControl@%p", reinterpret_cast<const void*>(&ControlWindowProc));
    return std::string(text);
  }();
  return name;
}

// The class lives as long as the module: unloading takes it away, so no
// class is left pointing at code that is gone.
struct WindowClass {
  bool registered = false;
  std::string name;  // its own copy: destroyed after the destructor below has run
  bool Ensure() {
    if (registered) return true;
    name = ClassName();
    WNDCLASS wc;
    wc.lpfnWndProc = ControlWindowProc;
    wc.lpszClassName = name.c_str();
    registered = RegisterClass(wc);
    return registered;
  }
  ~WindowClass() {
    if (registered) UnregisterClass(name);
  }
};
WindowClass g_windowClass;

}  // namespace

HWND CreateControlWindow(COleControl& control, HWND parent, const RECT& position) {
  // A new desktop (the window system reset) forgets classes: register again then.
  WNDCLASS existing;
  if (!GetClassInfo(ClassName(), &existing)) g_windowClass.registered = false;
  if (!g_windowClass.Ensure()) return {};
  return CreateWindowEx(0, ClassName(), "", WS_CHILD | WS_VISIBLE, position.left, position.top,
                        position.right - position.left, position.bottom - position.top, parent, 0, nullptr, &control);
}
