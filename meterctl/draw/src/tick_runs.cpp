#include "tick_runs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace teskar {

namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr double kTurn = 2 * std::numbers::pi;

// Far more than the computed offsets can stray from the true ones.
double Margin(int32_t radius) { return std::abs(static_cast<double>(radius)) * 0x1p-48 + 0x1p-60; }

// The values truncated to the same integer as `offset`: [t, t + 1) above
// zero, (t - 1, t] below it, (-1, 1) round it.
struct Cell {
  double low, high;
};
Cell CellOf(double offset) {
  const double t = std::trunc(offset);
  return {t > 0 ? t : t - 1, t < 0 ? t : t + 1};
}

bool WellInside(double offset, int32_t radius) {
  const Cell cell = CellOf(offset);
  const double margin = Margin(radius);
  return offset >= cell.low + margin && offset <= cell.high - margin;
}

// How a value stands to each limit a belt can begin or end at: the start
// radius is the same for values that stand alike.
uint32_t BeltKey(double value, const ValueFrame& limits) {
  uint32_t key = std::isnan(value) ? 1u : 0u;
  for (double limit : {limits.min, limits.loLimit, limits.hiLimit, limits.max})
    key = key << 2 | (value < limit ? 1u : value == limit ? 2u : 0u);
  return key;
}

// The angle in the quarter turn from `low` (up to `high`) where cos (or sin)
// takes `ratio`; NaN when none lies there.
double AngleWhere(bool cosine, double ratio, double low, double high) {
  ratio = std::clamp(ratio, -1.0, 1.0);
  const double base = cosine ? std::acos(ratio) : std::asin(ratio);
  constexpr double kSlack = 1e-9;
  double found = std::nan("");
  const double firstTurn = std::floor(low / kTurn) - 1;
  for (int n = 0; n < 3; ++n) {
    const double turn = (firstTurn + n) * kTurn;
    const double candidates[] = {turn + base, cosine ? turn - base : turn + std::numbers::pi - base};
    for (double angle : candidates)
      if (angle >= low - kSlack && angle <= high + kSlack && !(angle <= found)) found = angle;
  }
  return found;
}

}  // namespace

TickRuns::TickRuns(const TickFan& fan, Kind kind, Guess guess) : fan_(fan), kind_(kind), guess_(guess) {
  if (fan.divisions < 0) return;
  if (kind == Kind::kMain) {
    count_ = int64_t{fan.divisions} + 1;
  } else if (fan.auxDivisions > 1) {
    perInterval_ = fan.auxDivisions - 1;
    count_ = int64_t{fan.divisions} * perInterval_;
  }
}

double TickRuns::AngleOf(int64_t index) {
  if (kind_ == Kind::kMain) return fan_.MainAngle(static_cast<int32_t>(index));
  const auto interval = static_cast<int32_t>(index / perInterval_ + 1);
  if (interval != cachedInterval_) {
    cachedInterval_ = interval;
    previousMain_ = fan_.MainAngle(interval - 1);
    nextMain_ = fan_.MainAngle(interval);
  }
  return fan_.AuxAngle(previousMain_, nextMain_, static_cast<int32_t>(index % perInterval_ + 1));
}

TickRuns::Sample TickRuns::At(int64_t index) {
  Sample s;
  s.index = index;
  s.angle = AngleOf(index);
  const double value = kind_ == Kind::kMain ? fan_.MainValue(static_cast<int32_t>(index)) : fan_.AuxValue(s.angle);
  s.start = fan_.StartFor(value);
  if (fan_.StartVaries()) s.key = BeltKey(value, fan_.belts.values);
  const int32_t end = kind_ == Kind::kMain ? fan_.mainEnd : fan_.auxEnd;
  if (!std::isfinite(s.angle)) {
    s.line = {Polar(fan_.centre, s.angle, s.start), Polar(fan_.centre, s.angle, end)};
    return s;
  }
  // As Polar has them.
  const double cosine = std::cos(s.angle), sine = std::sin(s.angle);
  s.offsets[0] = s.start * cosine;
  s.offsets[1] = s.start * sine;
  s.offsets[2] = end * cosine;
  s.offsets[3] = end * sine;
  s.line = {OffsetFrom(fan_.centre, s.offsets[0], s.offsets[1]), OffsetFrom(fan_.centre, s.offsets[2], s.offsets[3])};
  s.piece = static_cast<int32_t>(std::floor(s.angle / kQuarterTurn));
  s.settled = WellInside(s.offsets[0], s.start) && WellInside(s.offsets[1], s.start) && WellInside(s.offsets[2], end) &&
              WellInside(s.offsets[3], end);
  return s;
}

bool TickRuns::SameRun(const Sample& a, const Sample& b) const {
  if (!a.settled || !b.settled || a.piece != b.piece || a.key != b.key || a.start != b.start) return false;
  for (int k = 0; k < 4; ++k)
    if (std::trunc(a.offsets[k]) != std::trunc(b.offsets[k])) return false;
  return true;
}

int64_t TickRuns::LastIndexAtOrAbove(double angle) const {
  const double position = (fan_.minAngle - angle) / (fan_.minAngle - fan_.maxAngle) * fan_.divisions;
  if (!(position >= 0)) return -1;
  if (!(position < static_cast<double>(count_))) return count_;
  const double interval = std::floor(position);
  if (kind_ == Kind::kMain) return static_cast<int64_t>(interval);
  // Within the interval after main tick `interval`, auxiliary tick j lies at j / auxDivisions of it.
  const auto j = static_cast<int64_t>(std::floor((position - interval) * fan_.auxDivisions));
  return static_cast<int64_t>(interval) * perInterval_ + std::min(j, perInterval_) - 1;
}

int64_t TickRuns::EstimatedEnd(const Sample& start) const {
  // The run ends where the angle leaves its quarter turn or an offset comes
  // within the margin of its cell's bound; the angle falls as the index grows.
  const double low = start.piece * kQuarterTurn, high = low + kQuarterTurn;
  const int32_t quarter = ((start.piece % 4) + 4) % 4;
  const double sineSign = quarter < 2 ? 1 : -1, cosineSign = quarter == 0 || quarter == 3 ? 1 : -1;
  const int32_t end = kind_ == Kind::kMain ? fan_.mainEnd : fan_.auxEnd;
  const int32_t radii[4] = {start.start, start.start, end, end};
  double stop = low;
  for (int k = 0; k < 4; ++k) {
    const int32_t radius = radii[k];
    if (radius == 0) continue;
    const bool cosine = k % 2 == 0;
    // As the angle falls, r cos rises where r sin > 0, and r sin rises where r cos < 0.
    const bool rising = cosine ? radius * sineSign > 0 : radius * cosineSign < 0;
    const Cell cell = CellOf(start.offsets[k]);
    const double margin = Margin(radius);
    const double target = rising ? cell.high - margin : cell.low + margin;
    const double angle = AngleWhere(cosine, target / radius, low, std::min(high, start.angle));
    if (angle > stop) stop = angle;
  }
  return LastIndexAtOrAbove(stop);
}

int64_t TickRuns::RunEnd(const Sample& start) {
  if (!start.settled) return start.index;
  const int64_t guessed = guess_ == Guess::kLastTick ? count_ - 1 : EstimatedEnd(start);
  const int64_t estimate = std::clamp(guessed, start.index, count_ - 1);
  if (estimate == start.index || SameRun(start, At(estimate))) return estimate;
  int64_t low = start.index, high = estimate - 1;
  while (low < high) {
    const int64_t middle = low + (high - low + 1) / 2;
    if (SameRun(start, At(middle))) low = middle;
    else high = middle - 1;
  }
  return low;
}

void TickRuns::Lines(int64_t first, int64_t last, const std::function<void(const TickLine&)>& add) {
  first = std::max<int64_t>(first, 0);
  last = std::min(last, count_ - 1);
  if (first > last) return;
  if (runEnd_ < 0 || first < run_.index || first > runEnd_ + 1) {
    run_ = At(first);
    runEnd_ = RunEnd(run_);
  }
  while (runEnd_ < first) {
    run_ = At(runEnd_ + 1);
    runEnd_ = RunEnd(run_);
  }
  TickLine added = run_.line;
  add(added);
  while (runEnd_ < last) {
    run_ = At(runEnd_ + 1);
    runEnd_ = RunEnd(run_);
    if (!(run_.line == added)) {
      added = run_.line;
      add(added);
    }
  }
}

}  // namespace teskar
