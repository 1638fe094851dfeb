// BMP files: a 14-byte file header in front of a DIB, whose pixel data may
// start anywhere after the colour table (the header says where).
#include "byte_reader.h"
#include "byte_writer.h"
#include "dib_reader.h"
#include "dib_writer.h"
#include "file_bytes.h"
#include "gdi/image_io.h"
#include "image_error.h"

namespace gdi {
namespace {

using image_detail::Fail;

constexpr uint16_t kBmpMagic = 0x4D42;  // "BM"
constexpr size_t kFileHeaderSize = 14;

// `dib` is the file minus its 14-byte header, so the shared DIB reader sees the same layout as a
// packed DIB.
struct BmpParts {
  ByteSpan dib;
  image_detail::DibHeader header;
  size_t bitsOffset = 0;  // within `dib`
};

// Reads the magic, skips the size and reserved fields, takes the pixel offset, then parses the DIB
// header.
BmpParts ReadBmpHeaders(ByteSpan bytes) {
  image_detail::ByteReader in(bytes);
  if (in.U16("file header") != kBmpMagic) Fail("not a BMP file");
  in.U32("file header");  // file size: often wrong, the bytes present decide
  in.U32("file header");  // reserved
  const uint32_t bitsOffset = in.U32("file header");

  // The four reads above consumed exactly 14 bytes, so the file is at least that long and this
  // subspan stays in range.
  BmpParts parts{bytes.subspan(kFileHeaderSize), {}, 0};
  parts.header = image_detail::ReadDibHeader(parts.dib, false);
  // The pixels may not overlap the header, masks or table: an 8-bit file with a 40-byte header and
  // 256 entries has tableEnd 1064, so the offset must be at least 1078.
  if (bitsOffset < kFileHeaderSize + parts.header.tableEnd) Fail("pixel data offset lies inside the header");
  // Only the start is checked here; the pixel decoder checks that enough bytes follow it.
  if (bitsOffset >= bytes.size()) Fail("pixel data offset past the end of the file");
  parts.bitsOffset = bitsOffset - kFileHeaderSize;
  return parts;
}

}  // namespace

ImageResult<Bitmap> DecodeBmp(ByteSpan bytes) {
  return image_detail::Guarded("BMP", [&] {
    BmpParts parts = ReadBmpHeaders(bytes);
    // The per-pixel opacity that ReadDibPixels collects is dropped; only the bitmap is returned.
    return std::move(image_detail::ReadDibPixels(parts.header, parts.dib, parts.bitsOffset).bitmap);
  });
}

// Decodes into `target` with the image's top-left corner at `at`, clipped to the target, and
// returns the image's size.
ImageResult<SIZE> DecodeBmpInto(ByteSpan bytes, Bitmap& target, POINT at) {
  return image_detail::Guarded("BMP", [&] {
    BmpParts parts = ReadBmpHeaders(bytes);
    return image_detail::ReadDibPixelsInto(parts.header, parts.dib, parts.bitsOffset, target, at);
  });
}

ImageResult<Bitmap> ReadBmp(const std::string& path) {
  auto bytes = image_detail::ReadFileBytes(path);
  // A file that cannot be read is reported before any decoding.
  if (!bytes) return ImageError{bytes.error()};
  return DecodeBmp(*bytes);
}

ImageResult<Bytes> EncodeBmp(const Bitmap& bitmap, int bitsPerPixel, std::span<const Pixel> colorTable) {
  return image_detail::Guarded("BMP", [&] {
    std::vector<Pixel> table = image_detail::ResolveColorTable(bitsPerPixel, colorTable);
    Bytes out;
    image_detail::ByteWriter w(out);
    w.U16(kBmpMagic);
    w.U32(0);  // file size, patched below
    w.U32(0);
    // Pixel offset: file header, AppendDib's 40-byte info header, 4 bytes per entry. 8 bits with
    // 256 entries gives 1078; 24 bits with no table gives 54.
    w.U32(static_cast<uint32_t>(kFileHeaderSize + 40 + 4 * table.size()));
    image_detail::AppendDib(out, bitmap, bitsPerPixel, table, bitmap.height());
    // Offset 2 is the size field, just past the magic, now that the whole file is in `out`.
    w.PatchU32(2, static_cast<uint32_t>(out.size()));
    return out;
  });
}

// An indexed bitmap keeps its depth only when it carries a table; all others, 32-bit ones
// included, are written at 24 bits, so any opacity is lost.
ImageResult<Bytes> EncodeBmp(const Bitmap& bitmap) {
  const bool indexed = bitmap.bitsPerPixel == 1 || bitmap.bitsPerPixel == 4 || bitmap.bitsPerPixel == 8;
  if (indexed && !bitmap.colorTable.empty()) return EncodeBmp(bitmap, bitmap.bitsPerPixel, bitmap.colorTable);
  return EncodeBmp(bitmap, 24);
}

ImageResult<void> WriteBmp(const Bitmap& bitmap, const std::string& path, int bitsPerPixel,
                           std::span<const Pixel> colorTable) {
  auto encoded = EncodeBmp(bitmap, bitsPerPixel, colorTable);
  if (!encoded) return ImageError{encoded.error()};
  // The file is written only after encoding has succeeded.
  return image_detail::WriteFileBytes(path, *encoded);
}

ImageResult<void> WriteBmp(const Bitmap& bitmap, const std::string& path) {
  auto encoded = EncodeBmp(bitmap);
  if (!encoded) return ImageError{encoded.error()};
  return image_detail::WriteFileBytes(path, *encoded);
}

}  // namespace gdi
