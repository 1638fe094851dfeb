#include "base/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kMaxDigits = 32767;

std::string Printf(double value, int decimals) {
  const int size = std::snprintf(nullptr, 0, "%.*f", decimals, value);
  std::string text(static_cast<size_t>(std::max(size, 0)) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
  text.resize(static_cast<size_t>(std::max(size, 0)));
  return text;
}

// How many binary digits after the point the exact value of a finite double
// has: m * 2^-k with m odd has exactly k decimal digits after the point, the
// last of them a 5.
int FractionalBits(double value) {
  if (value == 0.0) return 0;
  int exponent = 0;
  double mantissa = std::frexp(std::fabs(value), &exponent);  // value = mantissa * 2^exponent
  int bits = 0;
  while (mantissa != std::floor(mantissa)) {
    mantissa *= 2.0;
    ++bits;
  }
  return std::max(0, bits - exponent);
}

// Adds one unit in the last place to the digits of a non-negative decimal text.
void IncrementLastDigit(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] == '.') continue;
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

std::string FormatFixed(double value, int width, int decimals) {
  decimals = std::clamp(decimals, 0, kMaxDigits);
  width = std::clamp(width, 0, kMaxDigits);
  std::string text;
  if (std::isfinite(value) && FractionalBits(value) == decimals + 1) {
    // An exact tie: print the tie itself (exact, ending in 5), drop the 5 and
    // round the magnitude up.
    const bool negative = std::signbit(value);
    std::string digits = Printf(std::fabs(value), decimals + 1);
    digits.pop_back();
    if (!digits.empty() && digits.back() == '.') digits.pop_back();
    IncrementLastDigit(digits);
    text = negative ? "-" + digits : digits;
  } else {
    text = Printf(value, decimals);
  }
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
  return text;
}
