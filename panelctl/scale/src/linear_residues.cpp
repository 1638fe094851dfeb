#include "linear_residues.h"

#include <algorithm>

namespace nivaro {

WideUnsigned LeastResidue(WideUnsigned n, WideUnsigned m, WideUnsigned a, WideUnsigned b) {
  a = a % m, b = b % m;
  WideUnsigned best = a;
  const WideUnsigned one(1);
  while (one < n && !b.IsZero()) {
    if (b + b <= m) {
      // Rising by b: the least values are the first and those just past a wrap; the j-th wrap (j = 1 ..
      // wraps) leaves (a - j * m) mod b, a sequence of the same kind modulo b.
      const WideUnsigned wraps = (a + b * (n - one)) / m;
      if (wraps.IsZero()) break;
      const WideUnsigned past = m % b;
      const WideUnsigned nextA = (a % b + b - past) % b, nextB = (b - past) % b;
      n = wraps, m = b, a = nextA, b = nextB;
    } else {
      // Falling by c = m - b: the least values end the runs down, the j-th at (a + j * m) mod c (j = 0 ..
      // ends - 1), a sequence of the same kind modulo c; with no run ended, the last value is the least.
      const WideUnsigned c = m - b, fall = c * (n - one);
      if (fall <= a) {
        best = std::min(best, a - fall);
        break;
      }
      const WideUnsigned ends = (n * c - a - one) / m + one;
      const WideUnsigned nextA = a % c, nextB = m % c;
      n = ends, m = c, a = nextA, b = nextB;
    }
    best = std::min(best, a);
  }
  return best;
}

bool ResidueHits(const WideUnsigned& n, const WideUnsigned& m, const WideUnsigned& a, const WideUnsigned& b,
                 const WideUnsigned& low, const WideUnsigned& high) {
  const WideUnsigned shifted = (a % m + m - low % m) % m;
  return LeastResidue(n, m, shifted, b) < high - low;
}

}  // namespace nivaro
