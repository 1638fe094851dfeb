#pragma once
// The device-independent bitmap writer shared by the BMP and icon writers.
#include <cstdint>
#include <span>
#include <vector>

#include "gdi/bitmap.h"

namespace gdi::image_detail {

// The colour table an indexed image of `bitCount` bits is written with: the
// given one (1 to 2^bitCount entries), or when none is given black and white
// for 1 bit, the VGA colours for 4 and the standard 256 for 8. Empty for 24
// and 32 bits. Throws ImageFormatError for any other bit count or a table
// that does not fit.
std::vector<Pixel> ResolveColorTable(int bitCount, std::span<const Pixel> table);

// Appends an info header, `table` and the pixels, bottom-up, rows padded to 4
// bytes. `storedHeight` is the height written in the header (icons store
// twice the image height). For 32 bits `alpha` (empty, or one value per
// pixel) fills the fourth byte.
void AppendDib(std::vector<uint8_t>& out, const Bitmap& bitmap, int bitCount, std::span<const Pixel> table,
               int32_t storedHeight, std::span<const uint8_t> alpha = {});

}  // namespace gdi::image_detail
