#pragma once
// The display on a real screen: one SDL window shows the screen surface the
// window tree paints into; SDL's keys and mouse become injected input, the
// current cursor becomes SDL's cursor, and help requests show as a note in
// the window title (no help viewer exists).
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
  void ShowCursorShape(HCURSOR cursor) override;

  // The title and icon the window manager shows (the program's active window's).
  void SetTitle(const std::string& title);
  void SetIcon(const gdi::Bitmap& icon);  // an empty bitmap shows a blank icon

  // What the SDL window shows now, read back from its surface.
  gdi::Bitmap ReadBack() const;

 private:
  struct Impl;
  SIZE size_;
  std::unique_ptr<Impl> impl_;
};
