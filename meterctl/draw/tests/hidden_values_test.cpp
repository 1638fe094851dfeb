// Tick values painted over by later ones are left out: with many values
// wide enough to reach across the panel, both dials give the same pixels as
// when every value is drawn whole (with scale lines in their own colour
// between the values, with a clip, with blanks before the numbers), and with
// the largest figures and divisions a paint formats and draws only part of
// the thousands of values.
#include <gtest/gtest.h>

#include "meterctl/draw/draw_meter.h"
#include "meterctl/draw/draw_work.h"
#include "teskar_test_support.h"

using namespace teskar;

namespace {

using namespace teskar_testing;

TEST(HiddenValues, BothDialsDrawTheSamePixelsAsWithEveryValueDrawnWhole) {
  TwelvePixelFont font;
  struct Case {
    int16_t integerFigure, floatFigure, divisions, auxDivisions, lineWidth;
    double min, max;
    COLORREF scale, values;
    bool clipped;
  };
  const COLORREF yellow = RGB(255, 255, 0), cyan = RGB(0, 255, 255), white = RGB(255, 255, 255);
  const Case cases[] = {
      {0, 40, 100, 2, 0, 0, 1, yellow, cyan, false},       {0, 300, 500, 1, 0, -1, 1, yellow, cyan, false},
      {0, 120, 2000, 1, 0, 0, 3, white, white, false},     {60, 0, 700, 3, 100, 0, 1e6, yellow, cyan, false},
      {200, 30, 300, 2, 0, 1e-5, 2e-5, cyan, yellow, true}, {0, 80, 1500, 1, 0, 0, 0.7, yellow, cyan, true},
      {3, 400, 65, 5, 300, 5, -5, yellow, cyan, false},     {0, 200, 4000, 1, 0, -3, 0, white, yellow, true},
  };
  const RECT clip{23, 17, 131, 101};
  int64_t leftOut = 0;
  for (int16_t meterType : {0, 1})
    for (const Case& c : cases) {
      TeskarLook k;
      k.font = font.handle;
      k.meterType = meterType;
      k.integerFigure = c.integerFigure;
      k.floatFigure = c.floatFigure;
      k.scaleDivision = c.divisions;
      k.auxScaleDivision = c.auxDivisions;
      k.scaleLineWidth = c.lineWidth;
      k.min = c.min;
      k.max = c.max;
      k.scaleColor = c.scale;
      k.scaleValueColor = c.values;
      const auto [bounded, whole] = BoundedAndWhole(k, 160, 130, c.clipped ? &clip : nullptr);
      EXPECT_TRUE(bounded == whole) << "meter type " << meterType << ", figures " << c.integerFigure << "."
                                    << c.floatFigure << ", " << c.divisions << " divisions";
      // The table is worth its cost only if values are left out.
      Canvas plain(160, 130, kBackground), mapped(160, 130, kBackground);
      mapped.dc.SetMapMode(MM_ANISOTROPIC);
      ThreadDrawWork() = {};
      DrawMeter(plain.dc, {0, 0, 160, 130}, k);
      const int64_t drawn = ThreadDrawWork().valuesDrawn;
      ThreadDrawWork() = {};
      DrawMeter(mapped.dc, {0, 0, 160, 130}, k);
      leftOut += ThreadDrawWork().valuesDrawn - drawn;
    }
  EXPECT_GT(leftOut, 1000);
}

TEST(HiddenValues, TheLargestFiguresAndDivisionsDrawOnlyAFewOfTheValues) {
  TwelvePixelFont font;
  for (int16_t meterType : {0, 1}) {
    TeskarLook k;
    k.font = font.handle;
    k.meterType = meterType;
    k.scaleDivision = 32767;
    k.floatFigure = 32767;
    k.scaleLineWidth = 0;
    Canvas c(400, 400, kBackground);
    ThreadDrawWork() = {};
    DrawMeter(c.dc, {0, 0, 400, 400}, k);
    const DrawWork work = ThreadDrawWork();
    // One auxiliary line between main ticks: about half the lines are main
    // ticks, each with a value. The rectangular dial's values crowd into
    // fewer rows, so more of them are painted over.
    const int64_t values = work.tickLines / 2;
    EXPECT_GT(values, 1000) << meterType;
    if (meterType == 0) {
      EXPECT_LT(work.valuesDrawn * 5, values);
      EXPECT_LT(work.valuesFormatted * 4, values);
    } else {
      EXPECT_LT(work.valuesDrawn * 3, values * 2);
      EXPECT_LT(work.valuesFormatted * 4, values * 3);
    }
  }
}

}  // namespace
