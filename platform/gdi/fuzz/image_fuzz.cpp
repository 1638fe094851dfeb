// libFuzzer entry for the image readers; built once per reader (the
// IMAGE_FUZZ_* definition picks which). Besides "no crash", each target checks
// that whatever a reader accepts survives a write and a second read unchanged.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "../tests/png_chunk_crc.h"
#include "gdi/image_io.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

[[maybe_unused]] void RewriteAndCompare(const gdi::Bitmap& bitmap) {
  auto bmp = gdi::EncodeBmp(bitmap, 24);
  Check(bmp.ok());
  auto again = gdi::DecodeBmp(*bmp);
  Check(again.ok() && *again == bitmap);
}

#if defined(IMAGE_FUZZ_PNG)
// Mutated chunks almost never carry a right CRC, and libpng stops at the first
// wrong one; recomputing them lets the mutations reach the decoder proper.
std::vector<uint8_t> WithChunkCrcsFixed(const uint8_t* data, size_t size) {
  std::vector<uint8_t> png(data, data + size);
  size_t at = 8;  // after the signature
  while (at + 12 <= png.size()) {
    const uint32_t length = uint32_t{png[at]} << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
    if (length > png.size() - at - 12) break;
    gdi::testing::PutBigEndian32(&png[at + 8 + length], gdi::testing::PngCrc32(png.data() + at + 4, length + 4));
    at += 12 + size_t{length};
  }
  return png;
}
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const gdi::ByteSpan bytes(data, size);
#if defined(IMAGE_FUZZ_BMP)
  if (auto bmp = gdi::DecodeBmp(bytes)) RewriteAndCompare(*bmp);
  if (auto dib = gdi::DecodeDib(bytes)) RewriteAndCompare(*dib);
#elif defined(IMAGE_FUZZ_ICO)
  if (auto icons = gdi::DecodeIco(bytes)) {
    for (const gdi::Icon& icon : *icons) {
      Check(icon.mask.width() == icon.color.width() && icon.mask.height() == icon.color.height());
      Check(icon.alpha.size() == icon.color.pixels().size());
    }
    // Rewritten in direct colour: an indexed image may hold colours its own
    // table lacks (indices past a short table read as black).
    std::vector<gdi::Icon> direct = *icons;
    for (gdi::Icon& icon : direct) {
      if (icon.color.bitsPerPixel != 32) icon.color.bitsPerPixel = 24;
      icon.color.colorTable.clear();
    }
    auto ico = gdi::EncodeIco(direct);
    Check(ico.ok());
    auto again = gdi::DecodeIco(*ico);
    Check(again.ok() && again->size() == icons->size());
    for (size_t i = 0; i < icons->size(); ++i) {
      Check((*again)[i].color == (*icons)[i].color);
      Check((*again)[i].mask == (*icons)[i].mask);
    }
  }
#elif defined(IMAGE_FUZZ_PNG)
  const std::vector<uint8_t> fixed = WithChunkCrcsFixed(data, size);
  if (auto png = gdi::DecodePng(fixed)) {
    auto encoded = gdi::EncodePng(png->bitmap, png->alpha);
    Check(encoded.ok());
    auto again = gdi::DecodePng(*encoded);
    Check(again.ok() && again->bitmap == png->bitmap && again->alpha == png->alpha);
  }
#else
#error "define IMAGE_FUZZ_BMP, IMAGE_FUZZ_ICO or IMAGE_FUZZ_PNG"
#endif
  return 0;
}
