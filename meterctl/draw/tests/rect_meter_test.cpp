// The rectangular dial on a 200 x 100 panel (radii R 80, rs 68,
// rb 71, rAux 75 read off the drawn ticks and belts), the belts' conditions,
// values against labels, and the joint (the needle at the ends of reversed
// and empty ranges is a row of both_dials_test).
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "dial_tones.h"
#include "meterctl/draw/draw_meter.h"
#include "teskar_test_support.h"

using namespace teskar;

namespace {

using namespace teskar_testing;

std::map<COLORREF, char> Legend() { return ToneLegend(); }

// No frame, so that the panel is the whole 200 x 100 control; no texts.
TeskarLook Plain() { return ToneLook(); }

std::string Column(const Canvas& c, int32_t x, int32_t from, int32_t to) {
  std::string s;
  const auto legend = Legend();
  for (int32_t y = from; y < to; ++y) {
    auto it = legend.find(c.at(x, y));
    s += it == legend.end() ? '?' : it->second;
  }
  return s;
}

std::unique_ptr<Canvas> Drawn(const TeskarLook& k, int32_t w = 200, int32_t h = 100) {
  auto c = std::make_unique<Canvas>(w, h, kBackground);
  DrawRectMeter(c->dc, {0, 0, w, h}, k);
  return c;
}

// Up the vertical through the pivot (100, 100), rows 15 to 44: row y lies at
// radius 100 - y. One main division with one auxiliary tick puts that tick on
// the vertical; two main divisions put a main tick there. Level 0 keeps the
// needle away from it.
TEST(RectMeter, TheRadiiShowInTheTicksAndBelts) {
  struct Case {
    int16_t division, aux, beltSize;
    const char* column;
  };
  const Case cases[] = {
      // Auxiliary tick from rs 68 out to rAux 75 (its end not drawn), under the
      // belt band from rb 71 in to the cover sector at rs - 1.
      {1, 2, 25, "...........sssMMMM............"},
      // Main tick out to R 80.
      {2, 1, 25, "......ssssssssMMMM............"},
      // No belts and no cover: rb = rs, so rAux = (80 + 68) / 2 = 74, and the
      // whole tick shows from the arc at rs outward.
      {1, 2, 0, "............ssssss............"},
      // Belts over the whole tick zone, out to R.
      {2, 1, 100, ".....MMMMMMMMMMMMM............"},
  };
  for (const Case& k : cases) {
    TeskarLook look = Plain();
    look.scaleDivision = k.division;
    look.auxScaleDivision = k.aux;
    look.beltSize = k.beltSize;
    look.level = 0;
    const auto c = Drawn(look);
    EXPECT_EQ(Column(*c, 100, 15, 45), k.column) << k.division << "/" << k.aux << " belt " << k.beltSize;
  }
}

TEST(RectMeter, BeltsFollowTheirFlagsAndLimits) {
  struct Case {
    double lo, hi;
    bool showLo, showMiddle, showHi;
    bool lo_, middle, hi_;  // which belt colours appear
  };
  const Case cases[] = {
      {0.3, 0.7, true, true, true, true, true, true},   {0.3, 0.7, false, true, true, false, true, true},
      {0.3, 0.7, true, false, true, true, false, true}, {0.3, 0.7, true, true, false, true, true, false},
      {0.0, 0.7, true, true, true, false, true, true},   // lo at Min: no Lo belt
      {-1.0, 0.7, true, true, true, false, true, true},  // lo below Min: Middle starts at Min
      {0.3, 1.0, true, true, true, true, true, false},   // hi at Max: no Hi belt
      {0.7, 0.3, true, true, true, true, false, true},   // hi below lo: no Middle belt
      {1.0, 2.0, true, true, true, true, false, false},  // lo at Max: all Lo
  };
  for (const Case& k : cases) {
    TeskarLook look = Plain();
    look.loLimit = k.lo, look.hiLimit = k.hi;
    look.showLoBelt = k.showLo, look.showMiddleBelt = k.showMiddle, look.showHiBelt = k.showHi;
    const auto c = Drawn(look);
    EXPECT_EQ(c->Count(kLo) > 0, k.lo_) << k.lo << ".." << k.hi;
    EXPECT_EQ(c->Count(kMiddle) > 0, k.middle) << k.lo << ".." << k.hi;
    EXPECT_EQ(c->Count(kHi) > 0, k.hi_) << k.lo << ".." << k.hi;
  }
  // With LoLimit below Min the Middle belt reaches the Min end, as a Lo belt would.
  TeskarLook below = Plain();
  below.loLimit = -1;
  TeskarLook atMin = Plain();
  atMin.loColor = kMiddle;
  atMin.loLimit = 0.000001;
  EXPECT_EQ(Drawn(below)->BoxOf(kMiddle).left, Drawn(atMin)->BoxOf(kMiddle).left);
}

TEST(RectMeter, APanelPictureSuppressesTheBelts) {
  TeskarLook look = Plain();
  ComPtr<IPicture> picture = BitmapPicture(2, 2, [](int32_t, int32_t) { return RGB(9, 9, 9); });
  look.panelPicture = picture.Get();
  look.panelPictureMode = 7;  // tile, Outer: tiled over the panel as mode 2
  const auto c = Drawn(look);
  EXPECT_EQ(c->Count(kLo) + c->Count(kMiddle) + c->Count(kHi), 0);
  EXPECT_EQ(c->at(0, 0), RGB(9, 9, 9));
  EXPECT_EQ(c->at(199, 50), RGB(9, 9, 9));
  EXPECT_GT(c->Count(kScale), 0) << "ticks over the picture";
  EXPECT_GT(c->Count(kNeedle), 0) << "and the needle";
}

TEST(RectMeter, ValuesOrLabelsTitleAndUnitEitherWay) {
  TwelvePixelFont font;
  TeskarLook look = Plain();
  look.font = font.handle;
  look.titleLabel = "T";
  look.unitLabel = "U";
  const TeskarLook unlabelled = look;
  look.minLabel = "MIN", look.maxLabel = "MAX", look.middleLabel = "MID";
  look.loLimitLabel = "LO", look.hiLimitLabel = "HI";
  const TeskarLook labelled = look;

  // Values: no label drawn.
  TeskarLook values = labelled, valuesOnly = unlabelled;
  values.showScaleValue = valuesOnly.showScaleValue = true;
  const auto withValues = Drawn(values);
  EXPECT_EQ(withValues->Picture(Legend()), Drawn(valuesOnly)->Picture(Legend()));
  EXPECT_GT(withValues->Count(kValues), 0);
  EXPECT_GT(withValues->Count(kLabels), 0) << "title and unit";

  // Labels (in ScaleValueColor on this dial): no values.
  const auto withLabels = Drawn(labelled);
  const auto neither = Drawn(unlabelled);
  EXPECT_EQ(neither->Count(kValues), 0);
  EXPECT_GT(withLabels->Count(kValues), 0);
  EXPECT_GT(neither->Count(kLabels), 0) << "title and unit";
  // MIN stands left of the pivot, MAX right of it, MID above it.
  const RECT box = withLabels->BoxOf(kValues);
  EXPECT_LT(box.left, 40);
  EXPECT_GT(box.right, 160);
  EXPECT_LT(box.top, 20);

  // A limit label exactly at Min or Max is not drawn.
  TeskarLook ends = unlabelled;
  ends.loLimitLabel = "LO", ends.hiLimitLabel = "HI";
  ends.loLimit = 0, ends.hiLimit = 1;
  EXPECT_EQ(Drawn(ends)->Count(kValues), 0);
}

TEST(RectMeter, TheJointIsAnUpperHalfDiscOverTheNeedlesFoot) {
  TeskarLook look = Plain();
  EXPECT_EQ(Drawn(look)->BoxOf(kJoint), (RECT{84, 84, 115, 100}))
      << "radius MulDiv(80, 20, 100) = 16 over the pivot (100, 100): rows 84 to 99, the box's last column left out "
         "under the null pen";
  // The needle's foot and the belts' edges stay under the joint on the panel's last row.
  for (int32_t x = 99; x <= 101; ++x) EXPECT_EQ(Drawn(look)->at(x, 99), kJoint) << x;
  look.jointSize = 0;
  EXPECT_EQ(Drawn(look)->Count(kJoint), 0);
}

TEST(RectMeter, TheFrameSurroundsThePanel) {
  TeskarLook look = Plain();
  look.frameType = 1;
  look.bevelOuterWidth = 100;  // 1 pixel of a 100-pixel control
  auto c = Drawn(look, 100, 100);
  EXPECT_EQ(c->at(0, 0), Shadow());
  EXPECT_EQ(c->at(99, 99), kWhite);
  EXPECT_EQ(c->at(1, 1), kFrameGrey);
  EXPECT_EQ(c->at(2, 2), kPanel);
  look.bevelOuterWidth = 1;  // no pixel: only the grey line
  c = Drawn(look, 100, 100);
  EXPECT_EQ(c->at(0, 0), kFrameGrey);
  EXPECT_EQ(c->at(1, 1), kPanel);
}

}  // namespace
