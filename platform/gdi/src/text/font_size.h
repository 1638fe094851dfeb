#pragma once
// Picks the em size of a logical font and scales a face's vertical metrics to
// it. Pure arithmetic on design units, so that positive and negative heights
// can be checked without a face.
#include <cstdint>

namespace gdi::text {

// Pixel sizes are clamped to this range: any LOGFONT height gives a usable
// font, and a glyph of the largest size still fits comfortably in memory.
inline constexpr int32_t kMinPixelSize = 1;
inline constexpr int32_t kMaxPixelSize = 1000;
// lfHeight 0 asks for the default: 12 pixels of character height (9 pt at 96 dpi).
inline constexpr int32_t kDefaultEmPixels = 12;

// A face's vertical design metrics, in font units.
struct DesignMetrics {
  int32_t unitsPerEm = 2048;
  int32_t ascender = 1638;  // above the baseline, > 0
  int32_t descender = 410;  // below the baseline, as a positive number
  int32_t lineGap = 0;
};

struct ScaledMetrics {
  int32_t ascent = 0;
  int32_t descent = 0;
  int32_t height = 0;  // ascent + descent
  int32_t externalLeading = 0;
};

// Rounds the cell height as a whole, so that it is the nearest pixel count to
// the design cell at every size, and the descent up, so that descenders stay
// inside the cell; the ascent is the rest (at least one pixel).
ScaledMetrics ScaleMetrics(const DesignMetrics& design, int32_t emPixels);

// lfHeight < 0: the em is -lfHeight pixels. lfHeight > 0: the em whose cell
// height (ascent + descent) comes closest to lfHeight, the larger on a tie.
// 0: the default. The result is always within [kMinPixelSize, kMaxPixelSize].
int32_t ChooseEmPixels(int32_t lfHeight, const DesignMetrics& design);

// Font units to pixels at `emPixels`, rounded to nearest.
int32_t ScaleDesignUnits(int32_t units, int32_t unitsPerEm, int32_t emPixels);

// The horizontal em, in 64ths of a pixel, of a face drawn `emPixels` high
// whose own average character width there is `ownAverage` pixels, so that it
// averages `wantedAverage64` 64ths of a pixel: the em scaled by their ratio,
// rounded, within [kMinPixelSize, kMaxPixelSize] pixels. 0 (or the face's own
// average) keeps the em itself.
int64_t HorizontalEm64(int32_t emPixels, int32_t ownAverage, int64_t wantedAverage64);

}  // namespace gdi::text
