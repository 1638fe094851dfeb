#pragma once
// Where the window tree shows up. Windows paint into one screen surface (the
// desktop); a display presents that surface and turns its device's input into
// the injected input of user/input.h.
#include <memory>

#include "gdi/bitmap.h"
#include "user/win_types.h"

class Display {
 public:
  virtual ~Display() = default;
  virtual SIZE ScreenSize() const = 0;
  // Delivers the device's pending input; with `wait`, first waits for some.
  // False when the display has no input of its own (headless).
  virtual bool PumpInput(bool wait) = 0;
  // Shows the screen surface; `dirty` bounds what changed since last time.
  virtual void Present(const gdi::Bitmap& screen, const RECT& dirty) = 0;
  // The display's own frame memory (ScreenSize() pixels, 0x00RRGGBB, rows
  // ScreenSize().cx pixels apart), valid as long as the display, when the
  // windows may paint straight into it: the screen surface is then that
  // memory and Present has nothing to copy. Null: the screen surface is
  // memory of its own and Present copies what changed.
  virtual gdi::Pixel* FrameBuffer() { return nullptr; }
  // The pointer's shape changed (null: no pointer).
  virtual void ShowCursorShape(HCURSOR cursor) = 0;
};

// Makes `display` the screen: destroys every window, resets focus, capture,
// keys and the queue, and starts a desktop of the display's size.
void AttachDisplay(std::unique_ptr<Display> display);
Display* GetDisplay();
// Destroys every window and the display, and resets all state.
void ShutdownDisplay();

// The screen surface the windows paint into.
const gdi::Bitmap& GetScreenSurface();
// The colour of the desktop behind all windows.
constexpr COLORREF kDesktopColor = RGB(0, 128, 128);  // COLOR_BACKGROUND
