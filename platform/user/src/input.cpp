// Raw input to messages: which window a key or a mouse event goes to, in
// which coordinates, with which flags.
#include "user/input.h"

#include <cstdlib>
#include <utility>

#include "user/capture.h"
#include "user/cursor.h"
#include "user/focus.h"
#include "user/keyboard.h"
#include "user/message_loop.h"
#include "user/virtual_keys.h"
#include "window_system.h"

using namespace user;

namespace {

// Two presses make a double-click within this time and within a box of
// GetSystemMetrics(SM_CXDOUBLECLK) pixels around the first.
DWORD DoubleClickTime() { return GetDoubleClickTime(); }
// Half the box width, because each axis is compared against the first press on its own. A width of
// 4 allows up to 2 pixels either way.
int32_t DoubleClickDistance() { return GetSystemMetrics(SM_CXDOUBLECLK) / 2; }

// Keys go to the focus window, or to the active window when nothing has focus. A target that is
// gone or disabled gives null, which leaves the key unrouted.
HWND KeyTarget() {
  WindowSystem& sys = System();
  HWND target = sys.focus ? sys.focus : sys.active;
  Window* w = Lookup(target);
  if (!w || (w->style & WS_DISABLED)) return nullptr;
  return target;
}

bool AsyncDown(WPARAM key) { return (System().asyncKeyState[key & 0xFF] & 0x80) != 0; }

// Queues device input for routing when it is retrieved; `changedKey` is the
// key whose new state the message makes current then.
void QueueInput(WindowSystem::Input kind, UINT message, WPARAM wParam, LPARAM lParam, DWORD time, POINT screen,
                int changedKey = -1) {
  WindowSystem& sys = System();
  // Snapshots the key's async state now. Retrieval copies this snapshot into keyState, so
  // GetKeyState reflects this event and not any input injected after it.
  uint8_t after = changedKey >= 0 ? sys.asyncKeyState[static_cast<size_t>(changedKey)] : 0;
  sys.queue.push_back({MSG{HWND(), message, wParam, lParam, time, screen}, changedKey, after, kind});
}

// lParam of a key message: repeat count 1, previous-state bit 30, transition bit 31.
LPARAM KeyLParam(bool wasDown, bool up, bool alt) {
  // The low bits hold the repeat count of 1, and bit 29 marks Alt held. The value passes through
  // int32_t so that bit 31 carries over as the sign.
  uint32_t bits = 1;
  if (alt) bits |= 1u << 29;
  if (wasDown) bits |= 1u << 30;
  if (up) bits |= 1u << 31;
  return static_cast<LPARAM>(static_cast<int32_t>(bits));
}

// Read at injection, so the flags describe the buttons and modifiers as they stood when the event
// happened.
WPARAM MouseKeyFlags() {
  WPARAM flags = 0;
  if (AsyncDown(VK_LBUTTON)) flags |= MK_LBUTTON;
  if (AsyncDown(VK_RBUTTON)) flags |= MK_RBUTTON;
  if (AsyncDown(VK_MBUTTON)) flags |= MK_MBUTTON;
  if (AsyncDown(VK_SHIFT)) flags |= MK_SHIFT;
  if (AsyncDown(VK_CONTROL)) flags |= MK_CONTROL;
  return flags;
}

// The client area is placed on screen from its origin and size; a point inside it is HTCLIENT.
int HitTest(HWND hwnd, POINT screen) {
  Window* w = Lookup(hwnd);
  if (!w) return HTNOWHERE;
  POINT origin = ClientOriginOnScreen(*w);
  RECT client = ClientRectInWindow(*w);
  RECT clientOnScreen{origin.x, origin.y, origin.x + client.Width(), origin.y + client.Height()};
  if (PtInRect(clientOnScreen, screen)) return HTCLIENT;
  RECT insets = NonClientInsets(w->style, w->exStyle);
  // The caption is a band insets.top - insets.left rows tall directly above the client area. With
  // top 24 and left 4, y from origin.y-20 to origin.y-1 is HTCAPTION. Any other point outside the
  // client area counts as border.
  return (screen.y < origin.y && screen.y >= origin.y - (insets.top - insets.left)) ? HTCAPTION : HTBORDER;
}

struct ButtonMessages {
  WPARAM key;
  UINT down, up, doubleClick;
};
// InjectMouseButton indexes this table with the MouseButton value, so the rows follow that enum's
// order.
constexpr ButtonMessages kButtons[] = {
    {VK_LBUTTON, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK},
    {VK_RBUTTON, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK},
    {VK_MBUTTON, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK},
};

// A double-click needs a class with CS_DBLCLKS, the same window and button, and both time and
// distance within limits. Example: a press at (100,100) at t=1000, then another at (102,99) at
// t=1300, with a limit of 500 ms and 2 pixels, is a double. A press that is not a double still
// records itself as the first of a new pair.
bool IsDoubleClick(HWND target, UINT downMessage, POINT screen, DWORD time) {
  WindowSystem& sys = System();
  const DoubleClickTracker& last = sys.lastClick;
  Window* w = Lookup(target);
  bool classWantsThem = w && (w->windowClass->style & CS_DBLCLKS);
  bool isDouble = classWantsThem && last.window == target && last.downMessage == downMessage &&
                  time - last.time <= DoubleClickTime() && std::abs(screen.x - last.point.x) <= DoubleClickDistance() &&
                  std::abs(screen.y - last.point.y) <= DoubleClickDistance();
  // A double-click ends the pair: the next press starts over.
  sys.lastClick = isDouble ? DoubleClickTracker{} : DoubleClickTracker{target, downMessage, time, screen};
  return isDouble;
}

// Finds the receiver of a mouse event and, unless the mouse is captured,
// lets the window under the pointer choose the cursor. Null: nobody gets it.
HWND MouseTarget(POINT screen, UINT mouseMessage, int* hit) {
  WindowSystem& sys = System();
  // With capture, every event goes to the capturing window as a client hit, and no WM_SETCURSOR is
  // sent.
  if (sys.capture) {
    *hit = HTCLIENT;
    return sys.capture;
  }
  HWND under = WindowFromPoint(screen);
  if (!under) {
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    return nullptr;
  }
  *hit = HitTest(under, screen);
  // WM_SETCURSOR is sent before the disabled check, so a disabled window still chooses the cursor.
  // lParam carries the hit code low and the mouse message high.
  SendMessage(under, WM_SETCURSOR, static_cast<WPARAM>(under.id),
              MAKELPARAM(static_cast<WORD>(*hit), static_cast<WORD>(mouseMessage)));
  Window* w = Lookup(under);
  if (!w || (w->style & WS_DISABLED)) return nullptr;  // a disabled window (a modal dialog's owner) takes no clicks
  return under;
}

const ButtonMessages* ButtonOf(UINT message) {
  for (const ButtonMessages& b : kButtons)
    if (message == b.down || message == b.up) return &b;
  return nullptr;
}

// Returns false when the event is dropped; otherwise m gets its window and client coordinates.
bool RouteMouse(WindowSystem::Queued& q) {
  WindowSystem& sys = System();
  MSG& m = q.msg;
  POINT screen = m.pt;
  const ButtonMessages* button = ButtonOf(m.message);
  bool down = button && m.message == button->down;
  int hit = HTNOWHERE;
  HWND target = MouseTarget(screen, m.message, &hit);
  // A press activates its top-level window unless the mouse is captured or the window has
  // WS_EX_NOACTIVATE. Activation sends messages that may destroy the target, so it is looked up
  // again afterwards.
  if (target && down && !sys.capture) {
    HWND top = GetTopLevelWindow(target);
    if (sys.active != top && !(Lookup(top)->exStyle & WS_EX_NOACTIVATE)) SetActiveWindow(top);
    if (!Lookup(target)) target = nullptr;
  }
  if (!target || hit != HTCLIENT) return false;  // the frame and caption do nothing here
  if (down && IsDoubleClick(target, button->down, screen, m.time)) m.message = button->doubleClick;
  POINT client = screen;
  ScreenToClient(target, &client);
  m.hwnd = target;
  // Coordinates are truncated to signed 16 bits, so a point left of or above the client area,
  // possible under capture, survives as a negative word. For example, x = -5 becomes 0xFFFB.
  m.lParam =
      MAKELPARAM(static_cast<WORD>(static_cast<int16_t>(client.x)), static_cast<WORD>(static_cast<int16_t>(client.y)));
  return true;
}

}  // namespace

namespace user {

bool RouteInput(WindowSystem::Queued& q) {
  // The kind is cleared whatever the outcome, so a returned entry is an ordinary message to
  // retrieval.
  WindowSystem::Input kind = std::exchange(q.input, WindowSystem::Input::None);
  if (kind == WindowSystem::Input::Key) {
    q.msg.hwnd = KeyTarget();
    return static_cast<bool>(q.msg.hwnd);
  }
  return RouteMouse(q);
}

}  // namespace user

// Async state changes at once, while keyState changes only when the message is retrieved. A press
// while already down is a repeat: it sets previous-state bit 30 and leaves the toggle bit alone.
void InjectKeyDown(WPARAM virtualKey, DWORD time) {
  time = NextInputTime(time);
  uint8_t& state = System().asyncKeyState[virtualKey & 0xFF];
  bool wasDown = (state & 0x80) != 0;
  if (!wasDown) state ^= 0x01;  // toggled on each fresh press
  state |= 0x80;
  bool alt = AsyncDown(VK_MENU);
  // F10 alone also makes a system key message.
  bool system = alt || virtualKey == VK_F10;
  QueueInput(WindowSystem::Input::Key, system ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey, KeyLParam(wasDown, false, alt),
             time, System().cursorPos, static_cast<int>(virtualKey & 0xFF));
}

void InjectKeyUp(WPARAM virtualKey, DWORD time) {
  time = NextInputTime(time);
  System().asyncKeyState[virtualKey & 0xFF] &= static_cast<uint8_t>(~0x80);
  // Alt's own release counts as a system key, since its down bit was cleared just above.
  bool alt = AsyncDown(VK_MENU) || virtualKey == VK_MENU;
  bool system = alt || virtualKey == VK_F10;
  QueueInput(WindowSystem::Input::Key, system ? WM_SYSKEYUP : WM_KEYUP, virtualKey, KeyLParam(true, true, alt), time,
             System().cursorPos, static_cast<int>(virtualKey & 0xFF));
}

// No changed key is given, so retrieving a character leaves keyState as it is.
void InjectChar(WPARAM character, DWORD time) {
  time = NextInputTime(time);
  QueueInput(WindowSystem::Input::Key, WM_CHAR, character, KeyLParam(false, false, false), time, System().cursorPos);
}

void InjectMouseMove(POINT screen, DWORD time) {
  time = NextInputTime(time);
  System().cursorPos = screen;
  QueueInput(WindowSystem::Input::Mouse, WM_MOUSEMOVE, MouseKeyFlags(), 0, time, screen);
}

void InjectMouseButton(MouseButton button, bool down, POINT screen, DWORD time) {
  time = NextInputTime(time);
  WindowSystem& sys = System();
  const ButtonMessages& b = kButtons[static_cast<int>(button)];
  sys.cursorPos = screen;
  uint8_t& state = sys.asyncKeyState[b.key];
  // The button bit is updated before MouseKeyFlags runs, so a press's flags include its button and
  // a release's flags do not.
  state = down ? (state | 0x80) : (state & static_cast<uint8_t>(~0x80));
  QueueInput(WindowSystem::Input::Mouse, down ? b.down : b.up, MouseKeyFlags(), 0, time, screen,
             static_cast<int>(b.key));
}
