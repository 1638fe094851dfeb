#pragma once
// Teskar's toolbox picture (bitmap 1): 16 x 15 pixels of the 16-colour
// palette, a small meter on light grey: a black panel in a sunk frame, an
// arc running yellow, green, red from left to right, a red needle leaning to
// the upper left and a grey pivot at the bottom centre.
#include <array>
#include <cstdint>
#include <memory>

#include "gdi/gdi.h"

namespace teskar {

inline constexpr int32_t kTeskarToolboxWidth = 16;
inline constexpr int32_t kTeskarToolboxHeight = 15;

// One character per pixel, top row first (legend in the .cpp).
const std::array<const char*, kTeskarToolboxHeight>& TeskarToolboxRows();
std::shared_ptr<gdi::Bitmap> TeskarToolboxBitmap();

}  // namespace teskar
