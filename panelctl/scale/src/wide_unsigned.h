#pragma once
// Unsigned integers of up to 512 bits, for the decimal digits of label
// numbers: a float's exact value times 10^decimals, and the residues of such
// numbers along a stretch of labels, reach some 400 bits. Results that do not
// fit are cut to 512 bits; callers keep within them.
#include <array>
#include <compare>
#include <cstdint>

namespace nivaro {

class WideUnsigned {
 public:
  static constexpr int kLimbs = 16;  // 32 bits each

  WideUnsigned() = default;
  WideUnsigned(uint64_t v) {  // NOLINT: numbers mix freely with their small values
    limbs_[0] = static_cast<uint32_t>(v);
    limbs_[1] = static_cast<uint32_t>(v >> 32);
  }
  static WideUnsigned Power(uint32_t base, int exponent);

  bool IsZero() const;
  // The low 64 bits.
  uint64_t Low() const { return uint64_t{limbs_[0]} | (uint64_t{limbs_[1]} << 32); }
  bool FitsIn64() const;

  friend bool operator==(const WideUnsigned&, const WideUnsigned&) = default;
  friend std::strong_ordering operator<=>(const WideUnsigned& a, const WideUnsigned& b);
  friend WideUnsigned operator+(const WideUnsigned& a, const WideUnsigned& b);
  friend WideUnsigned operator-(const WideUnsigned& a, const WideUnsigned& b);  // a >= b
  friend WideUnsigned operator*(const WideUnsigned& a, const WideUnsigned& b);
  // Quotient and remainder; b is not 0.
  static void Divide(const WideUnsigned& a, const WideUnsigned& b, WideUnsigned* quotient, WideUnsigned* remainder);
  friend WideUnsigned operator/(const WideUnsigned& a, const WideUnsigned& b) {
    WideUnsigned q;
    Divide(a, b, &q, nullptr);
    return q;
  }
  friend WideUnsigned operator%(const WideUnsigned& a, const WideUnsigned& b) {
    WideUnsigned r;
    Divide(a, b, nullptr, &r);
    return r;
  }

 private:
  int Used() const;  // limbs up to the highest that is not 0
  std::array<uint32_t, kLimbs> limbs_{};
};

}  // namespace nivaro
