/*
 * Checks that TruncToInt truncates toward zero and answers INT32_MIN for NaN and for values out of
 * range. Also checks that MulDiv rounds halves away from zero and answers -1 for a zero divisor or
 * a result that does not fit.
 */
#include "base/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(TruncToInt, TruncatesTowardZero) {
  struct Case {
    double in;
    int32_t out;
  };
  // -2147483648.9 is still above -2147483649.0, so it truncates to INT32_MIN, the same as the
  // out-of-range answer.
  for (Case c : {Case{0.0, 0},
                 {0.99, 0},
                 {-0.99, 0},
                 {69.999, 69},
                 {-69.999, -69},
                 {2147483647.9, 2147483647},
                 {-2147483648.9, -2147483647 - 1}}) {
    EXPECT_EQ(TruncToInt(c.in), c.out) << c.in;
  }
}

TEST(TruncToInt, NanAndOutOfRangeGiveIntegerIndefinite) {
  const int32_t indefinite = std::numeric_limits<int32_t>::min();
  for (double v : {std::nan(""), 2147483648.0, -2147483649.0, 1e300, -1e300, std::numeric_limits<double>::infinity(),
                   -std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(TruncToInt(v), indefinite) << v;
  }
}

TEST(MulDiv, RoundsHalvesAwayFromZero) {
  struct Case {
    int32_t a, b, c, out;
  };
  // 3·1/2 is 1.5, which rounds to 2. 5/4 is 1.25, which rounds to 1. The last case multiplies in
  // 128 bits, and its quotient fits.
  for (Case c : {Case{1, 200, 100, 2},
                 {3, 1, 2, 2},
                 {-3, 1, 2, -2},
                 {3, -1, 2, -2},
                 {-3, -1, 2, 2},
                 {5, 1, 4, 1},
                 {7, 1, 4, 2},
                 {1, 1, 3, 0},
                 {2, 1, 3, 1},
                 {2000000000, 2000000000, 2000000000, 2000000000}}) {
    EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.out) << c.a << "*" << c.b << "/" << c.c;
  }
}

TEST(MulDiv, ZeroDivisorAndOverflowGiveMinusOne) {
  EXPECT_EQ(MulDiv(5, 7, 0), -1);
  EXPECT_EQ(MulDiv(2000000000, 2, 1), -1);
  EXPECT_EQ(MulDiv(-2000000000, 2, 1), -1);
}
