#include "label_numbers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

namespace nivaro {

namespace {

// The floats from one power of two to the next (both signs and zero for the
// smallest), as whole multiples of their unit 2^exponent: a sum s (in units)
// inside rounds to the nearest whole unit, ties to an even one.
struct Region {
  int exponent;
  double low, high;          // the sums inside, in units
  bool lowOpen, highClosed;  // which ends belong to it
  bool Holds(double s) const { return (lowOpen ? s > low : s >= low) && (highClosed ? s <= high : s < high); }
};

constexpr double kUnits = 16777216.0;  // 2^24: the units from zero to the top of a region

Region RegionOf(float x) {
  const float size = std::fabs(x);
  // Below 2^-125 the floats (subnormal, and from 2^-126) are all the multiples of 2^-149.
  if (size < 0x1p-125f) return {-149, -kUnits, kUnits, true, false};
  int exponent = 0;
  std::frexp(size, &exponent);  // size = f * 2^exponent, 0.5 <= f < 1
  // The top region stops a unit short of 2^128, whose sums round to infinity.
  const double high = exponent == 128 ? kUnits - 1.0 : kUnits;
  if (x > 0) return {exponent - 24, kUnits / 2, high, false, false};
  return {exponent - 24, -high, -kUnits / 2, true, true};
}

bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

}  // namespace

NumberKind NumberKindOf(float number) {
  if (std::isfinite(number)) return kFinite;
  if (std::isinf(number)) return number > 0 ? kPlusInfinity : kMinusInfinity;
  return std::signbit(number) ? kMinusNan : kPlusNan;
}

LabelNumbers::Stretch LabelNumbers::Ahead(int64_t most) const {
  const float x = number_;
  Stretch alone{x, std::min<int64_t>(most, 1), 0, 0, 0};
  if (most <= 1) return alone;
  const float next = x + inc_;
  if (SameBits(next, x)) return Stretch{x, most, 0, 0, 0};  // it stays as it is
  // A negative zero is the one float the step's formula cannot give.
  if (!std::isfinite(x) || !std::isfinite(inc_) || (x == 0.0f && std::signbit(x))) return alone;
  const Region region = RegionOf(x);
  const auto m = static_cast<int64_t>(std::ldexp(static_cast<double>(x), -region.exponent));  // exact
  const double q = std::ldexp(static_cast<double>(inc_), -region.exponent);                   // exact
  // A larger increment leaves the region at once.
  if (!(std::fabs(q) < kUnits * 2)) return alone;
  const double whole = std::floor(q), fraction = q - whole;
  auto step = static_cast<int64_t>(whole);
  if (fraction == 0.5) {
    // Halfway: the sum rounds to the even one of two neighbours, which stays even from an even start.
    if (m % 2 != 0) return alone;
    if (step % 2 != 0) ++step;
  } else if (fraction > 0.5) {
    ++step;
  }
  if (step == 0) return alone;
  // The sum after i steps, m + i * step + q, is exact in a double here (53 bits cover 2^27 down to 2^-24,
  // and |q| >= 1/2 once the step is not 0); the sums run one way, so those inside are the first ones.
  auto sum = [&](int64_t i) { return static_cast<double>(m + i * step) + q; };
  if (!region.Holds(sum(0))) return alone;
  // The first sum outside, below `outside` (past it the steps alone leave the region): sums before it are inside.
  int64_t inside = 0, outside = std::min<int64_t>(most - 1, static_cast<int64_t>(kUnits * 4) / std::abs(step) + 2);
  if (region.Holds(sum(outside - 1))) inside = outside - 1;
  while (outside - inside > 1) {  // sum(inside) inside, sum(outside) outside (or past the numbers asked for)
    const int64_t middle = inside + (outside - inside) / 2;
    if (region.Holds(sum(middle))) inside = middle;
    else outside = middle;
  }
  // Sums 0 .. inside are inside: so are the numbers after them.
  return Stretch{x, inside + 2, m, step, region.exponent};
}

float LabelNumbers::Next() {
  const float number = number_;
  Skip(1);
  return number;
}

int64_t LabelNumbers::Pass(int64_t count, bool finiteOnly) {
  int64_t passed = 0;
  while (passed < count) {
    if (finiteOnly && !std::isfinite(number_)) break;
    const Stretch stretch = Ahead(count - passed);
    if (stretch.step == 0 && stretch.length > 1) return count;  // the number stays
    if (stretch.step == 0) {
      number_ += inc_;
      ++passed;
      continue;
    }
    const int64_t steps = std::min(count - passed, stretch.length - 1);
    number_ =
        static_cast<float>(std::ldexp(static_cast<double>(stretch.first + steps * stretch.step), stretch.exponent));
    passed += steps;
  }
  return passed;
}

int64_t LabelNumbers::FiniteAhead(int64_t most) const {
  LabelNumbers ahead = *this;
  return ahead.Pass(most, true);
}

}  // namespace nivaro
