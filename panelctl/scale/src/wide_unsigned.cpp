/*
 * Unsigned arithmetic on 16 little-endian 32-bit limbs, with limbs_[0] the lowest. Addition,
 * subtraction and multiplication go limb by limb with a 64-bit carry or borrow, and they drop
 * whatever passes the top limb, so results wrap modulo 2^512. Power squares and multiplies by the
 * exponent's bits. Divide does long division, with a shortcut for one-limb divisors.
 * Multiplication and division read Used() and stop at the highest nonzero limb, so small values
 * cost little.
 */
#include "wide_unsigned.h"

#include <bit>

namespace nivaro {

// Square-and-multiply. For 10^5 (bits 101), result takes 10 and then 10^4, giving 100000. An
// exponent of 0 or less returns 1.
WideUnsigned WideUnsigned::Power(uint32_t base, int exponent) {
  WideUnsigned result(1), square(base);
  for (; exponent > 0; exponent >>= 1) {
    if (exponent & 1) result = result * square;
    // The last pass needs no further square, so skipping it saves one multiply.
    if (exponent > 1) square = square * square;
  }
  return result;
}

// Returns 0 for zero, which IsZero relies on. A value of 2 or less means the number fits in 64
// bits.
int WideUnsigned::Used() const {
  int used = kLimbs;
  while (used > 0 && limbs_[used - 1] == 0) --used;
  return used;
}

bool WideUnsigned::IsZero() const { return Used() == 0; }

bool WideUnsigned::FitsIn64() const { return Used() <= 2; }

std::strong_ordering operator<=>(const WideUnsigned& a, const WideUnsigned& b) {
  // The highest limb that differs decides the order.
  for (int i = WideUnsigned::kLimbs - 1; i >= 0; --i)
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
  return std::strong_ordering::equal;
}

WideUnsigned operator+(const WideUnsigned& a, const WideUnsigned& b) {
  WideUnsigned sum;
  uint64_t carry = 0;
  for (int i = 0; i < WideUnsigned::kLimbs; ++i) {
    // The carry after the shift is at most 1, so two limbs plus the carry fit in 64 bits. The
    // final carry is dropped.
    carry += uint64_t{a.limbs_[i]} + b.limbs_[i];
    sum.limbs_[i] = static_cast<uint32_t>(carry);
    carry >>= 32;
  }
  return sum;
}

WideUnsigned operator-(const WideUnsigned& a, const WideUnsigned& b) {
  WideUnsigned difference;
  int64_t borrow = 0;
  for (int i = 0; i < WideUnsigned::kLimbs; ++i) {
    const int64_t t = int64_t{a.limbs_[i]} - b.limbs_[i] - borrow;
    difference.limbs_[i] = static_cast<uint32_t>(t);
    // If a < b, the last borrow is lost and the difference wraps.
    borrow = t < 0 ? 1 : 0;
  }
  return difference;
}

WideUnsigned operator*(const WideUnsigned& a, const WideUnsigned& b) {
  WideUnsigned product;
  const int usedA = a.Used(), usedB = b.Used();
  for (int i = 0; i < usedA; ++i) {
    uint64_t carry = 0;
    // Terms whose column reaches kLimbs are dropped, which cuts the product to 512 bits.
    for (int j = 0; j < usedB && i + j < WideUnsigned::kLimbs; ++j) {
      // (2^32-1)^2 + 2(2^32-1) = 2^64-1, so the sum cannot overflow.
      carry += uint64_t{a.limbs_[i]} * b.limbs_[j] + product.limbs_[i + j];
      product.limbs_[i + j] = static_cast<uint32_t>(carry);
      carry >>= 32;
    }
    // Earlier rows wrote no higher than column i+usedB-1, so this column is still 0 and plain
    // assignment is enough.
    if (i + usedB < WideUnsigned::kLimbs) product.limbs_[i + usedB] = static_cast<uint32_t>(carry);
  }
  return product;
}

// Long division by 32-bit digits (Knuth's algorithm D).
void WideUnsigned::Divide(const WideUnsigned& a, const WideUnsigned& b, WideUnsigned* quotient,
                          WideUnsigned* remainder) {
  const int n = b.Used(), usedA = a.Used();
  WideUnsigned q;
  // Here the quotient is 0 and the remainder is a.
  if (usedA < n || a < b) {
    if (quotient) *quotient = q;
    if (remainder) *remainder = a;
    return;
  }
  if (n == 1) {
    uint64_t rest = 0;
    for (int i = usedA - 1; i >= 0; --i) {
      // rest < divisor, so each quotient digit fits in 32 bits.
      const uint64_t part = (rest << 32) | a.limbs_[i];
      q.limbs_[i] = static_cast<uint32_t>(part / b.limbs_[0]);
      rest = part % b.limbs_[0];
    }
    if (quotient) *quotient = q;
    if (remainder) *remainder = WideUnsigned(rest);
    return;
  }
  // Normalise so that the divisor's top digit has its top bit set.
  const int shift = std::countl_zero(b.limbs_[n - 1]);
  uint32_t v[kLimbs] = {}, u[kLimbs + 1] = {};
  for (int i = n - 1; i > 0; --i)
    v[i] = (b.limbs_[i] << shift) | (shift ? static_cast<uint32_t>(uint64_t{b.limbs_[i - 1]} >> (32 - shift)) : 0u);
  v[0] = b.limbs_[0] << shift;
  // The extra limb u[usedA] takes the bits shifted out of a's top limb.
  u[usedA] = shift ? static_cast<uint32_t>(uint64_t{a.limbs_[usedA - 1]} >> (32 - shift)) : 0u;
  for (int i = usedA - 1; i > 0; --i)
    u[i] = (a.limbs_[i] << shift) | (shift ? static_cast<uint32_t>(uint64_t{a.limbs_[i - 1]} >> (32 - shift)) : 0u);
  u[0] = a.limbs_[0] << shift;
  constexpr uint64_t kBase = uint64_t{1} << 32;
  for (int j = usedA - n; j >= 0; --j) {
    const uint64_t top = (uint64_t{u[j + n]} << 32) | u[j + n - 1];
    uint64_t qhat = top / v[n - 1], rhat = top % v[n - 1];
    // After normalising, the estimate from the top digits can be too large. The second divisor
    // digit lowers it, and the loop stops once rhat reaches 2^32, where the test can no longer
    // hold.
    while (qhat >= kBase || qhat * v[n - 2] > ((rhat << 32) | u[j + n - 2])) {
      --qhat;
      rhat += v[n - 1];
      if (rhat >= kBase) break;
    }
    // u[j .. j + n] -= qhat * v
    int64_t borrow = 0;
    for (int i = 0; i < n; ++i) {
      const uint64_t p = qhat * v[i];
      const int64_t t = int64_t{u[i + j]} - borrow - static_cast<int64_t>(p & 0xFFFFFFFFu);
      u[i + j] = static_cast<uint32_t>(t);
      // The high half of the product carries on, plus 1 or more when t went below zero.
      borrow = static_cast<int64_t>(p >> 32) - (t >> 32);
    }
    const int64_t t = int64_t{u[j + n]} - borrow;
    u[j + n] = static_cast<uint32_t>(t);
    q.limbs_[j] = static_cast<uint32_t>(qhat);
    if (t < 0) {  // qhat was one too large: add the divisor back
      --q.limbs_[j];
      uint64_t carry = 0;
      for (int i = 0; i < n; ++i) {
        carry += uint64_t{u[i + j]} + v[i];
        u[i + j] = static_cast<uint32_t>(carry);
        carry >>= 32;
      }
      // The carry cancels the negative top digit, and the 32-bit wrap discards it.
      u[j + n] += static_cast<uint32_t>(carry);
    }
  }
  if (quotient) *quotient = q;
  if (remainder) {
    WideUnsigned r;
    // Shifting right by the same amount undoes the normalisation. The remainder has at most n
    // limbs.
    for (int i = 0; i < n; ++i)
      r.limbs_[i] = (u[i] >> shift) | (shift ? static_cast<uint32_t>(uint64_t{u[i + 1]} << (32 - shift)) : 0u);
    *remainder = r;
  }
}

}  // namespace nivaro
