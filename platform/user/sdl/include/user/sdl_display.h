#pragma once
// The display on a real screen: one SDL window shows the screen surface the
// window tree paints into; SDL's keys and mouse become injected input, the
// current cursor becomes SDL's cursor, and help requests show as a note in
// the window title (no help viewer exists).
#include <cstdint>
#include <memory>
#include <string>

#include "user/display.h"

class SdlDisplay : public Display {
 public:
  // Throws std::runtime_error when SDL cannot open a window (no X server).
  // A borderless window has no frame or caption bar of the window manager.
  SdlDisplay(SIZE size, std::string title, bool borderless = false);
  ~SdlDisplay() override;

  SIZE ScreenSize() const override { return size_; }
  bool PumpInput(bool wait) override;
  void Present(const gdi::Bitmap& screen, const RECT& dirty) override;
  // The window's surface when it has the screen surface's pixel layout.
  gdi::Pixel* FrameBuffer() override;
  void WaitUntilFrameTaken() override;
  void ShowCursorShape(HCURSOR cursor) override;

  // The title and icon the window manager shows (the program's active window's).
  void SetTitle(const std::string& title);
  void SetIcon(const gdi::Bitmap& icon);  // an empty bitmap shows a blank icon

  // What the SDL window shows now: on X11 read back from the X server once
  // it has taken every frame (an empty bitmap when it cannot give the
  // window's pixels), else from the window's surface.
  gdi::Bitmap ReadBack() const;

  // For tests, on X11 (else 0): the frames handed to the X server without
  // waiting for it, and the times the windows' next writing had to wait
  // for the server to take a frame.
  uint64_t FramesSentWithoutWaiting() const;
  uint64_t ServerWaits() const;

 private:
  void PresentOnX11(const gdi::Bitmap& screen, const RECT& dirty);

  struct Impl;
  SIZE size_;
  std::unique_ptr<Impl> impl_;
};
