// The queue, retrieval order and the loop.
#include <utility>

#include "gdi/pixel_memory.h"
#include "user/dialog.h"
#include "user/keyboard.h"
#include "user/message_loop.h"
#include "user/paint.h"
#include "user/virtual_keys.h"
#include "window_system.h"

using namespace user;

namespace {

// Asking the display's device for input costs it a round trip (several system
// calls on an X connection), as much as painting a small window: between the
// paints of one update the device is asked now and then, never on every look,
// and never left unasked for long (a window that keeps invalidating itself
// cannot hold input off).
constexpr uint32_t kLooksPerDeviceAsk = 16;

bool Matches(const MSG& m, HWND hwnd, UINT filterMin, UINT filterMax) {
  if (hwnd && m.hwnd != hwnd) return false;
  if (filterMin == 0 && filterMax == 0) return true;
  return m.message >= filterMin && m.message <= filterMax;
}

void PresentIfPainted() {
  WindowSystem& sys = System();
  if (!sys.display || IsRectEmpty(sys.screenDirty)) return;
  RECT dirty = sys.screenDirty;
  sys.screenDirty = RECT{};
  sys.display->Present(*sys.screen, dirty);
}

// Routes the device input at the front of the queue. Routing sends messages
// (WM_SETCURSOR, activation), so the entry is taken out while it happens and
// put back routed, or dropped (its key state applied) when nobody takes it.
void RouteInputAtFront() {
  WindowSystem& sys = System();
  while (!sys.queue.empty() && sys.queue.front().input != WindowSystem::Input::None) {
    WindowSystem::Queued entry = sys.queue.front();
    sys.queue.pop_front();
    if (RouteInput(entry)) {
      sys.queue.push_front(entry);
      return;
    }
    if (entry.changedKey >= 0) sys.keyState[static_cast<size_t>(entry.changedKey)] = entry.keyStateAfter;
  }
}

}  // namespace

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Lookup(hwnd);
  if (!w || !w->proc) return 0;
  return w->proc(hwnd, message, wParam, lParam);
}

bool PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (hwnd && !Lookup(hwnd)) return false;
  WindowSystem& sys = System();
  sys.queue.push_back({MSG{hwnd, message, wParam, lParam, sys.clock, sys.cursorPos}});
  return true;
}

void PostQuitMessage(int exitCode) {
  System().quitPosted = true;
  System().quitCode = exitCode;
}

bool PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
  WindowSystem& sys = System();
  if (sys.display && sys.paintLooks % kLooksPerDeviceAsk == 0) sys.display->PumpInput(false);
  const uint32_t lookBefore = sys.paintLooks;
  sys.paintLooks = 0;
  RouteInputAtFront();
  for (auto it = sys.queue.begin(); it != sys.queue.end(); ++it) {
    if (it->input != WindowSystem::Input::None || !Matches(it->msg, hwnd, filterMin, filterMax)) continue;
    if (msg) *msg = it->msg;
    if (removeFlags & PM_REMOVE) {
      if (it->changedKey >= 0) sys.keyState[static_cast<size_t>(it->changedKey)] = it->keyStateAfter;
      sys.queue.erase(it);
    }
    return true;
  }
  if (sys.quitPosted && !hwnd) {
    if (msg) *msg = MSG{HWND(), WM_QUIT, static_cast<WPARAM>(sys.quitCode), 0, sys.clock, sys.cursorPos};
    if (removeFlags & PM_REMOVE) sys.quitPosted = false;
    return true;
  }
  PaintDesktop();
  PaintPendingFrames();
  HWND toPaint;
  MSG paint;
  paint.message = WM_PAINT;
  if (Matches(paint, HWND(), filterMin, filterMax) && FindWindowToPaint(hwnd, &toPaint)) {
    if (msg) *msg = MSG{toPaint, WM_PAINT, 0, 0, sys.clock, sys.cursorPos};
    sys.paintLooks = lookBefore + 1;
    return true;  // a WM_PAINT stays until the window validates its update region
  }
  PresentIfPainted();
  return false;
}

int GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  MSG local;
  if (!msg) msg = &local;
  while (!PeekMessage(msg, hwnd, filterMin, filterMax, PM_REMOVE)) {
    Display* display = System().display.get();
    if (!display) return -1;
    DoIdleWork();
    if (!display->PumpInput(true)) return -1;
  }
  return msg->message == WM_QUIT ? 0 : 1;
}

void DoIdleWork() { gdi::MakePixelBlocksReady(); }

bool TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return false;
  bool shift = GetKeyState(static_cast<int>(VK_SHIFT)) < 0;
  std::optional<char> c = CharacterForKey(msg->wParam, shift);
  if (!c) return false;
  bool control = GetKeyState(static_cast<int>(VK_CONTROL)) < 0;
  unsigned char code = static_cast<unsigned char>(*c);
  if (control && ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z'))) code = (code & 0x1F);
  UINT charMessage = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  // Retrieved next, ahead of any key already waiting.
  System().queue.push_front({MSG{msg->hwnd, charMessage, code, msg->lParam, msg->time, msg->pt}});
  return true;
}

LRESULT DispatchMessage(const MSG* msg) {
  if (!msg || !msg->hwnd) return 0;
  if (msg->message != WM_PAINT) return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
  // A WM_PAINT handler that never begins painting would be asked again
  // forever: what it left unpainted counts as painted.
  Window* w = Lookup(msg->hwnd);
  uint32_t before = w ? w->paintsBegun : 0;
  LRESULT result = SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
  if ((w = Lookup(msg->hwnd)) && w->paintsBegun == before) ValidateRect(msg->hwnd, nullptr);
  return result;
}

PreTranslateHook SetPreTranslateHook(PreTranslateHook hook) {
  return std::exchange(System().preTranslate, std::move(hook));
}

void ProcessMessage(MSG& msg) {
  // Copied so that a hook replacing itself cannot pull the function from under its own call.
  PreTranslateHook hook = System().preTranslate;
  if (hook && hook(msg)) return;
  // Messages for a dialog or its controls get the dialog keyboard.
  if (HWND dialog = FindDialogOf(msg.hwnd); dialog && IsDialogMessage(dialog, &msg)) return;
  TranslateMessage(&msg);
  DispatchMessage(&msg);
}

int RunMessageLoop() {
  MSG msg;
  int got;
  while ((got = GetMessage(&msg, HWND(), 0, 0)) > 0) ProcessMessage(msg);
  return got == 0 ? static_cast<int>(msg.wParam) : 0;
}

int PumpWaitingMessages() {
  int count = 0;
  MSG msg;
  // One look per message (each look walks the windows and may ask the
  // device); a WM_QUIT taken on the way is posted again as it was.
  while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    ProcessMessage(msg);
    ++count;
  }
  return count;
}
