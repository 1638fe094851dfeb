/*
 * Gives the digits and the text length of (first + i * step) * 2^exponent printed with a fixed
 * count of decimals, without formatting each number. The constructor writes the printed value
 * times 10^decimals as |q| * factor_, rounded off by shift_, followed by zeros_ trailing zeros
 * that every number of the stretch shares. When that product fits 128 bits, WholeOf works it in
 * integers. Otherwise DigitsOf and LengthOf format the float through FormatFixedText and count
 * each call in formatted_.
 */
#include "printed_values.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/number_format.h"
#include "wide_unsigned.h"

namespace nivaro {

namespace {

// Within these the products below stay inside 128 bits: q < 2^25, 5^44 < 2^103.
constexpr int kMostFivesHeld = 44;
// Keeps 1 << shift_ and half_ inside 128 bits.
constexpr int kMostShiftHeld = 100;

unsigned __int128 PowerOf(unsigned base, int exponent) {
  unsigned __int128 result = 1;
  while (exponent-- > 0) result *= base;
  return result;
}

std::string DecimalOf(unsigned __int128 v) {
  std::string digits;
  do {
    digits += static_cast<char>('0' + static_cast<int>(v % 10));
    v /= 10;
  } while (v != 0);
  return std::string(digits.rbegin(), digits.rend());
}

}  // namespace

PrintedValues::PrintedValues(int64_t first, int64_t step, int exponent, int decimals)
    : first_(first), step_(step), exponent_(exponent), decimals_(decimals) {
  const int fractional = std::max(0, -exponent);
  if (exponent >= 0) {
    // For example, exponent 1 and decimals 2 with q = 3 print 6.00. That is factor 2, whole 6,
    // then two zeros.
    zeros_ = decimals;  // P = q * 2^exponent * 10^decimals
    fits_ = exponent <= 103;
    if (fits_) factor_ = PowerOf(2, exponent);
  } else if (decimals >= fractional) {
    // For example, exponent -1 and decimals 2 with q = 3 print 1.50. That is factor 5, whole 15,
    // then one zero.
    zeros_ = decimals - fractional;  // P = q * 5^t * 10^(decimals - t)
    fits_ = fractional <= kMostFivesHeld;
    if (fits_) factor_ = PowerOf(5, fractional);
  } else {
    // For example, exponent -3 and decimals 2 give shift 1 and factor 25. Then q = 1 (0.125) gives
    // floor((25 + 1) / 2) = 13, so 0.13 with the half rounded up.
    shift_ = fractional - decimals;  // P = floor((q * 5^decimals + 2^(shift - 1)) / 2^shift)
    fits_ = decimals <= kMostFivesHeld && shift_ <= kMostShiftHeld;
    if (fits_) factor_ = PowerOf(5, decimals), half_ = static_cast<unsigned __int128>(1) << (shift_ - 1);
  }
}

// Returns the fewest digit places, at most `places`, whose cell 2^shift * 10^place is not below
// |step| * factor. For example, |step| = 3 with factor 5 and no shift gives numerator 15, which
// passes cells 1 and 10, so the result is 2.
int PrintedValues::StepWithin(int places) const {
  // The step above the zeros is |step| * factor / 2^shift.
  const auto size = static_cast<uint64_t>(std::llabs(step_));
  int place = 0;
  if (fits_) {
    const unsigned __int128 numerator = static_cast<unsigned __int128>(size) * factor_;
    unsigned __int128 cell = static_cast<unsigned __int128>(1) << shift_;
    constexpr auto kTenthOfMost = ~static_cast<unsigned __int128>(0) / 10;
    while (place < places && numerator > cell) {
      ++place;
      if (cell > kTenthOfMost) break;  // the next cell passes every numerator
      cell *= 10;
    }
    return place;
  }
  // Without a 128-bit factor the same ratio is rebuilt in WideUnsigned from the exponent and
  // decimals.
  const int fractional = std::max(0, -exponent_);
  WideUnsigned numerator, cell(1);
  if (exponent_ >= 0) numerator = WideUnsigned(size) * WideUnsigned::Power(2, exponent_);
  else if (decimals_ >= fractional) numerator = WideUnsigned(size) * WideUnsigned::Power(5, fractional);
  else
    numerator = WideUnsigned(size) * WideUnsigned::Power(5, decimals_),
    cell = WideUnsigned::Power(2, fractional - decimals_);
  while (place < places && numerator > cell) cell = cell * WideUnsigned(10), ++place;
  return place;
}

float PrintedValues::Number(int64_t i) const {
  // The float a label is made for; the fallback formats this rounded value, not the exact product.
  return static_cast<float>(std::ldexp(static_cast<double>(first_ + i * step_), exponent_));
}

bool PrintedValues::WholeOf(int64_t i, unsigned __int128* whole) const {
  if (!fits_) return false;
  // The sign is dropped here; LengthOf counts the minus itself.
  const auto q = static_cast<unsigned __int128>(std::llabs(first_ + i * step_));
  *whole = (q * factor_ + half_) >> shift_;
  return true;
}

std::string PrintedValues::DigitsOf(int64_t i) {
  unsigned __int128 whole = 0;
  if (WholeOf(i, &whole)) {
    // At least one integer digit: decimals + 1 digits in all, zeros_ of them below.
    std::string digits = whole == 0 ? std::string() : DecimalOf(whole);
    // For example, 0.50 has decimals 2 and zeros_ 1, so at least two digits: whole 5 becomes "05".
    const size_t least = static_cast<size_t>(decimals_ + 1 - zeros_);
    if (digits.size() < least) digits.insert(0, least - digits.size(), '0');
    return digits;
  }
  const FixedText text = FormatFixedText(static_cast<double>(Number(i)), 0, decimals_);
  ++formatted_;
  std::string digits;
  for (char c : text.body)
    if (c >= '0' && c <= '9') digits += c;
  // Only the formatted zeros beyond zeros_ become digits, so both paths stop where the shared
  // zeros begin.
  digits.append(text.zeros - std::min(text.zeros, static_cast<size_t>(zeros_)), '0');
  return digits;
}

size_t PrintedValues::LengthOf(int64_t i) {
  unsigned __int128 whole = 0;
  if (WholeOf(i, &whole)) {
    const size_t digits = DigitsOf(i).size() + static_cast<size_t>(zeros_);
    // For example, -1.50 is the minus, digits "15", one zero and the point: 5 characters.
    return (first_ + i * step_ < 0 ? 1 : 0) + digits + (decimals_ > 0 ? 1 : 0);
  }
  const FixedText text = FormatFixedText(static_cast<double>(Number(i)), 0, decimals_);
  ++formatted_;
  return text.body.size() + text.zeros;
}

}  // namespace nivaro
