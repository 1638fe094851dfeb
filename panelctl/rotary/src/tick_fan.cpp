#include "panelctl/rotary/tick_fan.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include "base/numeric.h"
#include "panelctl/value_map.h"

namespace nivaro {

namespace {

// Whether one tick line of this pen, which starts at the centre with a round
// end as wide as the pen, already covers every pixel of r (with a pixel to
// spare for rounding): then no further tick line can change a pixel.
bool FirstLineCoversAll(const RECT& r, POINT centre, int32_t penWidth) {
  const double x = centre.x, y = centre.y;
  const double dx = std::max(std::abs(x - r.left), std::abs(static_cast<double>(r.right) - x));
  const double dy = std::max(std::abs(y - r.top), std::abs(static_cast<double>(r.bottom) - y));
  return penWidth / 2.0 >= std::hypot(dx, dy) + 2;
}

// The truncation PointAt takes of its extended-precision product, read from
// the double product; nothing when a whole number where the truncation
// changes lies within `margin` of it: the truncation t itself (unless 0: it
// is 0 all through -1 .. 1) or the next one away from 0. Double and extended
// cosine and sine are each within an ulp or two of the true values, so the
// two products lie far closer together than a margin of 2^-40 of the distance.
std::optional<int32_t> SureTruncation(double product, double margin) {
  const int32_t t = TruncToInt(product);  // |product| < 2^29
  const double past = std::abs(product - t);
  if ((t != 0 && past <= margin) || 1 - past <= margin) return std::nullopt;
  return t;
}

constexpr long double kQuarterTurn = 1.5707963267948966192313216916397514L;  // pi / 2

// Where an angle lies: its quarter turn (0 from 0 to pi/2, 1 from pi/2 to
// pi, ...) and its binade (the power of two at or below it, where floats lie
// evenly apart). Over a closed quarter turn cosine and sine are each
// monotone, and so is each coordinate of an end (a truncated product with a
// fixed distance). No float lies near enough to a multiple of pi/2 for the
// extended quotient to put it in the wrong quarter.
struct AnglePlace {
  int32_t quarter, binade;
  bool operator==(const AnglePlace&) const = default;
};
AnglePlace PlaceOf(float angle) {
  return {TruncToInt(static_cast<double>(std::floor(angle / kQuarterTurn))),
          angle == 0 ? INT32_MIN : std::ilogb(angle)};
}

// The angles of a row of ticks as the rules map index k to them:
// MapIndexToFloat(from, to, 0, count, k). They are monotone in k: each step
// of the map (difference, product, quotient, sum, each rounded to nearest)
// is monotone in k.
struct IndexedAngles {
  float from, to;
  int32_t count;
  float At(int32_t k) const { return MapIndexToFloat(from, to, 0, count, k); }
  double PerIndex() const { return count == 0 ? 0 : (static_cast<double>(to) - from) / count; }
};

// Every float from `first` to `last` (positive, in one binade) in order:
// index 0 .. count.
struct EveryFloat {
  uint32_t firstBits;
  int32_t count;
  int32_t direction;  // +1 upwards, -1 downwards
  double ulp;         // the distance between two floats of the binade
  float At(int32_t k) const { return std::bit_cast<float>(static_cast<uint32_t>(firstBits + int64_t{direction} * k)); }
  double PerIndex() const { return direction * ulp; }
};

// The floats from `first` to `last`, when the auxiliary angles of the
// intervals between them take every one: both in one binade, and the map's
// step (widest interval / count) under half the floats' distance with room
// for its rounding. Then no float is stepped over, and the last angle of an
// interval rounds to the main angle that ends it, where the next interval's
// first angle starts: the angles are every float from the first interval's
// first angle to the last interval's last.
std::optional<EveryFloat> EveryFloatOf(float first, float last, double widest, int32_t count) {
  if (!std::isnormal(first) || !std::isnormal(last) || first < 0 || last < 0) return std::nullopt;
  const int32_t binade = std::ilogb(first);
  if (std::ilogb(last) != binade || count < 2) return std::nullopt;
  const double ulp = std::ldexp(1.0, binade - 23);
  if (!(widest / count <= ulp / 2 * (1 - 0x1p-20))) return std::nullopt;
  const auto firstBits = std::bit_cast<uint32_t>(first), lastBits = std::bit_cast<uint32_t>(last);
  return EveryFloat{firstBits, static_cast<int32_t>(lastBits > firstBits ? lastBits - firstBits : firstBits - lastBits),
                    lastBits >= firstBits ? 1 : -1, ulp};
}

// Splits first .. last into the index ranges whose angles share their
// quarter turn and binade (angles monotone in the index: each range is
// found by halving) and calls f(rangeFirst, rangeLast) for each in order,
// while it returns true. False when one returned false.
template <class Map, class F>
bool ForEachPlace(const Map& map, int32_t first, int32_t last, F&& f) {
  while (first <= last) {
    const AnglePlace place = PlaceOf(map.At(first));
    int32_t end = last;
    if (PlaceOf(map.At(last)) != place) {
      int32_t in = first, out = last;
      while (out - in > 1) {
        const int32_t mid = in + (out - in) / 2;
        (PlaceOf(map.At(mid)) == place ? in : out) = mid;
      }
      end = in;
    }
    if (!f(first, end)) return false;
    first = end + 1;
  }
  return true;
}

// Calls onRun(runFirst, runLast, sample) for each run of indices first ..
// last of `map` whose ends are the same, in order, while it returns true
// (false when one returned false). Sound only where each
// coordinate of the ends is monotone in the index (all angles in one quarter
// turn): there equal ends at two indices mean equal ends at every index
// between, so each run is found from a few samples (guesses of where a
// coordinate reaches the next pixel, then galloping and halving) instead of
// one per index.
template <class Map, class OnRun>
bool WalkRuns(const Map& map, const TickEnds& ends, int32_t first, int32_t last, OnRun&& onRun) {
  const double perIndex = map.PerIndex();
  int32_t runFirst = first;
  TickEnds::Sample run = ends.At(map.At(first));
  TickEnds::Sample near = run;  // the library's own cosine and sine, for the probes nearby
  for (;;) {
    // lo: the last index known to have the run's ends; hi: the first known
    // not to (last + 1 while none is), with their samples.
    int32_t lo = runFirst, hi = last + 1;
    TickEnds::Sample atLo = run, atHi;
    auto take = [&](int32_t k, const TickEnds::Sample& s) {
      if (k <= lo || k >= hi) return;  // already known
      (s.end == run.end ? lo : hi) = k;
      (s.end == run.end ? atLo : atHi) = s;
    };
    auto sample = [&](int32_t k) {
      const TickEnds::Sample s = ends.At(map.At(k), near);
      if (!s.turned) near = s;
      return s;
    };
    auto probe = [&](int32_t k) { take(k, sample(k)); };
    // A few guesses: from the rate at lo, then between lo and hi. The
    // first is tried with the index before it (each is worked out apart
    // from the other, so the two take little longer than one): a good
    // guess ends the search at once.
    for (int32_t guesses = 0; guesses < 4 && hi - lo > 1; ++guesses) {
      const double steps =
          hi > last ? ends.StepsToNextPixel(atLo, perIndex) : ends.StepsToNextPixel(atLo, atHi, hi - lo);
      const int32_t k = lo + TruncToInt(std::clamp(std::floor(steps) + 1, 1.0, static_cast<double>(hi - lo - 1)));
      if (guesses == 0 && k - 1 > lo) {
        const TickEnds::Sample before = sample(k - 1), at = sample(k);
        take(k - 1, before);
        take(k, at);
        continue;
      }
      probe(k);
    }
    for (int32_t step = 1; hi > last && lo < last; step = std::min(2 * step, last))
      probe(lo + std::min(step, last - lo));
    while (hi - lo > 1) probe(lo + (hi - lo) / 2);
    if (!onRun(runFirst, lo, run)) return false;
    if (hi > last) return true;
    runFirst = hi;
    run = atHi;
  }
}

}  // namespace

TickEnds::Sample TickEnds::At(float angle) const {
  return Ended(angle, std::cos(static_cast<double>(angle)), std::sin(static_cast<double>(angle)));
}

TickEnds::Sample TickEnds::At(float angle, const Sample& near) const {
  // Within 2^-7 radians the series below, to their ninth powers, are exact
  // far beyond a double's precision: the turned cosine and sine lie within
  // a few 2^-53 of the true ones, as the library's own do, and so far
  // inside SureTruncation's margin.
  constexpr double kNear = 0x1p-7;
  const double delta = static_cast<double>(angle) - near.angle;
  if (near.turned || !(std::abs(delta) <= kNear)) return At(angle);
  const double d2 = delta * delta;
  const double cosDelta = 1 - d2 * (1.0 / 2 - d2 * (1.0 / 24 - d2 * (1.0 / 720 - d2 * (1.0 / 40320))));
  const double sinDelta = delta * (1 - d2 * (1.0 / 6 - d2 * (1.0 / 120 - d2 * (1.0 / 5040 - d2 * (1.0 / 362880)))));
  Sample s = Ended(angle, near.cos * cosDelta - near.sin * sinDelta, near.sin * cosDelta + near.cos * sinDelta);
  s.turned = true;
  return s;
}

TickEnds::Sample TickEnds::Ended(float angle, double cos, double sin) const {
  Sample s;
  s.cos = cos;
  s.sin = sin;
  s.angle = angle;
  const double distance = distance_;
  const double margin = std::abs(distance) * 0x1p-40;
  const std::optional<int32_t> right = SureTruncation(s.cos * distance, margin);
  const std::optional<int32_t> up = SureTruncation(s.sin * distance, margin);
  if (right && up) {
    s.right = *right, s.up = *up;
    s.end = PointFromCentre(centre_, s.right, s.up);
  } else {
    s.end = PointAt(centre_, angle, distance);
    s.right = s.end.x - centre_.x, s.up = centre_.y - s.end.y;
  }
  return s;
}

namespace {
// How far a coordinate at `value` (truncated: `truncated`) moving at `rate`
// and speeding up by `accel` (per step, per step squared) goes before it
// reaches a whole number (where its truncation may change: the search only
// guesses). The bend matters where a run spans many steps: one Newton step
// from where the rate alone would reach it.
double StepsToWhole(double value, int32_t truncated, double rate, double accel = 0) {
  const double below = value < truncated ? truncated - 1.0 : truncated;  // the whole number at or below
  double steps;
  if (rate > 0) steps = (below + 1 - value) / rate;
  else if (rate < 0) steps = (value - below) / -rate;
  else return HUGE_VAL;
  const double slope = rate + accel * steps;
  if (accel != 0 && (slope > 0) == (rate > 0)) steps -= accel * steps * steps / 2 / slope;
  return steps;
}
}  // namespace

double TickEnds::StepsToNextPixel(const Sample& from, double perIndex) const {
  const double right = from.cos * distance_, up = from.sin * distance_;
  // The angle's derivatives turn the coordinates at these rates, and bend them so.
  const double bend = perIndex * perIndex;
  return std::min({StepsToWhole(right, from.right, -up * perIndex, -right * bend),
                   StepsToWhole(up, from.up, right * perIndex, -up * bend), 1e18});
}

double TickEnds::StepsToNextPixel(const Sample& from, const Sample& to, int32_t indices) const {
  double fraction = HUGE_VAL;
  const double right = from.cos * distance_, up = from.sin * distance_;
  // In units of the whole way from `from` to `to`.
  for (const double whole : {StepsToWhole(right, from.right, to.cos * distance_ - right),
                             StepsToWhole(up, from.up, to.sin * distance_ - up)})
    if (whole <= 1) fraction = std::min(fraction, whole);
  return fraction <= 1 ? fraction * indices : indices / 2.0;  // no crossing seen in double precision: halve
}

std::vector<POINT> RotaryTickLines(const RECT& r, const RotaryLayout& layout, const DialArc& arc,
                                   const RotaryLook& look) {
  std::vector<POINT> lines;  // centre and end of each line
  const int32_t majors = look.scaleDivision;
  if (majors < 0) return lines;
  const POINT centre = layout.centre;
  const IndexedAngles major{arc.MinRadians(), arc.MaxRadians(), majors};
  if (FirstLineCoversAll(r, centre, look.scaleLineWidth)) return {centre, PointAt(centre, major.At(0), layout.radius)};

  // A line to the end a line at its radius has just gone to is left out.
  // The walk stops past the most lines a recording can take (false):
  // nothing that large can be recorded, and no bitmap is that large.
  constexpr size_t kMain = 0, kAux = 1;
  std::array<std::optional<POINT>, 2> lastEnd;
  auto line = [&](POINT end, size_t radius) {
    if (lastEnd[radius] == end) return true;
    lastEnd[radius] = end;
    lines.push_back(centre);
    lines.push_back(end);
    return lines.size() <= 2 * kMostTickLines;
  };
  const TickEnds mainEnds(centre, layout.radius), auxEnds(centre, layout.auxRadius);
  // One line for each run of equal ends of the angles first .. last.
  auto walk = [&](const auto& map, int32_t first, int32_t last, const TickEnds& ends, size_t radius) {
    return ForEachPlace(map, first, last, [&](int32_t placeFirst, int32_t placeLast) {
      return WalkRuns(map, ends, placeFirst, placeLast,
                      [&](int32_t, int32_t, const TickEnds::Sample& s) { return line(s.end, radius); });
    });
  };
  if (!walk(major, 0, majors, mainEnds, kMain)) return lines;

  const int32_t auxCount = look.auxScaleDivision;
  if (auxCount <= 1 || majors < 1) return lines;
  // Every auxiliary line between the main angles i - 1 and i.
  auto auxBetween = [&](int32_t i) {
    const IndexedAngles aux{major.At(i - 1), major.At(i), auxCount};
    const double width = std::abs(static_cast<double>(aux.to) - aux.from);
    if (const auto floats = EveryFloatOf(aux.At(1), aux.At(auxCount - 1), width, auxCount))
      return walk(*floats, 0, floats->count, auxEnds, kAux);
    return walk(aux, 1, auxCount - 1, auxEnds, kAux);
  };
  // Each auxiliary angle between the main angles i - 1 and i lies between
  // them (j < count keeps the map's exact value short of the far end by a
  // count-th of the interval, far more than its rounding). So the intervals
  // between main angles of one quarter turn and binade are walked together.
  const double widestMain = std::abs(static_cast<double>(major.to) - major.from) / majors;
  ForEachPlace(major, 0, majors, [&](int32_t first, int32_t last) {
    if (first >= 1 && !auxBetween(first)) return false;  // the interval from the previous place
    if (last == first) return true;
    // Densely divided, their angles are every float from the first to the last.
    const float firstAux = IndexedAngles{major.At(first), major.At(first + 1), auxCount}.At(1);
    const float lastAux = IndexedAngles{major.At(last - 1), major.At(last), auxCount}.At(auxCount - 1);
    const float mainAngle = major.At(first);
    const double ulp = std::isnormal(mainAngle) ? std::ldexp(1.0, std::ilogb(mainAngle) - 23) : 0;
    // Each main angle is the float nearest the map's value: neighbours lie
    // at most one division and an ulp apart (and a little for the map's rounding).
    const double widest = widestMain + ulp + 0x1p-50;
    if (const auto floats = EveryFloatOf(firstAux, lastAux, widest, auxCount))
      return walk(*floats, 0, floats->count, auxEnds, kAux);
    // Otherwise the auxiliary ends at the main angles bound those between:
    // where two main angles have the same one, so has every auxiliary line
    // between them, and only the intervals where it changes are walked.
    std::optional<POINT> previous;
    return WalkRuns(major, auxEnds, first, last, [&](int32_t runFirst, int32_t runLast, const TickEnds::Sample& s) {
      const POINT end = s.end;
      if (runFirst > first && !(previous == end ? line(end, kAux) : auxBetween(runFirst))) return false;
      previous = end;
      return runLast == runFirst || line(end, kAux);  // the intervals within the run
    });
  });
  return lines;
}

namespace {

// Tick lines (pairs of centre and end) in one call, so that a fan of wide
// lines is painted as one shape, each pixel once, instead of line by line.
void DrawLines(gdi::DeviceContext& dc, const std::vector<POINT>& lines, std::vector<uint32_t>& twoPoints) {
  twoPoints.assign(lines.size() / 2, 2);
  dc.PolyPolyline(lines.data(), twoPoints.data(), static_cast<int32_t>(twoPoints.size()));
}

constexpr double kPi = std::numbers::pi;
constexpr double kPieceLength = 64;  // pixels round the outer edge of one piece of the ring

// The box (right and bottom exclusive, with room) of the ring between radii
// `inner` and `outer` from angle `from` to `to` (radians, y upwards).
RECT PieceBox(POINT centre, double inner, double outer, double from, double to) {
  double left = HUGE_VAL, right = -HUGE_VAL, low = HUGE_VAL, high = -HUGE_VAL;
  auto take = [&](double distance, double angle) {
    const double x = distance * std::cos(angle), up = distance * std::sin(angle);
    left = std::min(left, x), right = std::max(right, x), low = std::min(low, up), high = std::max(high, up);
  };
  for (const double end : {from, to}) take(inner, end), take(outer, end);
  for (int32_t quarter = -2; quarter <= 2; ++quarter)  // the outer edge bulges furthest at the axes
    if (quarter * kPi / 2 > from && quarter * kPi / 2 < to) take(outer, quarter * kPi / 2);
  auto at = [](double v) { return TruncToInt(std::clamp(v, -0x1p30, 0x1p30)); };
  return {at(std::floor(centre.x + left) - 1), at(std::floor(centre.y - high) - 1), at(std::ceil(centre.x + right) + 2),
          at(std::ceil(centre.y - low) + 2)};
}

// A number that orders directions (y upwards) as their angles from -pi to
// pi do, without the arc tangent: how far round the diamond |x| + |y| = 1
// the direction meets it (within a rounding of the angle's order, far
// inside the spread the pieces keep).
double Direction(double right, double up) {
  const double size = std::abs(right) + std::abs(up);
  if (!(size > 0)) return 0;
  const double x = right / size, y = up / size;  // on the diamond |x| + |y| = 1
  return y >= 0 ? 1 - x : x - 1;                 // 0 .. 2 above, -2 .. 0 below
}
double Direction(double angle) {
  if (angle <= -kPi) return -2;
  if (angle >= kPi) return 2;
  return Direction(std::cos(angle), std::sin(angle));
}

// Sorts lines by direction: the walk gives them in a few runs already in
// order (the main ticks, then the auxiliary ones), each merged in turn.
template <class LineAngle>
void SortByAngle(std::vector<LineAngle>& angles) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < angles.size(); ++i) {
    if (i > 0 && angles[i].angle <= angles[i - 1].angle) continue;  // goes on running down
    starts.push_back(i);
    if (starts.size() > 8) return std::sort(angles.begin(), angles.end());
  }
  starts.push_back(angles.size());
  for (size_t k = 0; k + 1 < starts.size(); ++k)
    std::reverse(angles.begin() + static_cast<ptrdiff_t>(starts[k]),
                 angles.begin() + static_cast<ptrdiff_t>(starts[k + 1]));
  for (size_t k = 1; k + 1 < starts.size(); ++k)
    std::inplace_merge(angles.begin(), angles.begin() + static_cast<ptrdiff_t>(starts[k]),
                       angles.begin() + static_cast<ptrdiff_t>(starts[k + 1]));
}

// Draws the lines whose pixels nearer the centre than `hidden` are painted
// over later, piece by piece round the ring beyond: each piece clipped to
// its box, with the lines that can paint a pixel there (those within the
// angle a pixel of theirs can lie off their own, at that distance). Fewer
// pixels and rows of wide lines are visited than in the whole fan, where
// the lines overlap most near the centre. False when it does not pay (the
// pen too wide for the disc) or the context cannot keep a clip.
bool DrawBeyondDisc(gdi::DeviceContext& dc, POINT centre, const std::vector<POINT>& lines, int32_t penWidth,
                    int32_t hidden, std::vector<uint32_t>& twoPoints) {
  // How far from its line a pixel of a line can lie, with room to spare.
  // A pen wide beside the disc would put each line into many pieces.
  const double reach = std::max(penWidth, 1) / 2.0 + 2;
  if (hidden <= 0 || reach > hidden / 8.0) return false;
  struct LineAngle {
    double angle;
    size_t line;
    bool operator<(const LineAngle& other) const { return angle < other.angle; }
  };
  std::vector<LineAngle> angles;
  angles.reserve(lines.size() / 2);
  double farthest = 0;
  for (size_t i = 0; i < lines.size(); i += 2) {
    const double right = static_cast<double>(lines[i + 1].x) - centre.x;
    const double up = static_cast<double>(centre.y) - lines[i + 1].y;
    farthest = std::max(farthest, right * right + up * up);
    angles.push_back({Direction(right, up), i});
  }
  const double outer = std::sqrt(farthest) + reach;
  if (outer <= hidden) return true;  // all under the face
  SortByAngle(angles);
  const double spread = std::asin(reach / hidden);
  const int32_t pieces = TruncToInt(std::clamp(std::ceil(2 * kPi * outer / kPieceLength), 8.0, 4096.0));
  const double step = 2 * kPi / pieces;
  std::vector<POINT> piece;
  for (int32_t p = 0; p < pieces; ++p) {
    const double from = -kPi + p * step, to = from + step;
    piece.clear();
    auto take = [&](double lo, double hi) {
      const auto first = std::lower_bound(angles.begin(), angles.end(), LineAngle{Direction(lo), 0});
      const auto last = std::upper_bound(angles.begin(), angles.end(), LineAngle{Direction(hi), 0});
      for (auto it = first; it < last; ++it) piece.insert(piece.end(), {lines[it->line], lines[it->line + 1]});
    };
    double lo = from - spread, hi = to + spread;
    if (lo < -kPi) take(lo + 2 * kPi, kPi), lo = -kPi;  // round past the half turn
    if (hi > kPi) take(-kPi, hi - 2 * kPi), hi = kPi;
    take(lo, hi);
    if (piece.empty()) continue;
    const RECT box = PieceBox(centre, hidden, outer, from, to);
    const int32_t level = dc.SaveDC();
    if (level == 0) return false;
    dc.IntersectClipRect(box.left, box.top, box.right, box.bottom);
    DrawLines(dc, piece, twoPoints);
    dc.RestoreDC(level);
  }
  return true;
}

}  // namespace

void DrawRotaryTicks(gdi::DeviceContext& dc, const RECT& r, const RotaryLayout& layout, const DialArc& arc,
                     const RotaryLook& look, int32_t hidden) {
  const std::vector<POINT> lines = RotaryTickLines(r, layout, arc, look);
  if (lines.empty()) return;
  std::vector<uint32_t> twoPoints;
  // A recording keeps every line whole: it may be played back at another scale.
  if (hidden > 0 && !dc.IsRecording() && dc.GetMapMode() == MM_TEXT &&
      DrawBeyondDisc(dc, layout.centre, lines, look.scaleLineWidth, hidden, twoPoints))
    return;
  DrawLines(dc, lines, twoPoints);
}

}  // namespace nivaro
