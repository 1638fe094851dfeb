// The drawing entry: which frame and which dial MeterType gives.
#include <gtest/gtest.h>

#include "dial_test_support.h"
#include "panelctl/meter/draw_meter.h"
#include "selection_probe.h"

using namespace nivaro;

namespace {

using namespace dial_testing;

constexpr COLORREF kBack = RGB(0, 0, 255), kFrame = RGB(0, 255, 255), kPanel = RGB(0, 0, 0);

TEST(DrawDyMeter, MeterTypeChoosesFrameAndDial) {
  struct Case {
    int16_t meterType;
    COLORREF corner;  // the rectangle's corner inside any bevel
    bool dial;        // the panel colour shows
  };
  for (const Case& k : {Case{0, kFrame, true}, Case{1, kBack, true}, Case{2, kBack, false}, Case{-1, kBack, false}}) {
    MeterLook look;
    look.meterType = k.meterType;
    look.frameType = 0;  // ftNone: no bevels in the way
    look.borderWidth = 2;
    look.back = kBack, look.frame = kFrame, look.panel = kPanel;
    Canvas c(120, 80, RGB(1, 2, 3));
    DrawDyMeter(c.dc, RECT{0, 0, 120, 80}, look);
    EXPECT_EQ(c.at(0, 0), k.corner) << k.meterType;
    EXPECT_EQ(c.Count(kPanel) > 0, k.dial) << k.meterType;
    EXPECT_EQ(c.Count(RGB(1, 2, 3)), 0) << k.meterType;
  }
}

TEST(DrawDyMeter, TheRoundDialSitsInTheCentredSquare) {
  MeterLook look;
  look.meterType = 1;
  look.frameType = 0;
  look.back = kBack, look.panel = kPanel;
  Canvas c(120, 80);
  DrawDyMeter(c.dc, RECT{0, 0, 120, 80}, look);
  // ftNone: the square (20, 0, 100, 80) without inset; BackColor beside it.
  EXPECT_EQ(c.at(19, 40), kBack);
  EXPECT_EQ(c.at(101, 40), kBack);
  EXPECT_NE(c.at(60, 75), kBack);
}

// Whatever the dial and however early it stops (a face too small for any
// dial), the pen, brush and font selected before are selected after.
TEST(DrawDyMeter, PutsBackThePenBrushAndFontItFound) {
  TwelvePixelFont dialFont, hostFont;
  Canvas c(120, 80);
  SelectionProbe probe(c.dc, hostFont.handle);
  for (const int16_t meterType : {0, 1, 7})
    for (const RECT r : {RECT{0, 0, 120, 80}, RECT{0, 0, 6, 6}}) {
      probe.Select();
      MeterLook look;
      look.meterType = meterType;
      look.font = dialFont.handle;
      DrawDyMeter(c.dc, r, look);
      EXPECT_TRUE(probe.StillSelected()) << meterType << " " << r.right;
    }
}

}  // namespace
