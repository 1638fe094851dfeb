#pragma once
// A standard control keeps its state in a C++ object hung on its window's
// first extra slot, made at WM_NCCREATE and freed at WM_NCDESTROY.
#include "window_system.h"

namespace user {

template <typename State>
State* ControlStateOf(HWND hwnd) {
  Window* w = Lookup(hwnd);
  if (!w || w->extra.empty()) return nullptr;
  return reinterpret_cast<State*>(w->extra[0]);
}

template <typename State>
void AttachControlState(HWND hwnd) {
  if (Window* w = Lookup(hwnd); w && !w->extra.empty() && !w->extra[0])
    w->extra[0] = reinterpret_cast<LONG_PTR>(new State());
}

template <typename State>
void DropControlState(HWND hwnd) {
  if (Window* w = Lookup(hwnd); w && !w->extra.empty()) {
    delete reinterpret_cast<State*>(w->extra[0]);
    w->extra[0] = 0;
  }
}

// Tells the control's parent: WM_COMMAND with the control id and the code.
void NotifyParent(HWND control, WORD code);

}  // namespace user
