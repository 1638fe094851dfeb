// The rectangular and round frames, pixel by pixel on small bitmaps.
#include <gtest/gtest.h>

#include "canvas.h"
#include "panelctl/frame.h"
#include "panelctl/round_frame.h"

using namespace nivaro;

namespace {

using gdi::testing::Canvas;
using gdi::testing::Rows;

constexpr COLORREF kFill = RGB(192, 192, 192);
constexpr COLORREF kBack = RGB(0, 0, 128);
// Read from the system at run time, so the expected pictures follow the current button-shadow
// colour.
const COLORREF kShadow = GetSysColor(COLOR_BTNSHADOW);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// The canvas starts in this colour, so any pixel still in it was never painted.
constexpr COLORREF kUntouched = RGB(1, 2, 3);

// Picture prints each pixel as the character its colour maps to here.
std::map<COLORREF, char> Legend() {
  return {{kFill, 'F'}, {kShadow, 'S'}, {kWhite, 'W'}, {kUntouched, '.'}, {kBack, 'B'}};
}

TEST(DrawFrame, SunkBevelOfWidthOne) {
  Canvas c(10, 10, kUntouched);
  // A bevel width of 1 deflates the 10 by 10 rectangle by one pixel on each side.
  RECT inner = DrawFrame(c.dc, RECT{0, 0, 10, 10}, FrameSpec{ftSunk, 1, 1, kFill});
  EXPECT_EQ(inner, (RECT{1, 1, 9, 9}));
  // Shadow: row 0 columns 0..8 and column 0 rows 0..8; white: the bottom and
  // right bands, whose mitres reach the far corners.
  EXPECT_EQ(c.Picture(Legend()), Rows(R"(
SSSSSSSSSW
SFFFFFFFFW
SFFFFFFFFW
SFFFFFFFFW
SFFFFFFFFW
SFFFFFFFFW
SFFFFFFFFW
SFFFFFFFFW
SFFFFFFFFW
WWWWWWWWWW)"));
}

// Only the corner pixels are checked: the top left is in the light band and the bottom right in
// the dark band.
TEST(DrawFrame, RaisedSwapsTheTones) {
  Canvas c(6, 6, kUntouched);
  DrawFrame(c.dc, RECT{0, 0, 6, 6}, FrameSpec{ftRaised, 1, 1, kFill});
  EXPECT_EQ(c.at(0, 0), kWhite);
  EXPECT_EQ(c.at(5, 5), kShadow);
}

// One type on each side of the valid range 0 to 4. The type check returns before the fill, so all
// 64 pixels stay untouched.
TEST(DrawFrame, UnknownTypePaintsNothingAndReturnsTheRectangle) {
  for (int16_t type : {int16_t{5}, int16_t{-1}}) {
    Canvas c(8, 8, kUntouched);
    RECT r{1, 1, 7, 7};
    EXPECT_EQ(DrawFrame(c.dc, r, FrameSpec{type, 2, 2, kFill}), r) << type;
    EXPECT_EQ(c.Count(kUntouched), 64) << type;
  }
}

// ftNone fills the whole rectangle and deflates it by the border width only; the bevel width of 3
// is ignored. A border of 0 leaves the rectangle as it is, and a border of 2 turns {0,0,8,8} into
// {2,2,6,6}.
TEST(DrawFrame, NoneFillsAndInsetsByTheBorderWidth) {
  Canvas c(8, 8, kUntouched);
  EXPECT_EQ(DrawFrame(c.dc, RECT{0, 0, 8, 8}, FrameSpec{ftNone, 3, 0, kFill}), (RECT{0, 0, 8, 8}));
  EXPECT_EQ(c.Count(kFill), 64);
  EXPECT_EQ(DrawFrame(c.dc, RECT{0, 0, 8, 8}, FrameSpec{ftNone, 3, 2, kFill}), (RECT{2, 2, 6, 6}));
}

// Each side shrinks by the outer bevel (1), the border band (2) and the inner bevel (1), so 12
// pixels become the range 4 to 8. The sampled pixels move inward through the outer bevel, the
// border band, the inner bevel and the inside, which the first fill left in kFill.
TEST(DrawFrame, GrooveAndBankNestTwoBevelsAroundTheBorder) {
  struct Case {
    int16_t type;
    COLORREF outerTopLeft, innerTopLeft;
  };
  for (Case k : {Case{ftGroove, kShadow, kWhite}, Case{ftBank, kWhite, kShadow}}) {
    Canvas c(12, 12, kUntouched);
    RECT inner = DrawFrame(c.dc, RECT{0, 0, 12, 12}, FrameSpec{k.type, 1, 2, kFill});
    EXPECT_EQ(inner, (RECT{4, 4, 8, 8})) << k.type;
    EXPECT_EQ(c.at(1, 0), k.outerTopLeft) << k.type;
    EXPECT_EQ(c.at(1, 1), kFill) << k.type;  // the border band between the bevels
    EXPECT_EQ(c.at(4, 3), k.innerTopLeft) << k.type;
    EXPECT_EQ(c.at(5, 5), kFill) << k.type;
  }
}

// The shorter side becomes the square's side, centred along the longer one. For example, (100 -
// 60) / 2 = 20 gives {20, 0, 80, 60}.
TEST(DrawRoundFrame, UsesTheLargestCentredSquare) {
  EXPECT_EQ(CentredSquare(RECT{0, 0, 100, 60}), (RECT{20, 0, 80, 60}));
  EXPECT_EQ(CentredSquare(RECT{0, 0, 60, 100}), (RECT{0, 20, 60, 80}));
  EXPECT_EQ(CentredSquare(RECT{0, 0, 7, 4}), (RECT{1, 0, 5, 4}));  // (7 - 4) / 2 truncates
}

// The square is {20,0,80,60}, and a bevel width of 4 shrinks it to {24,4,76,56}. fillBackground
// defaults to true, so the whole canvas is filled with kBack first.
TEST(DrawRoundFrame, SunkRingShadowsTheUpperLeftHalf) {
  Canvas c(100, 60, kUntouched);
  RECT q = DrawRoundFrame(c.dc, RECT{0, 0, 100, 60}, RoundFrameSpec{ftSunk, 4, 1, kBack, kFill});
  EXPECT_EQ(q, (RECT{24, 4, 76, 56}));
  EXPECT_EQ(c.Misses({
                {5, 30, kBack},     // outside the square: the background fill
                {50, 1, kShadow},   // top of the ring
                {21, 30, kShadow},  // left of the ring
                {50, 58, kWhite},   // bottom
                {78, 30, kWhite},   // right
            }),
            "");
  // The chords fill the whole circle: halves split on the diagonal through the centre.
  EXPECT_EQ(c.at(40, 20), kShadow);
  EXPECT_EQ(c.at(60, 40), kWhite);
}

// The meter's None returns the square without painting a ring, so the background fill covers all
// 100 × 60 = 6000 pixels. The lamp's None shrinks the square by the border of 3, giving
// {23,3,77,57}. The rotary skips the background, so the corner outside the circle keeps its canvas
// colour.
TEST(DrawRoundFrame, NoneVariants) {
  Canvas meter(100, 60, kUntouched);
  RoundFrameSpec spec{ftNone, 2, 3, kBack, kFill};
  EXPECT_EQ(DrawRoundFrame(meter.dc, RECT{0, 0, 100, 60}, spec), (RECT{20, 0, 80, 60}));
  EXPECT_EQ(meter.Count(kBack), 6000);  // only the background

  Canvas lamp(100, 60, kUntouched);
  spec.none = RoundFrameNone::FillAndInset;
  EXPECT_EQ(DrawRoundFrame(lamp.dc, RECT{0, 0, 100, 60}, spec), (RECT{23, 3, 77, 57}));

  Canvas rotary(10, 10, kUntouched);
  RoundFrameSpec noBackground{ftSunk, 1, 1, kBack, kFill};
  noBackground.fillBackground = false;
  DrawRoundFrame(rotary.dc, RECT{0, 0, 10, 10}, noBackground);
  EXPECT_EQ(rotary.Count(kBack), 0);
  EXPECT_EQ(rotary.at(0, 0), kUntouched);
}

// Type 7 reaches the default case. The 10 by 10 square comes back unshrunk, and only the
// background fill has painted.
TEST(DrawRoundFrame, UnknownTypeDrawsOnlyTheBackground) {
  Canvas c(10, 10, kUntouched);
  EXPECT_EQ(DrawRoundFrame(c.dc, RECT{0, 0, 10, 10}, RoundFrameSpec{7, 1, 1, kBack, kFill}), (RECT{0, 0, 10, 10}));
  EXPECT_EQ(c.Count(kBack), 100);
}

}  // namespace
