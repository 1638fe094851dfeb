#include <gtest/gtest.h>

#include <climits>

#include "../src/text/font_size.h"

namespace {

using gdi::text::ChooseEmPixels;
using gdi::text::DesignMetrics;
using gdi::text::ScaleMetrics;

// The vertical design metrics of the two kinds of face in use: a Japanese face
// whose cell is exactly its em, and a Latin face whose cell is taller.
constexpr DesignMetrics kEmCell{.unitsPerEm = 2048, .ascender = 1802, .descender = 246, .lineGap = 0};
constexpr DesignMetrics kTallCell{.unitsPerEm = 2048, .ascender = 1854, .descender = 434, .lineGap = 67};

TEST(TextFontSize, NegativeHeightIsTheEmAndZeroIsTwelvePixels) {
  EXPECT_EQ(ChooseEmPixels(-12, kTallCell), 12);
  EXPECT_EQ(ChooseEmPixels(-1, kTallCell), 1);
  EXPECT_EQ(ChooseEmPixels(0, kTallCell), 12);
  EXPECT_EQ(ChooseEmPixels(0, kEmCell), 12);
}

TEST(TextFontSize, PositiveHeightIsTheCell) {
  for (int32_t cell = 1; cell <= 200; ++cell) {
    for (const DesignMetrics& design : {kEmCell, kTallCell}) {
      const int32_t em = ChooseEmPixels(cell, design);
      EXPECT_LE(std::abs(ScaleMetrics(design, em).height - cell), 1) << cell;
    }
    EXPECT_EQ(ScaleMetrics(kEmCell, ChooseEmPixels(cell, kEmCell)).height, cell);
  }
  // 12 pixels of cell leave less than 12 of em when the cell is taller than the em.
  EXPECT_EQ(ChooseEmPixels(12, kEmCell), 12);
  EXPECT_LT(ChooseEmPixels(12, kTallCell), 12);
}

TEST(TextFontSize, HeightIsAscentPlusDescentAndLeadingFollowsTheGap) {
  for (int32_t em = 1; em <= 300; ++em) {
    for (const DesignMetrics& design : {kEmCell, kTallCell}) {
      const auto m = ScaleMetrics(design, em);
      EXPECT_EQ(m.height, m.ascent + m.descent);
      EXPECT_GE(m.descent, 0);
      EXPECT_GE(m.externalLeading, 0);
    }
    EXPECT_EQ(ScaleMetrics(kEmCell, em).height, em);
  }
  const auto twelve = ScaleMetrics(kEmCell, 12);
  EXPECT_EQ(twelve.ascent, 10);
  EXPECT_EQ(twelve.descent, 2);
}

TEST(TextFontSize, ExtremeHeightsAndBrokenDesignsStayInRange) {
  const DesignMetrics broken[] = {
      kEmCell,
      {.unitsPerEm = 0, .ascender = 0, .descender = 0, .lineGap = -5},
      {.unitsPerEm = -7, .ascender = -100, .descender = INT_MIN, .lineGap = INT_MAX},
      {.unitsPerEm = 16384, .ascender = 1, .descender = 0, .lineGap = 0},
  };
  for (const DesignMetrics& design : broken) {
    for (int32_t height : {INT_MIN, INT_MIN + 1, -100000, -1001, -1000, -1, 0, 1, 999, 1000, 1001, INT_MAX}) {
      const int32_t em = ChooseEmPixels(height, design);
      EXPECT_GE(em, gdi::text::kMinPixelSize) << height;
      EXPECT_LE(em, gdi::text::kMaxPixelSize) << height;
      const auto m = ScaleMetrics(design, em);
      EXPECT_GE(m.height, 1);
      EXPECT_EQ(m.height, m.ascent + m.descent);
    }
  }
  EXPECT_EQ(ChooseEmPixels(INT_MIN, kEmCell), 1000);
}

TEST(TextFontSize, AnAverageWidthScalesTheEmAcrossByItsRatioToTheFacesOwn) {
  using gdi::text::HorizontalEm64;
  struct Case {
    int32_t em, ownAverage;
    int64_t wanted64, expected64;
  };
  const Case cases[] = {
      {15, 8, 0, 15 * 64},                // the face's own width
      {15, 8, 8 * 64, 15 * 64},           // asked for by its own average
      {15, 8, 6 * 64, 720},               // three quarters: 11.25 pixels
      {15, 8, 102 * 4, 765},              // 102 sixteenths of a pixel: 11.95 pixels
      {15, 8, 119 * 4, 893},              // 119 sixteenths: 13.95 pixels, the half 64th rounded up
      {16, 9, 18 * 64, 32 * 64},          // twice as wide
      {12, 0, 64, 12 * 64},               // an average of nothing counts as one pixel
      {12, 6, 1, 64},                     // never narrower than a pixel
      {1000, 1, INT64_MAX, 1000 * 64},    // nor wider than the largest size
      {1000, 500, 1000 * 64, 1000 * 64},  // twice the largest size is the largest size
  };
  for (const Case& c : cases)
    EXPECT_EQ(HorizontalEm64(c.em, c.ownAverage, c.wanted64), c.expected64) << c.em << " " << c.wanted64;
}

}  // namespace
