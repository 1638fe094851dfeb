#pragma once
// The numbers of a scale's labels: BaseValue, then each drawn label's number
// plus ValueInc, added in single precision. Between two powers of two every
// float is a whole multiple of one unit, and while the sums stay there each
// addition rounds the increment to the same whole number of units (after at
// most one addition, when the increment lies halfway between two): the numbers
// go up by one fixed step. So any count of them is passed over in a few steps
// for each power of two the numbers cross, each number the one adding the
// increment label by label gives.
#include <cstdint>

namespace nivaro {

// The kinds of number whose labels differ in more than their digits: every
// number of a kind other than kFinite prints one same text.
enum NumberKind { kFinite, kPlusInfinity, kMinusInfinity, kPlusNan, kMinusNan, kNumberKinds };
NumberKind NumberKindOf(float number);

class LabelNumbers {
 public:
  LabelNumbers(float base, float inc) : number_(base), inc_(inc) {}

  // The numbers from the current one on that go by one fixed step: the i-th of
  // the next `length` is (first + i * step) * 2^exponent, exactly. A number that
  // stays as it is (not finite, or too large for the increment to move it)
  // stands for all `most` with step 0; one from which the step changes stands
  // alone (length 1, step 0).
  struct Stretch {
    float number = 0.0f;  // the current number
    int64_t length = 0;
    int64_t first = 0, step = 0;
    int exponent = 0;
  };
  Stretch Ahead(int64_t most) const;

  float Peek() const { return number_; }
  // The current number; the next call gets it plus the increment.
  float Next();
  // Passes over `count` numbers.
  void Skip(int64_t count) { Pass(count, false); }
  // How many of the next `most` numbers are finite: those come first (a sum
  // that is not finite stays so).
  int64_t FiniteAhead(int64_t most) const;

 private:
  // Passes over up to `count` numbers, stopping before the first one that is
  // not finite when `finiteOnly`: how many it passed.
  int64_t Pass(int64_t count, bool finiteOnly);

  float number_;
  float inc_;
};

}  // namespace nivaro
