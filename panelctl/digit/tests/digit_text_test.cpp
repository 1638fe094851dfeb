// What each cell of the read-out shows, as text: the glyph of each cell, then
// "." for a decimal point or "," for a comma in the gap after it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "panelctl/digit/digit_text.h"

using namespace nivaro;

namespace {

std::string Shown(float value, int32_t figure, int32_t decimals) {
  std::string out;
  for (const DigitCell& cell : LayOutDigitCells(value, figure, decimals)) {
    out += cell.glyph;
    if (cell.point) out += '.';
    if (cell.comma) out += ',';
  }
  return out;
}

struct Case {
  float value;
  int32_t figure, decimals;
  const char* shown;
};

TEST(DigitCells, ValuesFitRightAlignedWithPointCommasAndSign) {
  const float inf = std::numeric_limits<float>::infinity();
  for (const Case& k : {
           Case{0.0f, 5, 1, "   0.0"}, Case{1234.5f, 6, 1, " 1,234.5"},
           Case{7650.0f, 5, 0, " 7,650"},  // no point without decimals
           Case{-123.0f, 5, 0, " -123"},   // no comma after the sign
           Case{-1234.0f, 6, 0, " -1,234"}, Case{1234567.0f, 8, 0, " 1,234,567"},
           Case{-0.5f, 2, 1, "-.5"},  // the sign takes the only integer cell
           Case{12.5f, 2, 1, "2.5"},  // only the rightmost characters fit
           Case{10.5f, 2, 1, "0.5"},  // a positive value never shows a sign
           Case{-10.5f, 2, 1, "-.5"}, Case{0.25f, 1, 0, "0"}, Case{2.75f, 3, 2, "2.75"}, Case{0.05f, 4, 2, " 0.05"},
           Case{1e30f, 5, 1, "5,040.0"},  // far too long: its last characters (1000000015047466219876688855040)
       })
    EXPECT_EQ(Shown(k.value, k.figure, k.decimals), k.shown) << k.value << " " << k.figure << "/" << k.decimals;

  // What no Set allows, from a damaged stream.
  for (const Case& k : {
           Case{0.0f, 0, 0, ""},  // no cells at all
           Case{3.0f, -4, 0, ""},
           Case{1.5f, 3, 3, "1.50"},  // decimals as many as the figures allow
           Case{1.5f, 3, 9, "1.50"},
           Case{1.5f, 3, -2, "  2"},          // negative decimals: none
           Case{std::nanf(""), 3, 1, "---"},  // no reading
           Case{inf, 3, 1, "---"},
           Case{-inf, 4, 0, "----"},
       })
    EXPECT_EQ(Shown(k.value, k.figure, k.decimals), k.shown) << k.value << " " << k.figure << "/" << k.decimals;
}

TEST(DigitCells, ManyFiguresAndDecimalsStayInsideTheText) {
  auto cells = LayOutDigitCells(-0.25f, 32767, 32767);
  ASSERT_EQ(cells.size(), 32767u);
  EXPECT_EQ(cells[0].glyph, '-');
  EXPECT_TRUE(cells[0].point);
  EXPECT_EQ(cells[1].glyph, '2');
  EXPECT_EQ(cells.back().glyph, '0');
}

TEST(DigitText, MinusRuleOnlyForNegativeValuesWithOneIntegerCell) {
  EXPECT_EQ(FormatDigitText(-0.5f, 2, 1), "--.5");
  EXPECT_EQ(FormatDigitText(10.5f, 2, 1), "10.5");
  EXPECT_EQ(FormatDigitText(-0.5f, 3, 1), "-0.5");  // two integer cells: the zero stays
  EXPECT_EQ(FormatDigitText(-0.5f, 1, 0), "-1");    // no point: an exact half rounds away from zero
  EXPECT_EQ(FormatDigitText(2.5f, 1, 0), "3");
  EXPECT_EQ(FormatDigitText(0.125f, 3, 2), "0.13");
}

TEST(SegmentMasks, DigitsMinusAndNothingElse) {
  const uint8_t digits[] = {0x7D, 0x60, 0x37, 0x67, 0x6A, 0x4F, 0x5F, 0x6C, 0x7F, 0x6F};
  for (char c = '0'; c <= '9'; ++c) EXPECT_EQ(SegmentMask(c), digits[c - '0']) << c;
  EXPECT_EQ(SegmentMask('-'), 0x02);
  for (char c : {' ', '.', 'n', 'i', '\0', '\xFF'}) EXPECT_EQ(SegmentMask(c), 0) << int(c);
}

}  // namespace
