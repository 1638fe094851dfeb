// The round dial on small bitmaps: a 200 x 200 square with the defaults
// redrawn from its expected coordinates, the clockwise sweeps between any two positions, the
// red ring and red tick lines, and squares too small for a dial.
#include <gtest/gtest.h>

#include <limits>

#include "dial_test_support.h"
#include "panelctl/meter/draw_meter.h"

using namespace nivaro;

namespace {

using namespace dial_testing;

constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr RECT kSquare{0, 0, 200, 200};

MeterLook RoundLabelled() {
  MeterLook look;
  look.meterType = 1;
  look.minLabel = "0h";  // 15 x 12 pixels, as the 200 x 200 square's labels
  look.middleLabel = "5h";
  look.maxLabel = "9h";
  return look;
}

using RoundDial = DialOf<DrawSpeedMeter, kSquare, RoundLabelled>;

// A 200 x 200 square with the defaults: centre (100, 100), R 100, tick 10, L (20, 20, 180, 180);
// the tick ends (the last four red), the red wedge, the label points, the
// text rows and the joint radius at these coordinates.
void DrawExpectedFace(gdi::DeviceContext& dc, HFONT font, POINT needleEnd) {
  const FaceTools tools;
  HBRUSH oldBrush = dc.SelectObject(tools.panel);
  dc.Ellipse(0, 0, 200, 200);  // outlined by the context's own pen
  HFONT oldFont = dc.SelectObject(font);
  HPEN oldPen = dc.SelectObject(tools.none);
  dc.SelectObject(tools.red);
  dc.Pie(0, 0, 200, 200, 170, 170, 192, 63);
  dc.SelectObject(tools.panel);
  dc.Ellipse(10, 10, 190, 190);
  dc.SelectObject(tools.scale);
  const POINT ticks[] = {{1, 100},  {8, 62},   {30, 29},   {63, 8},    {100, 1},  {138, 8},
                         {170, 30}, {192, 63}, {199, 100}, {192, 138}, {170, 170}};
  for (int i = 0; i < 11; ++i) {
    if (i == 7) dc.SelectObject(tools.redLine);
    dc.MoveTo(100, 100);
    dc.LineTo(ticks[i].x, ticks[i].y);
  }
  dc.SelectObject(tools.none);
  dc.SelectObject(tools.panel);
  const RECT inner{20, 20, 180, 180};
  dc.Ellipse(inner);
  dc.SetTextColor(kWhite);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextAlign(TA_TOP | TA_CENTER);
  dc.ExtTextOut(27, 94, ETO_CLIPPED, &inner, "0h");
  dc.ExtTextOut(129, 26, ETO_CLIPPED, &inner, "5h");
  dc.ExtTextOut(152, 146, ETO_CLIPPED, &inner, "9h");
  dc.ExtTextOut(100, 160, ETO_CLIPPED, &kSquare, "V");  // the title row, 148, is empty
  dc.SelectObject(tools.redLine);
  dc.MoveTo(100, 100);
  dc.LineTo(needleEnd.x, needleEnd.y);
  dc.SelectObject(tools.none);
  dc.SelectObject(tools.joint);
  dc.Ellipse(80, 80, 120, 120);  // joint radius 20
  dc.SelectObject(oldBrush);
  dc.SelectObject(oldFont);
  dc.SelectObject(oldPen);
}

TEST_F(RoundDial, A200By200SquareWithTheDefaultsIsDrawnAtItsExpectedPixels) {
  MeterLook look = Look();
  look.limitLabel = "";  // the expected face places no LimitLabel
  ExpectTheFaceAtEachValue(look, {{0.0f, {1, 100}}, {0.5f, {138, 8}}, {1.0f, {170, 170}}}, DrawExpectedFace);
}

TEST_F(RoundDial, TheScaleRunsClockwiseBetweenAnyTwoPositions) {
  struct Case {
    int16_t minPosition, maxPosition;
    float value;
    double degrees;  // true degrees of the needle's tip (3.14 taken for pi)
  };
  const Case cases[] = {
      {180, -45, 0, 179.9},  {180, -45, 1, 314.8},    {180, -45, 0.5f, 67.4},
      {0, 90, 0.5f, 224.9},  {0, 90, 0.25f, 292.3},    // 3 o'clock through 6 and 9 to 12
      {90, 0, 0.5f, 45.0},                             // a quarter from 12 to 3 o'clock
      {45, 45, 0.5f, 224.9}, {45, 405, 0.25f, 314.8},  // equal positions: a full circle
      {-450, 0, 0, 269.9},   {0, 720, 1, 0.0},         // -450 as 270, 720 as 0
      {1, 0, 0.5f, 0.5},     {360, -360, 0, 359.8},
  };
  for (const Case& k : cases) {
    MeterLook look = Look();
    look.minPosition = k.minPosition, look.maxPosition = k.maxPosition, look.value = k.value;
    look.needle = kGreen;
    look.jointSize = 0;
    Canvas c(200, 200);
    Draw(c, look);
    double got = FarthestAngle(c, kGreen, 100, 100);
    double diff = std::fmod(got - k.degrees + 540.0, 360.0) - 180.0;
    EXPECT_NEAR(diff, 0.0, 2.0) << k.minPosition << " to " << k.maxPosition << " at " << k.value << ": " << got;
  }
}

TEST_F(RoundDial, HiLimitColoursTheRingAndTheTicksFromItsPosition) {
  struct Case {
    float min, max, hiLimit, value;  // the needle kept off the first and last tick
    bool ringAtMin, ringAtMax;       // the ring just inside the rim near each end
    bool firstTickRed, lastTickRed;
    bool limitLabel;
  };
  const Case cases[] = {
      {0, 1, 0.7f, 0.5f, false, true, false, true, true},
      {0, 1, 0.0f, 0.5f, true, true, true, true, false},  // at Min: all red, no label
      {0, 1, -1.0f, 0.5f, true, true, true, true, false},
      {0, 1, 1.0f, 0.5f, false, false, false, true, false},  // at Max: only the last tick
      {0, 1, 1.5f, 0.5f, false, false, false, false, false},
      {1, 0, 0.7f, 0.5f, false, true, false, true, true},  // descending: from 0.7 down to 0
      {0.5f, 0.5f, 0.5f, 0.4f, false, false, false, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "Min " << k.min << " Max " << k.max << " HiLimit " << k.hiLimit);
    MeterLook look = Look();
    look.minLabel = look.middleLabel = look.maxLabel = look.limitLabel = look.unitLabel = "";
    look.min = k.min, look.max = k.max, look.hiLimit = k.hiLimit;
    look.needle = kGreen;
    look.value = k.value;
    if (k.min == k.max) look.needle = kWhite;  // equal ends leave no tick free of the needle
    Canvas c(200, 200);
    Draw(c, look);
    // Radius 95: inside the red ring; 85: only tick lines. Just past the ends.
    EXPECT_EQ(c.at(6, 97) == kRed, k.ringAtMin);     // 9 o'clock, a little clockwise
    EXPECT_EQ(c.at(172, 161) == kRed, k.ringAtMax);  // half past four, a little back
    EXPECT_EQ(c.at(15, 100), k.firstTickRed ? kRed : kWhite);
    EXPECT_EQ(c.at(159, 159), k.lastTickRed ? kRed : kWhite);
    look.limitLabel = "0h";
    Canvas labelled(200, 200);
    Draw(labelled, look);
    EXPECT_EQ(DifferenceBox(labelled, c).right > 0, k.limitLabel);
  }
}

TEST_F(RoundDial, TickLengthFollowsScaleSize) {
  MeterLook look = Look();
  look.minLabel = look.middleLabel = look.maxLabel = look.limitLabel = look.unitLabel = "";
  look.needle = kGreen;
  look.value = 0.5f;
  look.scaleSize = 0;
  Canvas none(200, 200);
  Draw(none, look);
  EXPECT_NE(none.at(172, 161), kRed);  // no ring
  EXPECT_NE(none.at(192, 100), kRed);  // the covers reach R
  look.scaleSize = 50;
  Canvas full(200, 200);
  Draw(full, look);
  EXPECT_EQ(full.at(60, 100), kWhite);  // the first tick line from near the centre
  EXPECT_EQ(full.at(170, 140), kRed);   // a red ring half the radius wide
}

TEST_F(RoundDial, ASquareTooSmallShowsOnlyTheFace) {
  MeterLook look = Look();
  look.needleWidth = 40;  // R = 10 - 20 < 1
  Canvas c(20, 20, RGB(1, 2, 3));
  Draw(c, look, RECT{0, 0, 20, 20});
  EXPECT_EQ(c.Count(kGreen) + c.Count(kRed) + c.Count(kWhite) + c.Count(kGrey), 0);
  EXPECT_EQ(c.at(10, 10), kBlack);
  EXPECT_EQ(c.at(0, 0), RGB(1, 2, 3));
}

TEST_F(RoundDial, GetLabelPosPutsTheBoxInsideTheCircle) {
  struct Case {
    int32_t degrees;
    POINT topCentre;
  };
  // A 15 x 12 text on the square (20, 20, 180, 180), as on the 200 x 200 square with the defaults.
  for (const Case& k : {Case{540, {27, 94}}, Case{427, {129, 26}}, Case{315, {152, 146}}, Case{90, {100, 20}}}) {
    Canvas c(200, 200);
    HFONT old = c.dc.SelectObject(font.handle);
    POINT p = GetLabelPos(c.dc, RECT{20, 20, 180, 180}, "0h", k.degrees);
    EXPECT_EQ(p.x, k.topCentre.x) << k.degrees;
    EXPECT_EQ(p.y, k.topCentre.y) << k.degrees;
    EXPECT_EQ(c.dc.GetTextAlign(), uint32_t{TA_TOP | TA_CENTER});
    c.dc.SelectObject(old);
  }
}

TEST_F(RoundDial, ValuesNoSetAcceptsDrawWithoutFault) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    int16_t scaleDivision, scaleSize, jointSize, width, minPosition, maxPosition;
    float min, max, value, hiLimit;
  };
  const Case cases[] = {
      {0, 10, 20, 1, 180, -45, 0, 1, 0.5f, 0.7f},
      {-1, 10, 20, 1, 180, -45, 0, 1, 0.5f, 0.7f},
      {32767, 10, 20, 1, 180, -45, 0, 1, 0.5f, 0.7f},
      {10, 32767, -32768, 1, 180, -45, 0, 1, 0.5f, 0.7f},
      {10, 10, 20, -32768, -32768, 32767, 0, 1, 0.5f, 0.7f},
      {10, 10, 20, 32767, 180, -45, 0, 1, 0.5f, 0.7f},
      {10, 10, 20, 1, 180, -45, nan, nan, nan, nan},
      {10, 10, 20, 1, 180, -45, -inf, inf, 0, 1},
      {10, 10, 20, 1, 180, -45, -inf, 1, 0.5f, 0.7f},
      {10, 10, 20, 1, 180, -45, -3e38f, 3e38f, 1e38f, -1e38f},
  };
  for (const Case& k : cases) {
    MeterLook look = Look();
    look.scaleDivision = k.scaleDivision, look.scaleSize = k.scaleSize, look.jointSize = k.jointSize;
    look.needleWidth = look.scaleLineWidth = k.width;
    look.minPosition = k.minPosition, look.maxPosition = k.maxPosition;
    look.min = k.min, look.max = k.max, look.value = k.value, look.hiLimit = k.hiLimit;
    Canvas c(200, 200, RGB(1, 2, 3));
    Draw(c, look);
    EXPECT_EQ(c.at(100, 100) != RGB(1, 2, 3), true);
  }
}

}  // namespace
