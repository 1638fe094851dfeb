// The lamp's drawing on small bitmaps: the square and round faces in their
// frames, the rounded frame's corner sizes, its tones and its fall-back to
// the plain frame, and a shape of neither kind.
#include "panelctl/lamp/draw_lamp.h"

#include <gtest/gtest.h>

#include "canvas.h"
#include "lamp_pixels.h"
#include "panelctl/lamp/round_rect_frame.h"

using namespace nivaro;

namespace {

TEST(DrawLamp, TheSquareFaceFillsExactlyThePlainFramesInside) {
  Canvas canvas(10, 10, kUntouched);
  DrawLamp(canvas.dc, RECT{0, 0, 10, 10},
           LampLook{.frameType = ftSunk, .bevelWidth = 1, .lampType = ltSquare, .back = kBack});
  EXPECT_EQ(canvas.BoxOf(kOff), (RECT{1, 1, 9, 9}));
  EXPECT_EQ(canvas.Count(kOff), 64);
  EXPECT_EQ(canvas.at(0, 5), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(canvas.at(9, 5), kWhite);
  EXPECT_EQ(canvas.Count(kBack), 0);  // square corners fill nothing with BackColor
}

TEST(DrawLamp, ANewLampIsARoundFaceInABankFrame) {
  Canvas canvas(40, 40, kUntouched);
  DrawLamp(canvas.dc, RECT{0, 0, 40, 40}, LampLook{.back = kBack});
  EXPECT_EQ(canvas.at(20, 20), kOff);
  EXPECT_EQ(canvas.at(0, 0), kBack);
  EXPECT_GT(canvas.Count(kFrame), 0);                          // the band between the two rings
  EXPECT_EQ(canvas.at(20, 0), kWhite);                         // raised outer ring: light above
  EXPECT_EQ(canvas.at(20, 38), GetSysColor(COLOR_BTNSHADOW));  // the last row stays background
  EXPECT_EQ(canvas.Count(kUntouched), 0);
}

struct CornerCase {
  const char* what;
  int32_t width, height;
  int16_t frameType, bevelWidth, borderWidth, roundRate;
  RECT inner;
  SIZE corner;
};

TEST(DyLampRoundRectFrame, CornerSizesAndTheInsideOfEachFrame) {
  const CornerCase cases[] = {
      {"100 x 60, half rounded, sunk", 100, 60, 1, 1, 2, 50, {1, 1, 99, 59}, {28, 28}},
      {"fully rounded: circles", 60, 60, 1, 1, 2, 100, {1, 1, 59, 59}, {58, 58}},
      {"radius 0: plain frame", 60, 60, 1, 1, 2, 1, {1, 1, 59, 59}, {0, 0}},
      {"bank needs radius 5: 4 falls back", 60, 60, 4, 1, 2, 16, {4, 4, 56, 56}, {0, 0}},
      {"bank with radius 5", 60, 60, 4, 1, 2, 17, {4, 4, 56, 56}, {2, 2}},
      {"groove with radius 15", 60, 60, 3, 2, 3, 50, {7, 7, 53, 53}, {16, 16}},
      {"none keeps the outer corners", 60, 60, 0, 1, 3, 50, {3, 3, 57, 57}, {30, 30}},
      {"unknown kind falls back to nothing", 60, 60, 7, 1, 2, 50, {0, 0, 60, 60}, {0, 0}},
      {"a stored rate above 100 rounds as 100", 60, 60, 1, 1, 2, 300, {1, 1, 59, 59}, {58, 58}},
      {"a stored negative rate has no corners", 60, 60, 1, 1, 2, -50, {1, 1, 59, 59}, {0, 0}},
  };
  for (const CornerCase& c : cases) {
    Canvas canvas(c.width, c.height, kUntouched);
    SIZE corner{-1, -1};
    RECT inner = DrawRoundRectFrame(
        canvas.dc, RECT{0, 0, c.width, c.height},
        RoundRectFrameSpec{c.frameType, c.bevelWidth, c.borderWidth, c.roundRate, kBack, kFrame}, &corner);
    EXPECT_EQ(inner, c.inner) << c.what;
    EXPECT_EQ(corner.cx, c.corner.cx) << c.what;
    EXPECT_EQ(corner.cy, c.corner.cy) << c.what;
    EXPECT_EQ(canvas.Count(kUntouched), 0) << c.what;
  }
}

TEST(DyLampRoundRectFrame, TheTonesMeetOnTheCornersDiagonals) {
  // 100 x 60, RoundRate 50: W 15, D 30, d 4; sunk, bevel 1.
  Canvas canvas(100, 60, kUntouched);
  SIZE corner;
  DrawRoundRectFrame(canvas.dc, RECT{0, 0, 100, 60}, RoundRectFrameSpec{1, 1, 2, 50, kBack, kFrame}, &corner);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  EXPECT_EQ(canvas.Misses({
                {0, 0, kBack},  // outside the rounded corner
                {99, 59, kBack},
                {50, 0, shadow},   // top band
                {0, 30, shadow},   // left band
                {50, 58, kWhite},  // bottom band
                {98, 30, kWhite},  // right band
            }),
            "");
  // Bottom-left corner: shadow above its 45-degree point, white below it.
  EXPECT_EQ(canvas.at(2, 45), shadow);
  EXPECT_EQ(canvas.at(12, 57), kWhite);
  // Top-right corner: white on the right of its diagonal, shadow above it.
  EXPECT_EQ(canvas.at(97, 12), kWhite);
  EXPECT_EQ(canvas.at(87, 1), shadow);
  // Where a corner meets its band: the corner's radial and the band's edge are one line.
  EXPECT_EQ(canvas.at(14, 58), kWhite);
  EXPECT_EQ(canvas.at(98, 14), kWhite);
}

TEST(DrawLamp, TheCornersOfTheRoundedBankFrameMeetTheirBandsWithoutStrayTones) {
  // The default frame (bank, bevel 1, border 2) on 100 x 60, RoundRate 50: the
  // outer ring's lower-right tone runs unbroken from each corner into its band.
  Canvas canvas(100, 60, kUntouched);
  DrawLamp(canvas.dc, RECT{0, 0, 100, 60}, LampLook{.lampType = ltSquare, .roundRate = 50, .back = kBack});
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  for (POINT p : {POINT{14, 58}, POINT{15, 58}, POINT{98, 14}, POINT{98, 15}})
    EXPECT_EQ(canvas.at(p.x, p.y), shadow) << p.x << "," << p.y;
}

TEST(DrawLamp, TheRoundedFaceSitsInsideTheRoundedFrame) {
  Canvas canvas(100, 60, kUntouched);
  DrawLamp(canvas.dc, RECT{0, 0, 100, 60},
           LampLook{.frameType = ftSunk, .lampType = ltSquare, .roundRate = 50, .on = true, .back = kBack});
  EXPECT_EQ(canvas.at(50, 30), kOn);
  EXPECT_EQ(canvas.at(1, 1), kBack);  // rounded off
  EXPECT_EQ(canvas.BoxOf(kOn), (RECT{1, 1, 98, 58}));
  EXPECT_EQ(canvas.Count(kUntouched), 0);
}

TEST(DrawLamp, AFallBackToThePlainFrameLooksLikeSquareCorners) {
  Canvas square(60, 60, kUntouched), fallBack(60, 60, kUntouched);
  DrawLamp(square.dc, RECT{0, 0, 60, 60}, LampLook{.lampType = ltSquare, .back = kBack});
  // The bank frame needs a radius of 5.
  DrawLamp(fallBack.dc, RECT{0, 0, 60, 60}, LampLook{.lampType = ltSquare, .roundRate = 16, .back = kBack});
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) ASSERT_EQ(square.at(x, y), fallBack.at(x, y)) << x << "," << y;
}

TEST(DrawLamp, ALampTypeOfNeitherShapeShowsTheBackground) {
  Canvas canvas(20, 20, kUntouched);
  DrawLamp(canvas.dc, RECT{0, 0, 20, 20}, LampLook{.lampType = 2, .back = kBack});
  EXPECT_EQ(canvas.Count(kBack), 400);
}

}  // namespace
