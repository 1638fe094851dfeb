#include "base/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(FormatFixed, ExactHalvesRoundAwayFromZero) {
  struct Case { double value; int width, decimals; const char* text; };
  for (Case c : {Case{2.5, 0, 0, "3"}, {3.5, 0, 0, "4"}, {-2.5, 0, 0, "-3"}, {0.5, 0, 0, "1"},
                 {-0.5, 0, 0, "-1"}, {0.125, 0, 2, "0.13"}, {-0.125, 0, 2, "-0.13"}, {9.5, 0, 0, "10"},
                 {99.95, 0, 1, "100.0"} /* not a tie: just above */, {0.25, 0, 1, "0.3"},
                 {0.75, 0, 1, "0.8"}, {1.0625, 0, 3, "1.063"}, {999.5, 0, 0, "1000"}}) {
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text) << c.value << " " << c.decimals;
  }
}

TEST(FormatFixed, EverythingElseRoundsAsPrintf) {
  struct Case { double value; int width, decimals; const char* text; };
  for (Case c : {Case{0.15, 0, 1, "0.1"} /* 0.1499999... */, {0.35, 0, 1, "0.3"}, {1.0, 0, 1, "1.0"},
                 {0.3, 0, 1, "0.3"}, {-0.04, 0, 1, "-0.0"}, {1234.5678, 0, 2, "1234.57"}, {0.0, 0, 0, "0"},
                 {-0.0, 0, 1, "-0.0"}, {0.25, 0, 2, "0.25"}, {0.25, 0, 3, "0.250"}, {7.0, 0, 0, "7"}}) {
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text) << c.value << " " << c.decimals;
  }
}

TEST(FormatFixed, PadsToTheWidthOnTheLeft) {
  EXPECT_EQ(FormatFixed(2.5, 4, 0), "   3");
  EXPECT_EQ(FormatFixed(-1.25, 7, 1), "   -1.3");
  EXPECT_EQ(FormatFixed(12345.0, 2, 0), "12345");
  EXPECT_EQ(FormatFixed(1.0, -3, -2), "1");
}

TEST(FormatFixed, NonFiniteAndHugeRequestsStayBounded) {
  EXPECT_EQ(FormatFixed(std::nan(""), 0, 1), "nan");
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 5, 1), "  inf");
  EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 0, 1), "-inf");
  EXPECT_EQ(FormatFixed(1.0, 0, 40000).size(), 32769u);  // "1." and 32767 zeros
  EXPECT_EQ(FormatFixed(1.0, 40000, 0).size(), 32767u);
  EXPECT_EQ(FormatFixed(1e300, 0, 0).size(), 301u);
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::denorm_min(), 0, 2), "0.00");
}
