/*
 * Linear maps from a value range to a target range. Integer ranges use wrapping 32-bit arithmetic;
 * float ranges are computed in long double and narrowed at the end. A zero span returns the start
 * of the target range, and so does a NaN span for the float ranges, so no map ever divides by
 * zero.
 */
#include "panelctl/value_map.h"

#include <cmath>

#include "base/numeric.h"

namespace nivaro {

namespace {
// 32-bit two's-complement arithmetic without undefined overflow.
int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// The single-precision span, or nothing when it counts as zero.
bool Span(float lo, float hi, float* d) {
  *d = hi - lo;
  // A span such as infinity minus infinity is NaN, and it is treated the same as a zero span.
  return !(*d == 0.0f || std::isnan(*d));
}
}  // namespace

// For example, MapInt(0, 100, 0, 10, 5) computes 5 * 100 = 500, then 500 / 10 = 50, giving 50.
// MapInt(0, 10, 0, 3, 1) gives 10 / 3, which truncates to 3.
int32_t MapInt(int32_t a, int32_t b, int32_t lo, int32_t hi, int32_t v) {
  if (hi == lo) return a;
  // The product is wrapped to 32 bits before the division. A product past INT32_MAX therefore
  // divides a wrapped value, not the true one.
  int32_t product = Wrap(int64_t{Wrap(int64_t{v} - lo)} * Wrap(int64_t{b} - a));
  int32_t span = Wrap(int64_t{hi} - lo);
  // INT32_MIN / -1 traps on the machine; wrap it instead.
  int32_t quotient = span == -1 ? Wrap(-int64_t{product}) : product / span;
  return Wrap(int64_t{a} + quotient);
}

// Both ends are integers, so the equality test here is exact. The long double arithmetic keeps the
// difference hi - lo from overflowing.
float MapIndexToFloat(float a, float b, int32_t lo, int32_t hi, int32_t v) {
  if (hi == lo) return a;
  long double r =
      a + (static_cast<long double>(b) - a) * (static_cast<long double>(v) - lo) / (static_cast<long double>(hi) - lo);
  return static_cast<float>(r);
}

// The division uses the span already rounded to single precision, so two close float limits can
// give a span that differs from their exact difference.
float MapFloat(float a, float b, float lo, float hi, float v) {
  float d;
  if (!Span(lo, hi, &d)) return a;
  long double r = a + (static_cast<long double>(b) - a) * (static_cast<long double>(v) - lo) / d;
  return static_cast<float>(r);
}

// For example, MapFloatToInt(0, 9, 0, 1, 0.5) computes 4.5 and truncates it to 4. A result beyond
// the int range goes through TruncToInt, which gives INT32_MIN.
int32_t MapFloatToInt(int32_t a, int32_t b, float lo, float hi, float v) {
  float d;
  if (!Span(lo, hi, &d)) return a;
  long double r = (static_cast<long double>(v) - lo) * (int64_t{b} - a) / d + a;
  return TruncToInt(static_cast<double>(r));
}

}  // namespace nivaro
