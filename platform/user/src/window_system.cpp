/*
 * Keeps the one WindowSystem, built on first use, finds windows by handle id, and stamps input
 * times: the given one, or the clock plus 1000.
 */
#include "window_system.h"

namespace user {

WindowSystem& System() {
  static WindowSystem system;
  return system;
}

Window* Lookup(HWND hwnd) {
  if (!hwnd) return nullptr;
  auto& windows = System().windows;
  auto it = windows.find(hwnd.id);
  return it == windows.end() ? nullptr : it->second.get();
}

DWORD NextInputTime(DWORD given) {
  WindowSystem& sys = System();
  sys.clock = given != 0 ? given : sys.clock + 1000;
  return sys.clock;
}

}  // namespace user
