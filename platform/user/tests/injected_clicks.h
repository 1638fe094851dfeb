#pragma once
// A left click as the user makes it, queued at a point of a window or on a
// tab of a tab control; the caller pumps (a click queued from inside a modal
// loop is taken there).
#include "user/controls.h"
#include "user/input.h"
#include "user/message_loop.h"
#include "user/window.h"

inline void InjectClick(HWND hwnd, POINT client) {
  ClientToScreen(hwnd, &client);
  InjectMouseButton(MouseButton::Left, true, client);
  InjectMouseButton(MouseButton::Left, false, client);
}

// A click in the middle of tab `index`.
inline void InjectTabClick(HWND tabs, int index) {
  RECT tab;
  SendMessage(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&tab));
  InjectClick(tabs, POINT{(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
}
