// A display that lends its own frame memory: the windows paint straight into
// it, so what a screen paints reaches the display without a second copy.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gdi/bitmap.h"
#include "user/display.h"
#include "user/message_loop.h"
#include "user/paint.h"
#include "user/window.h"

namespace {

constexpr SIZE kSize{64, 48};

// Frame memory of its own; counts the presentations and remembers the last
// changed rectangle.
class FrameDisplay : public Display {
 public:
  explicit FrameDisplay(bool lend) : lend_(lend), frame_(static_cast<size_t>(kSize.cx) * kSize.cy, 0xDEAD00) {}
  SIZE ScreenSize() const override { return kSize; }
  bool PumpInput(bool) override { return false; }
  void Present(const gdi::Bitmap& screen, const RECT& dirty) override {
    ++presents;
    lastDirty = dirty;
    presentedFromFrame = screen.pixels().data() == frame_.data();
  }
  void ShowCursorShape(HCURSOR) override {}
  gdi::Pixel* FrameBuffer() override { return lend_ ? frame_.data() : nullptr; }

  const std::vector<gdi::Pixel>& frame() const { return frame_; }
  int presents = 0;
  RECT lastDirty{};
  bool presentedFromFrame = false;

 private:
  bool lend_;
  std::vector<gdi::Pixel> frame_;
};

// Each screen keeps a whole-screen picture and paints it on WM_PAINT, the
// way a kept screen comes back.
struct Screen {
  gdi::Bitmap picture;
  HWND window;
};
Screen* screens[2];

LRESULT ScreenProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    for (Screen* s : screens)
      if (s && s->window == hwnd) PaintClientPixels(hwnd, s->picture);
    EndPaint(hwnd, &ps);
    return 0;
  }
  if (message == WM_ERASEBKGND) return 1;
  return DefWindowProc(hwnd, message, wParam, lParam);
}

gdi::Bitmap Picture(gdi::Pixel seed) {
  gdi::Bitmap b(kSize.cx, kSize.cy);
  for (int32_t y = 0; y < kSize.cy; ++y)
    for (int32_t x = 0; x < kSize.cx; ++x)
      b.set(x, y, (seed * 31 + static_cast<gdi::Pixel>(x * 7 + y * 13)) & 0xFFFFFF);
  return b;
}

}  // namespace

TEST(FrameBufferTest, ScreensPaintStraightIntoALentFrameAndElseIntoTheirOwnSurface) {
  for (bool lend : {true, false}) {
    SCOPED_TRACE(lend ? "frame lent" : "no frame");
    auto owned = std::make_unique<FrameDisplay>(lend);
    FrameDisplay& display = *owned;
    AttachDisplay(std::move(owned));
    WNDCLASS wc;
    wc.lpfnWndProc = ScreenProc;
    wc.lpszClassName = "FrameBufferScreen";
    ASSERT_TRUE(RegisterClass(wc));
    Screen a{Picture(1), HWND()}, b{Picture(2), HWND()};
    screens[0] = &a;
    screens[1] = &b;
    a.window = CreateWindowEx(0, "FrameBufferScreen", "", WS_POPUP | WS_VISIBLE, 0, 0, kSize.cx, kSize.cy, HWND(), 0,
                              nullptr, nullptr);
    b.window =
        CreateWindowEx(0, "FrameBufferScreen", "", WS_POPUP, 0, 0, kSize.cx, kSize.cy, HWND(), 0, nullptr, nullptr);
    PumpWaitingMessages();
    const gdi::Bitmap& screen = GetScreenSurface();
    EXPECT_EQ(screen.pixels().data() == display.frame().data(), lend);
    EXPECT_EQ(screen, a.picture);

    // The switch: one screen hidden, the other shown and painted whole.
    const int before = display.presents;
    ShowWindow(a.window, SW_HIDE);
    ShowWindow(b.window, SW_SHOW);
    PumpWaitingMessages();
    EXPECT_EQ(screen, b.picture);
    EXPECT_EQ(display.presents, before + 1);
    EXPECT_EQ(display.lastDirty, (RECT{0, 0, kSize.cx, kSize.cy}));
    EXPECT_EQ(display.presentedFromFrame, lend);
    if (lend) {
      // What the display shows is what the screen painted, with nothing copied in between.
      EXPECT_TRUE(std::equal(display.frame().begin(), display.frame().end(), b.picture.pixels().begin()));
    } else {
      EXPECT_EQ(display.frame().front(), 0xDEAD00u);
    }
    screens[0] = screens[1] = nullptr;
    ShutdownDisplay();
    UnregisterClass("FrameBufferScreen");
  }
}
