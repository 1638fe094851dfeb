// The tick fans drawn as their distinct lines, each stretch between two
// values drawn in one call, beside the reference that draws every main and
// auxiliary line whole, one by one, with the values between them in the
// order the drawing rules give. The runs of equal lines are checked line by
// line against every tick, also over stretches of the largest counts; whole
// meters are compared pixel by pixel on screen and played back from a
// recording, over a table of cases and random ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <sstream>
#include <vector>

#include "every_tick_whole.h"
#include "gdi/metafile.h"
#include "meterctl/draw/draw_meter.h"
#include "meterctl/draw/draw_work.h"
#include "teskar_test_support.h"
#include "tick_fan.h"
#include "tick_runs.h"

using namespace teskar;

namespace {

using namespace teskar_testing;

// ---- Runs of equal lines, line by line ----

// Every tick's line of one kind, from `first` to `last`, as the rules' loop
// makes them.
std::vector<TickLine> EveryLine(const TickFan& fan, bool main, int64_t first, int64_t last) {
  std::vector<TickLine> lines;
  const ValueFrame& values = fan.belts.values;
  if (main) {
    for (int64_t i = first; i <= last; ++i) {
      const double angle = fan.MainAngle(static_cast<int32_t>(i));
      const int32_t start = fan.StartFor(fan.MainValue(static_cast<int32_t>(i)));
      lines.push_back({Polar(fan.centre, angle, start), Polar(fan.centre, angle, fan.mainEnd)});
    }
    return lines;
  }
  const int64_t per = fan.auxDivisions - 1;
  for (int64_t t = first; t <= last; ++t) {
    const auto i = static_cast<int32_t>(t / per + 1), j = static_cast<int32_t>(t % per + 1);
    const double aux = MapIndexToDouble(MapIndexToDouble(fan.minAngle, fan.maxAngle, 0, fan.divisions, i - 1, false),
                                        MapIndexToDouble(fan.minAngle, fan.maxAngle, 0, fan.divisions, i, false), 0,
                                        fan.auxDivisions, j, false);
    const double value = MapDouble(values.min, values.max, fan.minAngle, fan.maxAngle, aux, false);
    lines.push_back({Polar(fan.centre, aux, fan.StartFor(value)), Polar(fan.centre, aux, fan.auxEnd)});
  }
  return lines;
}

std::vector<TickLine> WithoutRepeats(const std::vector<TickLine>& lines) {
  std::vector<TickLine> out;
  for (const TickLine& line : lines)
    if (out.empty() || !(out.back() == line)) out.push_back(line);
  return out;
}

std::string DescribeFan(const TickFan& fan) {
  std::ostringstream out;
  out.precision(17);
  out << "centre " << fan.centre.x << "," << fan.centre.y << " angles " << fan.minAngle << ".." << fan.maxAngle
      << " divisions " << fan.divisions << "/" << fan.auxDivisions << " radii " << fan.rimStart << "/" << fan.beltStart
      << " to " << fan.mainEnd << "/" << fan.auxEnd << " values " << fan.belts.values.min << ".."
      << fan.belts.values.max << " limits " << fan.belts.values.loLimit << "," << fan.belts.values.hiLimit;
  return out.str();
}

// The runs over consecutive ranges of ticks give, range by range, each line
// of those ticks once where it repeats.
void ExpectRunsGiveEveryDistinctLine(const TickFan& fan, bool main, int64_t first, int64_t last,
                                     const std::vector<int64_t>& cuts,
                                     TickRuns::Guess guess = TickRuns::Guess::kFromAngles) {
  TickRuns runs(fan, main ? TickRuns::Kind::kMain : TickRuns::Kind::kAux, guess);
  int64_t from = first;
  std::vector<int64_t> ends = cuts;
  ends.push_back(last);
  for (int64_t through : ends) {
    through = std::min(through, last);
    if (through < from) continue;
    std::vector<TickLine> found;
    runs.Lines(from, through, [&](const TickLine& line) { found.push_back(line); });
    const std::vector<TickLine> expected = WithoutRepeats(EveryLine(fan, main, from, through));
    ASSERT_EQ(found.size(), expected.size())
        << (main ? "main " : "aux ") << from << ".." << through << ", " << DescribeFan(fan);
    for (size_t k = 0; k < found.size(); ++k)
      ASSERT_TRUE(found[k] == expected[k])
          << (main ? "main " : "aux ") << from << ".." << through << " line " << k << ", " << DescribeFan(fan);
    from = through + 1;
  }
}

TickFan RandomFan(std::mt19937& random) {
  auto below = [&](int64_t n) { return static_cast<int64_t>(random() % static_cast<uint64_t>(n)); };
  TickFan fan;
  fan.centre = {static_cast<int32_t>(below(4000) - 2000), static_cast<int32_t>(below(4000) - 2000)};
  if (below(2) == 0) {
    fan.minAngle = 2.35619449, fan.maxAngle = 0.785398163;
  } else {
    const int64_t to = below(360), from = to + 1 + below(359);
    fan.minAngle = from * 0.017444444444444446, fan.maxAngle = to * 0.017444444444444446;
  }
  const int32_t scales[] = {20, 300, 3000, 1 << 20, 1 << 28};
  const int32_t radius = static_cast<int32_t>(below(scales[below(5)]) + 1);
  fan.rimStart = radius;
  fan.beltStart = static_cast<int32_t>(radius - below(radius / 3 + 1));
  fan.mainEnd = static_cast<int32_t>(below(radius + 1));
  fan.auxEnd = static_cast<int32_t>(below(radius + 1));
  if (below(4) == 0) fan.rimStart = fan.beltStart = fan.mainEnd - 3;  // the rectangular dial's: inward out
  const double limits[] = {0, 0.1, 0.25, 0.5, 0.7, 1, -3, 2};
  fan.belts = {below(2) == 0, below(2) == 0, below(2) == 0,
               ValueFrame{limits[below(8)], limits[below(8)], limits[below(8)], limits[below(8)], 0}};
  return fan;
}

TEST(TickRuns, GiveEveryDistinctLineOfEveryTickInTurn) {
  std::mt19937 random(20261213);
  for (int n = 0; n < 60; ++n) {
    TickFan fan = RandomFan(random);
    const int32_t divisions[] = {0, 1, 2, 7, 40, 333, 2000};
    fan.divisions = divisions[random() % 7];
    fan.auxDivisions = static_cast<int32_t>(random() % 3 == 0 ? random() % 4 : 2 + random() % 500);
    const int64_t mainCount = int64_t{fan.divisions} + 1;
    const int64_t auxCount = fan.auxDivisions > 1 ? int64_t{fan.divisions} * (fan.auxDivisions - 1) : 0;
    if (auxCount > 400000) fan.auxDivisions = static_cast<int32_t>(400000 / std::max(fan.divisions, 1) + 1);
    const int64_t aux = fan.auxDivisions > 1 ? int64_t{fan.divisions} * (fan.auxDivisions - 1) : 0;
    ExpectRunsGiveEveryDistinctLine(fan, true, 0, mainCount - 1, {mainCount / 3, mainCount / 3 + 1, mainCount / 2});
    if (aux > 0) ExpectRunsGiveEveryDistinctLine(fan, false, 0, aux - 1, {aux / 5, aux / 5 + 1, aux / 2 + 7});
  }
}

// Every run's end guessed at the last tick: the checks at a run's two ends
// alone find where it ends.
TEST(TickRuns, GiveEveryDistinctLineWhenEveryGuessOvershoots) {
  std::mt19937 random(31);
  for (int n = 0; n < 30; ++n) {
    TickFan fan = RandomFan(random);
    fan.divisions = static_cast<int32_t>(1 + random() % 400);
    fan.auxDivisions = static_cast<int32_t>(2 + random() % 300);
    const int64_t aux = int64_t{fan.divisions} * (fan.auxDivisions - 1);
    ExpectRunsGiveEveryDistinctLine(fan, true, 0, fan.divisions, {fan.divisions / 2}, TickRuns::Guess::kLastTick);
    ExpectRunsGiveEveryDistinctLine(fan, false, 0, aux - 1, {aux / 3, aux / 3 + 1}, TickRuns::Guess::kLastTick);
  }
  // A belt of one value amid ticks that draw one line for dozens of them:
  // the one tick at its value starts at the belt's edge.
  for (int32_t at = 101; at < 2048; at += 67) {
    TickFan narrow;
    narrow.centre = {50, 50};
    narrow.minAngle = 2.35619449, narrow.maxAngle = 0.785398163;
    narrow.divisions = 2048, narrow.auxDivisions = 2;
    narrow.rimStart = 20, narrow.beltStart = 14, narrow.mainEnd = 8, narrow.auxEnd = 10;
    const double value = at / 2048.0;
    narrow.belts = {false, true, false, ValueFrame{0, 1, value, value, 0}};
    ExpectRunsGiveEveryDistinctLine(narrow, true, 0, 2048, {}, TickRuns::Guess::kLastTick);
  }
}

// Ranges of the largest counts a setter accepts: a billion auxiliary ticks,
// checked a million at a time at the ends, in the middle and where the angle
// crosses a quarter turn.
TEST(TickRuns, GiveEveryDistinctLineOverRangesOfTheLargestCounts) {
  std::mt19937 random(7);
  for (int n = 0; n < 8; ++n) {
    TickFan fan = RandomFan(random);
    fan.divisions = 32767;
    fan.auxDivisions = 32767;
    const int64_t aux = int64_t{32767} * 32766;
    const int64_t span = 250000;
    const double turn = std::floor(fan.minAngle / (M_PI / 2)) * (M_PI / 2);
    const int64_t quarter =
        static_cast<int64_t>((fan.minAngle - turn) / (fan.minAngle - fan.maxAngle) * static_cast<double>(aux));
    for (int64_t first : {int64_t{0}, aux / 2, std::clamp<int64_t>(quarter - span / 2, 0, aux - span), aux - span})
      ExpectRunsGiveEveryDistinctLine(fan, false, first, first + span - 1, {first + span / 3});
    ExpectRunsGiveEveryDistinctLine(fan, true, 0, 32767, {100, 20000});
  }
}

// ---- Whole meters, pixel by pixel ----

int32_t DifferingPixels(const Canvas& a, const Canvas& b) {
  int32_t differing = 0;
  for (size_t k = 0; k < a.pixels->pixels().size(); ++k) differing += a.pixels->pixels()[k] != b.pixels->pixels()[k];
  return differing;
}

// The meter on bounds in a canvas of w x h: its fans as they are painted, on
// screen and played back from a recording, beside every line drawn whole
// (with every value whole too: a mapping that is one to one but not
// MM_TEXT). Returns the differing pixels of the two.
std::pair<int32_t, int32_t> DifferingFromEveryLineWhole(const TeskarLook& look, int32_t w, int32_t h,
                                                        const RECT& bounds) {
  Canvas whole(w, h, kBackground);
  whole.dc.SetMapMode(MM_ANISOTROPIC);
  whole.dc.SetWindowExt(w, h);
  whole.dc.SetViewportExt(w, h);
  {
    PainterInPlace reference(EveryLineWhole);
    DrawMeter(whole.dc, bounds, look);
  }
  Canvas screen(w, h, kBackground);
  DrawMeter(screen.dc, bounds, look);
  gdi::MetafileDC recording;
  DrawMeter(recording, bounds, look);
  HMETAFILE metafile = recording.Close();
  Canvas played(w, h, kBackground);
  PlayMetaFile(played.dc, metafile);
  DeleteMetaFile(metafile);
  return {DifferingPixels(screen, whole), DifferingPixels(played, whole)};
}

using Change = std::function<void(TeskarLook&)>;

struct MeterCase {
  const char* name;
  int32_t width, height;
  Change change;
};

TEST(TickFan, MetersGiveThePixelsOfEveryLineDrawnWhole) {
  TwelvePixelFont font;
  const MeterCase cases[] = {
      {"60 x 60, lines 3000, one division of 65", 60, 60,
       [](TeskarLook& k) { k.scaleLineWidth = 3000, k.scaleDivision = 1, k.auxScaleDivision = 65; }},
      {"60 x 60, lines 3000, 5 divisions of 14", 60, 60,
       [](TeskarLook& k) { k.scaleLineWidth = 3000, k.auxScaleDivision = 14; }},
      {"145 x 137, hairlines, 1500 divisions of 2, no values", 145, 137,
       [](TeskarLook& k) {
         k.scaleLineWidth = 0, k.scaleDivision = 1500, k.auxScaleDivision = 2, k.showScaleValue = false;
       }},
      {"120 x 90, lines 10000, 300 divisions of 40", 120, 90,
       [](TeskarLook& k) { k.scaleLineWidth = 10000, k.scaleDivision = 300, k.auxScaleDivision = 40; }},
      {"150 x 150, lines 700, 900 divisions of 30, values in their own colour", 150, 150,
       [](TeskarLook& k) {
         k.scaleLineWidth = 700, k.scaleDivision = 900, k.auxScaleDivision = 30, k.scaleValueColor = RGB(0, 200, 255);
       }},
      {"100 x 100, lines 2000, 200 divisions, 300 decimals in their own colour", 100, 100,
       [](TeskarLook& k) {
         k.scaleLineWidth = 2000, k.scaleDivision = 200, k.auxScaleDivision = 9, k.floatFigure = 300,
         k.scaleValueColor = RGB(255, 0, 0);
       }},
      {"200 x 120, hairlines, 32767 divisions of 3, in belts", 200, 120,
       [](TeskarLook& k) {
         k.scaleLineWidth = 0, k.scaleDivision = 32767, k.auxScaleDivision = 3, k.showScaleValue = false,
         k.beltSize = 60, k.showMiddleBelt = false;
       }},
  };
  for (const MeterCase& c : cases)
    for (int16_t meterType : {0, 1}) {
      TeskarLook look;
      look.font = font.handle;
      look.meterType = meterType;
      c.change(look);
      const auto [screen, played] = DifferingFromEveryLineWhole(look, c.width, c.height, {0, 0, c.width, c.height});
      EXPECT_EQ(screen, 0) << c.name << ", meter type " << meterType;
      EXPECT_EQ(played, 0) << c.name << ", meter type " << meterType << ", played back";
    }
}

// Random looks: sizes and places, divisions and auxiliary divisions beyond
// what a dial shows apart, pen widths from hairlines to the dial's radius,
// belts, limits, values on and off in the scale's colour or their own,
// positions of the scale's ends.
TEST(TickFan, RandomMetersGiveThePixelsOfEveryLineDrawnWhole) {
  TwelvePixelFont font;
  std::mt19937 random(1213);
  auto below = [&](int64_t n) { return static_cast<int64_t>(random() % static_cast<uint64_t>(n)); };
  auto pick = [&](std::initializer_list<int64_t> bounds) {
    const int64_t* b = bounds.begin();
    const size_t k = static_cast<size_t>(below(static_cast<int64_t>(bounds.size()) - 1));
    return b[k] + below(b[k + 1] - b[k] + 1);
  };
  int32_t failures = 0;
  for (int n = 0; n < 200 && failures < 5; ++n) {
    TeskarLook look;
    look.font = font.handle;
    look.meterType = static_cast<int16_t>(below(2));
    const auto w = static_cast<int32_t>(pick({16, 60, 160, 260})), h = static_cast<int32_t>(pick({16, 60, 160, 260}));
    RECT bounds{0, 0, w, h};
    if (below(3) == 0)
      bounds = {static_cast<int32_t>(below(41) - 20), static_cast<int32_t>(below(41) - 20),
                static_cast<int32_t>(w + below(41) - 20), static_cast<int32_t>(h + below(41) - 20)};
    look.scaleLineWidth = static_cast<int16_t>(pick({0, 0, 60, 600, 10000}));
    look.scaleDivision = static_cast<int16_t>(pick({-2, 12, 400, 4000, 32767}));
    look.auxScaleDivision = static_cast<int16_t>(pick({-1, 4, 80, 3000}));
    // Drawing every line whole costs each line's pixels: keep a case to a couple of million.
    const double side = std::min(w, h), pen = std::max(1.0, side * look.scaleLineWidth / 20000.0);
    const double perLine = pen * (side / 4 + pen);
    while ((look.scaleDivision + 1.0) * std::max(1, look.auxScaleDivision - 1) * perLine > 2.5e6 &&
           look.auxScaleDivision > 2)
      look.auxScaleDivision = static_cast<int16_t>(look.auxScaleDivision / 2);
    while ((look.scaleDivision + 1.0) * std::max(1, look.auxScaleDivision - 1) * perLine > 2.5e6)
      look.scaleDivision = static_cast<int16_t>(look.scaleDivision / 2);
    look.scaleLength = static_cast<int16_t>(below(101));
    look.beltSize = static_cast<int16_t>(below(3) == 0 ? 0 : below(101));
    look.showLoBelt = below(2), look.showMiddleBelt = below(2), look.showHiBelt = below(2);
    const double values[] = {0, 0.2, 0.3, 0.5, 0.7, 1, -1, 2};
    look.min = values[below(8)], look.max = values[below(8)];
    look.loLimit = values[below(8)], look.hiLimit = values[below(8)];
    look.showScaleValue = below(2);
    look.integerFigure = static_cast<int16_t>(below(4));
    look.floatFigure = static_cast<int16_t>(below(5) == 0 ? 200 + below(200) : below(4));
    look.minPosition = static_cast<int16_t>(below(800) - 400),
    look.maxPosition = static_cast<int16_t>(below(800) - 400);
    look.scaleColor = below(2) ? RGB(255, 255, 255) : RGB(0, 128, 255);
    look.scaleValueColor = below(3) == 0 ? look.scaleColor : RGB(255, 64, 0);
    look.needleLength = static_cast<int16_t>(pick({0, 80, 120}));
    const auto [screen, played] = DifferingFromEveryLineWhole(look, w, h, bounds);
    const bool same = screen == 0 && played == 0;
    failures += !same;
    EXPECT_TRUE(same) << "case " << n << ": meter type " << look.meterType << ", " << w << " x " << h << " at "
                      << Describe(bounds) << ", lines " << look.scaleLineWidth << ", divisions " << look.scaleDivision
                      << "/" << look.auxScaleDivision << ", values " << look.showScaleValue << " ("
                      << look.integerFigure << "." << look.floatFigure << "): " << screen << " on screen, " << played
                      << " played back";
  }
}

// The largest counts a setter accepts hand the drawing layer only the lines
// that differ: a few per pixel along the rim, not a billion.
TEST(TickFan, TheLargestCountsHandOverOnlyTheDistinctLines) {
  for (int16_t meterType : {0, 1})
    for (int16_t lineWidth : {0, 500, 10000}) {
      TeskarLook look;
      look.meterType = meterType;
      look.scaleDivision = 32767;
      look.auxScaleDivision = 32767;
      look.scaleLineWidth = lineWidth;
      look.showScaleValue = false;
      Canvas c(400, 400, kBackground);
      const DrawWork work = CountedPaint(c, {0, 0, 400, 400}, look);
      EXPECT_GT(work.tickLines, 500) << meterType << " " << lineWidth;
      EXPECT_LT(work.tickLines, 20000) << meterType << " " << lineWidth;
    }
}

}  // namespace
