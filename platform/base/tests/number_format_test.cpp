/*
 * Checks FormatFixed and FormatFixedText. Exact ties round away from zero and every other value
 * rounds as printf does. Text is padded on the left, width and decimals are clamped, and output
 * matches snprintf byte for byte at long precisions except at ties. The blank, body and zero runs
 * stay small, and Slice and at give the characters of Text.
 */
#include "base/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

TEST(FormatFixed, ExactHalvesRoundAwayFromZero) {
  struct Case {
    double value;
    int width, decimals;
    const char* text;
  };
  // 0.125 is 2^-3, with exactly three decimals ending in 5, so at two decimals it takes the tie
  // path and gives "0.13".
  for (Case c : {Case{2.5, 0, 0, "3"},
                 {3.5, 0, 0, "4"},
                 {-2.5, 0, 0, "-3"},
                 {0.5, 0, 0, "1"},
                 {-0.5, 0, 0, "-1"},
                 {0.125, 0, 2, "0.13"},
                 {-0.125, 0, 2, "-0.13"},
                 {9.5, 0, 0, "10"},
                 {99.95, 0, 1, "100.0"} /* not a tie: just above */,
                 {0.25, 0, 1, "0.3"},
                 {0.75, 0, 1, "0.8"},
                 {1.0625, 0, 3, "1.063"},
                 {999.5, 0, 0, "1000"}}) {
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text) << c.value << " " << c.decimals;
  }
}

TEST(FormatFixed, EverythingElseRoundsAsPrintf) {
  struct Case {
    double value;
    int width, decimals;
    const char* text;
  };
  // 0.25 at three decimals has fewer exact decimals (2) than asked, so it prints "0.25" and adds
  // one zero. At two decimals it goes straight to printf.
  for (Case c : {Case{0.15, 0, 1, "0.1"} /* 0.1499999... */,
                 {0.35, 0, 1, "0.3"},
                 {1.0, 0, 1, "1.0"},
                 {0.3, 0, 1, "0.3"},
                 {-0.04, 0, 1, "-0.0"},
                 {1234.5678, 0, 2, "1234.57"},
                 {0.0, 0, 0, "0"},
                 {-0.0, 0, 1, "-0.0"},
                 {0.25, 0, 2, "0.25"},
                 {0.25, 0, 3, "0.250"},
                 {7.0, 0, 0, "7"}}) {
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text) << c.value << " " << c.decimals;
  }
}

TEST(FormatFixed, PadsToTheWidthOnTheLeft) {
  EXPECT_EQ(FormatFixed(2.5, 4, 0), "   3");
  EXPECT_EQ(FormatFixed(-1.25, 7, 1), "   -1.3");
  EXPECT_EQ(FormatFixed(12345.0, 2, 0), "12345");
  // A width shorter than the text never truncates it, and negative width and decimals clamp to
  // zero.
  EXPECT_EQ(FormatFixed(1.0, -3, -2), "1");
}

// NaN and infinities are not finite, so they skip both the tie and the zero path and print as
// printf does.
TEST(FormatFixed, NonFiniteAndHugeRequestsStayBounded) {
  EXPECT_EQ(FormatFixed(std::nan(""), 0, 1), "nan");
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 5, 1), "  inf");
  EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 0, 1), "-inf");
  // Decimals clamp to 32767. 1.0 has no exact decimals, so the body is "1." followed by 32767
  // zeros.
  EXPECT_EQ(FormatFixed(1.0, 0, 40000).size(), 32769u);  // "1." and 32767 zeros
  EXPECT_EQ(FormatFixed(1.0, 40000, 0).size(), 40000u);
  EXPECT_EQ(FormatFixed(1.0, 65535, 0).size(), 65535u);  // IntegerFigure 32767 + FloatFigure 32767 + 1
  // The width clamps to 65535.
  EXPECT_EQ(FormatFixed(1.0, 70000, 0).size(), 65535u);
  EXPECT_EQ(FormatFixed(1e300, 0, 0).size(), 301u);
  // 2^-1074 has 1074 exact decimals, neither a tie nor short of 2, so printf rounds it to "0.00".
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::denorm_min(), 0, 2), "0.00");
}

namespace {

// The reference formatter, with the same width and precision as FormatFixed.
std::string Snprintf(double value, int width, int decimals) {
  const int size = std::snprintf(nullptr, 0, "%*.*f", width, decimals, value);
  std::string text(static_cast<size_t>(size) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%*.*f", width, decimals, value);
  text.resize(static_cast<size_t>(size));
  return text;
}

// Whether the value lies exactly halfway between two results with `decimals` decimals.
bool ExactHalf(double value, int decimals) {
  // With 1100 more decimals the exact value is printed in full. The value is a tie when the first
  // dropped digit is 5 and only zeros follow. For 0.125 at two decimals, next points at "5" in
  // "0.125000…".
  const std::string exact = Snprintf(value, 0, decimals + 1100);  // every double ends within 1074 decimals
  const size_t next = exact.find('.') + 1 + static_cast<size_t>(decimals);
  return exact[next] == '5' && exact.find_first_not_of('0', next + 1) == std::string::npos;
}

}  // namespace

// Long precisions: the exact decimals of the double, then zeros, byte for byte as printf prints them.
TEST(FormatFixed, LongPrecisionsMatchPrintfByteForByte) {
  const double values[] = {0.0,
                           -0.0,
                           1.0,
                           -1.0,
                           0.1,
                           -0.1,
                           25.0,
                           1234.5678,
                           1e-5,
                           3.4028234663852886e38,
                           1e300,
                           -1e-300,
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::max(),
                           static_cast<double>(0.1f),
                           static_cast<double>(-819175.0f),
                           2.0 / 3.0,
                           123456789.987654321};
  // Precisions straddle 1074, the most exact decimals a double has, and reach the clamp limit.
  const int precisions[] = {0, 1, 2, 7, 16, 17, 20, 52, 53, 54, 100, 1073, 1074, 1075, 1076, 2000, 32767};
  for (double value : values)
    for (int decimals : precisions)
      for (int width : {0, 40, 32767})
        if (!ExactHalf(value, decimals)) {
          ASSERT_EQ(FormatFixed(value, width, decimals), Snprintf(value, width, decimals))
              << value << " " << width << " " << decimals;
        }
}

TEST(FormatFixed, ExactHalvesStillRoundAwayAtLongPrecisions) {
  // 2^-1074 has 1074 decimals, the last a 5: at 1073 decimals it is a tie.
  const double tiny = std::numeric_limits<double>::denorm_min();
  // At 1073 decimals, 1074 exact decimals is decimals + 1, so the tie path adds one to the last
  // digit.
  const std::string up = FormatFixed(tiny, 0, 1073), down = Snprintf(tiny, 0, 1073);
  EXPECT_EQ(up.size(), down.size());
  EXPECT_EQ(up.substr(0, up.size() - 1), down.substr(0, down.size() - 1));
  EXPECT_EQ(up.back(), down.back() + 1);  // rounded away from zero where printf rounds to even
  EXPECT_EQ(FormatFixed(-0.125, 9, 2), "    -0.13");
  EXPECT_EQ(FormatFixed(2.5, 0, 0), "3");
}

TEST(FormatFixed, TextRunsHoldNoMoreDigitsThanTheDoubleCarries) {
  struct Case {
    double value;
    int width, decimals;
    size_t blanks;
    const char* body;
    size_t zeros;
  };
  // -0.25 at three decimals is "-0.25" plus one zero, 6 characters, so width 10 needs 4 blanks.
  // 5.0 at 31000 decimals is 31002 characters, leaving 1999 blanks for width 33001.
  for (Case c : {Case{1.0, 0, 32767, 0, "1.", 32767},
                 {25.0, 32767, 32767, 0, "25.", 32767},
                 {0.5, 0, 32767, 0, "0.5", 32766},
                 {-0.25, 10, 3, 4, "-0.25", 1},
                 {2.5, 4, 0, 3, "3", 0},
                 {0.1, 0, 2, 0, "0.10", 0},
                 {7.0, 5, 0, 4, "7", 0},
                 {1.0, 32767, 0, 32766, "1", 0},
                 {5.0, 33001, 31000, 1999, "5.", 31000},
                 {5.0, 65535, 31000, 34533, "5.", 31000}}) {
    const FixedText text = FormatFixedText(c.value, c.width, c.decimals);
    EXPECT_EQ(text.blanks, c.blanks) << c.value << " " << c.decimals;
    EXPECT_EQ(text.body, c.body) << c.value << " " << c.decimals;
    EXPECT_EQ(text.zeros, c.zeros) << c.value << " " << c.decimals;
    EXPECT_EQ(text.Text(), FormatFixed(c.value, c.width, c.decimals));
  }
  // The body of the longest exact decimal (2^-1074) stays near a thousand characters at any precision.
  EXPECT_LE(FormatFixedText(std::numeric_limits<double>::denorm_min(), 0, 32767).body.size(), 1080u);
}

TEST(FormatFixed, SlicesOfTheRunsAreTheTextsCharacters) {
  // "-12.5" and three zeros make 8 characters, so width 9 adds one blank.
  ASSERT_EQ(FormatFixedText(-12.5, 9, 4).Text(), " -12.5000");
  const FixedText padded = FormatFixedText(-12.5, 12, 4);
  const std::string all = padded.Text();
  ASSERT_EQ(all, "    -12.5000");
  for (size_t from = 0; from <= all.size(); ++from)
    for (size_t to = from; to <= all.size() + 2; ++to) EXPECT_EQ(padded.Slice(from, to), all.substr(from, to - from));
  for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(padded.at(i), all[i]);
}
