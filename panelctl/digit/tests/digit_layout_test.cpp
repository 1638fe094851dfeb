// The layout quantities and outlines, from the default read-out on a frame
// whose inner rectangle is (1, 1, 99, 39).
#include <gtest/gtest.h>

#include "panelctl/digit/digit_layout.h"

using namespace nivaro;

namespace {

TEST(DigitLayout, DefaultsOnAHundredByForty) {
  auto layout = LayOutDigits(RECT{2, 2, 98, 38}, DigitMetrics{5, 2, 1, 10});
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->dot, 4);
  EXPECT_EQ(layout->bottom, 33);
  EXPECT_EQ(layout->height, 31);
  EXPECT_EQ(layout->slantOffset, 5);
  EXPECT_EQ(layout->slantStep, 0);
  EXPECT_EQ(layout->cellWidth, 13);
  EXPECT_EQ(layout->midLine, 18);
  EXPECT_EQ(layout->halfSlant, 2);
  const int32_t origins[] = {2, 21, 40, 60, 79};
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(layout->CellOrigin(i), origins[i]) << i;
  EXPECT_EQ(layout->DotBox(60), (RECT{74, 29, 78, 34}));
  auto tail = layout->CommaTail(60);
  EXPECT_EQ(tail[0], (POINT{74, 31}));
  EXPECT_EQ(tail[1], (POINT{78, 31}));
  EXPECT_EQ(tail[2], (POINT{74, 37}));
  // Lower left stroke of cell 3: from the middle line down to the bottom stroke.
  auto lowerLeft = layout->Segment(60, 4);
  EXPECT_EQ(lowerLeft[0], (POINT{62, 18}));
  EXPECT_EQ(lowerLeft[1], (POINT{60, 31}));
  EXPECT_EQ(lowerLeft[2], (POINT{62, 31}));
  EXPECT_EQ(lowerLeft[3], (POINT{64, 18}));
}

TEST(DigitLayout, SlantZeroStandsUpright) {
  auto layout = LayOutDigits(RECT{2, 2, 98, 38}, DigitMetrics{5, 2, 1, 0});
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->slantOffset, 0);
  EXPECT_EQ(layout->slantStep, 0);
  auto upperLeft = layout->Segment(2, 3);
  EXPECT_EQ(upperLeft[0].x, upperLeft[1].x);  // a vertical stroke
}

TEST(DigitLayout, SteepSlantOnAWideStroke) {
  // W 6: D 9, B = 38 + (6 - 9)/2 - 9 = 28, H 26.
  auto layout = LayOutDigits(RECT{2, 2, 98, 38}, DigitMetrics{2, 6, 1, 45});
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->dot, 9);
  EXPECT_EQ(layout->bottom, 28);
  EXPECT_EQ(layout->height, 26);
  EXPECT_EQ(layout->slantOffset, 25);  // tan(0.785) = 0.9992 with 3.14 for pi
  EXPECT_EQ(layout->slantStep, 25 * 6 / 26);
}

TEST(DigitLayout, SoLowThatTheFiguresHaveNoHeight) {
  // B = 8 + (2 - 4)/2 - 4 = 3 = T: H 0, and the stroke's shift is S x W.
  auto flat = LayOutDigits(RECT{2, 3, 98, 8}, DigitMetrics{5, 2, 1, 10});
  ASSERT_TRUE(flat);
  EXPECT_EQ(flat->height, 0);
  EXPECT_EQ(flat->slantOffset, 0);
  auto below = LayOutDigits(RECT{2, 3, 98, 5}, DigitMetrics{5, 2, 1, 10});
  ASSERT_TRUE(below);
  EXPECT_EQ(below->height, -3);
  EXPECT_EQ(below->slantOffset, 0);  // trunc(0.176 * -3)
  auto negative = LayOutDigits(RECT{2, 3, 98, -20}, DigitMetrics{5, 2, 1, 10});
  ASSERT_TRUE(negative);
  EXPECT_EQ(negative->height, -28);
  EXPECT_EQ(negative->slantOffset, -4);
  EXPECT_EQ(negative->slantStep, -8);  // S x W
}

TEST(DigitLayout, WidthsNoScreenCouldShowGiveNoLayout) {
  EXPECT_FALSE(LayOutDigits(RECT{0, 0, 100, 40}, DigitMetrics{0, 2, 1, 10}));
  // The largest shorts a stream can hold: no overflow, a layout far off the
  // control or none at all.
  auto huge = LayOutDigits(RECT{0, 0, 100, 40}, DigitMetrics{32767, 32767, 32767, 45});
  if (huge) {
    EXPECT_LT(huge->cellWidth, 0);
  }
  auto many = LayOutDigits(RECT{0, 0, 100, 40}, DigitMetrics{32767, 1, 0, 0});
  ASSERT_TRUE(many);
  EXPECT_EQ(many->CellOrigin(32766), int64_t{32766} * 102 / 32767);
}

}  // namespace
