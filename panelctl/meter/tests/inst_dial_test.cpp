// The instrument dial on small bitmaps: a 200 x 120 face with the defaults
// redrawn from its expected coordinates, the red zone and the needle over every kind of
// range, and faces a stream can bring that the Set functions would refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "dial_test_support.h"
#include "panelctl/meter/draw_meter.h"

using namespace nivaro;

namespace {

using namespace dial_testing;

constexpr RECT kFace{0, 0, 200, 120};

MeterLook EndLabelled() {
  MeterLook look;
  look.minLabel = "0h";  // 15 x 12 pixels, as the 200 x 120 face's end labels
  look.maxLabel = "1h";
  return look;
}

using InstDial = DialOf<DrawInstMeter, kFace, EndLabelled>;

// A 200 x 120 face with the defaults: cx 100, cy 119, r 107, tick 10, ri 97, r2 87, both
// covers upper half discs; the tick ends, the red wedge, the labels, the
// text rows, the joint and the needle ends at these coordinates.
void DrawExpectedFace(gdi::DeviceContext& dc, HFONT font, POINT needleEnd) {
  const FaceTools tools;
  dc.FillRect(kFace, tools.panel);
  HFONT oldFont = dc.SelectObject(font);
  HPEN oldPen = dc.SelectObject(tools.scale);
  const POINT ticks[] = {{25, 44},  {38, 33},  {52, 24},  {68, 18},  {84, 14}, {100, 13},
                         {116, 14}, {133, 18}, {148, 24}, {162, 33}, {175, 44}};
  for (POINT t : ticks) {
    dc.MoveTo(100, 119);
    dc.LineTo(t.x, t.y);
  }
  dc.SelectObject(tools.none);
  HBRUSH oldBrush = dc.SelectObject(tools.panel);
  dc.Pie(3, 22, 197, 216, 197, 119, 3, 119);
  dc.SelectObject(tools.red);
  dc.Pie(3, 22, 197, 216, 168, 51, 130, 27);
  dc.SelectObject(tools.panel);
  dc.Pie(13, 32, 187, 206, 187, 119, 13, 119);
  dc.SetTextColor(kWhite);
  dc.SetBkMode(TRANSPARENT);
  auto text = [&](int x, int y, uint32_t align, const char* s) {
    dc.SetTextAlign(align);
    dc.ExtTextOut(x, y, ETO_CLIPPED, &kFace, s);
  };
  text(100, 12, TA_CENTER | TA_BOTTOM, "0.5");
  text(25, 44, TA_RIGHT | TA_BOTTOM, "0h");
  text(175, 44, TA_LEFT | TA_BOTTOM, "1h");
  text(133, 18, TA_LEFT | TA_BOTTOM, "0.7");
  text(100, 61, TA_TOP | TA_CENTER, "V");  // the title row, 49, is empty
  dc.SelectObject(tools.redLine);
  dc.MoveTo(100, 119);
  dc.LineTo(needleEnd.x, needleEnd.y);
  dc.SelectObject(tools.none);
  dc.SelectObject(tools.joint);
  dc.Chord(79, 98, 121, 140, 121, 120, 79, 120);  // joint radius 21
  dc.SelectObject(oldFont);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

TEST_F(InstDial, A200By120FaceWithTheDefaultsIsDrawnAtItsExpectedPixels) {
  ExpectTheFaceAtEachValue(Look(), {{0.0f, {25, 44}}, {0.5f, {100, 13}}, {1.0f, {175, 44}}}, DrawExpectedFace);
}

TEST_F(InstDial, TicksShowOnlyTheirOuterTenPercentAndTheRedBandLiesInsideThem) {
  Canvas c(200, 120);
  MeterLook look = Look();
  look.minLabel = look.maxLabel = look.middleLabel = look.limitLabel = look.unitLabel = "";
  look.value = 0.5f;
  Draw(c, look);
  EXPECT_EQ(c.Misses({
                {26, 45, kWhite},   // the first tick's last pixel
                {34, 53, kBlack},   // covered below radius 97
                {174, 45, kWhite},  // the last tick
                {159, 49, kRed},    // between 87 and 97 near the Max end
                {36, 56, kBlack},   // no red near the Min end
                {100, 100, kGrey},  // the joint over the pivot
                {100, 60, kRed},    // the needle, straight up
            }),
            "");
}

// The joint's flat side lies just below the pivot: the whole pivot row under
// the half disc is joint, so no needle pixel shows beneath it.
TEST_F(InstDial, TheJointCoversThePivotRow) {
  for (float value : {0.0f, 0.5f, 1.0f}) {
    Canvas c(200, 120);
    MeterLook look = Look();
    look.value = value;
    Draw(c, look);
    // Joint radius 21 on the square (79, 98, 121, 140), pivot (100, 119).
    for (int32_t x = 79; x <= 119; ++x) EXPECT_EQ(c.at(x, 119), kGrey) << "Value " << value << " column " << x;
    EXPECT_EQ(c.at(100, 98), kGrey) << "Value " << value;
    EXPECT_NE(c.at(78, 119), kGrey) << "Value " << value;
  }
}

// Which labels the red zone brings, and how much of the arc it covers.
TEST_F(InstDial, TheRedZoneRunsFromHiLimitToTheMaxEnd) {
  struct Case {
    float min, max, hiLimit;
    bool redNearMax;     // at 10 percent of the arc from the Max end
    bool redMid;         // at the middle of the arc
    bool redNearMin;     // at 10 percent from the Min end
    RECT limitLabelBox;  // where LimitLabel may ink; empty: not drawn
  };
  const Case cases[] = {
      {0, 1, 0.7f, true, false, false, {133, 6, 148, 18}},
      {0, 1, 1.0f, false, false, false, {}},  // at Max: no zone
      {0, 1, 1.5f, false, false, false, {}},
      {0, 1, -0.5f, true, true, true, {}},               // below Min: the whole arc, no label
      {0, 1, 0.0f, true, true, true, {10, 32, 25, 44}},  // at Min: the whole arc, the label right-aligned there
      {1, 0, 0.7f, true, true, false, {33, 6, 68, 30}},  // descending: the values between Max and 0.7
      {1, 0, 0.0f, false, false, false, {}},
      {0.5f, 0.5f, 0.0f, false, false, false, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "Min " << k.min << " Max " << k.max << " HiLimit " << k.hiLimit);
    MeterLook look = Look();
    look.minLabel = look.maxLabel = look.middleLabel = look.unitLabel = "";
    look.min = k.min, look.max = k.max, look.hiLimit = k.hiLimit;
    look.value = std::numeric_limits<float>::quiet_NaN();  // the needle stays at the Min end
    look.limitLabel = "";
    Canvas without(200, 120);
    Draw(without, look);
    // Points at radius 92, between r2 and ri.
    auto red = [&](double fraction) {
      double a = 2.355 + (0.785 - 2.355) * fraction;
      return without.at(100 + int(std::cos(a) * 92), 119 - int(std::sin(a) * 92)) == kRed;
    };
    EXPECT_EQ(red(0.9), k.redNearMax);
    EXPECT_EQ(red(0.5), k.redMid);
    EXPECT_EQ(red(0.1), k.redNearMin);
    look.limitLabel = "0h";
    Canvas with(200, 120);
    Draw(with, look);
    RECT ink = DifferenceBox(with, without);
    if (k.limitLabelBox.right == 0) EXPECT_EQ(ink.right, 0);
    else
      EXPECT_TRUE(Contains(k.limitLabelBox, ink))
          << ink.left << "," << ink.top << "," << ink.right << "," << ink.bottom;
  }
}

TEST_F(InstDial, TheNeedleStopsAtTheEndsOfTheArc) {
  struct Case {
    float min, max, value;
    double degrees;  // true degrees of the needle's tip
  };
  const Case cases[] = {
      {0, 1, -3, 134.9},
      {0, 1, 7, 45.0},
      {0, 1, 0.25f, 112.4},
      {1, 0, 0.25f, 67.5},
      {1, 0, 2, 134.9},
      {1, 0, -2, 45.0},
      {0.5f, 0.5f, 0.5f, 134.9},
      {0.5f, 0.5f, 0.4f, 45.0},                                // equal ends: Min end when Value >= Min
      {0, 1, std::numeric_limits<float>::quiet_NaN(), 134.9},  // no position: the Min end
      {-std::numeric_limits<float>::infinity(), 1, 0.5f, 134.9},
  };
  for (const Case& k : cases) {
    MeterLook look = Look();
    look.min = k.min, look.max = k.max, look.value = k.value, look.hiLimit = 2;  // no red
    look.needle = RGB(0, 255, 0);
    look.jointSize = 0;
    Canvas c(200, 120);
    Draw(c, look);
    EXPECT_NEAR(FarthestAngle(c, RGB(0, 255, 0), 100, 119), k.degrees, 2.0)
        << "Min " << k.min << " Max " << k.max << " Value " << k.value;
  }
}

TEST_F(InstDial, AFaceTooSmallShowsOnlyThePanel) {
  for (RECT r : {RECT{0, 0, 200, 12}, RECT{0, 0, 30, 120}, RECT{0, 0, 0, 0}}) {
    Canvas c(200, 120, RGB(1, 2, 3));
    Draw(c, Look(), r);
    EXPECT_EQ(c.Count(kBlack), (r.right - r.left) * (r.bottom - r.top));
  }
}

TEST_F(InstDial, JointAndTickLengthFollowTheirPercentages) {
  MeterLook look = Look();
  look.jointSize = 0;
  Canvas noJoint(200, 120);
  Draw(noJoint, look);
  EXPECT_EQ(noJoint.Count(kGrey), 0);
  look = Look();
  look.scaleSize = 0;
  Canvas noTicks(200, 120);
  Draw(noTicks, look);
  EXPECT_EQ(noTicks.Count(kRed) > 0, true);  // the needle
  EXPECT_EQ(noTicks.at(159, 49), kBlack);    // but no red band
  look = Look();
  look.needleWidth = 0;
  look.value = 0.5f;
  Canvas thin(200, 120);
  Draw(thin, look);
  EXPECT_EQ(thin.at(100, 50), kRed);
  EXPECT_NE(thin.at(101, 50), kRed);
}

// Faces where the pens are nearly as wide as the face push the covers' band
// right of the pivot: where the circle never reaches the band, or has no
// radius left, the cover paints nothing (and no angle is computed).
TEST_F(InstDial, CoversBeyondTheirBandPaintNothing) {
  struct Case {
    int16_t scaleLineWidth;
    int16_t scaleSize;
    bool tickAtPivot;  // the tick lines still show beside the pivot (no cover there)
    bool red;          // the red wedge, with no inner cover left
  };
  const Case cases[] = {
      {172, 50, true, true},   // r 40, ri 20, dl -22: neither cover reaches the band
      {160, 50, false, true},  // r 52, ri 26, r2 0, dl -10: the first cover only
      {150, 10, false, true},  // dl 0: the covers stop at the pivot's column
  };
  for (const Case& k : cases) {
    MeterLook look = Look();
    look.minLabel = look.maxLabel = look.middleLabel = look.limitLabel = look.unitLabel = "";
    look.scaleLineWidth = k.scaleLineWidth;
    look.scaleSize = k.scaleSize;
    look.jointSize = 0;
    look.value = std::numeric_limits<float>::quiet_NaN();
    look.needle = kWhite;
    look.hiLimit = 0.0f;  // the whole arc red
    Canvas c(300, 200);
    DrawInstMeter(c.dc, RECT{0, 0, 300, 200}, look);
    EXPECT_EQ(c.at(149, 199) == kWhite, k.tickAtPivot) << k.scaleLineWidth;
    EXPECT_EQ(c.Count(kRed) > 0, k.red) << k.scaleLineWidth;
  }
}

// What only a stream can bring: the dial draws, in a bounded time, with the
// nearest values a Set accepts for widths and percentages.
TEST_F(InstDial, ValuesNoSetAcceptsDrawWithoutFault) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    int16_t scaleDivision, scaleSize, jointSize, needleWidth, scaleLineWidth;
    float min, max, value, hiLimit;
  };
  const Case cases[] = {
      {0, 10, 20, 1, 1, 0, 1, 0.5f, 0.7f},          {-5, 10, 20, 1, 1, 0, 1, 0.5f, 0.7f},
      {32767, 10, 20, 1, 1, 0, 1, 0.5f, 0.7f},      {10, 32767, 32767, 1, 1, 0, 1, 0.5f, 0.7f},
      {10, -32768, -32768, 1, 1, 0, 1, 0.5f, 0.7f}, {10, 10, 20, -32768, -32768, 0, 1, 0.5f, 0.7f},
      {10, 10, 20, 32767, 32767, 0, 1, 0.5f, 0.7f}, {10, 10, 20, 1, 1, nan, nan, nan, nan},
      {10, 10, 20, 1, 1, -inf, inf, 0.5f, 0.7f},    {10, 10, 20, 1, 1, -inf, 1, 0.5f, 0.7f},
      {10, 10, 20, 1, 1, -3e38f, 3e38f, 0, 1e38f},
  };
  for (const Case& k : cases) {
    MeterLook look = Look();
    look.scaleDivision = k.scaleDivision, look.scaleSize = k.scaleSize, look.jointSize = k.jointSize;
    look.needleWidth = k.needleWidth, look.scaleLineWidth = k.scaleLineWidth;
    look.min = k.min, look.max = k.max, look.value = k.value, look.hiLimit = k.hiLimit;
    Canvas c(200, 120, RGB(1, 2, 3));
    Draw(c, look);
    EXPECT_EQ(c.Count(RGB(1, 2, 3)), 0);  // the face is painted whatever it holds
  }
  // Widths below 0 and percentages beyond 0..50 draw as their nearest accepted values.
  MeterLook stored = Look(), accepted = Look();
  stored.needleWidth = -7, accepted.needleWidth = 0;
  stored.scaleSize = 90, accepted.scaleSize = 50;
  stored.jointSize = -4, accepted.jointSize = 0;
  Canvas a(200, 120), b(200, 120);
  Draw(a, stored);
  Draw(b, accepted);
  EXPECT_TRUE(SamePicture(a, b));
}

}  // namespace
