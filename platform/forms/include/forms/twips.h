#pragma once
// Form coordinates are twips; the screens are laid out at 15 twips per pixel.
#include <cstdint>

#include "base/numeric.h"

namespace forms {

constexpr int32_t kTwipsPerPixel = 15;

// Positions with a fractional pixel (920 twips = 61.3 px) land on the pixel
// they fall in: truncated, never rounded.
inline int32_t TwipsToPixels(double twips) { return TruncToInt(twips / kTwipsPerPixel); }

// Sizes handed to a control as its extent: HIMETRIC (0.01 mm) at 96 pixels per inch.
inline int32_t PixelsToHimetric(int32_t pixels) { return MulDiv(pixels, 2540, 96); }

}  // namespace forms
