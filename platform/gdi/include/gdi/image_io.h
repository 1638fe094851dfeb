#pragma once
// Reading and writing image files: PNG, device-independent bitmaps, BMP files
// and icons. Every reader takes the bytes as untrusted: a truncated, lying or
// corrupt file gives an ImageResult holding an error, never a crash, an
// over-read or a huge allocation. Each file reader reads the whole file and
// hands it to the in-memory decoder of the same name, so pictures that are
// held in memory (stored property streams) decode the same way.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gdi/bitmap.h"
#include "gdi/image_result.h"

namespace gdi {

using ByteSpan = std::span<const uint8_t>;
using Bytes = std::vector<uint8_t>;

// A bitmap with an optional opacity per pixel, row by row like the pixels.
struct Image {
  Bitmap bitmap;
  // Empty: every pixel opaque. Otherwise width * height values, 0 fully
  // transparent to 255 fully opaque.
  std::vector<uint8_t> alpha;
};

// ---- PNG ----
// Written as 8-bit RGB, or RGBA when `alpha` holds width * height values.
ImageResult<Bytes> EncodePng(const Bitmap& bitmap, std::span<const uint8_t> alpha = {});
ImageResult<void> WritePng(const Bitmap& bitmap, const std::string& path,
                           std::span<const uint8_t> alpha = {});
// Any PNG (palette, grey, 16-bit, interlaced) comes out as 8-bit RGB. alpha is
// filled when the file has an alpha channel or a transparent colour;
// bitmap.bitsPerPixel is then 32, otherwise 24.
ImageResult<Image> DecodePng(ByteSpan bytes);
ImageResult<Image> ReadPng(const std::string& path);
// True when the bytes start with the PNG signature.
bool LooksLikePng(ByteSpan bytes);

}  // namespace gdi
