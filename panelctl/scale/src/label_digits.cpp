/*
 * Tells which digits a run of labels shows at each place while formatting only a few of their
 * texts. The constructor formats the first and last texts, finds the places below which every text
 * has zeros and the place from which digits run one by one, and adds up how far the prefix above
 * each place rises. At sends running places to Running, which reads that rise, and the rest to
 * Jumping. Jumping samples early texts and, when those cannot be enough, asks ResidueHits about
 * the numerator that ResiduesOf builds once and keeps.
 */
#include "label_digits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "linear_residues.h"

namespace nivaro {

namespace {

constexpr uint16_t kEveryDigit = 0x3FF;
// The first texts looked at before the residues are worked out.
constexpr int64_t kMostSamples = 40;

// How many times `prime` divides v; 0 for v = 0, which would otherwise loop forever.
int Valuation(uint64_t v, uint64_t prime) {
  int count = 0;
  while (v != 0 && v % prime == 0) v /= prime, ++count;
  return count;
}

}  // namespace

LabelDigits::LabelDigits(int64_t first, int64_t step, int exponent, int64_t count, int decimals)
    : values_(first, step, exponent, decimals),
      first_(first),
      step_(step),
      count_(count),
      exponent_(exponent),
      decimals_(decimals) {
  zeros_ = values_.Zeros();
  firstDigits_ = values_.DigitsOf(0);
  lastDigits_ = count > 1 ? values_.DigitsOf(count - 1) : firstDigits_;
  const int places = static_cast<int>(firstDigits_.size());
  rise_.assign(static_cast<size_t>(places), 0);
  int rise = 0;
  // From the highest place down, each rise is ten times the one above plus this place's digit
  // difference. For "120" to "135": place 2 gives 0, place 1 gives 1, place 0 gives 15. The clamp
  // to ±100 keeps this from overflowing over long texts and still leaves anything at or past 9
  // meaning every digit.
  for (int place = places - 1; place >= 0; --place) {
    const size_t at = static_cast<size_t>(places - 1 - place);
    rise = std::clamp(10 * rise + (lastDigits_[at] - firstDigits_[at]), -100, 100);
    rise_[static_cast<size_t>(place)] = rise;
  }
  running_ = values_.StepWithin(places);
}

uint16_t LabelDigits::At(int place) {
  const int places = static_cast<int>(firstDigits_.size());
  // Places in the zeros, or beyond the text's length, show only digit 0 (bit 0).
  if (place < zeros_) return 1;
  place -= zeros_;
  if (place >= places) return 1;
  if (count_ == 1) return static_cast<uint16_t>(1u << (firstDigits_[static_cast<size_t>(places - 1 - place)] - '0'));
  return place >= running_ ? Running(place) : Jumping(place);
}

uint16_t LabelDigits::Running(int place) const {
  const int places = static_cast<int>(firstDigits_.size());
  const int rise = rise_[static_cast<size_t>(place)];
  // A rise of 9 or more crosses at least ten cells, so all ten digits appear.
  if (std::abs(rise) >= 9) return kEveryDigit;
  // The cells from the lower end's up to the higher end's, each showing its number's last digit.
  const std::string& low = rise >= 0 ? firstDigits_ : lastDigits_;
  const int from = low[static_cast<size_t>(places - 1 - place)] - '0';
  uint16_t digits = 0;
  // Cells wrap modulo 10: from digit 8 with rise 3, the digits are 8, 9, 0 and 1.
  for (int cell = 0; cell <= std::abs(rise); ++cell) digits |= static_cast<uint16_t>(1u << ((from + cell) % 10));
  return digits;
}

const LabelDigits::Residues& LabelDigits::ResiduesOf() {
  // Built on first use and kept for every later place.
  if (residues_) return *residues_;
  // Numbers in order of size: the smaller end first, then steps of |step|.
  const uint64_t smaller =
      static_cast<uint64_t>(std::min(std::llabs(first_), std::llabs(first_ + (count_ - 1) * step_)));
  const uint64_t size = static_cast<uint64_t>(std::llabs(step_));
  const int fractional = std::max(0, -exponent_);
  WideUnsigned factor, half;
  Residues r{};
  r.twos = Valuation(size, 2), r.fives = Valuation(size, 5);
  // Each branch writes P as the numerator over 2^shift; only the last branch rounds, adding half
  // so the floor rounds halfway values up.
  if (exponent_ >= 0) {
    factor = WideUnsigned::Power(2, exponent_);  // P / 10^zeros = q * 2^exponent
    r.twos += exponent_;
  } else if (decimals_ >= fractional) {
    factor = WideUnsigned::Power(5, fractional);  // P / 10^zeros = q * 5^t
    r.fives += fractional;
  } else {
    factor = WideUnsigned::Power(5, decimals_);  // P = floor((q * 5^decimals + 2^(shift - 1)) / 2^shift)
    r.fives += decimals_;
    r.shift = fractional - decimals_;
    half = WideUnsigned::Power(2, r.shift - 1);
  }
  r.start = WideUnsigned(smaller) * factor + half;
  r.step = WideUnsigned(size) * factor;
  residues_ = r;
  return *residues_;
}

uint16_t LabelDigits::Jumping(int place) {
  const Residues& r = ResiduesOf();
  // The digit at `place` is (numerator mod 10 * cell) / cell with cell = 2^shift * 10^place: it repeats after
  // the steps that make a multiple of 10 * cell.
  const int cellTwos = r.shift + place + 1, cellFives = place + 1;
  // Factors that the step already supplies shorten the cycle. With shift 0, place 0 and a step of
  // 2, the period is 5^1 * 2^0 = 5.
  const double period =
      std::ldexp(std::pow(5.0, cellFives - std::min(r.fives, cellFives)), cellTwos - std::min(r.twos, cellTwos));
  const auto enough = static_cast<int64_t>(std::min(static_cast<double>(std::min(count_, kMostSamples)), period));
  const int places = static_cast<int>(firstDigits_.size());
  uint16_t digits = 0;
  for (int64_t i = 0; i < enough && digits != kEveryDigit; ++i) {
    if (static_cast<size_t>(i) >= samples_.size()) samples_.push_back(values_.DigitsOf(i));
    digits |=
        static_cast<uint16_t>(1u << (samples_[static_cast<size_t>(i)][static_cast<size_t>(places - 1 - place)] - '0'));
  }
  // The samples are complete when they cover every label or a whole period.
  if (digits == kEveryDigit || count_ <= kMostSamples || period <= kMostSamples) return digits;
  const WideUnsigned cell = WideUnsigned::Power(2, r.shift) * WideUnsigned::Power(10, place);
  const WideUnsigned modulus = cell * WideUnsigned(10);
  // Only the digits no sample showed are tested, each as the cell range [d * cell, (d + 1) * cell)
  // of the numerator modulo 10 * cell.
  for (uint32_t d = 0; d < 10; ++d) {
    if (digits & (1u << d)) continue;
    if (ResidueHits(WideUnsigned(static_cast<uint64_t>(count_)), modulus, r.start, r.step, cell * WideUnsigned(d),
                    cell * WideUnsigned(d + 1)))
      digits |= static_cast<uint16_t>(1u << d);
  }
  return digits;
}

}  // namespace nivaro
