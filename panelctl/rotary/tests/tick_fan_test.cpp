// The tick fan's ends, found without visiting every division, against every
// division visited: the facts the walk stands on (angles monotone in the
// index, each coordinate of an end monotone within a quarter turn, the
// auxiliary angles between their two main ones and, densely divided, every
// float between), the double-precision ends against the extended ones, and
// the set of ends against the set every line of the rules gives.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <random>
#include <set>
#include <utility>

#include "ctlmodule/angles.h"
#include "gdi/metafile.h"
#include "panelctl/rotary/draw_rotary.h"
#include "panelctl/rotary/tick_fan.h"
#include "panelctl/value_map.h"

using namespace nivaro;

namespace {

using Ends = std::set<std::pair<int32_t, int32_t>>;

float Radians(int32_t degrees) { return static_cast<float>(degrees * ctlmodule::kDegreesToRadians); }

// The quarter turn an angle lies in, by the true pi.
int32_t Quarter(float angle) { return static_cast<int32_t>(std::floor(angle / (std::numbers::pi / 2))); }

// Each coordinate of the ends at `distance` of the angles `angleAt(k)`,
// k = first .. last, moves one way only within each quarter turn, and the
// angles one way only throughout: the facts the walk's search stands on.
template <class AngleAt>
void ExpectMonotone(AngleAt angleAt, int32_t first, int32_t last, int32_t distance, const std::string& what) {
  const POINT centre{0, 0};
  float previousAngle = angleAt(first);
  POINT previous = PointAt(centre, previousAngle, distance);
  int32_t xWay = 0, yWay = 0, quarter = Quarter(previousAngle);
  for (int32_t k = first + 1; k <= last; ++k) {
    const float angle = angleAt(k);
    ASSERT_LE(angle, previousAngle) << what << " at " << k;  // the arc runs clockwise
    const POINT end = PointAt(centre, angle, distance);
    if (Quarter(angle) != quarter) xWay = yWay = 0, quarter = Quarter(angle);
    const int32_t dx = (end.x > previous.x) - (end.x < previous.x), dy = (end.y > previous.y) - (end.y < previous.y);
    if (dx != 0) {
      ASSERT_NE(dx, -xWay) << what << ": x turns back at " << k;
      xWay = dx;
    }
    if (dy != 0) {
      ASSERT_NE(dy, -yWay) << what << ": y turns back at " << k;
      yWay = dy;
    }
    previousAngle = angle;
    previous = end;
  }
}

TEST(TickFan, AnglesAndEachCoordinateOfTheEndsMoveOneWayWithinAQuarterTurn) {
  struct Case {
    int16_t minPosition, maxPosition;
    int32_t divisions, distance;
  };
  // The finest divisions over the default arc, the full turn and an arc
  // ending at 0 (angles down to nothing), at a small and the largest dial.
  const Case cases[] = {{225, -45, 32767, 50}, {225, -45, 32767, 2048}, {90, 90, 32767, 2047},
                        {359, 0, 32767, 195},  {0, 1, 32767, 1000},     {-3, 2, 1000, 2048}};
  for (const Case& c : cases) {
    const DialArc arc = MakeDialArc(c.minPosition, c.maxPosition);
    const float from = Radians(arc.minA), to = Radians(arc.maxA);
    auto major = [&](int32_t i) { return MapIndexToFloat(from, to, 0, c.divisions, i); };
    ExpectMonotone(major, 0, c.divisions, c.distance, "main " + std::to_string(c.minPosition));
    // Auxiliary angles between a few neighbouring main ones: monotone too,
    // and never outside the two main angles of their interval.
    for (const int32_t i : {1, c.divisions / 3, c.divisions}) {
      const float a = major(i - 1), b = major(i);
      auto aux = [&](int32_t j) { return MapIndexToFloat(a, b, 0, 32767, j); };
      ExpectMonotone(aux, 1, 32766, c.distance, "auxiliary " + std::to_string(i));
      for (int32_t j = 1; j < 32767; ++j) {
        ASSERT_LE(aux(j), a) << i << " " << j;
        ASSERT_GE(aux(j), b) << i << " " << j;
      }
    }
  }
}

// With many auxiliary divisions between close main angles, the auxiliary
// angles of an interval are every float from its first to its last, and the
// last of one interval is the main angle the next one's first starts from.
TEST(TickFan, DenseAuxiliaryAnglesAreEveryFloatBetweenTheirMainAngles) {
  const float from = Radians(585), to = Radians(315);
  int32_t intervals = 0;
  for (const int32_t divisions : {32767, 5000})
    for (const int32_t i : {1, divisions / 2, divisions}) {
      const float a = MapIndexToFloat(from, to, 0, divisions, i - 1), b = MapIndexToFloat(from, to, 0, divisions, i);
      if (std::ilogb(a) != std::ilogb(b)) continue;  // the walk takes each binade apart
      ++intervals;
      std::set<float> seen;
      for (int32_t j = 1; j < 32767; ++j) seen.insert(MapIndexToFloat(a, b, 0, 32767, j));
      const uint32_t first = std::bit_cast<uint32_t>(*seen.rbegin()), last = std::bit_cast<uint32_t>(*seen.begin());
      EXPECT_EQ(seen.size(), first - last + 1) << divisions << " " << i;
      EXPECT_EQ(MapIndexToFloat(a, b, 0, 32767, 32766), b) << divisions << " " << i;
      if (i < divisions) {
        const float c = MapIndexToFloat(from, to, 0, divisions, i + 1);
        if (std::ilogb(c) == std::ilogb(b)) {
          EXPECT_EQ(MapIndexToFloat(b, c, 0, 32767, 1), b) << divisions << " " << i;
        }
      }
    }
  EXPECT_GE(intervals, 5);
}

// The ends from double-precision cosine and sine are PointAt's, also at
// angles where a coordinate lands within a hair of a whole pixel.
TEST(TickFan, EndsInDoublePrecisionArePointAtsEvenAtAWholePixel) {
  const POINT centre{1000, -70};
  std::mt19937 random(20261213);
  std::uniform_real_distribution<double> anyAngle(0, 12.6);
  int32_t nearBoundary = 0;
  for (const int32_t distance : {0, 1, 7, 45, 50, 195, 512, 2047, 2048, 100000, 1 << 28, -3, -1000}) {
    const TickEnds ends(centre, distance);
    auto check = [&](float angle) { ASSERT_EQ(ends.At(angle).end, PointAt(centre, angle, distance)) << angle; };
    for (int32_t n = 0; n < 2000; ++n) check(static_cast<float>(anyAngle(random)));
    check(0.0f);  // cos x distance is whole exactly
    // The floats next to where cos x distance or sin x distance is whole.
    for (int32_t n = -distance; distance > 0 && distance < 4096 && n <= distance; ++n) {
      const double across = std::acos(static_cast<double>(n) / distance);  // x whole here
      const double up = std::asin(static_cast<double>(n) / distance);      // y whole here
      for (const double base : {across, -across, up, std::numbers::pi - up})
        for (double turn = 0; turn < 12.6; turn += 2 * std::numbers::pi) {
          float angle = std::nextafter(static_cast<float>(base + turn), 13.0f);
          for (int32_t step = 0; step < 3 && angle > 0; ++step, angle = std::nextafter(angle, 0.0f))
            check(angle), ++nearBoundary;
        }
    }
  }
  EXPECT_GT(nearBoundary, 10000);
}

// Every end of the rules' lines, visited index by index: those at R and
// those at the auxiliary radius.
struct EveryEnd {
  Ends main, aux;
};
EveryEnd EveryEndOf(const RotaryLook& look, int32_t size) {
  const RotaryLayout layout = LayOutRotary(RECT{0, 0, size, size}, look);
  const DialArc arc = MakeDialArc(look.minPosition, look.maxPosition);
  const float from = Radians(arc.minA), to = Radians(arc.maxA);
  EveryEnd ends;
  auto add = [&](Ends& to, float angle, int32_t distance) {
    const POINT p = PointAt(layout.centre, angle, distance);
    to.insert({p.x, p.y});
  };
  float previous = from;
  for (int32_t i = 0; i <= look.scaleDivision; ++i) {
    const float a = MapIndexToFloat(from, to, 0, look.scaleDivision, i);
    add(ends.main, a, layout.radius);
    for (int32_t j = 1; i >= 1 && j < look.auxScaleDivision; ++j)
      add(ends.aux, MapIndexToFloat(previous, a, 0, look.auxScaleDivision, j), layout.auxRadius);
    previous = a;
  }
  return ends;
}

TEST(TickFan, DrawsOneLineToEachEndOfTheRulesLinesAndNoOther) {
  struct Case {
    int32_t size;
    int32_t divisions, aux;
    int16_t minPosition, maxPosition, scaleLength;
  };
  const Case cases[] = {
      {400, 32767, 2, 225, -45, 10},  // a line per division and one between
      {400, 300, 1000, 225, -45, 10},
      {300, 5, 32767, 225, -45, 10},
      {200, 32767, 31, 225, -45, 10},
      {1024, 1000, 300, 90, 90, 10},  // the full turn
      {250, 3000, 100, 0, 359, 25},   // the arc ends at 0: angles down to nothing
      {120, 700, 700, 10, 0, 0},      // no tick length: both radii the same
      {64, 30000, 3, 180, 179, 70},   // a tick ring as wide as the dial
      {4096, 32767, 1, 225, -45, 10},
      {2, 1000, 100, 225, -45, 10},  // no radius at all
      // A degree of a dial a million pixels across (a metafile's bounds),
      // divided so finely that every float of it is an auxiliary angle, and
      // less finely: the auxiliary angles step over floats.
      {1 << 21, 1500, 2000, 10, 9, 10},
      {1 << 21, 200, 2000, 10, 9, 10},
      {1 << 21, 1000, 1500, 91, 90, 10},  // across a quarter turn
  };
  for (const Case& c : cases) {
    RotaryLook look;
    look.scaleDivision = static_cast<int16_t>(c.divisions);
    look.auxScaleDivision = static_cast<int16_t>(c.aux);
    look.minPosition = c.minPosition;
    look.maxPosition = c.maxPosition;
    look.scaleLength = c.scaleLength;
    const RECT r{0, 0, c.size, c.size};
    const std::vector<POINT> lines =
        RotaryTickLines(r, LayOutRotary(r, look), MakeDialArc(c.minPosition, c.maxPosition), look);
    Ends drawn;
    for (size_t i = 0; i < lines.size(); i += 2) {
      EXPECT_EQ(lines[i], LayOutRotary(r, look).centre);
      drawn.insert({lines[i + 1].x, lines[i + 1].y});
    }
    const EveryEnd every = EveryEndOf(look, c.size);
    Ends both = every.main;
    both.insert(every.aux.begin(), every.aux.end());
    EXPECT_EQ(drawn, both) << c.size << " " << c.divisions << " of " << c.aux;
    // One line per end of each radius (an end met again after others, at
    // the seam of a full turn or of a quarter, may be drawn twice).
    EXPECT_LE(lines.size() / 2, every.main.size() + every.aux.size() + 16)
        << c.size << " " << c.divisions << " of " << c.aux;
  }
}

// A metafile's bounds can be any size: a dial four million pixels across
// has more ends than a recording can hold. Its walk stops past that many
// lines and the recording refuses the call, instead of the paint running
// on through tens of millions of ends.
TEST(TickFan, ADialTooLargeToRecordStopsPastTheMostLinesARecordingTakes) {
  RotaryLook look;
  look.scaleDivision = 32767;
  look.auxScaleDivision = 32767;
  const RECT huge{0, 0, 1 << 22, 1 << 22};
  const RotaryLayout layout = LayOutRotary(huge, look);
  const DialArc arc = MakeDialArc(look.minPosition, look.maxPosition);
  EXPECT_EQ(RotaryTickLines(huge, layout, arc, look).size(), 2 * (kMostTickLines + 1));
  gdi::MetafileDC recording;
  DrawRotary(recording, huge, look);
  EXPECT_TRUE(gdi::RecordingFull(recording));
  DeleteMetaFile(recording.Close());
}

}  // namespace
