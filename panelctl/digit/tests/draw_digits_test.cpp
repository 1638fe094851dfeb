// The read-out painted on small bitmaps: the default control of 100 x 40
// pixels, whose frame leaves the inner rectangle (1, 1, 99, 39).
#include <gtest/gtest.h>

#include <cmath>

#include "canvas.h"
#include "panelctl/digit/draw_digits.h"
#include "selection_probe.h"

using namespace nivaro;

namespace {

using gdi::testing::Canvas;

constexpr COLORREF kBack = RGB(0, 0, 128);
constexpr COLORREF kLed = RGB(0, 255, 0);
// Cell origins, cell width, bottom and middle line of the default layout.
constexpr int32_t kOrigins[] = {2, 21, 40, 60, 79};
constexpr int32_t kCellWidth = 13;
constexpr int32_t kBottom = 33;
constexpr int32_t kMidLine = 18;

DigitLook Defaults(float value) {
  DigitLook look;
  look.back = kBack;
  look.led = kLed;
  look.value = value;
  return look;
}

int LitIn(const Canvas& c, RECT r) {
  int n = 0;
  for (int32_t y = r.top; y < r.bottom; ++y)
    for (int32_t x = r.left; x < r.right; ++x) n += c.at(x, y) == kLed;
  return n;
}

TEST(DrawDigits, ZeroWithOneDecimalOnTheDefaultControl) {
  Canvas c(100, 40, RGB(1, 2, 3));
  DrawDigits(c.dc, RECT{0, 0, 100, 40}, Defaults(0.0f));
  // Cells 0 to 2 blank: nothing lit left of cell 3.
  EXPECT_EQ(LitIn(c, RECT{0, 0, kOrigins[3], 40}), 0);
  EXPECT_EQ(c.at(30, 20), kBack);
  // "0" in cells 3 and 4: both lower strokes lit, no middle stroke.
  for (int32_t x0 : {kOrigins[3], kOrigins[4]}) {
    EXPECT_EQ(c.at(x0 + 1, 30), kLed) << x0;               // lower left
    EXPECT_EQ(c.at(x0 + kCellWidth - 1, 30), kLed) << x0;  // lower right
    EXPECT_EQ(c.at(x0 + 6, kBottom - 1), kLed) << x0;      // bottom
    EXPECT_EQ(c.at(x0 + 8, kMidLine - 1), kBack) << x0;    // middle unlit
  }
  // The decimal point fills its box (74, 29)-(78, 34) and nothing else in the gap.
  EXPECT_EQ(c.Misses({
                {76, 31, kLed},
                {75, 30, kLed},
                {73, 31, kBack},
                {76, 27, kBack},
            }),
            "");
  EXPECT_EQ(LitIn(c, RECT{74, 34, 79, 40}), 0);  // no comma tail
}

TEST(DrawDigits, EightsMarkEveryCellOrigin) {
  DigitLook look = Defaults(88888.0f);
  look.floatFigure = 0;
  Canvas c(100, 40, RGB(1, 2, 3));
  DrawDigits(c.dc, RECT{0, 0, 100, 40}, look);
  for (int32_t x0 : kOrigins) {
    EXPECT_EQ(c.at(x0 + 1, 30), kLed) << x0;
    EXPECT_EQ(c.at(x0 - 1, 30), kBack) << x0;
    EXPECT_EQ(c.at(x0 + 7, kMidLine - 1), kLed) << x0;  // middle stroke
  }
  // The comma after cell 1 (three integer cells to its right): dot and tail.
  EXPECT_EQ(c.at(36, 31), kLed);
  EXPECT_EQ(c.at(35, 35), kLed);
  EXPECT_EQ(LitIn(c, RECT{74, 28, 79, 40}), 0);  // no point, no comma after cell 3
}

TEST(DrawDigits, MinusSignIsTheMiddleStrokeAlone) {
  DigitLook look = Defaults(-123.0f);
  look.floatFigure = 0;
  Canvas c(100, 40, RGB(1, 2, 3));
  DrawDigits(c.dc, RECT{0, 0, 100, 40}, look);
  const int32_t x0 = kOrigins[1];
  EXPECT_EQ(c.at(x0 + 7, kMidLine - 1), kLed);
  EXPECT_EQ(c.at(x0 + 1, 30), kBack);
  EXPECT_EQ(c.at(x0 + 7, kBottom - 1), kBack);
  EXPECT_EQ(LitIn(c, RECT{x0 + kCellWidth, 20, kOrigins[2], 40}), 0);  // no comma after the sign
  EXPECT_EQ(LitIn(c, RECT{0, 0, x0, 40}), 0);
}

TEST(DrawDigits, UnknownFrameTypeStillFillsTheBackground) {
  DigitLook look = Defaults(0.0f);
  look.frameType = 9;
  Canvas c(20, 10, RGB(1, 2, 3));
  DrawDigits(c.dc, RECT{0, 0, 20, 10}, look);
  EXPECT_EQ(c.Count(RGB(1, 2, 3)), 0);
}

// Whatever a stream holds, the paint stays on its bitmap and ends.
TEST(DrawDigits, DamagedValuesDrawWithoutFault) {
  struct Case {
    int16_t figure, floatFigure, ledWidth, segmentMargin, frameMargin, slant;
    float value;
  };
  for (const Case& k : {
           Case{0, 0, 2, 1, 1, 10, 1.0f},
           Case{-3, -1, 2, 1, 1, 10, 1.0f},
           Case{5, 7, 2, 1, 1, 10, 1.0f},
           Case{5, 1, -4, -2, -6, -30, 1.0f},
           Case{5, 1, 32767, 32767, 32767, 32767, 1.0f},
           Case{32767, 32766, 0, 0, 0, 90, 1.0f},
           Case{5, 1, 2, 1, 1, 10, std::nanf("")},
           Case{3, 1, 2, 1, 1, 10, 3e38f},
       }) {
    DigitLook look = Defaults(k.value);
    look.figure = k.figure;
    look.floatFigure = k.floatFigure;
    look.ledWidth = k.ledWidth;
    look.segmentMargin = k.segmentMargin;
    look.frameMargin = k.frameMargin;
    look.slant = k.slant;
    Canvas c(60, 30, RGB(1, 2, 3));
    DrawDigits(c.dc, RECT{0, 0, 60, 30}, look);
    EXPECT_EQ(c.at(0, 0), GetSysColor(COLOR_BTNSHADOW)) << k.figure << " " << k.ledWidth;
  }
  // No reading: a minus sign in every cell.
  Canvas c(100, 40, RGB(1, 2, 3));
  DrawDigits(c.dc, RECT{0, 0, 100, 40}, Defaults(std::nanf("")));
  for (int32_t x0 : kOrigins) EXPECT_EQ(c.at(x0 + 7, kMidLine - 1), kLed) << x0;
}

// Cells narrower than a pixel are skipped: a stored Figure in the thousands
// lights nothing rather than drawing thousands of outlines on one spot.
TEST(DrawDigits, CellsNarrowerThanAPixelAreSkipped) {
  struct Case {
    int16_t figure;
    bool lit;
  };
  for (const Case& k : {Case{5, true}, Case{1000, false}, Case{30000, false}, Case{32767, false}}) {
    DigitLook look = Defaults(88888.0f);
    look.figure = k.figure;
    look.floatFigure = 0;
    Canvas c(100, 40, RGB(1, 2, 3));
    DrawDigits(c.dc, RECT{0, 0, 100, 40}, look);
    EXPECT_EQ(LitIn(c, RECT{0, 0, 100, 40}) > 0, k.lit) << k.figure;
  }
}

// Known and unknown frames, lit and unlit: the pen and brush found selected
// are selected after.
TEST(DrawDigits, PutsBackThePenAndBrushItFound) {
  Canvas c(100, 40);
  const SelectionProbe probe(c.dc);
  for (const int16_t frameType : {int16_t{0}, int16_t{1}, int16_t{4}, int16_t{9}})
    for (const int16_t figure : {int16_t{0}, int16_t{5}}) {
      DigitLook look = Defaults(-12.5f);
      look.frameType = frameType;
      look.figure = figure;
      DrawDigits(c.dc, RECT{0, 0, 100, 40}, look);
      EXPECT_TRUE(probe.StillSelected()) << frameType << " " << figure;
    }
}

TEST(DrawDigits, TooLowForFiguresStillDraws) {
  Canvas c(100, 10, RGB(1, 2, 3));
  DrawDigits(c.dc, RECT{0, 0, 100, 10}, Defaults(8.0f));
  EXPECT_EQ(c.Count(RGB(1, 2, 3)), 0);
}

}  // namespace
