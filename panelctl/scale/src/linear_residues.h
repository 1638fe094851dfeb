#pragma once
// Where a + i * b (i = 0 .. n - 1) falls modulo m, without walking the i: the
// least residue comes from a recursion on the wraps that, like Euclid's,
// shrinks the modulus to at most half at each level.
#include "wide_unsigned.h"

namespace nivaro {

// The least of (a + i * b) mod m over i = 0 .. n - 1; n >= 1, m > 0.
WideUnsigned LeastResidue(WideUnsigned n, WideUnsigned m, WideUnsigned a, WideUnsigned b);

// Whether some (a + i * b) mod m, i = 0 .. n - 1, lies in [low, high) (high <= m).
bool ResidueHits(const WideUnsigned& n, const WideUnsigned& m, const WideUnsigned& a, const WideUnsigned& b,
                 const WideUnsigned& low, const WideUnsigned& high);

}  // namespace nivaro
