// The desktop: the screen surface, the attached display and starting over.
#include "user/display.h"

#include "user/cursor.h"
#include "window_system.h"

using namespace user;

namespace {

// Destroys the top-level windows one at a time from the front of the stack. When DestroyWindow
// fails, the entry is erased here so the loop still ends. Afterwards the window table is emptied
// outright, whatever is left in it.
void DestroyAllWindows() {
  WindowSystem& sys = System();
  while (!sys.topLevel.empty()) {
    HWND top = sys.topLevel.front();
    if (!DestroyWindow(top)) sys.topLevel.erase(sys.topLevel.begin());
  }
  sys.windows.clear();
  NoteLayoutChanged();
}

void ResetState() {
  WindowSystem& sys = System();
  sys.queue.clear();
  sys.quitPosted = false;
  sys.quitCode = 0;
  sys.paintLooks = 0;
  sys.preTranslate = nullptr;
  sys.focus = sys.active = sys.capture = nullptr;
  sys.cursorPos = POINT{};
  sys.lastClick = DoubleClickTracker{};
  sys.windowDCs.clear();
  sys.desktopUpdate = gdi::Region();
  sys.screenDirty = RECT{};
  ResetKeyboardState();
  ResetCurrentCursor();
}

}  // namespace

// Any previous display is shut down first, so attaching starts with no windows and fresh input
// state. The screen wraps the display's frame buffer when it has one, and otherwise owns pixels of
// ScreenSize. A null display gives a zero-size screen. The whole screen is then queued for a
// desktop repaint.
void AttachDisplay(std::unique_ptr<Display> display) {
  ShutdownDisplay();
  WindowSystem& sys = System();
  sys.display = std::move(display);
  SIZE size = sys.display ? sys.display->ScreenSize() : SIZE{};
  gdi::Pixel* frame = sys.display ? sys.display->FrameBuffer() : nullptr;
  sys.screen = frame ? std::make_shared<gdi::Bitmap>(gdi::Bitmap::Over(frame, size.cx, size.cy))
                     : std::make_shared<gdi::Bitmap>(size.cx, size.cy);
  sys.desktopUpdate.Union(gdi::Region(sys.screen->bounds()));
}

Display* GetDisplay() { return System().display.get(); }

// Windows are destroyed while the old display and screen still exist; the state reset follows.
void ShutdownDisplay() {
  DestroyAllWindows();
  ResetState();
  WindowSystem& sys = System();
  // The screen may be the display's memory: it goes first.
  sys.screen = std::make_shared<gdi::Bitmap>();
  sys.display.reset();
}

const gdi::Bitmap& GetScreenSurface() { return *System().screen; }
