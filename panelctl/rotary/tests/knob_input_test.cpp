// The knob's input arithmetic: the dial face, the angle of a point, the
// value or step an angle selects (with the gap between the ends), and the
// key steps of free mode.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "panelctl/rotary/knob_input.h"

using namespace nivaro;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(DialFace, InsetByTheTickRingAndTheBevel) {
  struct Case {
    int32_t cx, cy;
    int16_t scaleLength, bevelWidth;
    RECT face;
  };
  const Case cases[] = {
      {100, 100, 10, 1, {11, 11, 89, 89}},
      {100, 50, 10, 1, {36, 11, 64, 39}},  // the square about the centre of a wide control
      {50, 100, 10, 1, {11, 36, 39, 64}},
      {100, 100, 50, 0, {49, 49, 51, 51}},  // a tick ring as wide as the radius keeps one pixel
      {100, 100, 80, 0, {49, 49, 51, 51}},
  };
  for (const Case& c : cases) {
    RECT face = DialFace(c.cx, c.cy, c.scaleLength, c.bevelWidth);
    EXPECT_EQ(face, c.face) << c.cx << " x " << c.cy << " s " << c.scaleLength;
  }
}

TEST(PointToAngle, WholeDegreesCounterClockwiseFromThreeOClock) {
  const RECT face{11, 11, 89, 89};  // centre (50, 50)
  struct Case {
    int32_t x, y;
    int32_t angle;
  };
  const Case cases[] = {
      {90, 50, 0},   {50, 10, 90}, {10, 50, 180},
      {50, 90, 270}, {60, 40, 45},  // atan2 with pi taken as 3.14 gives 45.02, truncated
      {40, 40, 135},                // 135.07
      {40, 60, 225},                // -135.07 -> -135 + 360
      {60, 60, 315}, {90, 49, 1},   // just above three o'clock
      {90, 51, 359},                // just below: -1.43 -> -1 + 360
  };
  for (const Case& c : cases) EXPECT_EQ(PointToAngle(face, c.x, c.y), c.angle) << c.x << ", " << c.y;
  EXPECT_EQ(PointToAngle(face, 50, 50), std::nullopt);  // the centre has no angle
}

TEST(AngleOnArc, DefaultsRunFrom225DownThroughZeroToMinus45) {
  const DialArc arc = MakeDialArc(225, -45);
  EXPECT_EQ(arc.minA, 585);
  EXPECT_EQ(arc.maxA, 315);
  struct Case {
    int32_t angle;
    int32_t onArc;
    float value;  // Min 0, Max 1
  };
  const Case cases[] = {
      {90, 450, 0.5f},                         // straight above the centre
      {225, 585, 0.0f},                        // the Min end
      {315, 315, 1.0f},                        // the Max end
      {0, 360, 0.8333333f}, {270, 585, 0.0f},  // in the gap, exactly half-way: the Min end
      {300, 315, 1.0f},                        // in the gap, nearer the Max end
      {250, 585, 0.0f},                        // in the gap, nearer the Min end
      {226, 585, 0.0f},
  };
  for (const Case& c : cases) {
    int32_t a = AngleOnArc(arc, c.angle);
    EXPECT_EQ(a, c.onArc) << c.angle;
    EXPECT_FLOAT_EQ(ArcAngleToValue(arc, a, 0.0f, 1.0f), c.value) << c.angle;
  }
}

TEST(AngleOnArc, AnArcThatDoesNotPassZeroNeverLeavesMinToMax) {
  const DialArc arc = MakeDialArc(300, 100);
  struct Case {
    int32_t angle;
    float value;
  };
  const Case cases[] = {{330, 0.0f}, {50, 1.0f}, {10, 0.0f}, {200, 0.5f}, {300, 0.0f}, {100, 1.0f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(ArcAngleToValue(arc, AngleOnArc(arc, c.angle), 0.0f, 1.0f), c.value) << c.angle;
  for (int32_t angle = 0; angle < 360; ++angle) {
    float v = ArcAngleToValue(arc, AngleOnArc(arc, angle), 0.0f, 1.0f);
    EXPECT_GE(v, 0.0f) << angle;
    EXPECT_LE(v, 1.0f) << angle;
  }
}

TEST(MakeDialArc, PositionsFarOutsideATurnAndEqualPositions) {
  struct Case {
    int16_t minPosition, maxPosition;
    int32_t minA, maxA;
  };
  const Case cases[] = {
      {225, -45, 585, 315},      {300, 100, 300, 100},        {0, 0, 360, 0},  // equal: once round the full circle
      {32767, -32768, 367, 352}, {-32768, 32767, 352, 7 + 0},
  };
  for (const Case& c : cases) {
    DialArc arc = MakeDialArc(c.minPosition, c.maxPosition);
    EXPECT_EQ(arc.minA, c.minA) << c.minPosition << " " << c.maxPosition;
    EXPECT_EQ(arc.maxA, c.maxA) << c.minPosition << " " << c.maxPosition;
    EXPECT_GT(arc.minA, arc.maxA);
  }
}

TEST(ArcAngleToStep, TheNearestOfTheSteps) {
  const DialArc arc = MakeDialArc(225, -45);
  struct Case {
    int32_t angle;
    int16_t division;
    int32_t step;
  };
  const Case cases[] = {
      {90, 10, 5},   {225, 10, 0}, {315, 10, 10},
      {300, 10, 10}, {270, 10, 0}, {210, 10, 1},  // 15 degrees past the Min end: 0.55 of a step, the nearer is 1
      {220, 10, 0},                               // 5 degrees: 0.19 of a step
      {90, 1, 1},                                 // half-way rounds up
      {90, 0, 0},                                 // stored divisions below 1 never divide by zero
      {90, -10, -4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ArcAngleToStep(arc, AngleOnArc(arc, c.angle), c.division), c.step) << c.angle << " / " << c.division;
}

TEST(KeyStepValue, StepsFromMinToMaxFollowTheTicks) {
  struct Case {
    int16_t scaleDivision, auxScaleDivision;
    int steps;
  };
  const Case cases[] = {{10, 2, 20}, {10, 1, 11}, {10, 3, 29}, {1, 1, 2}};
  for (const Case& c : cases) {
    float v = 0.0f;
    int taken = 0;
    while (auto next = KeyStepValue(v, 0.0f, 1.0f, c.scaleDivision, c.auxScaleDivision, true)) {
      v = *next;
      ASSERT_LT(++taken, 1000);
    }
    EXPECT_EQ(taken, c.steps) << c.scaleDivision << " / " << c.auxScaleDivision;
    EXPECT_FLOAT_EQ(v, 1.0f);
    while (auto next = KeyStepValue(v, 0.0f, 1.0f, c.scaleDivision, c.auxScaleDivision, false)) v = *next;
    EXPECT_FLOAT_EQ(v, 0.0f);
  }
}

TEST(KeyStepValue, RoundsToTheNearestStepFirst) {
  // Twenty steps of 0.05: 0.33 is nearest 0.35 (step 7).
  EXPECT_FLOAT_EQ(*KeyStepValue(0.33f, 0.0f, 1.0f, 10, 2, true), 0.40f);
  EXPECT_FLOAT_EQ(*KeyStepValue(0.33f, 0.0f, 1.0f, 10, 2, false), 0.30f);
  // A descending range steps towards Max all the same.
  EXPECT_FLOAT_EQ(*KeyStepValue(1.0f, 1.0f, 0.0f, 10, 2, true), 0.95f);
  EXPECT_EQ(KeyStepValue(0.0f, 1.0f, 0.0f, 10, 2, true), std::nullopt);  // at Max already
}

TEST(KeyStepValue, StoredValuesOutsideTheRangesTakeNoStep) {
  struct Case {
    float value, min, max;
    int16_t scaleDivision, auxScaleDivision;
  };
  const Case cases[] = {
      {0.0f, 0.0f, 1.0f, 0, 2},   // no step at all: n = 0
      {0.0f, 0.0f, 1.0f, -5, 1},  // n < 0
      {kNaN, 0.0f, 1.0f, 10, 2},  // NaN never becomes a step number
      {0.5f, kNaN, 1.0f, 10, 2},   {0.5f, -kInf, kInf, 10, 2}, {1e30f, 0.0f, 1.0f, 10, 2},  // far beyond Max
      {-1e30f, 0.0f, 1.0f, 10, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeyStepValue(c.value, c.min, c.max, c.scaleDivision, c.auxScaleDivision, true), std::nullopt)
        << c.value << " " << c.min << " " << c.max << " " << c.scaleDivision;
  }
  // The largest divisions a setter accepts still step in plain arithmetic.
  EXPECT_EQ(KeyStepCount(32767, 32767), int64_t{32766} * 32766 + 32768);
  EXPECT_TRUE(KeyStepValue(0.0f, 0.0f, 1.0f, 32767, 32767, true).has_value());
}

}  // namespace
