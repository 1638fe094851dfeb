#pragma once
// The state of the window system: the handle table, the window tree, the
// queue, focus, capture and the desktop. One instance for the one
// user-interface thread.
//
// Window procedures may destroy windows at any time, so code here never keeps
// a Window* across a call into a procedure: it keeps the handle and looks the
// window up again.
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "gdi/bitmap.h"
#include "gdi/device_context.h"
#include "gdi/region.h"
#include "user/display.h"
#include "user/message_loop.h"
#include "user/window.h"

namespace user {

// A window's children (or the top-level windows) as painting sees them: each
// one's rectangle and whether it hides what lies below, front first; built
// again when the layout version has moved on.
struct SiblingLayout {
  uint64_t version = 0;
  std::vector<HWND> handles;  // front first
  std::vector<RECT> rects;    // each one's rectangle in the parent's client coordinates (screen for top-level),
                              // empty for a window that hides nothing (hidden or WS_EX_TRANSPARENT)
};

struct Window {
  HWND handle;
  std::shared_ptr<const WNDCLASS> windowClass;
  std::string className;
  WNDPROC proc = nullptr;
  std::string text;
  DWORD style = 0;
  DWORD exStyle = 0;
  int32_t id = 0;
  HWND parent;
  HWND owner;                  // a top-level window's owner: it stays above it and dies with it
  std::vector<HWND> children;  // front (top of the z-order) first
  RECT rect;                   // parent's client coordinates (screen for top-level)
  gdi::Region update;          // client coordinates
  bool erasePending = false;
  bool framePending = false;  // the frame and caption need painting
  uint32_t paintsBegun = 0;   // BeginPaint calls, to see whether a WM_PAINT handler painted
  gdi::Region paintClip;      // screen coordinates: where the current (or last) paint may draw
  bool destroying = false;
  LONG_PTR userData = 0;
  DWORD helpContextId = 0;
  std::vector<LONG_PTR> extra;  // the class's per-window bytes
  SiblingLayout childLayout;    // a cache of `children`, see SiblingLayoutOf
  // On a top-level window: the layout version of the last change inside its
  // tree (see NoteTreeChanged); the other top-level windows are not its tree.
  uint64_t treeVersion = 0;
  // The visible client area within the window's own tree (the top-level
  // windows above it not taken away yet), as of its tree's version `visibleInTreeVersion`.
  mutable gdi::Region visibleInTree;
  mutable uint64_t visibleInTreeVersion = 0;
};

struct RegisteredClass {
  std::shared_ptr<WNDCLASS> wc;
  std::string name;
};

// A device context the window system handed out over the screen.
struct WindowDC {
  HWND window;
  std::unique_ptr<gdi::DeviceContext> context;
};

struct DoubleClickTracker {
  HWND window;
  UINT downMessage = 0;
  DWORD time = 0;
  POINT point;
};

struct WindowSystem {
  std::unordered_map<uint32_t, std::unique_ptr<Window>> windows;
  uint32_t nextHandle = 0x00010000;  // never reused: stale handles stay dead
  std::unordered_map<std::string, RegisteredClass> classes;
  std::vector<HWND> topLevel;  // front first

  // Input messages carry the key they change, so that GetKeyState follows the
  // messages as they are retrieved while GetAsyncKeyState follows the device.
  // Device input waits unrouted: its window is chosen when it reaches the
  // front of the queue, from the focus, activation and capture of that
  // moment, as the messages before it have left them.
  enum class Input { None, Key, Mouse };
  struct Queued {
    MSG msg;
    int changedKey = -1;
    uint8_t keyStateAfter = 0;
    Input input = Input::None;  // Key or Mouse: not routed yet (msg.pt is the screen point)
  };
  std::deque<Queued> queue;
  bool quitPosted = false;
  int quitCode = 0;
  // Looks at the queue in a row that ended in a WM_PAINT: while windows wait
  // to paint, the device is asked for input on every kLooksPerDeviceAsk-th look only.
  uint32_t paintLooks = 0;
  PreTranslateHook preTranslate;

  HWND focus;
  HWND active;
  HWND capture;

  std::array<uint8_t, 256> keyState{};       // as of the last retrieved message: 0x80 down, 0x01 toggled
  std::array<uint8_t, 256> asyncKeyState{};  // as of the last input
  POINT cursorPos;
  DWORD clock = 0;
  DoubleClickTracker lastClick;

  std::unique_ptr<Display> display;
  std::shared_ptr<gdi::Bitmap> screen = std::make_shared<gdi::Bitmap>();  // shared with window DCs
  std::unordered_map<uint32_t, WindowDC> windowDCs;                       // by HDC value
  gdi::Region desktopUpdate;  // screen area showing the desktop that needs painting
  RECT screenDirty{};         // painted since the last present
  // Some window may have its frame to paint (set with every framePending, and
  // when a window is shown): until then PaintPendingFrames has nothing to look for.
  bool framesPending = false;
  uint64_t frameSearches = 0;           // walks of the window tree looking for frames to paint, counted for tests
  uint64_t visibilitySubtractions = 0;  // siblings taken from a visible area, counted for tests
  // Moves on whenever a window is made, destroyed, moved, restacked, shown,
  // hidden or restyled (NoteLayoutChanged); every SiblingLayout older is stale.
  uint64_t layoutVersion = 1;
  SiblingLayout topLayout;
};

WindowSystem& System();
Window* Lookup(HWND hwnd);
inline void NoteLayoutChanged() { ++System().layoutVersion; }
// A layout change inside the tree of `within` (a window of it made, destroyed,
// moved, restacked, shown, hidden or restyled): also its tree's version moves on.
void NoteTreeChanged(HWND within);

// Geometry shared by the modules.
RECT NonClientInsets(DWORD style, DWORD exStyle);
RECT ClientRectInWindow(const Window& w);  // window coordinates
POINT ClientOriginOnScreen(const Window& w);
RECT WindowRectOnScreen(const Window& w);
bool IsVisibleChain(const Window& w);
// The siblings list a window lives in (its parent's children or the top level).
std::vector<HWND>& SiblingList(const Window& w);

// Painting helpers.
// The part of the window's client area that is on screen: clipped by its
// ancestors, minus everything above it and minus its own visible children.
// Screen coordinates.
gdi::Region VisibleClientRegion(const Window& w);
// Adds a screen area to the update regions of the window and every
// descendant under it (with erase).
void InvalidateTreeArea(HWND hwnd, const RECT& screenArea);
// Something over `screenArea` of the parent (or the desktop) went away or
// moved: repaint what lies beneath.
void InvalidateBeneath(HWND parent, const RECT& screenArea);
void NoteScreenPainted(const RECT& screenArea);
// A context over the screen: logical (0, 0) at `origin`, drawing only inside `visible`.
HDC OpenWindowDC(HWND hwnd, POINT origin, const gdi::Region& visible);
bool CloseWindowDC(HDC dc);
void CloseWindowDCsOf(HWND hwnd);
void PaintDesktop();
// The part of the whole window (frame included) that is on screen, screen coordinates.
gdi::Region VisibleWindowRegion(const Window& w);
void PaintPendingFrames();
bool FindWindowToPaint(HWND filter, HWND* out);

// Focus and capture bookkeeping when a window leaves the screen or dies.
void ForgetWindowInInputState(HWND hwnd, bool destroyed);
void ActivateNextTopLevel(HWND leaving);

// Routes the unrouted input `q`: sets its window and coordinates (sending
// WM_SETCURSOR and activating on a click on the way). False when nobody
// takes it.
bool RouteInput(WindowSystem::Queued& q);
void ResetKeyboardState();
void ResetCurrentCursor();
DWORD NextInputTime(DWORD given);

}  // namespace user
