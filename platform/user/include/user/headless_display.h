#pragma once
// A display with no device: the screen lives in memory, input comes only
// from the injection calls, and what was presented and which cursor is shown
// can be read back.
#include <deque>
#include <functional>

#include "user/display.h"

class HeadlessDisplay : public Display {
 public:
  explicit HeadlessDisplay(SIZE size) : size_(size) {}

  SIZE ScreenSize() const override { return size_; }
  // Waiting for input runs the next scripted action (a test's stand-in for a
  // user acting while the program waits, as inside a modal loop); without
  // one there is never any input.
  bool PumpInput(bool wait) override {
    if (!wait || script_.empty()) return false;
    auto action = std::move(script_.front());
    script_.pop_front();
    action();
    return true;
  }
  void QueueInput(std::function<void()> action) { script_.push_back(std::move(action)); }
  void Present(const gdi::Bitmap& screen, const RECT& dirty) override {
    ++presentCount_;
    lastDirty_ = dirty;
  }
  void ShowCursorShape(HCURSOR cursor) override { shownCursor_ = cursor; }

  HCURSOR shownCursor() const { return shownCursor_; }
  int presentCount() const { return presentCount_; }
  RECT lastDirty() const { return lastDirty_; }

 private:
  SIZE size_;
  std::deque<std::function<void()>> script_;
  HCURSOR shownCursor_;
  int presentCount_ = 0;
  RECT lastDirty_{};
};
