#pragma once
// The one number formatter of the project: printf's "%*.*f" with the rounding
// a gauge reader expects. A value exactly halfway between two results rounds
// away from zero (2.5 with no decimals gives "3", -0.125 with two gives
// "-0.13"), as a gauge's printed scale reads; every other value
// rounds to the nearest, as printf does.
#include <cstddef>
#include <string>

// The text of one formatted number in three runs: `blanks` blanks of padding,
// the `body` printed digit by digit (sign, integer digits, point, the decimals
// the value carries), then `zeros` zeros. Decimals beyond the exact value of a
// double are always zeros, so a long precision costs no more than a short one.
struct FixedText {
  size_t blanks = 0;
  std::string body;
  size_t zeros = 0;

  size_t size() const { return blanks + body.size() + zeros; }
  char at(size_t i) const;
  // Characters [from, to) of the whole text.
  std::string Slice(size_t from, size_t to) const;
  std::string Text() const { return Slice(0, size()); }
};

// The most decimals and the widest field the formatter prints: the most 16-bit
// figures can ask for (32767 decimals, a field of 32767 + 32767 + 1).
inline constexpr int kMostFixedDecimals = 32767;
inline constexpr int kMostFixedWidth = 65535;

// `width` is the least number of characters (padded with blanks on the left),
// `decimals` the digits after the point; negative ones count as 0, larger ones
// as the most above. NaN and the infinities give printf's "nan", "inf" and "-inf".
std::string FormatFixed(double value, int width, int decimals);
// The same text as FormatFixed, in its three runs.
FixedText FormatFixedText(double value, int width, int decimals);
