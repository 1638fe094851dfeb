// Icon files: a directory of images, each a DIB whose stored height counts the
// colour image and the 1-bit mask below it, or a whole PNG file.
#include <algorithm>
#include <cstdlib>

#include "byte_reader.h"
#include "byte_writer.h"
#include "dib_reader.h"
#include "dib_writer.h"
#include "file_bytes.h"
#include "gdi/image_io.h"
#include "image_error.h"
#include "image_limits.h"

namespace gdi {
namespace {

using image_detail::Fail;

constexpr uint16_t kTypeIcon = 1;
constexpr uint16_t kTypeCursor = 2;
// Six header bytes come first: a zero word, the type and the image count. The 16-byte entries
// follow in order.
constexpr size_t kDirectoryHeaderSize = 6;
constexpr size_t kDirectoryEntrySize = 16;
constexpr int kMaxIconSide = 256;  // a directory byte holds 1..255, with 0 meaning 256
// Mask value of a transparent pixel; opaque mask pixels are 0.
constexpr Pixel kTransparent = 0xFFFFFF;
// Below half opacity a pixel counts as transparent where only a mask can say so.
constexpr uint8_t kMaskAlphaThreshold = 128;

// Bytes per mask row, one bit per pixel padded to a 4-byte boundary: width 20 gives 4 and width 33
// gives 8.
size_t MaskStride(int32_t width) { return (static_cast<size_t>(width) + 31) / 32 * 4; }

// Alpha below 128 marks a transparent mask pixel, so 127 is transparent and 128 opaque. The alpha
// is taken to hold one value per pixel in row order.
Bitmap MaskFromAlpha(int32_t width, int32_t height, const std::vector<uint8_t>& alpha) {
  Bitmap mask(width, height);
  mask.bitsPerPixel = 1;
  for (size_t i = 0; i < alpha.size(); ++i) {
    mask.pixels()[i] = alpha[i] < kMaskAlphaThreshold ? kTransparent : 0;
  }
  return mask;
}

// Any nonzero mask pixel becomes alpha 0, and every zero pixel alpha 255.
std::vector<uint8_t> AlphaFromMask(const Bitmap& mask) {
  std::vector<uint8_t> alpha(mask.pixels().size());
  for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = mask.pixels()[i] ? 0 : 255;
  return alpha;
}

// An embedded PNG carries no mask, so one is derived from its alpha. A PNG without alpha counts as
// fully opaque.
Icon DecodePngEntry(ByteSpan data) {
  auto png = DecodePng(data);
  if (!png) Fail(png.error());
  if (png->bitmap.width() > kMaxIconSide || png->bitmap.height() > kMaxIconSide) {
    Fail("icon image larger than 256 pixels");
  }
  Icon icon{std::move(png->bitmap), {}, std::move(png->alpha)};
  if (icon.alpha.empty()) icon.alpha.assign(icon.color.pixels().size(), 255);
  icon.mask = MaskFromAlpha(icon.color.width(), icon.color.height(), icon.alpha);
  return icon;
}

Icon DecodeDibEntry(ByteSpan data) {
  image_detail::DibHeader header = image_detail::ReadDibHeader(data, true);
  if (header.compression != image_detail::kBiRgb && header.compression != image_detail::kBiBitfields) {
    Fail("icon images cannot be run-length encoded");
  }
  if (header.width > kMaxIconSide || header.height > kMaxIconSide) Fail("icon image larger than 256 pixels");
  image_detail::DibPixels pixels = image_detail::ReadDibPixels(header, data, header.tableEnd);
  Icon icon{std::move(pixels.bitmap), {}, {}};
  const int32_t w = header.width, h = header.height;

  // A 32-bit image whose fourth bytes are all zero predates alpha icons: its
  // mask alone says what is transparent.
  const bool hasAlpha = std::any_of(pixels.alpha.begin(), pixels.alpha.end(), [](uint8_t a) { return a != 0; });
  const size_t stride = MaskStride(w);
  const size_t maskBytes = stride * h;
  // The mask follows the colour pixels at pixels.end. Testing pixels.end against the size first
  // keeps the subtraction from wrapping.
  if (pixels.end <= data.size() && data.size() - pixels.end >= maskBytes) {
    icon.mask = Bitmap(w, h);
    icon.mask.bitsPerPixel = 1;
    for (int32_t row = 0; row < h; ++row) {
      const uint8_t* src = data.data() + pixels.end + stride * row;
      // Rows are stored bottom-up, so file row 0 fills the last bitmap row.
      Pixel* dst = icon.mask.row(h - 1 - row);
      // Bits run most significant first: x = 10 reads byte 1, bit 5.
      for (int32_t x = 0; x < w; ++x) dst[x] = (src[x >> 3] >> (7 - (x & 7))) & 1 ? kTransparent : 0;
    }
    // When no alpha byte is nonzero, opacity comes from the mask.
    icon.alpha = hasAlpha ? std::move(pixels.alpha) : AlphaFromMask(icon.mask);
  } else if (hasAlpha) {
    // Some writers leave the mask out of alpha icons; the alpha says it all.
    icon.alpha = std::move(pixels.alpha);
    icon.mask = MaskFromAlpha(w, h, icon.alpha);
  } else {
    Fail("icon mask is truncated");
  }
  return icon;
}

// Checks the 6-byte directory header, then decodes each entry's byte range as a PNG or a DIB. Any
// ImageFormatError is rethrown with a 1-based image number in front.
std::vector<Icon> DecodeIcoImages(ByteSpan bytes) {
  image_detail::ByteReader in(bytes);
  if (in.U16("icon directory") != 0) Fail("not an icon file");
  const uint16_t type = in.U16("icon directory");
  if (type != kTypeIcon && type != kTypeCursor) Fail("not an icon file");
  const uint16_t count = in.U16("icon directory");
  if (count == 0) Fail("icon file holds no images");
  // Every entry must fit in the file before any entry is read.
  if (size_t{count} * kDirectoryEntrySize > in.remaining()) Fail("icon directory cut short");

  std::vector<Icon> icons;
  int64_t totalPixels = 0;
  for (uint16_t i = 0; i < count; ++i) {
    // Each entry is read from its fixed position, 6 + 16 × i.
    image_detail::ByteReader entry(bytes, kDirectoryHeaderSize + size_t{i} * kDirectoryEntrySize);
    entry.Skip(8, "icon directory");  // sizes, colours, planes, bits: the image itself says
    const uint32_t size = entry.U32("icon directory");
    const uint32_t offset = entry.U32("icon directory");
    const std::string which = "image " + std::to_string(i + 1) + ": ";
    // Written as two comparisons so that offset + size cannot overflow.
    if (offset > bytes.size() || size > bytes.size() - offset) Fail(which + "lies past the end of the file");
    ByteSpan data = bytes.subspan(offset, size);
    try {
      icons.push_back(LooksLikePng(data) ? DecodePngEntry(data) : DecodeDibEntry(data));
    } catch (const image_detail::ImageFormatError& e) {
      Fail(which + e.what());
    }
    // Many images may share one block of bytes; the sum stays bounded too.
    totalPixels += static_cast<int64_t>(icons.back().color.pixels().size());
    // Checked after each image, so decoding stops as soon as the running total passes
    // kMaxImagePixels.
    if (totalPixels > image_detail::kMaxImagePixels) Fail("icon images too large in total");
  }
  return icons;
}

bool IsIndexed(int bits) { return bits == 1 || bits == 4 || bits == 8; }

// Rejects an empty or oversized image, and a mask or alpha whose size differs from the colour
// image. EncodeIco runs it on every image before writing any byte, so one bad image fails the
// whole encode.
void CheckIconForWriting(const Icon& icon) {
  const Bitmap& c = icon.color;
  if (c.empty()) Fail("empty icon image");
  if (c.width() > kMaxIconSide || c.height() > kMaxIconSide) Fail("icon image larger than 256 pixels");
  if (!icon.mask.empty() && (icon.mask.width() != c.width() || icon.mask.height() != c.height())) {
    Fail("icon mask size differs from the image");
  }
  if (!icon.alpha.empty() && icon.alpha.size() != c.pixels().size()) Fail("icon alpha size differs from the image");
}

// The mask bit of each pixel: the mask when there is one, else the alpha.
bool PixelTransparent(const Icon& icon, int32_t x, int32_t y) {
  if (!icon.mask.empty()) return icon.mask.at(x, y) != 0;
  if (!icon.alpha.empty()) return icon.alpha[static_cast<size_t>(y) * icon.color.width() + x] < kMaskAlphaThreshold;
  return false;
}

// What a directory entry records about a written image: its bit count and its colour table length.
struct WrittenFormat {
  int bits;
  size_t tableEntries;
};

// Appends one image: the DIB with its stored height doubled, then its 1-bit mask rows bottom-up,
// each padded to MaskStride bytes.
WrittenFormat AppendIconImage(Bytes& out, const Icon& icon) {
  const Bitmap& c = icon.color;
  // 1, 4, 8 and 32 bits are kept; any other depth is written as 24.
  const int bits = IsIndexed(c.bitsPerPixel) ? c.bitsPerPixel : c.bitsPerPixel == 32 ? 32 : 24;
  std::vector<Pixel> table = image_detail::ResolveColorTable(bits, c.colorTable);
  std::vector<uint8_t> alpha;
  // The fourth byte of 32-bit pixels comes from the icon's alpha, else from its mask, else it is
  // opaque 255.
  if (bits == 32) {
    if (!icon.alpha.empty()) {
      alpha = icon.alpha;
    } else {
      alpha.assign(c.pixels().size(), 255);
      if (!icon.mask.empty()) alpha = AlphaFromMask(icon.mask);
    }
  }
  // The stored height counts colour and mask together: a 32-row icon stores 64.
  image_detail::AppendDib(out, c, bits, table, c.height() * 2, alpha);

  const size_t stride = MaskStride(c.width());
  std::vector<uint8_t> row(stride);
  for (int32_t y = c.height() - 1; y >= 0; --y) {
    std::fill(row.begin(), row.end(), 0);
    for (int32_t x = 0; x < c.width(); ++x)
      if (PixelTransparent(icon, x, y)) row[x >> 3] |= static_cast<uint8_t>(0x80 >> (x & 7));
    out.insert(out.end(), row.begin(), row.end());
  }
  return {bits, table.size()};
}

}  // namespace

// Supplies a new mask of the colour size when none is given. Alpha is derived from the mask only
// when the two sizes match; otherwise it stays empty.
Icon MakeIcon(Bitmap color, Bitmap mask) {
  Icon icon{std::move(color), std::move(mask), {}};
  if (icon.mask.empty()) icon.mask = Bitmap(icon.color.width(), icon.color.height());
  icon.mask.bitsPerPixel = 1;
  if (icon.mask.width() == icon.color.width() && icon.mask.height() == icon.color.height()) {
    icon.alpha = AlphaFromMask(icon.mask);
  }
  return icon;
}

ImageResult<std::vector<Icon>> DecodeIco(ByteSpan bytes) {
  return image_detail::Guarded("ICO", [&] { return DecodeIcoImages(bytes); });
}

ImageResult<std::vector<Icon>> ReadIco(const std::string& path) {
  auto bytes = image_detail::ReadFileBytes(path);
  if (!bytes) return ImageError{bytes.error()};
  return DecodeIco(*bytes);
}

// Picks the image closest to size × size by summed side difference. On a tie, one at least size on
// both sides beats a smaller one, then more bits per pixel wins, then the earlier one. Returns -1
// for an empty list. For size 32, 24×24 and 40×40 both differ by 16, and 40×40 wins.
int BestIconIndex(std::span<const Icon> icons, int size) {
  int best = -1;
  auto distance = [size](const Icon& i) {
    return std::abs(i.color.width() - size) + std::abs(i.color.height() - size);
  };
  auto larger = [size](const Icon& i) { return i.color.width() >= size && i.color.height() >= size; };
  for (size_t n = 0; n < icons.size(); ++n) {
    const Icon& candidate = icons[n];
    if (best < 0) {
      best = static_cast<int>(n);
      continue;
    }
    const Icon& current = icons[best];
    const int dc = distance(candidate), db = distance(current);
    bool better = dc < db;
    if (dc == db) {
      if (larger(candidate) != larger(current)) {
        better = larger(candidate);
      } else {
        better = candidate.color.bitsPerPixel > current.color.bitsPerPixel;
      }
    }
    if (better) best = static_cast<int>(n);
  }
  return best;
}

ImageResult<Icon> DecodeIcoBest(ByteSpan bytes, int size) {
  auto icons = DecodeIco(bytes);
  if (!icons) return ImageError{icons.error()};
  // DecodeIco rejects a file with no images, so the index is never -1 here.
  return std::move((*icons)[BestIconIndex(*icons, size)]);
}

ImageResult<Icon> ReadIcoBest(const std::string& path, int size) {
  auto bytes = image_detail::ReadFileBytes(path);
  if (!bytes) return ImageError{bytes.error()};
  return DecodeIcoBest(*bytes, size);
}

ImageResult<Bytes> EncodeIco(std::span<const Icon> icons) {
  return image_detail::Guarded("ICO", [&] {
    if (icons.empty()) Fail("no icon images to write");
    if (icons.size() > 0xFFFF) Fail("too many icon images");
    for (const Icon& icon : icons) CheckIconForWriting(icon);

    Bytes out;
    image_detail::ByteWriter w(out);
    w.U16(0);
    w.U16(kTypeIcon);
    w.U16(static_cast<uint16_t>(icons.size()));
    const size_t entries = out.size();
    // Directory space is reserved now; each entry is written once its image's offset and length
    // are known.
    out.resize(entries + icons.size() * kDirectoryEntrySize);  // filled in once each image is written

    for (size_t i = 0; i < icons.size(); ++i) {
      const Icon& icon = icons[i];
      const size_t start = out.size();
      const WrittenFormat format = AppendIconImage(out, icon);
      // Entry offsets and sizes are 32-bit fields.
      if (out.size() > UINT32_MAX) Fail("icon file too large");

      Bytes entry;
      image_detail::ByteWriter e(entry);
      e.U8(static_cast<uint8_t>(icon.color.width() & 0xFF));  // 256 is written as 0
      e.U8(static_cast<uint8_t>(icon.color.height() & 0xFF));
      // A table of 256 entries is written as 0, as is the empty table of 24 and 32 bits.
      e.U8(static_cast<uint8_t>(format.tableEntries < 256 ? format.tableEntries : 0));
      e.U8(0);
      e.U16(1);  // planes
      e.U16(static_cast<uint16_t>(format.bits));
      e.U32(static_cast<uint32_t>(out.size() - start));
      e.U32(static_cast<uint32_t>(start));
      std::copy(entry.begin(), entry.end(), out.begin() + entries + i * kDirectoryEntrySize);
    }
    return out;
  });
}

ImageResult<void> WriteIco(std::span<const Icon> icons, const std::string& path) {
  auto encoded = EncodeIco(icons);
  if (!encoded) return ImageError{encoded.error()};
  return image_detail::WriteFileBytes(path, *encoded);
}

}  // namespace gdi
