// Packed device-independent bitmaps, as clipboard and picture streams hold them.
#include "dib_reader.h"
#include "dib_writer.h"
#include "gdi/image_io.h"
#include "image_error.h"

namespace gdi {

// A packed DIB has no file header, so its pixels begin right where the header, masks and colour
// table end.
ImageResult<Bitmap> DecodeDib(ByteSpan packedDib) {
  return image_detail::Guarded("DIB", [&] {
    image_detail::DibHeader header = image_detail::ReadDibHeader(packedDib, false);
    return std::move(image_detail::ReadDibPixels(header, packedDib, header.tableEnd).bitmap);
  });
}

// The same bytes the BMP writer puts after its 14-byte file header; the positive stored height
// means rows run bottom-up.
ImageResult<Bytes> EncodeDib(const Bitmap& bitmap, int bitsPerPixel, std::span<const Pixel> colorTable) {
  return image_detail::Guarded("DIB", [&] {
    std::vector<Pixel> table = image_detail::ResolveColorTable(bitsPerPixel, colorTable);
    Bytes out;
    image_detail::AppendDib(out, bitmap, bitsPerPixel, table, bitmap.height());
    return out;
  });
}

}  // namespace gdi
