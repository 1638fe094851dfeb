#pragma once
// A control found by its id anywhere below a window (a property frame nests
// its pages' controls a few windows deep).
#include <cstdint>

#include "user/window.h"

inline HWND FindControl(HWND root, int32_t id) {
  for (HWND child = GetWindow(root, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (GetDlgCtrlID(child) == id) return child;
    if (HWND inner = FindControl(child, id)) return inner;
  }
  return HWND();
}
