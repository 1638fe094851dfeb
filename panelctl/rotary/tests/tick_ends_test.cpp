// A tick end worked out from a nearby angle's cosine and sine, turned by
// the small difference (as the walk's probes are), is PointAt's end, also
// where a coordinate lands within a hair of a whole pixel; farther away, or
// from an end that was itself turned, it is worked out afresh.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "panelctl/rotary/draw_rotary.h"
#include "panelctl/rotary/tick_fan.h"

using namespace nivaro;

namespace {

TEST(TickEnds, EndsTurnedFromANearbyAngleArePointAtsEvenAtAWholePixel) {
  const POINT centre{1000, -70};
  std::mt19937 random(20261214);
  std::uniform_real_distribution<double> anyAngle(0, 12.6), offset(-0x1p-7, 0x1p-7);
  int32_t turned = 0, nearBoundary = 0;
  for (const int32_t distance : {0, 1, 7, 45, 195, 512, 2047, 2048, 100000, 1 << 28, -3, -1000}) {
    const TickEnds ends(centre, distance);
    auto check = [&](float angle, float nearAngle) {
      const TickEnds::Sample near = ends.At(nearAngle);
      const TickEnds::Sample s = ends.At(angle, near);
      ASSERT_EQ(s.end, PointAt(centre, angle, distance)) << angle << " from " << nearAngle << " at " << distance;
      EXPECT_EQ(s.turned, std::abs(static_cast<double>(angle) - nearAngle) <= 0x1p-7) << angle << " " << nearAngle;
      turned += s.turned;
    };
    for (int32_t n = 0; n < 2000; ++n) {
      const float angle = static_cast<float>(anyAngle(random));
      check(angle, static_cast<float>(angle + offset(random)));
      check(angle, static_cast<float>(angle + 0.02));  // too far to turn
    }
    // The floats next to where cos x distance or sin x distance is whole,
    // turned from angles a little way off either side.
    for (int32_t n = -distance; distance > 0 && distance < 4096 && n <= distance; ++n) {
      const double across = std::acos(static_cast<double>(n) / distance);  // x whole here
      const double up = std::asin(static_cast<double>(n) / distance);      // y whole here
      for (const double base : {across, -across, up, std::numbers::pi - up})
        for (double turn = 0; turn < 12.6; turn += 2 * std::numbers::pi) {
          float angle = std::nextafter(static_cast<float>(base + turn), 13.0f);
          for (int32_t step = 0; step < 3 && angle > 0; ++step, angle = std::nextafter(angle, 0.0f))
            for (const double away : {-0.0075, -1e-5, 3e-7, 0.005}) check(angle, static_cast<float>(angle + away));
          ++nearBoundary;
        }
    }
  }
  EXPECT_GT(turned, 20000);
  EXPECT_GT(nearBoundary, 5000);
}

TEST(TickEnds, AnEndTurnedItselfIsNoGroundForTurningAnother) {
  const TickEnds ends({200, 200}, 195);
  const TickEnds::Sample near = ends.At(1.0f);
  const TickEnds::Sample once = ends.At(1.001f, near);
  ASSERT_TRUE(once.turned);
  const TickEnds::Sample twice = ends.At(1.002f, once);
  EXPECT_FALSE(twice.turned);
  EXPECT_EQ(twice.end, PointAt({200, 200}, 1.002f, 195));
}

}  // namespace
