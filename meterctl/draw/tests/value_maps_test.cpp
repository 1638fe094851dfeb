// The two maps as tables: exact ends under the clamp, reversed ranges, equal
// ends, extrapolation without the clamp, and the label offset.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "meterctl/draw/value_maps.h"

using namespace teskar;

namespace {

constexpr double kA = 2.35619449;   // 135 degrees as the rectangular dial has it
constexpr double kB = 0.785398163;  // 45 degrees
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(MapDouble, ClampAndExtrapolation) {
  struct Case {
    double lo, hi, v;
    bool clamp;
    double expected;
  };
  const double mid = kA + ((kB - kA) * 0.5) / 1.0;
  const Case cases[] = {
      {0, 1, 0.5, false, mid},
      {0, 1, 0.5, true, mid},  // the midpoint, 90 degrees
      {0, 1, 0, true, kA},
      {0, 1, 1, true, kB},  // the ends exactly
      {0, 1, -3, true, kA},
      {0, 1, 7, true, kB},                       // beyond the ends
      {0, 1, -1, false, kA + (kB - kA) * -1.0},  // without the clamp: extrapolated
      {0, 1, 2, false, kA + (kB - kA) * 2.0},
      {5, 5, 4, false, kA},
      {5, 5, 6, false, kA},  // equal ends, no clamp: a
      {5, 5, 5, true, kA},
      {5, 5, 4, true, kA},  // equal ends, clamp: a up to lo ...
      {5, 5, 6, true, kB},  // ... and b above
      {1, 0, 1, true, kA},
      {1, 0, 2, true, kA},  // reversed: v >= lo gives a
      {1, 0, 0, true, kB},
      {1, 0, -1, true, kB},                                      // and v <= hi gives b
      {1, 0, 0.25, true, kA + ((kB - kA) * (0.25 - 1)) / -1.0},  // the ratio of the unnegated values
      {0, kNaN, 0.5, false, kA},                                 // a span that is no number
      {0, 1, kNaN, true, kB},                                    // NaN passes neither lower test
  };
  for (const Case& c : cases)
    EXPECT_EQ(MapDouble(kA, kB, c.lo, c.hi, c.v, c.clamp), c.expected)
        << c.lo << ".." << c.hi << " v " << c.v << (c.clamp ? " clamped" : "");
  EXPECT_NEAR(MapDouble(kA, kB, 0, 1, 0.5, true), 1.5707963, 1e-7);
}

TEST(MapDouble, InfiniteEndsGiveNoNumberRatherThanAFault) {
  EXPECT_TRUE(std::isnan(MapDouble(kA, kB, -kInf, kInf, 0, true)));
  EXPECT_EQ(MapDouble(kA, kB, -kInf, kInf, kInf, true), kB);
}

TEST(MapIndexToDouble, ClampAndExtrapolation) {
  struct Case {
    int32_t lo, hi, v;
    bool clamp;
    double expected;
  };
  const Case cases[] = {
      {0, 4, 0, false, kA},
      {0, 4, 4, false, kB},
      {0, 4, 1, false, kA + ((kB - kA) * 1) / 4},
      {0, 4, 6, false, kA + ((kB - kA) * 6) / 4},  // extrapolated
      {0, 4, -2, true, kA},
      {0, 4, 9, true, kB},
      {3, 3, 3, false, kA},
      {3, 3, 9, false, kA},
      {3, 3, 3, true, kA},
      {3, 3, 4, true, kB},
      {4, 0, 4, true, kA},
      {4, 0, 0, true, kB},
      {4, 0, 5, true, kA},
      {4, 0, 1, true, kA + ((kB - kA) * -3) / -4},
      {INT32_MIN, INT32_MAX, INT32_MIN, true, kA},  // negating the ends cannot overflow
      {INT32_MAX, INT32_MIN, INT32_MIN, true, kB},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MapIndexToDouble(kA, kB, c.lo, c.hi, c.v, c.clamp), c.expected)
        << c.lo << ".." << c.hi << " v " << c.v << (c.clamp ? " clamped" : "");
}

TEST(MapIndexToDouble, WorksInExtendedPrecision) {
  // 0.1 * 3 / 3 in doubles is 0.30000000000000004 / 3; wider it rounds back to 0.1.
  EXPECT_EQ(MapIndexToDouble(0.0, 0.1, 0, 3, 3, false), 0.1);
  EXPECT_EQ(MapIndexToDouble(0.0, 0.1, 0, 3, 1, false), static_cast<double>((0.1L * 1) / 3));
}

TEST(OffsetTextByExtent, MovesHalfTheExtentTowardTheCentre) {
  struct Case {
    double angle;
    POINT expected;
  };
  const SIZE extent{20, 12};
  const Case cases[] = {
      {0, {90, 44}},              // 3 o'clock: half the width to the left, the text's middle on the point
      {3.14 / 2, {100, 49}},      // 12 o'clock: 6 x 0.9999997 truncates to 5
      {3.14, {109, 44}},          // 9 o'clock: 10 x -0.9999987 truncates to -9
      {3 * 3.14 / 2, {100, 39}},  // 6 o'clock: nearly a whole height up
  };
  for (const Case& c : cases) {
    POINT p{100, 50};
    OffsetTextByExtent(p, extent, c.angle);
    EXPECT_EQ(p, c.expected) << c.angle;
  }
  POINT p{100, 50};
  OffsetTextByExtent(p, extent, kNaN);  // no fault, somewhere out of sight
  EXPECT_TRUE(p.x < -100000 || p.x > 100000 || p.x == 100);
}

}  // namespace
