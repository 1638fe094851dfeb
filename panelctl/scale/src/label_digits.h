#pragma once
// The digits many labels show at each digit place of their texts. The labels
// of the numbers (first + i * step) * 2^exponent, i = 0 .. count - 1, all of
// one sign and with texts of one length, print |x| * 10^decimals rounded
// (halfway away from zero) as a whole number P with the point set in:
// - below some place P ends in zeros for all of them (a float has no more digits);
// - where the step from one number to the next is at most a digit's weight, the
//   digit runs through its values one by one, so the first and the last text
//   tell which values it takes;
// - below that, P is the floor of a linear numerator over a power of two, and
//   a digit's values are the residues of that numerator that fall in its cells:
//   the first texts usually show them all (or all a short period holds), and
//   the rest are worked out from the residues.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "printed_values.h"
#include "wide_unsigned.h"

namespace nivaro {

class LabelDigits {
 public:
  // `count` >= 1; first + i * step keeps one sign (0 counting as positive).
  LabelDigits(int64_t first, int64_t step, int exponent, int64_t count, int decimals);

  // The digits shown `place` digit places from the last one (0: the last digit), bit d for digit d.
  uint16_t At(int place);
  // How many texts were formatted to tell.
  int64_t Formatted() const { return values_.Formatted(); }

 private:
  uint16_t Running(int place) const;  // the first and last tell
  uint16_t Jumping(int place);        // residues tell
  struct Residues {
    WideUnsigned start, step;  // the numerator of the first number and its step
    int shift;                 // P = numerator / 2^shift
    int twos, fives;           // of the step
  };
  const Residues& ResiduesOf();

  PrintedValues values_;
  int64_t first_, step_, count_;
  int exponent_, decimals_;
  int zeros_ = 0;    // places below which every P has zeros
  int running_ = 0;  // places (above the zeros) from which the digits run one by one
  std::string firstDigits_, lastDigits_;
  std::vector<int>
      rise_;  // per place: how many cells the prefix above it rises from the first to the last, at most 100
  std::vector<std::string> samples_;
  std::optional<Residues> residues_;
};

}  // namespace nivaro
