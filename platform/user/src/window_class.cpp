// Window classes: a name, a procedure and the defaults its windows share.
#include <string>

#include "window_system.h"

using namespace user;

bool RegisterClass(const WNDCLASS& wc) {
  std::string name = wc.lpszClassName ? wc.lpszClassName : "";
  // A null name becomes empty and is refused, as are a missing procedure, negative extra bytes and
  // a name already registered.
  if (name.empty() || !wc.lpfnWndProc || wc.cbWndExtra < 0) return false;
  auto& classes = System().classes;
  if (classes.count(name)) return false;
  auto copy = std::make_shared<WNDCLASS>(wc);
  classes[name] = RegisteredClass{copy, name};
  // The stored copy's name pointer is aimed at the map entry's own string, so it stays valid after
  // the caller's WNDCLASS is gone, for as long as the entry is kept.
  copy->lpszClassName = classes[name].name.c_str();
  return true;
}

bool UnregisterClass(std::string_view className) {
  auto& sys = System();
  auto it = sys.classes.find(std::string(className));
  if (it == sys.classes.end()) return false;
  // Refused while any window still holds this class's shared copy; the match is by pointer.
  for (auto& [id, w] : sys.windows)
    if (w->windowClass == it->second.wc) return false;  // still in use
  sys.classes.erase(it);
  return true;
}

bool GetClassInfo(std::string_view className, WNDCLASS* out) {
  auto& classes = System().classes;
  auto it = classes.find(std::string(className));
  if (it == classes.end()) return false;
  if (out) *out = *it->second.wc;
  return true;
}
