// Tick values painted over by later ones are left out: with many values
// wide enough to reach across the panel, both dials give the same pixels as
// when every value is drawn whole (with scale lines in their own colour
// between the values, with a clip, with blanks before the numbers), while
// thousands of values are left out (the largest figures and divisions are
// in tick_value_test).
#include <gtest/gtest.h>

#include "meterctl/draw/draw_meter.h"
#include "meterctl/draw/draw_work.h"
#include "teskar_test_support.h"

using namespace teskar;

namespace {

using namespace teskar_testing;

TEST(HiddenValues, BothDialsDrawTheSamePixelsAsWithEveryValueDrawnWhole) {
  TwelvePixelFont font;
  const COLORREF yellow = RGB(255, 255, 0), cyan = RGB(0, 255, 255), white = RGB(255, 255, 255);
  const ValuesCase cases[] = {
      {0, 40, 100, 2, 0, 0, 1, yellow, cyan, false},        {0, 300, 500, 1, 0, -1, 1, yellow, cyan, false},
      {0, 120, 2000, 1, 0, 0, 3, white, white, false},      {60, 0, 700, 3, 100, 0, 1e6, yellow, cyan, false},
      {200, 30, 300, 2, 0, 1e-5, 2e-5, cyan, yellow, true}, {0, 80, 1500, 1, 0, 0, 0.7, yellow, cyan, true},
      {3, 400, 65, 5, 300, 5, -5, yellow, cyan, false},     {0, 200, 4000, 1, 0, -3, 0, white, yellow, true},
  };
  int64_t leftOut = 0;
  for (int16_t meterType : {0, 1})
    for (const ValuesCase& c : cases) {
      ExpectTheValuesDrawTheirWholePixels(c, meterType, font);
      // The table is worth its cost only if values are left out.
      const TeskarLook look = ValuesLook(c, meterType, font);
      Canvas plain(160, 130, kBackground), mapped(160, 130, kBackground);
      mapped.dc.SetMapMode(MM_ANISOTROPIC);
      const int64_t drawn = CountedPaint(plain, {0, 0, 160, 130}, look).valuesDrawn;
      leftOut += CountedPaint(mapped, {0, 0, 160, 130}, look).valuesDrawn - drawn;
    }
  EXPECT_GT(leftOut, 1000);
}

}  // namespace
