/*
 * Writes uncompressed device-independent bitmaps. ResolveColorTable checks the bit depth and
 * settles the colour table, filling in a default palette for indexed formats when the caller gives
 * none. AppendDib then appends a 40-byte info header, that table and the pixel rows, starting with
 * the bottom row and padding each row to four bytes. Indexed pixels are turned into table indices
 * by PaletteMapper; 24- and 32-bit pixels are written as blue, green and red bytes. Callers such
 * as the BMP writer add their own header in front.
 */
#include "dib_writer.h"

#include <algorithm>

#include "byte_writer.h"
#include "gdi/standard_palette.h"
#include "image_error.h"
#include "image_limits.h"

namespace gdi::image_detail {
namespace {

constexpr uint32_t kInfoHeaderSize = 40;
constexpr Pixel kBlackWhite[] = {0x000000, 0xFFFFFF};

// Rounds each row up to whole 32-bit words: width 3 at 24 bits is 72 bits, three words, 12 bytes;
// width 10 at 1 bit is one word, 4 bytes.
size_t RowStride(int32_t width, int bitCount) { return (static_cast<size_t>(width) * bitCount + 31) / 32 * 4; }

}  // namespace

// 24 and 32 bits carry no table and return empty. Depths other than 1, 4 and 8 fail. A table may
// hold at most 2^bits entries, and the top byte of each entry is cleared.
std::vector<Pixel> ResolveColorTable(int bitCount, std::span<const Pixel> table) {
  switch (bitCount) {
    case 24:
    case 32: return {};
    case 1:
    case 4:
    case 8: break;
    default: Fail("cannot write " + std::to_string(bitCount) + " bits per pixel");
  }
  // No table given: black and white for 1 bit, the 16-colour VGA palette for 4 bits, the standard
  // 256-colour palette for 8 bits.
  if (table.empty()) {
    table = bitCount == 1 ? std::span<const Pixel>(kBlackWhite) : bitCount == 4 ? Vga16Palette() : StandardPalette256();
  }
  if (table.size() > (size_t{1} << bitCount)) Fail("colour table larger than the pixel format allows");
  std::vector<Pixel> resolved(table.begin(), table.end());
  for (Pixel& p : resolved) p &= 0x00FFFFFF;
  return resolved;
}

// storedHeight goes into the header unchanged, but the number of rows written is always
// bitmap.height(). A non-empty `alpha` fills the fourth byte of each 32-bit pixel.
void AppendDib(std::vector<uint8_t>& out, const Bitmap& bitmap, int bitCount, std::span<const Pixel> table,
               int32_t storedHeight, std::span<const uint8_t> alpha) {
  if (bitmap.empty()) Fail("cannot write an empty bitmap");
  // The readers refuse larger images; never write one they cannot read back.
  if (!ImageSizeAcceptable(bitmap.width(), bitmap.height())) Fail("bitmap too large to write");
  if (!alpha.empty() && alpha.size() != bitmap.pixels().size()) Fail("alpha does not match the bitmap size");
  const int32_t width = bitmap.width();
  const int32_t height = bitmap.height();
  const size_t stride = RowStride(width, bitCount);

  ByteWriter w(out);
  w.U32(kInfoHeaderSize);
  w.I32(width);
  w.I32(storedHeight);
  w.U16(1);  // planes
  w.U16(static_cast<uint16_t>(bitCount));
  w.U32(0);  // uncompressed
  w.U32(static_cast<uint32_t>(stride * height));
  w.I32(0);  // no stated resolution
  w.I32(0);
  // Colours used equals the table size, so it is zero for 24 and 32 bits.
  w.U32(static_cast<uint32_t>(table.size()));
  w.U32(0);  // all colours important
  for (Pixel p : table) w.U32(p & 0x00FFFFFF);

  PaletteMapper mapper(table);
  std::vector<uint8_t> row(stride);
  // The last bitmap row is written first, which is what the positive stored height means to a
  // reader.
  for (int32_t y = height - 1; y >= 0; --y) {
    // Cleared for every row because 1- and 4-bit pixels are OR-ed into bytes and the padding must
    // stay zero; a 32-bit pixel with no alpha also keeps a zero fourth byte.
    std::fill(row.begin(), row.end(), 0);
    const Pixel* src = bitmap.row(y);
    for (int32_t x = 0; x < width; ++x) {
      switch (bitCount) {
        // The leftmost pixel takes the high bit: x = 9 goes into byte 1 at shift 6.
        case 1: row[x >> 3] |= static_cast<uint8_t>(mapper.IndexOf(src[x]) << (7 - (x & 7))); break;
        // Even columns take the high nibble, odd columns the low one.
        case 4: row[x >> 1] |= static_cast<uint8_t>(mapper.IndexOf(src[x]) << ((x & 1) ? 0 : 4)); break;
        case 8: row[x] = static_cast<uint8_t>(mapper.IndexOf(src[x])); break;
        case 24:
        case 32: {
          uint8_t* p = row.data() + (bitCount / 8) * x;
          p[0] = static_cast<uint8_t>(src[x]);
          p[1] = static_cast<uint8_t>(src[x] >> 8);
          p[2] = static_cast<uint8_t>(src[x] >> 16);
          // `alpha` is indexed top-down by bitmap row, the same layout as the pixels.
          if (bitCount == 32 && !alpha.empty()) p[3] = alpha[static_cast<size_t>(y) * width + x];
          break;
        }
      }
    }
    w.Bytes(row);
  }
}

}  // namespace gdi::image_detail
