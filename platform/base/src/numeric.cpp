#include "base/numeric.h"

#include <cmath>
#include <limits>

int32_t TruncToInt(double value) {
  // Reject NaN and values whose truncation would not fit before converting:
  // a bare cast of those is undefined behaviour in C++.
  if (!(value > -2147483649.0 && value < 2147483648.0)) {
    return std::numeric_limits<int32_t>::min();
  }
  return static_cast<int32_t>(value);
}

int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
  if (c == 0) return -1;
  __int128 product = static_cast<__int128>(a) * b;
  bool negative = (product < 0) != (c < 0);
  __int128 num = product < 0 ? -product : product;
  __int128 den = c < 0 ? -static_cast<__int128>(c) : c;
  // Round half away from zero: (2|p| + |c|) / (2|c|).
  __int128 q = (2 * num + den) / (2 * den);
  if (negative) q = -q;
  if (q > std::numeric_limits<int32_t>::max() || q < std::numeric_limits<int32_t>::min()) return -1;
  return static_cast<int32_t>(q);
}
