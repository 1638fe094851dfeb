#include "dib_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>
#include <utility>

#include "byte_reader.h"
#include "dib_rle_decoder.h"
#include "gdi/fast_paths.h"
#include "image_error.h"
#include "image_limits.h"

namespace gdi::image_detail {
namespace {

// Info header sizes: the plain header and its later, longer forms (which add
// the channel masks, colour space and profile fields that we do not use).
constexpr uint32_t kInfoHeaderSizes[] = {40, 52, 56, 108, 124};
// A table larger than this is not a colour table but a lie.
constexpr uint32_t kMaxColorTableEntries = 65536;

bool IsKnownHeaderSize(uint32_t size) {
  for (uint32_t s : kInfoHeaderSizes)
    if (s == size) return true;
  return false;
}

bool BitCountFitsCompression(uint16_t bits, uint32_t compression) {
  switch (compression) {
    case kBiRgb: return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case kBiRle8: return bits == 8;
    case kBiRle4: return bits == 4;
    case kBiBitfields:
    case kBiAlphaBitfields: return bits == 16 || bits == 32;
    default: return false;
  }
}

void SetDefaultMasks(DibHeader& h) {
  if (h.bitCount == 16) {  // 5-5-5
    h.masks[0] = 0x7C00;
    h.masks[1] = 0x03E0;
    h.masks[2] = 0x001F;
  } else if (h.bitCount == 32) {
    h.masks[0] = 0x00FF0000;
    h.masks[1] = 0x0000FF00;
    h.masks[2] = 0x000000FF;
  }
  h.masks[3] = 0;
}

// One colour channel described by a mask: a contiguous run of bits.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  int bits = 0;

  explicit Channel(uint32_t m) : mask(m) {
    if (m == 0) return;
    shift = std::countr_zero(m);
    bits = std::popcount(m);
    if ((uint64_t{m} >> shift) != (uint64_t{1} << bits) - 1) Fail("channel mask is not contiguous");
  }
  uint8_t Extract(uint32_t v) const {
    if (bits == 0) return 0;
    uint32_t raw = (v & mask) >> shift;
    if (bits >= 8) return static_cast<uint8_t>(raw >> (bits - 8));
    return static_cast<uint8_t>(raw * 255 / ((1u << bits) - 1));
  }
};

uint64_t RowStride(const DibHeader& h) { return (uint64_t{static_cast<uint32_t>(h.width)} * h.bitCount + 31) / 32 * 4; }

Pixel TableColor(const std::vector<Pixel>& table, uint32_t index) {
  // An index past the table is a fault of the file; it shows as black.
  return index < table.size() ? table[index] : 0;
}

// Where decoded pixels go: `bitmap` with the image's top-left corner at
// (x, y), clipped to the bitmap; `alpha` (the image's size) when wanted.
struct PixelTarget {
  Bitmap& bitmap;
  int32_t x = 0, y = 0;
  std::vector<uint8_t>* alpha = nullptr;
};

// The image's columns [from, to) that land inside the target.
std::pair<int32_t, int32_t> TargetColumns(const DibHeader& h, const PixelTarget& t) {
  const int32_t from = std::clamp(-t.x, 0, h.width);
  const int32_t to = std::clamp(t.bitmap.width() - t.x, from, h.width);
  return {from, to};
}

// The target row image row `y` lands on, or null when it lies outside.
Pixel* TargetRow(const PixelTarget& t, int32_t y) {
  const int64_t row = int64_t{t.y} + y;
  return row >= 0 && row < t.bitmap.height() ? t.bitmap.row(static_cast<int32_t>(row)) + t.x : nullptr;
}

// Columns [from, to) of one row of 8-bit indices as pixels. A drawn
// picture is mostly flat areas: eight indices that are all one are written
// as one colour after one compare, the rest one table look-up each.
void ExpandIndexedRow(const uint8_t* src, Pixel* dst, int32_t from, int32_t to, const std::array<Pixel, 256>& table) {
  constexpr uint64_t kEveryByte = 0x0101010101010101ull;
  int32_t x = from;
  for (; x + 8 <= to; x += 8) {
    uint64_t eight;
    std::memcpy(&eight, src + x, sizeof eight);
    if (eight == src[x] * kEveryByte) {
      std::fill_n(dst + x, 8, table[src[x]]);
    } else {
      for (int32_t i = 0; i < 8; ++i) dst[x + i] = table[src[x + i]];
    }
  }
  for (; x < to; ++x) dst[x] = table[src[x]];
}

size_t DecodeUncompressed(const DibHeader& h, std::span<const uint8_t> dib, size_t bitsOffset, PixelTarget& out) {
  const uint64_t stride = RowStride(h);
  const uint64_t total = stride * static_cast<uint64_t>(h.height);
  if (bitsOffset > dib.size() || total > dib.size() - bitsOffset) {
    Fail("pixel data is truncated (" + std::to_string(total) + " bytes expected, " +
         std::to_string(bitsOffset > dib.size() ? 0 : dib.size() - bitsOffset) + " present)");
  }
  const auto [from, to] = TargetColumns(h, out);

  if (h.bitCount == 8) {
    // The common 8-bit picture: every index through a full table (an index
    // past the file's table shows black, as below).
    std::array<Pixel, 256> table{};
    std::copy_n(h.colorTable.begin(), std::min<size_t>(table.size(), h.colorTable.size()), table.begin());
    for (int32_t row = 0; row < h.height; ++row) {
      const uint8_t* src = dib.data() + bitsOffset + static_cast<size_t>(stride) * row;
      Pixel* dst = TargetRow(out, h.topDown ? row : h.height - 1 - row);
      if (dst) ExpandIndexedRow(src, dst, from, to, table);
    }
    return bitsOffset + static_cast<size_t>(total);
  }

  const Channel r(h.masks[0]), g(h.masks[1]), b(h.masks[2]), a(h.masks[3]);
  const bool plain32 = h.bitCount == 32 && h.compression == kBiRgb;
  const bool hasAlpha = plain32 || (h.bitCount == 32 && a.bits > 0) || (h.bitCount == 16 && a.bits > 0);
  if (hasAlpha && out.alpha) out.alpha->assign(static_cast<size_t>(h.width) * h.height, 0);

  for (int32_t row = 0; row < h.height; ++row) {
    const uint8_t* src = dib.data() + bitsOffset + static_cast<size_t>(stride) * row;
    const int32_t y = h.topDown ? row : h.height - 1 - row;
    Pixel* dst = TargetRow(out, y);
    if (!dst) continue;
    uint8_t* alphaRow = hasAlpha && out.alpha ? out.alpha->data() + static_cast<size_t>(y) * h.width : nullptr;
    for (int32_t x = from; x < to; ++x) {
      switch (h.bitCount) {
        case 1: dst[x] = TableColor(h.colorTable, (src[x >> 3] >> (7 - (x & 7))) & 1); break;
        case 4: dst[x] = TableColor(h.colorTable, (src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF); break;
        case 8: dst[x] = TableColor(h.colorTable, src[x]); break;
        case 24: {
          const uint8_t* p = src + 3 * x;
          dst[x] = Pixel{p[0]} | (Pixel{p[1]} << 8) | (Pixel{p[2]} << 16);
          break;
        }
        case 16:
        case 32: {
          const uint8_t* p = src + (h.bitCount / 8) * x;
          uint32_t v = h.bitCount == 16
                           ? uint32_t{p[0]} | (uint32_t{p[1]} << 8)
                           : uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
          dst[x] = (Pixel{r.Extract(v)} << 16) | (Pixel{g.Extract(v)} << 8) | b.Extract(v);
          if (alphaRow) alphaRow[x] = plain32 ? static_cast<uint8_t>(v >> 24) : a.Extract(v);
          break;
        }
      }
    }
  }
  return bitsOffset + static_cast<size_t>(total);
}

// Run-length pixels: indices for the whole image first, then through the table.
size_t DecodeRunLength(const DibHeader& h, std::span<const uint8_t> dib, size_t bitsOffset, PixelTarget& out) {
  if (bitsOffset > dib.size()) Fail("pixel data offset past the end of the data");
  std::span<const uint8_t> data = dib.subspan(bitsOffset);
  if (h.sizeImage != 0 && h.sizeImage < data.size()) data = data.first(h.sizeImage);
  std::vector<uint8_t> indices = DecodeRle(data, h.width, h.height, h.compression == kBiRle4);
  const auto [from, to] = TargetColumns(h, out);
  for (int32_t y = 0; y < h.height; ++y) {
    Pixel* dst = TargetRow(out, y);
    if (!dst) continue;
    const uint8_t* row = indices.data() + static_cast<size_t>(y) * h.width;
    for (int32_t x = from; x < to; ++x) dst[x] = TableColor(h.colorTable, row[x]);
  }
  return bitsOffset + data.size();
}

size_t DecodePixels(const DibHeader& h, std::span<const uint8_t> dib, size_t bitsOffset, PixelTarget& out) {
  if (h.compression == kBiRle8 || h.compression == kBiRle4) return DecodeRunLength(h, dib, bitsOffset, out);
  return DecodeUncompressed(h, dib, bitsOffset, out);
}

}  // namespace

DibHeader ReadDibHeader(std::span<const uint8_t> dib, bool iconHeight) {
  ByteReader in(dib);
  DibHeader h;
  h.headerSize = in.U32("bitmap header");
  if (h.headerSize == 12) Fail("old-style (12-byte) bitmap headers are not supported");
  if (!IsKnownHeaderSize(h.headerSize)) Fail("unknown bitmap header size " + std::to_string(h.headerSize));
  if (h.headerSize > dib.size()) Fail("bitmap header cut short");
  const int32_t width = in.I32("bitmap header");
  const int32_t height = in.I32("bitmap header");
  in.U16("bitmap header");  // planes: always 1, nothing depends on it
  h.bitCount = in.U16("bitmap header");
  h.compression = in.U32("bitmap header");
  h.sizeImage = in.U32("bitmap header");
  in.Skip(8, "bitmap header");  // resolution
  const uint32_t colorsUsed = in.U32("bitmap header");
  in.U32("bitmap header");  // important colours

  if (h.compression == 4 || h.compression == 5) Fail("embedded JPEG or PNG bitmaps are not supported");
  if (!BitCountFitsCompression(h.bitCount, h.compression)) {
    Fail("unsupported format: " + std::to_string(h.bitCount) + " bits per pixel, compression " +
         std::to_string(h.compression));
  }

  // Height: positive rows are stored bottom-up, negative top-down. INT32_MIN
  // has no positive counterpart.
  if (height == INT32_MIN) Fail("bitmap height out of range");
  h.topDown = height < 0;
  int64_t rows = height < 0 ? -int64_t{height} : height;
  if (iconHeight) {
    if (h.topDown) Fail("icon image stored top-down");
    rows /= 2;
  }
  if (!ImageSizeAcceptable(width, rows)) {
    Fail("bitmap size " + std::to_string(width) + " x " + std::to_string(rows) + " out of range");
  }
  h.width = width;
  h.height = static_cast<int32_t>(rows);
  if (h.topDown && (h.compression == kBiRle8 || h.compression == kBiRle4)) {
    Fail("run-length bitmaps cannot be top-down");
  }

  // Channel masks: inside the longer headers, or just after the plain one.
  SetDefaultMasks(h);
  const bool bitfields = h.compression == kBiBitfields || h.compression == kBiAlphaBitfields;
  ByteReader masks(dib, 40);
  const int maskCount = h.headerSize >= 56 ? 4 : h.headerSize >= 52 ? 3 : 0;
  size_t afterMasks = h.headerSize;
  if (maskCount > 0 || bitfields) {
    const int count = maskCount > 0 ? maskCount : h.compression == kBiAlphaBitfields ? 4 : 3;
    uint32_t read[4] = {};
    for (int i = 0; i < count; ++i) read[i] = masks.U32("channel masks");
    if (maskCount == 0) afterMasks = masks.offset();
    // Without bitfield compression the stored masks do not apply.
    if (bitfields)
      for (int i = 0; i < 4; ++i) h.masks[i] = read[i];
  }
  if (bitfields && h.bitCount == 16) {
    for (uint32_t& m : h.masks) {
      if (m > 0xFFFF) Fail("channel mask wider than the pixel");
    }
  }

  // Colour table: the entries the header names (all 2^bits when it names none).
  uint32_t entries = colorsUsed;
  if (entries == 0 && h.bitCount <= 8) entries = 1u << h.bitCount;
  if (entries > kMaxColorTableEntries) Fail("colour table count " + std::to_string(entries) + " out of range");
  ByteReader table(dib, afterMasks);
  if (size_t{entries} * 4 > table.remaining()) {
    Fail("colour table of " + std::to_string(entries) + " entries is truncated");
  }
  if (h.bitCount <= 8) {
    const uint32_t kept = std::min(entries, 1u << h.bitCount);
    h.colorTable.reserve(kept);
    for (uint32_t i = 0; i < kept; ++i) h.colorTable.push_back(table.U32("colour table") & 0x00FFFFFF);
  }
  h.tableEnd = afterMasks + size_t{entries} * 4;
  return h;
}

DibPixels ReadDibPixels(const DibHeader& h, std::span<const uint8_t> dib, size_t bitsOffset) {
  // Every pixel is decoded: the general path clears them first all the same.
  DibPixels out{FastPathsEnabled() ? Bitmap::ForOverwrite(h.width, h.height) : Bitmap(h.width, h.height), {}, 0};
  out.bitmap.bitsPerPixel = h.bitCount;
  out.bitmap.colorTable = h.colorTable;
  PixelTarget target{out.bitmap, 0, 0, &out.alpha};
  out.end = DecodePixels(h, dib, bitsOffset, target);
  return out;
}

SIZE ReadDibPixelsInto(const DibHeader& h, std::span<const uint8_t> dib, size_t bitsOffset, Bitmap& target, POINT at) {
  PixelTarget into{target, at.x, at.y, nullptr};
  DecodePixels(h, dib, bitsOffset, into);
  return SIZE{h.width, h.height};
}

}  // namespace gdi::image_detail
