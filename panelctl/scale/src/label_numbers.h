#pragma once
// The numbers of a scale's labels: BaseValue, then each drawn label's number
// plus ValueInc, added in single precision. When every sum on the way is
// exact (both values whole multiples of one power of two, every sum small
// enough to hold in a float) the n-th number is BaseValue + n * ValueInc,
// so numbers can be passed over without adding them one by one.
#include <cstdint>

namespace nivaro {

// The kinds of number whose labels differ in more than their digits: every
// number of a kind other than kFinite prints one same text.
enum NumberKind { kFinite, kPlusInfinity, kMinusInfinity, kPlusNan, kMinusNan, kNumberKinds };
NumberKind NumberKindOf(float number);

class LabelNumbers {
 public:
  // `most`: the most numbers the paint can ask for.
  LabelNumbers(float base, float inc, int64_t most);

  // The current number; the next call gets it plus the increment.
  float Next();
  // Passes over `count` numbers.
  void Skip(int64_t count);
  // Every number is the exact sum (and so finite).
  bool Exact() const { return exact_; }

 private:
  float number_;
  float inc_;
  bool exact_ = false;
  int64_t taken_ = 0;  // numbers handed out or passed over
};

}  // namespace nivaro
