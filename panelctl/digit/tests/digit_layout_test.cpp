// The layout quantities and outlines, from the default read-out on a frame
// whose inner rectangle is (1, 1, 99, 39).
#include <gtest/gtest.h>

#include <ostream>

#include "panelctl/digit/digit_layout.h"

using namespace nivaro;

namespace {

// The quantities of a layout that its bounds' height, stroke width and slant
// decide: the dot, the bottom line, the figures' height and the slant.
struct Heights {
  int32_t dot, bottom, height, slantOffset, slantStep;
  bool operator==(const Heights&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Heights& h) {
  return out << "{dot " << h.dot << ", bottom " << h.bottom << ", height " << h.height << ", slant " << h.slantOffset
             << " step " << h.slantStep << "}";
}

Heights HeightsOf(const DigitLayout& layout) {
  return {layout.dot, layout.bottom, layout.height, layout.slantOffset, layout.slantStep};
}

TEST(DigitLayout, HeightsAndSlantFollowTheBoundsTheStrokeAndTheAngle) {
  struct Case {
    const char* what;
    RECT bounds;
    DigitMetrics metrics;
    Heights expected;
  };
  const Case cases[] = {
      {"the defaults on a hundred by forty", {2, 2, 98, 38}, {5, 2, 1, 10}, {4, 33, 31, 5, 0}},
      {"slant zero", {2, 2, 98, 38}, {5, 2, 1, 0}, {4, 33, 31, 0, 0}},
      // W 6: D 9, B = 38 + (6 - 9)/2 - 9 = 28, H 26; tan(0.785) = 0.9992 with 3.14 for pi.
      {"a steep slant on a wide stroke", {2, 2, 98, 38}, {2, 6, 1, 45}, {9, 28, 26, 25, 25 * 6 / 26}},
      // B = 8 + (2 - 4)/2 - 4 = 3 = T: H 0.
      {"so low that the figures have no height", {2, 3, 98, 8}, {5, 2, 1, 10}, {4, 3, 0, 0, 0}},
      {"lower still", {2, 3, 98, 5}, {5, 2, 1, 10}, {4, 0, -3, 0, 0}},  // trunc(0.176 * -3)
      // A negative height: the stroke's shift is S x W.
      {"bounds upside down", {2, 3, 98, -20}, {5, 2, 1, 10}, {4, -25, -28, -4, -8}},
  };
  for (const Case& c : cases) {
    auto layout = LayOutDigits(c.bounds, c.metrics);
    ASSERT_TRUE(layout) << c.what;
    EXPECT_EQ(HeightsOf(*layout), c.expected) << c.what;
  }
}

TEST(DigitLayout, DefaultsOnAHundredByForty) {
  auto layout = LayOutDigits(RECT{2, 2, 98, 38}, DigitMetrics{5, 2, 1, 10});
  ASSERT_TRUE(layout);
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
  auto upperLeft = layout->Segment(2, 3);
  EXPECT_EQ(upperLeft[0].x, upperLeft[1].x);  // a vertical stroke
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
