#pragma once
// The whole numbers labels print: the number x = (first + i * step) *
// 2^exponent printed with `decimals` decimals shows the digits of
// P = |x| * 10^decimals rounded (halfway away from zero), with at least one
// integer digit. Below some place every P of such numbers is 0 (a float has no
// more digits); the digits above it are worked out in 128-bit integers when
// they fit, else read from the formatter's text.
#include <cstdint>
#include <string>

namespace nivaro {

class PrintedValues {
 public:
  PrintedValues(int64_t first, int64_t step, int exponent, int decimals);

  // The digit places below which every P is 0.
  int Zeros() const { return zeros_; }
  // The digits of number i's text above those places, most significant first.
  std::string DigitsOf(int64_t i);
  // The length of number i's text without its padding: sign, integer digits, point and decimals.
  size_t LengthOf(int64_t i);
  // The first place above the zero places (up to `places`) from which the step from one P to the next is at
  // most the place's weight, so that its digit runs through its values one by one.
  int StepWithin(int places) const;
  // Texts formatted so far (where the integers do not hold the numbers).
  int64_t Formatted() const { return formatted_; }

 private:
  float Number(int64_t i) const;
  // P above the zero places, when it fits in 128 bits (false otherwise).
  bool WholeOf(int64_t i, unsigned __int128* whole) const;

  int64_t first_, step_;
  int exponent_, decimals_;
  int zeros_ = 0;
  unsigned __int128 factor_ = 0;  // P above the zeros = (q * factor + half) >> shift, q = |first + i * step|
  unsigned __int128 half_ = 0;
  int shift_ = 0;
  bool fits_ = false;
  int64_t formatted_ = 0;
};

}  // namespace nivaro
