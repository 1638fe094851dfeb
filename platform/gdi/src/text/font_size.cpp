#include "font_size.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace gdi::text {
namespace {

// Design metrics straight from a font file can be zero or negative; this keeps
// every division defined and every cell at least one unit tall.
DesignMetrics Sanitized(const DesignMetrics& d) {
  DesignMetrics s = d;
  s.unitsPerEm = std::clamp(d.unitsPerEm, 16, 16384);
  s.ascender = std::clamp(d.ascender, 0, 4 * s.unitsPerEm);
  s.descender = std::clamp(d.descender, 0, 4 * s.unitsPerEm);
  s.lineGap = std::clamp(d.lineGap, 0, 4 * s.unitsPerEm);
  if (s.ascender + s.descender == 0) s.ascender = s.unitsPerEm;
  return s;
}

int64_t RoundedQuotient(int64_t numerator, int64_t denominator) {
  // denominator > 0; halves away from zero
  const int64_t half = denominator / 2;
  return numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator);
}

int32_t CellHeight(const DesignMetrics& s, int32_t emPixels) {
  return ScaleDesignUnits(s.ascender + s.descender, s.unitsPerEm, emPixels);
}

}  // namespace

int32_t ScaleDesignUnits(int32_t units, int32_t unitsPerEm, int32_t emPixels) {
  if (unitsPerEm <= 0) return 0;
  return static_cast<int32_t>(RoundedQuotient(int64_t{units} * emPixels, unitsPerEm));
}

ScaledMetrics ScaleMetrics(const DesignMetrics& design, int32_t emPixels) {
  const DesignMetrics s = Sanitized(design);
  ScaledMetrics m;
  m.height = std::max(1, CellHeight(s, emPixels));
  const int64_t descentCeiling = (int64_t{s.descender} * emPixels + s.unitsPerEm - 1) / s.unitsPerEm;
  m.descent = static_cast<int32_t>(std::clamp<int64_t>(descentCeiling, 0, m.height - 1));
  m.ascent = m.height - m.descent;
  m.externalLeading = ScaleDesignUnits(s.lineGap, s.unitsPerEm, emPixels);
  return m;
}

int64_t HorizontalEm64(int32_t emPixels, int32_t ownAverage, int64_t wantedAverage64) {
  const int64_t em64 = int64_t{emPixels} * 64;
  if (wantedAverage64 <= 0) return em64;
  // Both at most a few million, so the product fits easily.
  const int64_t wanted = std::min<int64_t>(wantedAverage64, int64_t{kMaxPixelSize} * 64);
  const int64_t scaled = RoundedQuotient(em64 * wanted, int64_t{std::max(1, ownAverage)} * 64);
  return std::clamp<int64_t>(scaled, int64_t{kMinPixelSize} * 64, int64_t{kMaxPixelSize} * 64);
}

int32_t ChooseEmPixels(int32_t lfHeight, const DesignMetrics& design) {
  if (lfHeight == 0) return kDefaultEmPixels;
  if (lfHeight < 0) {
    // 64-bit: -INT32_MIN does not fit in 32 bits.
    return static_cast<int32_t>(std::clamp<int64_t>(-int64_t{lfHeight}, kMinPixelSize, kMaxPixelSize));
  }
  const DesignMetrics s = Sanitized(design);
  const int32_t wanted = std::min(lfHeight, kMaxPixelSize);
  // The cell grows monotonically with the em, so a few candidates around the
  // proportional guess hold the best one.
  const int64_t guess = int64_t{wanted} * s.unitsPerEm / (s.ascender + s.descender);
  // Ranked by: distance from the wanted cell, then a cell that fits over one
  // that overflows, then the larger em.
  auto rank = [&](int32_t em) {
    const int32_t cell = CellHeight(s, em);
    return std::tuple(std::abs(cell - wanted), cell > wanted, -em);
  };
  int32_t best = static_cast<int32_t>(std::clamp<int64_t>(guess, kMinPixelSize, kMaxPixelSize));
  for (int64_t em = guess - 2; em <= guess + 2; ++em) {
    const int32_t candidate = static_cast<int32_t>(std::clamp<int64_t>(em, kMinPixelSize, kMaxPixelSize));
    if (rank(candidate) < rank(best)) best = candidate;
  }
  return best;
}

}  // namespace gdi::text
