#include "label_numbers.h"

#include <algorithm>
#include <cmath>

namespace nivaro {

namespace {

// The exponent of the lowest set bit of a finite non-zero float.
int LowestBitExponent(float value) {
  int exponent = 0;
  const float fraction = std::frexp(value, &exponent);  // value = fraction * 2^exponent, 0.5 <= |fraction| < 1
  auto mantissa = static_cast<int64_t>(std::ldexp(static_cast<double>(fraction), 24));
  exponent -= 24;
  while (mantissa % 2 == 0) mantissa /= 2, ++exponent;
  return exponent;
}

}  // namespace

NumberKind NumberKindOf(float number) {
  if (std::isfinite(number)) return kFinite;
  if (std::isinf(number)) return number > 0 ? kPlusInfinity : kMinusInfinity;
  return std::signbit(number) ? kMinusNan : kPlusNan;
}

LabelNumbers::LabelNumbers(float base, float inc, int64_t most) : number_(base), inc_(inc) {
  if (!std::isfinite(base) || !std::isfinite(inc)) return;
  if (inc == 0.0f) {
    exact_ = true;
    return;
  }
  int lowest = LowestBitExponent(inc);
  if (base != 0.0f) lowest = std::min(lowest, LowestBitExponent(base));
  // Every sum is a whole multiple of 2^lowest no larger than this: a float holds it exactly.
  const double largest = std::fabs(static_cast<double>(base)) + static_cast<double>(most) * std::fabs(inc);
  exact_ = most >= 0 && most < (int64_t{1} << 30) && largest < std::ldexp(1.0, 24 + lowest);
}

float LabelNumbers::Next() {
  const float number = number_;
  Skip(1);
  return number;
}

void LabelNumbers::Skip(int64_t count) {
  if (count <= 0) return;
  taken_ += count;
  if (exact_) {
    number_ = static_cast<float>(static_cast<double>(number_) + static_cast<double>(count) * inc_);
    return;
  }
  for (int64_t i = 0; i < count; ++i) number_ += inc_;
}

}  // namespace nivaro
