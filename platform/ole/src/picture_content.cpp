/*
 * Builds a picture's content either from file bytes or from handles a caller passes in a PICTDESC.
 * File bytes are told apart by their leading bytes: BMP, or icon and cursor. Either way the
 * content records its type, handles, pixel size and HIMETRIC size. Both builders fill a local
 * object and move it into *out only on success. Move assignment hands the handles over and leaves
 * the source empty. Release deletes handles only when `own` is set.
 */
#include "picture_content.h"

#include <algorithm>

#include "base/numeric.h"
#include "gdi/image_io.h"
#include "gdi/metafile.h"
#include "gdi/objects.h"
#include "stream_bytes.h"

namespace ole {
namespace {

// One HIMETRIC unit is 0.01 mm, so an inch is 2540 of them.
constexpr int32_t kHimetricPerInch = 2540;

// The size is pixels x 2540 / kLogPixels on each axis, with MulDiv rounding the result.
SIZE PixelsToHimetric(SIZE pixels) {
  return {MulDiv(pixels.cx, kHimetricPerInch, kLogPixels), MulDiv(pixels.cy, kHimetricPerInch, kLogPixels)};
}

bool StartsWith(const std::vector<uint8_t>& bytes, std::initializer_list<uint8_t> prefix) {
  return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

// An 8-bit bitmap draws best through its own colour table.
HPALETTE PaletteOf(const gdi::Bitmap& bitmap) {
  if (bitmap.bitsPerPixel != 8 || bitmap.colorTable.empty()) return {};
  std::vector<PALETTEENTRY> entries;
  entries.reserve(bitmap.colorTable.size());
  for (gdi::Pixel p : bitmap.colorTable)
    entries.push_back({static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p), 0});
  return CreatePalette(entries);
}

HRESULT FromBmp(const std::vector<uint8_t>& bytes, PictureContent* out, std::string* error) {
  auto decoded = gdi::DecodeBmp(bytes);
  if (!decoded) return Fail(CTL_E_INVALIDPICTURE, error, "bitmap picture: " + decoded.error());
  out->palette = PaletteOf(*decoded);
  // The width and height are read before the decoded bitmap is moved into the handle.
  out->pixels = {decoded->width(), decoded->height()};
  out->bitmap = CreateBitmapFromPixels(std::move(*decoded));
  if (!out->bitmap) return Fail(E_OUTOFMEMORY, error, "bitmap picture: no bitmap could be made");
  out->type = PICTYPE_BITMAP;
  return S_OK;
}

HRESULT FromIco(const std::vector<uint8_t>& bytes, PictureContent* out, std::string* error) {
  auto decoded = gdi::DecodeIcoBest(bytes, 32);
  if (!decoded) return Fail(CTL_E_INVALIDPICTURE, error, "icon picture: " + decoded.error());
  out->pixels = {decoded->color.width(), decoded->color.height()};
  out->icon = CreateIconFromImages(std::move(decoded->color), std::move(decoded->mask));
  if (!out->icon) return Fail(E_OUTOFMEMORY, error, "icon picture: no icon could be made");
  out->type = PICTYPE_ICON;
  return S_OK;
}

}  // namespace

// Owned handles already held are released first. The source is left uninitialised, with null
// handles and an empty file image. Its own flag is set back to true, which deletes nothing because
// its handles are null. The self-check keeps a self-move from releasing its own handles.
PictureContent& PictureContent::operator=(PictureContent&& o) noexcept {
  if (this == &o) return *this;
  Release();
  type = std::exchange(o.type, PICTYPE_UNINITIALIZED);
  bitmap = std::exchange(o.bitmap, {});
  icon = std::exchange(o.icon, {});
  metafile = std::exchange(o.metafile, {});
  palette = std::exchange(o.palette, {});
  pixels = std::exchange(o.pixels, {});
  himetric = std::exchange(o.himetric, {});
  fileImage = std::move(o.fileImage);
  o.fileImage.clear();
  own = std::exchange(o.own, true);
  return *this;
}

// Only owned handles are deleted, but all four are cleared either way, so a second Release does
// nothing. The type and sizes are left as they were.
void PictureContent::Release() {
  if (own) {
    if (bitmap) DeleteObject(bitmap);
    if (icon) DestroyIcon(icon);
    if (metafile) DeleteMetaFile(metafile);
    if (palette) DeleteObject(palette);
  }
  bitmap = {};
  icon = {};
  metafile = {};
  palette = {};
}

// A palette is never returned. PICTYPE_NONE, PICTYPE_UNINITIALIZED and other types give 0.
OLE_HANDLE PictureContent::Handle() const {
  switch (type) {
    case PICTYPE_BITMAP: return bitmap.value;
    case PICTYPE_ICON: return icon.value;
    case PICTYPE_METAFILE: return metafile.value;
    default: return 0;
  }
}

// Empty bytes give PICTYPE_NONE with no file image. "BM" selects a bitmap. 00 00 01 00 (icon) or
// 00 00 02 00 (cursor) selects the icon decoder. On any failure *out is untouched, and the bytes
// are kept as fileImage only after decoding succeeds.
HRESULT PictureContent::FromFileImage(std::vector<uint8_t> bytes, PictureContent* out, std::string* error) {
  PictureContent content;
  if (bytes.empty()) {
    content.type = PICTYPE_NONE;
    *out = std::move(content);
    return S_OK;
  }
  HRESULT hr;
  if (StartsWith(bytes, {'B', 'M'})) hr = FromBmp(bytes, &content, error);
  else if (StartsWith(bytes, {0, 0, 1, 0}) || StartsWith(bytes, {0, 0, 2, 0})) hr = FromIco(bytes, &content, error);
  else hr = Fail(CTL_E_INVALIDPICTURE, error, "the picture data is neither a BMP nor an icon file");
  if (FAILED(hr)) return hr;
  content.himetric = PixelsToHimetric(content.pixels);
  content.fileImage = std::move(bytes);
  *out = std::move(content);
  return S_OK;
}

// Each handle is checked for its kind before it is kept, and a bad one returns E_INVALIDARG
// without touching *out. Bitmaps and icons take their pixel size from the handle. A metafile's
// extents are HIMETRIC, and its pixel size is derived from them.
HRESULT PictureContent::FromDesc(const PICTDESC& desc, bool own, PictureContent* out) {
  PictureContent content;
  content.own = own;
  content.type = desc.picType;
  switch (desc.picType) {
    case PICTYPE_NONE:
    case PICTYPE_UNINITIALIZED: break;
    case PICTYPE_BITMAP: {
      BITMAP info;
      if (!GetObject(desc.hbitmap, &info)) return E_INVALIDARG;
      // A palette is optional with a bitmap, but one given must really be a palette.
      if (desc.hpal && GetObjectKind(desc.hpal) != gdi::ObjectKind::Palette) return E_INVALIDARG;
      content.bitmap = desc.hbitmap;
      content.palette = desc.hpal;
      content.pixels = {info.bmWidth, info.bmHeight};
      content.himetric = PixelsToHimetric(content.pixels);
      break;
    }
    case PICTYPE_ICON: {
      SIZE size;
      if (!GetIconSize(desc.hicon, &size)) return E_INVALIDARG;
      content.icon = desc.hicon;
      content.pixels = size;
      content.himetric = PixelsToHimetric(size);
      break;
    }
    case PICTYPE_METAFILE:
      if (GetObjectKind(desc.hmeta) != gdi::ObjectKind::Metafile || desc.xExt <= 0 || desc.yExt <= 0)
        return E_INVALIDARG;
      content.metafile = desc.hmeta;
      content.himetric = {desc.xExt, desc.yExt};
      content.pixels = {MulDiv(desc.xExt, kLogPixels, kHimetricPerInch),
                        MulDiv(desc.yExt, kLogPixels, kHimetricPerInch)};
      break;
    default: return E_INVALIDARG;  // enhanced metafiles are not offered by the drawing layer
  }
  *out = std::move(content);
  return S_OK;
}

}  // namespace ole
