// Device contexts over the screen surface for windows: the paint context of
// BeginPaint and the contexts of GetDC.
#include "user/paint.h"
#include "window_system.h"

namespace user {

HDC OpenWindowDC(HWND hwnd, POINT origin, const gdi::Region& visible) {
  WindowSystem& sys = System();
  auto context = std::make_unique<gdi::DeviceContext>(sys.screen, origin, visible);
  HDC dc = context->handle();
  sys.windowDCs[dc.value] = WindowDC{hwnd, std::move(context)};
  NoteScreenPainted(visible.bounds());  // whatever is drawn lands inside
  return dc;
}

bool CloseWindowDC(HDC dc) { return System().windowDCs.erase(dc.value) != 0; }

void CloseWindowDCsOf(HWND hwnd) {
  std::erase_if(System().windowDCs, [hwnd](const auto& entry) { return entry.second.window == hwnd; });
}

}  // namespace user

using namespace user;

HDC GetDC(HWND hwnd) {
  if (!hwnd) {
    const gdi::Bitmap& screen = GetScreenSurface();
    return OpenWindowDC(HWND(), POINT{0, 0}, gdi::Region(screen.bounds()));
  }
  Window* w = Lookup(hwnd);
  if (!w) return HDC{};
  return OpenWindowDC(hwnd, ClientOriginOnScreen(*w), VisibleClientRegion(*w));
}

bool ReleaseDC(HWND hwnd, HDC dc) {
  auto& dcs = System().windowDCs;
  auto it = dcs.find(dc.value);
  if (it == dcs.end() || it->second.window != hwnd) return false;
  dcs.erase(it);
  return true;
}
