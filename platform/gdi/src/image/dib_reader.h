#pragma once
// The device-independent bitmap reader shared by the BMP and icon readers: a
// checked view of the info header and colour table, then the pixels.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "gdi/bitmap.h"

namespace gdi::image_detail {

enum DibCompression : uint32_t {
  kBiRgb = 0,
  kBiRle8 = 1,
  kBiRle4 = 2,
  kBiBitfields = 3,
  kBiAlphaBitfields = 6,
};

struct DibHeader {
  uint32_t headerSize = 0;
  int32_t width = 0;
  int32_t height = 0;  // rows of the image, always positive once checked
  bool topDown = false;
  uint16_t bitCount = 0;
  uint32_t compression = kBiRgb;
  uint32_t sizeImage = 0;
  // Channel masks red, green, blue, alpha for 16 and 32 bits (a zero alpha
  // mask means the format carries no alpha).
  uint32_t masks[4] = {};
  std::vector<Pixel> colorTable;  // kept for 1, 4 and 8 bits only
  size_t tableEnd = 0;            // offset just past the header, masks and colour table
};

// Reads the header that starts `dib`. An icon image stores the height of its
// colour and mask images together; `iconHeight` halves it.
DibHeader ReadDibHeader(std::span<const uint8_t> dib, bool iconHeight);

struct DibPixels {
  Bitmap bitmap;
  // Opacity per pixel for 32-bit images (the byte that plain 32-bit bitmaps
  // leave unused); empty for every other format.
  std::vector<uint8_t> alpha;
  size_t end = 0;  // offset just past the pixel data within `dib`
};

// Decodes the pixel data that starts at `bitsOffset` within `dib`.
DibPixels ReadDibPixels(const DibHeader& header, std::span<const uint8_t> dib, size_t bitsOffset);

// The same pixels decoded straight into `target` with the image's top-left
// corner at `at`, clipped to the target (no opacity); the image's size.
SIZE ReadDibPixelsInto(const DibHeader& header, std::span<const uint8_t> dib, size_t bitsOffset, Bitmap& target,
                       POINT at);

}  // namespace gdi::image_detail
