// The elliptic dial on a 200 x 200 square: the clockwise sweeps between any
// two positions, ticks from the rim or the belt ring, values or labels, both
// needle shapes, the joint and the panel picture's inner and Outer placements
// (the needle at the ends of reversed and empty ranges is a row of
// both_dials_test).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "dial_tones.h"
#include "meterctl/draw/draw_meter.h"
#include "teskar_test_support.h"

using namespace teskar;

namespace {

using namespace teskar_testing;

constexpr COLORREF kBack = RGB(40, 40, 40);
constexpr double kRadiansPerDegree = 0.017444444444444446;  // 3.14 / 180

std::map<COLORREF, char> Legend() {
  std::map<COLORREF, char> legend = ToneLegend();
  legend.insert({{kBack, '#'}, {kWhite, 'W'}, {kFrameGrey, 'g'}});
  return legend;
}

// No frame: the dial square is the whole 200 x 200 control, R = 100.
TeskarLook Plain() {
  TeskarLook look = ToneLook();
  look.meterType = 1;
  look.backColor = kBack;
  look.jointSize = 0;
  return look;
}

std::unique_ptr<Canvas> Drawn(const TeskarLook& k, int32_t w = 200, int32_t h = 200) {
  auto c = std::make_unique<Canvas>(w, h, kBackground);
  DrawMeter(c->dc, {0, 0, w, h}, k);
  return c;
}

POINT At(double degrees, double r) {
  const double a = degrees * kRadiansPerDegree;
  return {100 + static_cast<int32_t>(r * std::cos(a)), 100 - static_cast<int32_t>(r * std::sin(a))};
}

// Whether the colour shows at p or a pixel next to it.
bool Near(const Canvas& c, POINT p, COLORREF colour) {
  for (int32_t dy = -1; dy <= 1; ++dy)
    for (int32_t dx = -1; dx <= 1; ++dx)
      if (c.pixels->contains(p.x + dx, p.y + dy) && c.at(p.x + dx, p.y + dy) == colour) return true;
  return false;
}

TEST(EllipseMeter, TheScaleRunsClockwiseFromMinPositionToMaxPosition) {
  struct Case {
    int16_t minPosition, maxPosition;
    double minEnd, maxEnd, middle;  // degrees (times 3.14/180 when drawn)
  };
  const Case cases[] = {
      {225, -45, 585, 315, 450},       // 270 degrees through 12 o'clock
      {90, 0, 90, 0, 45},              // a quarter from 12 to 3 o'clock
      {0, 90, 360, 90, 225},           // 270 degrees from 3 through 6 and 9 to 12 o'clock
      {45, 45, 405, 45, 225},          // equal positions: a full turn
      {-45, 405, 315, 45, 180},        // the remainders 315 and 45
      {-32768, 32767, 352, 7, 179.5},  // -8 + 360 and 7
  };
  for (const Case& k : cases) {
    TeskarLook look = Plain();
    look.minPosition = k.minPosition, look.maxPosition = k.maxPosition;
    look.scaleDivision = 1, look.auxScaleDivision = 1;
    look.beltSize = 0;
    look.level = 0.5;
    const auto c = Drawn(look);
    EXPECT_TRUE(Near(*c, At(k.minEnd, 92), kScale)) << k.minPosition << " to " << k.maxPosition << ": Min tick";
    EXPECT_TRUE(Near(*c, At(k.maxEnd, 92), kScale)) << k.minPosition << " to " << k.maxPosition << ": Max tick";
    EXPECT_TRUE(Near(*c, At(k.middle, 60), kNeedle)) << k.minPosition << " to " << k.maxPosition << ": needle";
    EXPECT_FALSE(Near(*c, At(k.middle + 180, 60), kNeedle)) << k.minPosition << " to " << k.maxPosition;
  }
}

// Rows 0 to 19 of the vertical through the centre: a main tick near 12
// o'clock (the middle of the default 270-degree scale), sl = 85, rb = 96.
// Taking 3.14 for pi leaves that tick a hair off the vertical, so its radii
// truncate to 99, 95 and 84: it runs from row 1 (or 5) to row 15.
TEST(EllipseMeter, TicksStartAtTheRimOrInsideAShownBelt) {
  struct Case {
    int16_t beltSize;
    bool showMiddle;
    bool picture;
    const char* column;
  };
  const Case cases[] = {
      {25, true, false, ".MMM.sssssssssss...."},   // the ring from the rim to rb, the tick inside it
      {0, true, false, ".sssssssssssssss...."},    // rb = R: from the rim
      {25, false, false, ".sssssssssssssss...."},  // the value lies in no shown belt
      {25, true, true, "#####sssssssssss####"},    // a picture: no belts, but the tick still starts at rb
  };
  ComPtr<IPicture> picture = BitmapPicture(1, 1, [](int32_t, int32_t) { return kBack; });
  for (const Case& k : cases) {
    TeskarLook look = Plain();
    look.scaleDivision = 2, look.auxScaleDivision = 1;
    look.beltSize = k.beltSize;
    look.showMiddleBelt = k.showMiddle;
    look.level = 0;
    if (k.picture) look.panelPicture = picture.Get(), look.panelPictureMode = 5;
    const auto c = Drawn(look);
    std::string column;
    for (int32_t y = 0; y < 20; ++y) column += Legend().count(c->at(100, y)) ? Legend().at(c->at(100, y)) : '?';
    EXPECT_EQ(column, k.column) << "belt " << k.beltSize;
  }
}

TEST(EllipseMeter, ValuesOrLabelsTitleAndUnitEitherWay) {
  TwelvePixelFont font;
  TeskarLook look = Plain();
  look.font = font.handle;
  look.beltSize = 0;
  look.minLabel = "MIN", look.maxLabel = "MAX", look.middleLabel = "MID";
  look.loLimitLabel = "LO", look.hiLimitLabel = "HI";
  TeskarLook titled = look;
  titled.titleLabel = "T", titled.unitLabel = "U";

  look.showScaleValue = true;
  auto c = Drawn(look);
  EXPECT_GT(c->Count(kValues), 0);
  EXPECT_EQ(c->Count(kLabels), 0) << "no labels beside the values";
  look.showScaleValue = false;
  c = Drawn(look);
  EXPECT_EQ(c->Count(kValues), 0) << "no values beside the labels";
  EXPECT_GT(c->Count(kLabels), 0);
  for (bool values : {true, false}) {
    TeskarLook t = titled, untitled = titled;
    t.showScaleValue = untitled.showScaleValue = values;
    untitled.titleLabel = untitled.unitLabel = "";
    const auto with = Drawn(t), without = Drawn(untitled);
    EXPECT_GT(with->Count(kLabels), without->Count(kLabels)) << "title and unit, values " << values;
  }
}

TEST(EllipseMeter, NeedleShapes) {
  struct Case {
    int16_t type, width;
    int minPixels, maxPixels;
  };
  const Case cases[] = {
      {0, 0, 120, 130},    // a 1-pixel line from R/4 behind the centre to R
      {0, 300, 360, 400},  // a 3-pixel line
      {1, 0, 0, 0},        // a triangle without a base: nothing
      {1, 500, 480, 520},  // base 2 x trunc(4.99999) = 8 pixels across the tail, 125 pixels long
      {2, 300, 0, 0},      // any other type: no needle
      {-1, 300, 0, 0},
  };
  for (const Case& k : cases) {
    TeskarLook look = Plain();
    look.needleType = k.type, look.needleWidth = k.width;
    look.beltSize = 0;
    look.level = 0.5;  // straight up
    const int n = Drawn(look)->Count(kNeedle);
    EXPECT_GE(n, k.minPixels) << "type " << k.type << " width " << k.width;
    EXPECT_LE(n, k.maxPixels) << "type " << k.type << " width " << k.width;
  }
}

TEST(EllipseMeter, TheJointIsARaisedBevelledDisc) {
  TeskarLook look = Plain();
  look.beltSize = 0;
  look.jointSize = 20;          // jr = 20
  look.jointBevelWidth = 1000;  // 2 pixels
  look.frameType = 4;           // the joint's bevel is raised whatever the frame
  look.bevelOuterWidth = look.bevelInnerWidth = look.borderWidth = 0;
  const auto c = Drawn(look);
  // Grey circle at radius 21, white upper left and shadow lower right of the
  // ring, its grey line, then the joint face.
  EXPECT_EQ(c->at(100 - 21, 100), kFrameGrey);
  EXPECT_EQ(c->at(100 - 19, 100 - 5), kWhite);
  EXPECT_EQ(c->at(100 + 18, 100 + 5), Shadow());
  EXPECT_EQ(c->at(100, 100 + 10), kJoint);
  look.jointSize = 0;
  EXPECT_EQ(Drawn(look)->Count(kJoint), 0);
}

TEST(EllipseMeter, PicturePlacements) {
  constexpr COLORREF kPicture = RGB(7, 77, 177);
  ComPtr<IPicture> picture = BitmapPicture(4, 4, [](int32_t, int32_t) { return kPicture; });
  struct Case {
    int16_t mode;
    int16_t frameType, borderWidth;
    RECT box;  // of the picture's pixels
    bool corners;
  };
  const Case cases[] = {
      {0, 0, 0, {29, 29, 171, 171}, false},  // zoomed into the square inscribed in the disc
      {5, 0, 0, {0, 0, 200, 200}, true},     // no frame at all: the whole control, corners too
      {5, 0, 100, {1, 1, 199, 199}, false},  // a 1-pixel border: the dial square cut to the disc
      {7, 1, 0, {3, 3, 197, 197}, false},    // tiled inside a 2-pixel bevel and its grey line, cut to the disc
  };
  for (const Case& k : cases) {
    TeskarLook look = Plain();
    look.panelPicture = picture.Get();
    look.panelPictureMode = k.mode, look.frameType = k.frameType, look.borderWidth = k.borderWidth;
    look.bevelOuterWidth = 200;
    look.needleType = 2;
    const auto c = Drawn(look);
    EXPECT_EQ(c->BoxOf(kPicture), k.box) << "mode " << k.mode << " drew " << Describe(c->BoxOf(kPicture));
    EXPECT_EQ(c->at(1, 1) == kPicture, k.corners) << "mode " << k.mode;
  }
}

TEST(EllipseMeter, TheBackgroundFillsRoundTheDialSquare) {
  TeskarLook look = Plain();
  look.beltSize = 0;
  const auto c = Drawn(look, 300, 200);
  EXPECT_EQ(c->at(0, 0), kBack);
  EXPECT_EQ(c->at(299, 199), kBack);
  EXPECT_EQ(c->at(49, 100), kBack);
  EXPECT_EQ(c->at(52, 100), kPanel) << "the dial square (50, 0, 250, 200)";
}

}  // namespace
