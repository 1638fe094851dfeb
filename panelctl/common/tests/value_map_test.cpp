/*
 * Pins the arithmetic of the maps that carry a value from one range into another, the circle hit
 * test and the angle constants. The worked cases cover truncation, equal bounds, NaN, infinity and
 * overflow.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "ctlmodule/angles.h"
#include "panelctl/circle_hit.h"
#include "panelctl/value_map.h"

using namespace nivaro;

namespace {

// The expected values follow a + (v - lo) * (b - a) / (hi - lo), with the product taken first and
// the quotient truncated toward zero. For example, 100 / 3 gives 33 and 200 / 3 gives 66.
TEST(MapInt, ProductFirstThenTruncatingDivision) {
  struct Case {
    int32_t a, b, lo, hi, v, expected;
  };
  for (Case k : {
           Case{0, 100, 0, 0, 5, 0},  // equal bounds give a
           Case{10, 0, 0, 3, 1, 7},   // 10 + (1 * -10) / 3 = 10 - 3
           Case{0, 100, 0, 3, 1, 33},
           Case{0, 100, 0, 3, 2, 66},
           Case{100, 0, 0, 10, 10, 0},
           Case{0, 10, 10, 0, 5, 5},
       })
    EXPECT_EQ(MapInt(k.a, k.b, k.lo, k.hi, k.v), k.expected) << k.a << " " << k.b << " " << k.lo << " " << k.hi;
}

// Traced: (1 - 0) * (INT32_MIN - 0) is INT32_MIN. Dividing it by (-1 - 0) wraps back to INT32_MIN,
// and 0 plus that stays INT32_MIN.
TEST(MapInt, OverflowWrapsInsteadOfTrapping) {
  // INT32_MIN / -1 would trap the machine; the map wraps.
  EXPECT_EQ(MapInt(0, INT32_MIN, 0, -1, 1), INT32_MIN);
  // The result is not checked; only that these extreme operands run.
  MapInt(INT32_MAX, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);  // no undefined behaviour under UBSan
}

// With a = 100 and b = 0, 100 - 0.3f * 100 is just below 70, and truncation gives 69.
TEST(MapFloatToInt, TruncatesTheSinglePrecisionInput) {
  EXPECT_EQ(MapFloatToInt(100, 0, 0.0f, 1.0f, 0.3f), 69);  // 0.3f is a little above 0.3
  EXPECT_EQ(MapFloatToInt(0, 100, 0.0f, 1.0f, 0.3f), 30);
  EXPECT_EQ(MapFloatToInt(0, 100, 0.0f, 1.0f, 0.5f), 50);
  EXPECT_EQ(MapFloatToInt(7, 100, 1.0f, 1.0f, 0.5f), 7);
  float nan = std::numeric_limits<float>::quiet_NaN();
  float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(MapFloatToInt(7, 100, 0.0f, nan, 0.5f), 7);            // a NaN span counts as zero
  EXPECT_EQ(MapFloatToInt(7, 100, inf, inf, 0.5f), 7);             // inf - inf is NaN
  EXPECT_EQ(MapFloatToInt(0, 100, 0.0f, 1.0f, 1e30f), INT32_MIN);  // out of range saturates, never UB
}

TEST(MapFloat, FloatsBothWays) {
  EXPECT_FLOAT_EQ(MapFloat(0.0f, 270.0f, 0.0f, 1.0f, 0.5f), 135.0f);
  EXPECT_FLOAT_EQ(MapFloat(3.0f, 270.0f, 2.0f, 2.0f, 0.5f), 3.0f);
  EXPECT_FLOAT_EQ(MapFloat(3.0f, 270.0f, 0.0f, std::numeric_limits<float>::quiet_NaN(), 0.5f), 3.0f);
  // 0 + (1 - 0) * (1 - 0) / (4 - 0) gives 0.25, and equal index bounds (2, 2) give a.
  EXPECT_FLOAT_EQ(MapIndexToFloat(0.0f, 1.0f, 0, 4, 1), 0.25f);
  EXPECT_FLOAT_EQ(MapIndexToFloat(5.0f, 1.0f, 2, 2, 1), 5.0f);
}

// The radius is half the width, truncated: 11 / 2 = 5. The height of 20 plays no part, and a point
// at distance exactly 5 counts as inside.
TEST(PtInCircle, RadiusFromTheWidthAndCentreAtLeftTopPlusRadius) {
  RECT r{0, 0, 11, 20};  // r = 5, centre (5, 5)
  EXPECT_TRUE(PtInCircle(10, 5, r));
  EXPECT_FALSE(PtInCircle(11, 5, r));
  EXPECT_TRUE(PtInCircle(5, 5, r));
  EXPECT_TRUE(PtInCircle(5, 0, r));
  EXPECT_FALSE(PtInCircle(5, 11, r));
  EXPECT_TRUE(PtInCircle(8, 9, r));  // sqrt(9 + 16) = 5
  EXPECT_FALSE(PtInCircle(INT32_MAX, INT32_MIN, r));
}

// Each constant follows from 3.14: 3.14 / 180, 180 / 3.14 and 1 / 3.14.
TEST(Angles, PiIsTakenAsThreePointOneFour) {
  EXPECT_DOUBLE_EQ(ctlmodule::kDegreesToRadians, 0.017444444444444446);
  EXPECT_DOUBLE_EQ(ctlmodule::kRadiansToDegrees, 57.324840764331206);
  EXPECT_DOUBLE_EQ(ctlmodule::kInversePi, 0.3184713375796178);
}

}  // namespace
