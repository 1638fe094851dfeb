/*
 * Maps an integer or real position linearly between two values, optionally clamped to the ends,
 * and shifts a text point along an angle by half its extent.
 */
#include "meterctl/draw/value_maps.h"

#include <cmath>

#include "dial_support.h"

namespace teskar {

double MapIndexToDouble(double a, double b, int32_t lo, int32_t hi, int32_t v, bool clamp) {
  // Wide integers: negating INT32_MIN must not overflow.
  int64_t l = lo, h = hi, x = v;
  if (clamp) {
    // A reversed range is negated into an ascending one so the clamp tests stay one-sided: lo 10,
    // hi 0, v 3 becomes -10, 0, -3.
    if (h < l) l = -l, h = -h, x = -x;
    if (x <= l) return a;
    if (x >= h) return b;
  }
  // An empty range has no slope, so it gives a.
  if (h == l) return a;
  const long double r =
      a + ((static_cast<long double>(b) - a) * static_cast<long double>(x - l)) / static_cast<long double>(h - l);
  return static_cast<double>(r);
}

double MapDouble(double a, double b, double lo, double hi, double v, bool clamp) {
  if (clamp) {
    // `!(hi >= lo)` also takes NaN bounds down this branch.
    if (!(hi >= lo)) lo = -lo, hi = -hi, v = -v;
    if (lo >= v) return a;
    if (!(hi > v)) return b;
  }
  const double d = hi - lo;
  // A zero or NaN width gives a instead of a division.
  if (d == 0 || std::isnan(d)) return a;
  const long double r = a + ((static_cast<long double>(b) - a) * (static_cast<long double>(v) - lo)) / d;
  return static_cast<double>(r);
}

void OffsetTextByExtent(POINT& pt, SIZE extent, double angle) {
  // extent.cx / 2 is integer division before the multiply, so an odd width drops its half pixel.
  pt.x = Bounded(int64_t{pt.x} - TruncToInt(std::cos(angle) * (extent.cx / 2)));
  pt.y = Bounded(int64_t{pt.y} + TruncToInt(std::sin(angle) * (extent.cy / 2)) - extent.cy / 2);
}

}  // namespace teskar
