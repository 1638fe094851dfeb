// PNG through libpng's simplified interface. libpng reports errors by
// longjmp; the simplified calls catch that inside libpng itself and return 0
// with a message, so no jump ever crosses a C++ frame of ours. The two helpers
// that call libpng therefore hold only plain C data.
#include <png.h>

#include <cstring>

#include "file_bytes.h"
#include "gdi/image_io.h"
#include "image_error.h"
#include "image_limits.h"

namespace gdi {
namespace {

using image_detail::Fail;

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Reads the header into `image`; 0 and image->message on failure.
int PngReadHeader(png_image* image, const uint8_t* data, size_t size) {
  std::memset(image, 0, sizeof *image);
  image->version = PNG_IMAGE_VERSION;
  return png_image_begin_read_from_memory(image, data, size);
}

// Decodes the pixels into `out` (PNG_IMAGE_SIZE bytes of the format asked for).
int PngReadPixels(png_image* image, uint8_t* out) { return png_image_finish_read(image, nullptr, out, 0, nullptr); }

// Encodes `rows` (8-bit RGB or RGBA) into `out`, whose capacity is *size;
// *size becomes the length of the file.
int PngWrite(png_image* image, const uint8_t* rows, uint8_t* out, png_alloc_size_t* size) {
  return png_image_write_to_memory(image, out, size, 0, rows, 0, nullptr);
}

}  // namespace

bool LooksLikePng(ByteSpan bytes) {
  return bytes.size() >= sizeof kPngSignature && std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0;
}

ImageResult<Bytes> EncodePng(const Bitmap& bitmap, std::span<const uint8_t> alpha) {
  return image_detail::Guarded("PNG", [&]() -> Bytes {
    if (bitmap.empty()) Fail("cannot encode an empty bitmap");
    const size_t count = bitmap.pixels().size();
    const bool withAlpha = !alpha.empty();
    if (withAlpha && alpha.size() != count) Fail("alpha does not match the bitmap size");

    const int channels = withAlpha ? 4 : 3;
    Bytes rows(count * channels);
    uint8_t* o = rows.data();
    for (size_t i = 0; i < count; ++i) {
      Pixel p = bitmap.pixels()[i];
      *o++ = static_cast<uint8_t>(p >> 16);
      *o++ = static_cast<uint8_t>(p >> 8);
      *o++ = static_cast<uint8_t>(p);
      if (withAlpha) *o++ = alpha[i];
    }

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width());
    image.height = static_cast<png_uint_32>(bitmap.height());
    image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes out(size);
    if (!PngWrite(&image, rows.data(), out.data(), &size)) Fail(image.message);
    out.resize(size);
    return out;
  });
}

ImageResult<void> WritePng(const Bitmap& bitmap, const std::string& path, std::span<const uint8_t> alpha) {
  auto encoded = EncodePng(bitmap, alpha);
  if (!encoded) return ImageError{encoded.error()};
  return image_detail::WriteFileBytes(path, *encoded);
}

ImageResult<Image> DecodePng(ByteSpan bytes) {
  return image_detail::Guarded("PNG", [&]() -> Image {
    if (!LooksLikePng(bytes)) Fail("not a PNG file");
    png_image image;
    if (!PngReadHeader(&image, bytes.data(), bytes.size())) Fail(image.message);
    // From here on libpng holds memory that png_image_free must release.
    struct Release {
      png_image* image;
      ~Release() { png_image_free(image); }
    } release{&image};

    if (!image_detail::ImageSizeAcceptable(image.width, image.height)) {
      Fail("image size " + std::to_string(image.width) + " x " + std::to_string(image.height) + " out of range");
    }
    const bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    Bytes rgba(PNG_IMAGE_SIZE(image));
    if (!PngReadPixels(&image, rgba.data())) Fail(image.message);

    Image result{Bitmap(static_cast<int32_t>(image.width), static_cast<int32_t>(image.height)), {}};
    result.bitmap.bitsPerPixel = hasAlpha ? 32 : 24;
    if (hasAlpha) result.alpha.resize(result.bitmap.pixels().size());
    const uint8_t* in = rgba.data();
    for (size_t i = 0; i < result.bitmap.pixels().size(); ++i, in += 4) {
      result.bitmap.pixels()[i] = (Pixel{in[0]} << 16) | (Pixel{in[1]} << 8) | in[2];
      if (hasAlpha) result.alpha[i] = in[3];
    }
    return result;
  });
}

ImageResult<Image> ReadPng(const std::string& path) {
  auto bytes = image_detail::ReadFileBytes(path);
  if (!bytes) return ImageError{bytes.error()};
  return DecodePng(*bytes);
}

}  // namespace gdi
