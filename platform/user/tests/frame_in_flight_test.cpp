// A display may return from Present before it has read the frame it was
// given from its lent memory. Every way the windows write the screen must
// first wait until that frame is taken, or the display could show half of
// the next one; and presenting alone must not wait.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gdi/bitmap.h"
#include "gdi/device_context.h"
#include "gdi/objects.h"
#include "user/display.h"
#include "user/message_loop.h"
#include "user/paint.h"
#include "user/window.h"

namespace {

constexpr SIZE kSize{48, 32};

// Lends its frame and "reads" a presented frame only when asked to let it
// go: a pixel of the presented area changed before then is a write into a
// frame still being shown.
class HandingOnDisplay : public Display {
 public:
  HandingOnDisplay() : frame_(static_cast<size_t>(kSize.cx) * kSize.cy, 0) {}
  SIZE ScreenSize() const override { return kSize; }
  bool PumpInput(bool) override { return false; }
  gdi::Pixel* FrameBuffer() override { return frame_.data(); }
  void ShowCursorShape(HCURSOR) override {}
  void Present(const gdi::Bitmap&, const RECT& dirty) override {
    CheckUntouched();  // a frame still in flight when the next comes
    ++presents;
    inFlight_ = dirty;
    shown_ = frame_;
  }
  void WaitUntilFrameTaken() override {
    CheckUntouched();
    if (!IsRectEmpty(inFlight_)) ++waits;
    inFlight_ = RECT{};
  }

  int presents = 0, waits = 0, writesIntoAFrameInFlight = 0;

 private:
  void CheckUntouched() {
    for (int32_t y = inFlight_.top; y < inFlight_.bottom; ++y)
      for (int32_t x = inFlight_.left; x < inFlight_.right; ++x) {
        const size_t at = static_cast<size_t>(y) * kSize.cx + x;
        if (frame_[at] != shown_[at]) {
          ++writesIntoAFrameInFlight;
          return;
        }
      }
  }

  std::vector<gdi::Pixel> frame_, shown_;
  RECT inFlight_{};
};

gdi::Pixel g_colour = 0x102030;
gdi::Bitmap g_picture;

// Paints its client in the current colour, through a context or as a picture.
LRESULT FillingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) return 1;
  if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
  PAINTSTRUCT ps;
  BeginPaint(hwnd, &ps);
  if (!g_picture.empty()) {
    PaintClientPixels(hwnd, g_picture);
  } else {
    HBRUSH brush = CreateSolidBrush(g_colour);
    gdi::DeviceContextFromHandle(ps.hdc)->FillRect(RECT{0, 0, kSize.cx, kSize.cy}, brush);
    DeleteObject(brush);
  }
  EndPaint(hwnd, &ps);
  return 0;
}

struct Change {
  std::string what;
  std::function<void(HWND)> make;
};

}  // namespace

TEST(FrameInFlightTest, EveryWayOfWritingTheScreenWaitsForTheFrameShownFirst) {
  const std::vector<Change> changes = {
      {"a window repainted", [](HWND w) { InvalidateRect(w, nullptr, false); }},
      {"a picture copied in",
       [](HWND w) {
         g_picture = gdi::Bitmap(kSize.cx, kSize.cy, 0x445566);
         InvalidateRect(w, nullptr, false);
       }},
      {"the desktop uncovered", [](HWND w) { ShowWindow(w, SW_HIDE); }},
      {"drawn outside painting",
       [](HWND w) {
         HDC dc = GetDC(w);
         HBRUSH brush = CreateSolidBrush(0x00FF00);
         gdi::DeviceContextFromHandle(dc)->FillRect(RECT{2, 2, 20, 20}, brush);
         DeleteObject(brush);
         ReleaseDC(w, dc);
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    auto owned = std::make_unique<HandingOnDisplay>();
    HandingOnDisplay& display = *owned;
    AttachDisplay(std::move(owned));
    WNDCLASS wc;
    wc.lpfnWndProc = FillingProc;
    wc.lpszClassName = "FrameInFlight";
    ASSERT_TRUE(RegisterClass(wc));
    g_picture = gdi::Bitmap();
    g_colour = 0x102030;
    HWND window = CreateWindowEx(0, "FrameInFlight", "", WS_POPUP | WS_VISIBLE, 0, 0, kSize.cx, kSize.cy, HWND(), 0,
                                 nullptr, nullptr);
    PumpWaitingMessages();
    ASSERT_EQ(display.presents, 1);
    // Presenting handed the frame on without waiting for it to be taken.
    EXPECT_EQ(display.waits, 0);

    g_colour = 0x0000FF;
    change.make(window);
    PumpWaitingMessages();
    EXPECT_EQ(display.presents, 2);
    EXPECT_EQ(display.waits, 1);  // once, before the first write
    EXPECT_EQ(display.writesIntoAFrameInFlight, 0);
    ShutdownDisplay();
    UnregisterClass("FrameInFlight");
  }
  g_picture = gdi::Bitmap();
}
