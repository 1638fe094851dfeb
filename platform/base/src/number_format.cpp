#include "base/number_format.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

std::string Printf(double value, int decimals) {
  const int size = std::snprintf(nullptr, 0, "%.*f", decimals, value);
  std::string text(static_cast<size_t>(std::max(size, 0)) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
  text.resize(static_cast<size_t>(std::max(size, 0)));
  return text;
}

// How many digits after the point the exact value of a finite double has:
// m * 2^-k with m odd has exactly k of them, the last a 5 (at most 1074).
int FractionalBits(double value) {
  if (value == 0.0) return 0;
  int exponent = 0;
  const double mantissa = std::frexp(std::fabs(value), &exponent);    // value = mantissa * 2^exponent, 0.5 <= m < 1
  const auto bits = static_cast<uint64_t>(std::ldexp(mantissa, 53));  // exact: 53 significant bits
  const int significant = 53 - std::countr_zero(bits);                // bits after the leading one, plus one
  return std::max(0, significant - exponent);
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

char FixedText::at(size_t i) const {
  if (i < blanks) return ' ';
  i -= blanks;
  return i < body.size() ? body[i] : '0';
}

std::string FixedText::Slice(size_t from, size_t to) const {
  to = std::min(to, size());
  std::string text;
  if (from >= to) return text;
  text.reserve(to - from);
  const size_t bodyEnd = blanks + body.size();
  if (from < blanks) text.append(std::min(to, blanks) - from, ' ');
  if (from < bodyEnd && to > blanks) {
    const size_t b0 = std::max(from, blanks) - blanks, b1 = std::min(to, bodyEnd) - blanks;
    text.append(body, b0, b1 - b0);
  }
  if (to > bodyEnd) text.append(to - std::max(from, bodyEnd), '0');
  return text;
}

FixedText FormatFixedText(double value, int width, int decimals) {
  decimals = std::clamp(decimals, 0, kMostFixedDecimals);
  width = std::clamp(width, 0, kMostFixedWidth);
  FixedText text;
  const int exact = std::isfinite(value) ? FractionalBits(value) : -1;
  if (exact == decimals + 1) {
    // An exact tie: print the tie itself (exact, ending in 5), drop the 5 and
    // round the magnitude up.
    const bool negative = std::signbit(value);
    std::string digits = Printf(std::fabs(value), decimals + 1);
    digits.pop_back();
    if (!digits.empty() && digits.back() == '.') digits.pop_back();
    IncrementLastDigit(digits);
    text.body = negative ? "-" + digits : digits;
  } else if (exact >= 0 && decimals > exact) {
    // printf prints the exact value, whose decimals end within the precision:
    // the rest of them are zeros.
    text.body = Printf(value, exact);
    if (exact == 0) text.body += '.';
    text.zeros = static_cast<size_t>(decimals - exact);
  } else {
    text.body = Printf(value, decimals);
  }
  const size_t length = text.body.size() + text.zeros;
  if (length < static_cast<size_t>(width)) text.blanks = static_cast<size_t>(width) - length;
  return text;
}

std::string FormatFixed(double value, int width, int decimals) {
  return FormatFixedText(value, width, decimals).Text();
}
