#include "level_events.h"

#include <cmath>

namespace teskar {

namespace {

void RangeEvents(double mn, double mx, double p, double l, const std::function<void(LevelEvent, int16_t)>& fire) {
  auto below = [&](double v) { return v < mn; };
  auto above = [&](double v) { return v > mx; };
  // The far-zone test of each branch stands on its own, not under the inside event.
  if (below(p)) {
    if (!below(l)) fire(LevelEvent::InsideRange, kPassFromBelow);
    if (above(l)) fire(LevelEvent::OverRange, 0);
  } else if (above(p)) {
    if (!above(l)) fire(LevelEvent::InsideRange, kPassFromAbove);
    if (below(l)) fire(LevelEvent::UnderRange, 0);
  } else if (below(l)) {
    fire(LevelEvent::UnderRange, 0);
  } else if (above(l)) {
    fire(LevelEvent::OverRange, 0);
  }
}

void LimitEvents(double lo, double hi, bool lessThanLo, bool greaterThanHi, double p, double l,
                 const std::function<void(LevelEvent, int16_t)>& fire) {
  auto under = [&](double v) { return v < lo || (v == lo && lessThanLo); };
  auto over = [&](double v) { return v > hi || (v == hi && greaterThanHi); };
  // As with the range: with crossed limits (lo above hi) a level between them
  // is both under and over, so a move that stays under still fires OverLimit.
  if (under(p)) {
    if (!under(l)) fire(LevelEvent::InsideLimit, kPassFromBelow);
    if (over(l)) fire(LevelEvent::OverLimit, 0);
  } else if (over(p)) {
    if (!over(l)) fire(LevelEvent::InsideLimit, kPassFromAbove);
    if (under(l)) fire(LevelEvent::UnderLimit, 0);
  } else if (under(l)) {
    fire(LevelEvent::UnderLimit, 0);
  } else if (over(l)) {
    fire(LevelEvent::OverLimit, 0);
  }
}

}  // namespace

void EvaluateLevelZones(const LevelFrame& f, const std::function<void(LevelEvent, int16_t)>& fire) {
  // Only a scale known to run backwards is negated; equal ends are not.
  const double sign = f.max < f.min ? -1.0 : 1.0;
  const double p = sign * f.prevLevel, l = sign * f.level;
  if (!std::isnan(f.min) && !std::isnan(f.max)) RangeEvents(sign * f.min, sign * f.max, p, l, fire);
  if (!std::isnan(f.loLimit) && !std::isnan(f.hiLimit))
    LimitEvents(sign * f.loLimit, sign * f.hiLimit, f.lessThanLo, f.greaterThanHi, p, l, fire);
}

}  // namespace teskar
