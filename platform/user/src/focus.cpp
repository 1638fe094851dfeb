// Activation, keyboard focus and mouse capture.
#include <algorithm>

#include "user/capture.h"
#include "user/focus.h"
#include "user/message_loop.h"
#include "window_system.h"

namespace user {

void ActivateNextTopLevel(HWND leaving) {
  for (HWND top : System().topLevel) {
    const Window* w = Lookup(top);
    if (top != leaving && !w->destroying && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED)) {
      SetActiveWindow(top);
      return;
    }
  }
  SetActiveWindow(nullptr);
}

// A window that is hidden or destroyed gives up the focus, the capture and
// (top-level) the activation.
void ForgetWindowInInputState(HWND hwnd, bool destroyed) {
  WindowSystem& sys = System();
  if (sys.focus && (sys.focus == hwnd || IsChild(hwnd, sys.focus))) SetFocus(nullptr);
  if (sys.capture == hwnd) ReleaseCapture();
  if (sys.active == hwnd) ActivateNextTopLevel(hwnd);
  if (destroyed && sys.lastClick.window == hwnd) sys.lastClick = DoubleClickTracker{};
}

}  // namespace user

using namespace user;

HWND SetFocus(HWND hwnd) {
  WindowSystem& sys = System();
  if (hwnd) {
    Window* w = Lookup(hwnd);
    if (!w || w->destroying || !IsVisibleChain(*w) || (w->style & WS_DISABLED)) return nullptr;
    HWND top = GetTopLevelWindow(hwnd);
    if (sys.active != top) SetActiveWindow(top);
    if (!Lookup(hwnd)) return nullptr;
  }
  HWND old = sys.focus;
  if (old == hwnd) return old;
  sys.focus = hwnd;
  if (old) SendMessage(old, WM_KILLFOCUS, static_cast<WPARAM>(hwnd.id), 0);
  // The old window's handler may have moved the focus on; only tell the new
  // window when it still has it.
  if (hwnd && sys.focus == hwnd) SendMessage(hwnd, WM_SETFOCUS, static_cast<WPARAM>(old.id), 0);
  return old;
}

HWND GetFocus() { return System().focus; }

HWND SetActiveWindow(HWND hwnd) {
  WindowSystem& sys = System();
  if (hwnd) {
    hwnd = GetTopLevelWindow(hwnd);
    if (!hwnd) return nullptr;
  }
  HWND old = sys.active;
  if (old == hwnd) return old;
  sys.active = hwnd;
  if (hwnd) {
    // Bring it to the front of the top-level stack.
    // Bring it to the front, with the windows it owns still above it.
    auto& tops = sys.topLevel;
    std::vector<HWND> raised;
    for (HWND top : tops)
      if (Lookup(top)->owner == hwnd) raised.push_back(top);
    raised.push_back(hwnd);
    std::vector<HWND> before = tops;
    std::erase_if(tops, [&](HWND h) { return std::find(raised.begin(), raised.end(), h) != raised.end(); });
    tops.insert(tops.begin(), raised.begin(), raised.end());
    if (tops != before) {
      NoteLayoutChanged();
      for (HWND h : raised)
        if (Window* w = Lookup(h); w && IsVisibleChain(*w)) InvalidateTreeArea(h, WindowRectOnScreen(*w));
    }
  }
  // Captions show which window is active.
  for (HWND changed : {old, hwnd})
    if (Window* w = Lookup(changed)) w->framePending = sys.framesPending = true;
  if (old && Lookup(old)) SendMessage(old, WM_ACTIVATE, WA_INACTIVE, static_cast<LPARAM>(hwnd.id));
  if (hwnd && sys.active == hwnd) SendMessage(hwnd, WM_ACTIVATE, WA_ACTIVE, static_cast<LPARAM>(old.id));
  // Keys go to the focus window: one outside the active window keeps none.
  if (sys.focus && GetTopLevelWindow(sys.focus) != sys.active) SetFocus(nullptr);
  return old;
}

HWND GetActiveWindow() { return System().active; }

HWND SetCapture(HWND hwnd) {
  WindowSystem& sys = System();
  HWND old = sys.capture;
  if (!Lookup(hwnd) || old == hwnd) return old;
  sys.capture = hwnd;
  if (old) SendMessage(old, WM_CAPTURECHANGED, 0, static_cast<LPARAM>(hwnd.id));
  return old;
}

bool ReleaseCapture() {
  WindowSystem& sys = System();
  HWND old = sys.capture;
  sys.capture = nullptr;
  if (old) SendMessage(old, WM_CAPTURECHANGED, 0, 0);
  return true;
}

HWND GetCapture() { return System().capture; }
