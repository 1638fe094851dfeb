#pragma once
// A display with no device: the screen lives in memory, input comes only
// from the injection calls, and what was presented and which cursor is shown
// can be read back.
#include "user/display.h"

class HeadlessDisplay : public Display {
 public:
  explicit HeadlessDisplay(SIZE size) : size_(size) {}

  SIZE ScreenSize() const override { return size_; }
  bool PumpInput(bool wait) override { return false; }
  void Present(const gdi::Bitmap& screen, const RECT& dirty) override { ++presentCount_; lastDirty_ = dirty; }
  void ShowCursorShape(HCURSOR cursor) override { shownCursor_ = cursor; }

  HCURSOR shownCursor() const { return shownCursor_; }
  int presentCount() const { return presentCount_; }
  RECT lastDirty() const { return lastDirty_; }

 private:
  SIZE size_;
  HCURSOR shownCursor_;
  int presentCount_ = 0;
  RECT lastDirty_{};
};
