// Tick values drawn only as far as they can show: the text held as blanks,
// number and zeros is the formatted text; both dials give the same pixels
// as when every value is formatted and drawn whole; and with the largest
// figures and divisions a setter accepts, a paint formats and draws only the
// values whose box can meet the panel, each only where it can show.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/number_format.h"
#include "every_tick_whole.h"
#include "gdi/metafile.h"
#include "meterctl/draw/draw_meter.h"
#include "meterctl/draw/draw_work.h"
#include "teskar_test_support.h"
#include "tick_value.h"

using namespace teskar;

namespace {

using namespace teskar_testing;

TEST(TickValue, HeldInRunsItIsTheFormattedText) {
  const double values[] = {0.0,
                           0.1,
                           -0.25,
                           1.0 / 3,
                           12345.678,
                           -1e-300,
                           5e-324,
                           1e300,
                           0.5,
                           2.5,
                           std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
  const int16_t figures[][2] = {{0, 1}, {3, 0}, {0, 20}, {5, 400}, {2, 2000}, {0, 32767}, {32767, 0}, {400, 3}};
  for (double v : values)
    for (const auto& f : figures) {
      TeskarLook look;
      look.integerFigure = f[0];
      look.floatFigure = f[1];
      const int32_t width = f[0] + f[1] + (f[1] > 0 ? 1 : 0);
      EXPECT_TRUE(teskar::TickValue(v, look).Whole() == FormatFixed(v, width, f[1])) << v << " " << f[0] << "." << f[1];
    }
}

TEST(TickValue, BothDialsDrawTheSamePixelsAsWithEveryValueWhole) {
  TwelvePixelFont font;
  const COLORREF yellow = RGB(255, 255, 0), cyan = RGB(0, 255, 255);
  const ValuesCase cases[] = {
      {0, 1, 5, 2, 100, 0, 1, yellow, cyan, false},    {3, 2, 10, 2, 0, -50, 50, yellow, cyan, false},
      {0, 40, 7, 2, 100, 0, 1, yellow, cyan, false},   {2, 300, 12, 2, 50, 0, 100, yellow, cyan, false},
      {0, 1000, 20, 2, 0, -1, 3, yellow, cyan, false}, {60, 0, 6, 2, 100, 0, 1e6, yellow, cyan, false},
      {0, 5, 100, 2, 0, 0, 0.7, yellow, cyan, false},  {1, 120, 3, 2, 200, 1e-5, 2e-5, yellow, cyan, false},
  };
  for (int16_t meterType : {0, 1})
    for (const ValuesCase& c : cases) ExpectTheValuesDrawTheirWholePixels(c, meterType, font);
}

// A recording keeps every value whole but measures it from the character
// widths, as the screen does: played back, it gives the pixels of drawing
// every value whole.
TEST(TickValue, ARecordingPlaysBackThePixelsOfEveryValueDrawnWhole) {
  TwelvePixelFont font;
  const int16_t figures[][2] = {{0, 1}, {3, 2}, {0, 40}, {2, 300}};
  for (int16_t meterType : {0, 1})
    for (const auto& f : figures) {
      TeskarLook look;
      look.font = font.handle;
      look.meterType = meterType;
      look.integerFigure = f[0];
      look.floatFigure = f[1];
      look.scaleDivision = 7;
      gdi::MetafileDC recording;
      DrawMeter(recording, {0, 0, 160, 130}, look);
      HMETAFILE metafile = recording.Close();
      Canvas played(160, 130, kBackground);
      PlayMetaFile(played.dc, metafile);
      DeleteMetaFile(metafile);
      const auto [bounded, whole] = BoundedAndWhole(look, 160, 130);
      const std::string playedPixels = PixelText(played);
      EXPECT_TRUE(playedPixels == whole) << "meter type " << meterType << ", figures " << f[0] << "." << f[1];
    }
}

// Figures whose field is wider than 32767 characters: every value is padded
// to the whole field and stands where its whole formatted text, measured
// whole and drawn whole, puts it: a field of IntegerFigure + FloatFigure + 1.
TEST(TickValue, FieldsWiderThan32767StandWhereTheWholeFormattedTextPutsThem) {
  TwelvePixelFont font;
  struct Case {
    int16_t meterType, integerFigure, floatFigure;
  };
  for (const Case c : {Case{0, 2000, 31000}, Case{1, 3000, 31000}, Case{0, 32767, 32767}, Case{1, 32767, 32767}}) {
    TeskarLook look;
    look.font = font.handle;
    look.meterType = c.meterType;
    look.integerFigure = c.integerFigure;
    look.floatFigure = c.floatFigure;
    look.scaleValueColor = RGB(255, 0, 0);
    const size_t field = static_cast<size_t>(c.integerFigure) + c.floatFigure + 1;
    ASSERT_EQ(FormatFixed(0.4, static_cast<int32_t>(field), c.floatFigure).size(), field);
    Canvas shown(300, 300, kBackground), whole(300, 300, kBackground);
    DrawMeter(shown.dc, {0, 0, 300, 300}, look);
    ThreadWholeValueRules() = {look, c.meterType == 0};
    {
      PainterInPlace reference(EveryLineAndValueWhole);
      DrawMeter(whole.dc, {0, 0, 300, 300}, look);
    }
    EXPECT_GT(shown.Count(RGB(255, 0, 0)), 100) << "meter type " << c.meterType;
    EXPECT_TRUE(PixelText(shown) == PixelText(whole))
        << "meter type " << c.meterType << ", figures " << c.integerFigure << "." << c.floatFigure;
  }
}

TEST(TickValue, TheLargestFiguresAndDivisionsFormatAndDrawOnlyAFewValuesOnlyWhereTheyCanShow) {
  TwelvePixelFont font;
  for (int16_t meterType : {0, 1}) {
    Canvas c(400, 400, kBackground);
    const DrawWork work = CountedPaint(c, {0, 0, 400, 400}, CrowdedDial(font, meterType, 32767));
    // Thousands of values each reach across the panel, but each one drawn is
    // handed to the text output as the few dozen characters that can show.
    EXPECT_GT(work.valuesDrawn, 0) << meterType;
    EXPECT_GE(work.valuesFormatted, work.valuesDrawn) << meterType;
    EXPECT_LT(work.valueCharacters, work.valuesDrawn * 200) << meterType;
    // Of the 32768 values only a few are formatted and fewer drawn: the
    // others are painted over by later ones. The rectangular dial's values
    // crowd into fewer rows, so more of them are painted over.
    const int64_t values = 32768;
    if (meterType == 0) {
      EXPECT_LT(work.valuesDrawn * 50, values);
      EXPECT_LT(work.valuesFormatted * 50, values);
    } else {
      EXPECT_LT(work.valuesDrawn * 10, values);
      EXPECT_LT(work.valuesFormatted * 10, values);
    }
  }
}

TEST(TickValue, ValuesWhoseBoxCannotMeetThePanelAreNeitherFormattedNorDrawn) {
  TwelvePixelFont font;
  // Only the top-left corner of a 4096 x 4096 dial is on the bitmap.
  Canvas c(200, 200, kBackground);
  const DrawWork work = CountedPaint(c, {0, 0, 4096, 4096}, CrowdedDial(font, 1, 1));
  EXPECT_GT(work.tickLines, 30000);
  EXPECT_LT(work.valuesFormatted, 1000);
  EXPECT_EQ(work.valuesDrawn, work.valuesFormatted);
}

// A clip that does not meet the area where text can show leaves nothing of a
// long value to draw, wherever its pen starts.
TEST(TickValue, ALongValueBesideAClipOutsideTheVisibleAreaShowsNothing) {
  TickFont font;
  font.extentsAdd = font.additive = true;
  font.height = 10, font.widest = 5, font.narrowest = 5, font.blank = 5, font.zero = 5;
  font.advances.fill(5);
  font.visible = {0, 0, 100, 100};
  TickPlacement placement;
  placement.text = {.blanks = 100000, .number = "1.5", .zeros = 100000};
  placement.extent = {1000015, 10};
  for (const RECT clip : {RECT{500, 0, 600, 100}, RECT{-700, 0, -600, 100}}) {
    for (int32_t x : {-1000, 0, 30, 480}) {
      placement.at = {x, 50};
      const ShownTickText shown = ShownPart(font, placement, TA_LEFT, clip);
      EXPECT_FALSE(shown.whole) << clip.left << ".." << clip.right << " from " << x;
      EXPECT_TRUE(shown.characters.empty()) << clip.left << ".." << clip.right << " from " << x;
      EXPECT_EQ(shown.zeros.count, 0) << clip.left << ".." << clip.right << " from " << x;
    }
  }
}

}  // namespace
