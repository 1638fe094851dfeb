#pragma once
// Run-length encoded 8- and 4-bit bitmap data.
#include <cstdint>
#include <span>
#include <vector>

namespace gdi::image_detail {

// Decodes into width * height colour indices, rows top-down. Pixels that the
// stream skips (end of line, delta moves) keep index 0. Runs that reach past
// the right edge are cut there; a stream that ends before its end-of-bitmap
// mark, or in the middle of a command, is an error.
std::vector<uint8_t> DecodeRle(std::span<const uint8_t> data, int32_t width, int32_t height, bool fourBit);

}  // namespace gdi::image_detail
