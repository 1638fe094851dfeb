/*
 * Implements the stock picture object: read-only automation properties served from one table,
 * drawing of bitmaps, metafiles and icons into a device context, and persistence as a four-byte
 * marker, a little-endian 32-bit size and the file image. All state lives in content_, which only
 * LoadFrom and InitNew replace, and then only whole. FileImage encodes a bitmap to BMP once and
 * keeps the result, so Save and SaveAsFile write the same bytes. Loading checks the marker, the
 * size limit and the bytes the stream holds before decoding into a local content, so a failed load
 * leaves the picture as it was.
 */
#include "std_picture.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>

#include "base/numeric.h"
#include "gdi/device_context.h"
#include "gdi/image_io.h"
#include "gdi/metafile.h"
#include "stream_bytes.h"

namespace ole {
namespace {

// The first four bytes of every saved picture; LoadFrom compares them byte for byte and Save
// writes them unchanged.
constexpr uint8_t kMarker[4] = {'l', 't', 0, 0};
constexpr uint32_t kChunk = 64 * 1024;  // reading from a stream that cannot tell its size

// Builds a table entry whose getter calls the member function on a zeroed value and wraps the
// result, and whose setter is null, so automation can read these properties but never write them.
template <class T>
DispatchMember ReadOnly(const char* name, DISPID id, VARTYPE type, HRESULT (StdPicture::*get)(T*)) {
  return PropertyMember<StdPicture>(
      Describe(name, id, type),
      [get](StdPicture& p) {
        T value{};
        (p.*get)(&value);
        // Type becomes a 16-bit variant to match its VT_I2 description; every other type used here
        // is sent as a 32-bit integer.
        if constexpr (std::is_same_v<T, int16_t>) return Variant(static_cast<int16_t>(value));
        else return Variant(static_cast<int32_t>(value));  // handles travel as their 32-bit number
      },
      nullptr);
}

// RenderBitmap uses this on sums of 32-bit HIMETRIC values that it has widened to 64 bits, where
// overflow cannot happen.
bool FitsInt32(int64_t v) {
  return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

// The picture's data, checked against what the stream holds before anything
// is allocated for it.
HRESULT ReadPictureBytes(IStream* stream, uint32_t size, std::vector<uint8_t>* bytes, std::string* error) {
  uint64_t remaining = 0;
  // When the stream can report its size, a claimed length larger than what is left is refused
  // before any memory is reserved.
  if (RemainingBytes(stream, &remaining)) {
    if (size > remaining)
      return Fail(STG_E_READFAULT, error,
                  "the picture claims " + std::to_string(size) + " bytes but the stream holds only " +
                      std::to_string(remaining));
    // This is reached only after the size check above, so the resize never reserves more than the
    // stream actually holds.
    bytes->resize(size);
    HRESULT hr = ReadExact(stream, bytes->data(), size);
    return FAILED(hr) ? Fail(hr, error, "the stream ends inside the picture data") : S_OK;
  }
  // A stream that cannot tell its size: grow only as far as bytes arrive.
  bytes->clear();
  while (bytes->size() < size) {
    // Each pass reads at most kChunk bytes. For example, a size of 150000 reads 65536, 65536 and
    // then 18928, so a false size can only grow the buffer by one chunk past the real data before
    // ReadExact fails.
    uint32_t part = std::min<uint32_t>(kChunk, size - static_cast<uint32_t>(bytes->size()));
    size_t at = bytes->size();
    bytes->resize(at + part);
    HRESULT hr = ReadExact(stream, bytes->data() + at, part);
    if (FAILED(hr)) return Fail(hr, error, "the stream ends inside the picture data");
  }
  return S_OK;
}

}  // namespace

// The table is built once, on first use, and shared by every picture; Invoke hands it the object
// whose getters it calls.
const DispatchTable& StdPicture::Table() {
  static const DispatchTable table({
      ReadOnly<OLE_HANDLE>("Handle", DISPID_PICT_HANDLE, VT_I4, &StdPicture::get_Handle),
      ReadOnly<OLE_HANDLE>("hPal", DISPID_PICT_HPAL, VT_I4, &StdPicture::get_hPal),
      ReadOnly<int16_t>("Type", DISPID_PICT_TYPE, VT_I2, &StdPicture::get_Type),
      ReadOnly<OLE_XSIZE_HIMETRIC>("Width", DISPID_PICT_WIDTH, VT_I4, &StdPicture::get_Width),
      ReadOnly<OLE_YSIZE_HIMETRIC>("Height", DISPID_PICT_HEIGHT, VT_I4, &StdPicture::get_Height),
  });
  return table;
}

// ---- properties ----------------------------------------------------------

HRESULT StdPicture::get_Handle(OLE_HANDLE* handle) {
  // Each of these getters returns E_POINTER for a null out-pointer and otherwise copies straight
  // from content_.
  if (!handle) return E_POINTER;
  *handle = content_.Handle();
  return S_OK;
}

HRESULT StdPicture::get_hPal(OLE_HANDLE* palette) {
  if (!palette) return E_POINTER;
  *palette = content_.palette.value;
  return S_OK;
}

HRESULT StdPicture::get_Type(int16_t* type) {
  if (!type) return E_POINTER;
  *type = content_.type;
  return S_OK;
}

HRESULT StdPicture::get_Width(OLE_XSIZE_HIMETRIC* width) {
  if (!width) return E_POINTER;
  *width = content_.himetric.cx;
  return S_OK;
}

HRESULT StdPicture::get_Height(OLE_YSIZE_HIMETRIC* height) {
  if (!height) return E_POINTER;
  *height = content_.himetric.cy;
  return S_OK;
}

// ---- drawing -------------------------------------------------------------

HRESULT StdPicture::Render(HDC hdc, int32_t x, int32_t y, int32_t cx, int32_t cy, OLE_XSIZE_HIMETRIC xSrc,
                           OLE_YSIZE_HIMETRIC ySrc, OLE_XSIZE_HIMETRIC cxSrc, OLE_YSIZE_HIMETRIC cySrc, const RECT*) {
  // An HDC that resolves to no device context is refused before the picture type is considered.
  gdi::DeviceContext* dc = gdi::DeviceContextFromHandle(hdc);
  if (!dc) return E_INVALIDARG;
  // An uninitialized picture is an error, while an empty one (PICTYPE_NONE) draws nothing and
  // still succeeds.
  switch (content_.type) {
    case PICTYPE_UNINITIALIZED: return E_UNEXPECTED;
    case PICTYPE_NONE: return S_OK;
    case PICTYPE_BITMAP: return RenderBitmap(*dc, x, y, cx, cy, xSrc, ySrc, cxSrc, cySrc);
    case PICTYPE_METAFILE: return RenderMetafile(*dc, x, y, cx, cy);
    case PICTYPE_ICON:
      // An icon is drawn whole, through its mask; a mirrored rectangle is the same rectangle.
      if (cx < 0) x += cx, cx = -cx;
      if (cy < 0) y += cy, cy = -cy;
      // A zero-width or zero-height target draws nothing but still reports success.
      if (cx == 0 || cy == 0) return S_OK;
      return dc->DrawIconEx(x, y, content_.icon, cx, cy, DI_NORMAL) ? S_OK : E_FAIL;
    default: return E_UNEXPECTED;
  }
}

HRESULT StdPicture::RenderBitmap(gdi::DeviceContext& dc, int32_t x, int32_t y, int32_t cx, int32_t cy, int64_t xSrc,
                                 int64_t ySrc, int64_t cxSrc, int64_t cySrc) {
  const SIZE px = content_.pixels, hm = content_.himetric;
  // A bitmap with no pixels or no HIMETRIC extent draws nothing. This also guarantees that the
  // MulDiv divisors below are positive.
  if (px.cx <= 0 || px.cy <= 0 || hm.cx <= 0 || hm.cy <= 0) return S_OK;
  // The far edges, xSrc+cxSrc and ySrc+cySrc, must fit in 32 bits before they are narrowed to
  // int32 for MulDiv.
  if (!FitsInt32(xSrc + cxSrc) || !FitsInt32(ySrc + cySrc)) return E_INVALIDARG;
  // HIMETRIC counts up from the bottom edge; pixel rows count down from the top.
  auto column = [&](int64_t h) { return MulDiv(static_cast<int32_t>(h), px.cx, hm.cx); };
  auto row = [&](int64_t h) { return px.cy - MulDiv(static_cast<int32_t>(h), px.cy, hm.cy); };
  // Example: a 32×32 bitmap with an 847×847 HIMETRIC extent, drawn with ySrc=847 and cySrc=-847,
  // gives top=32-32=0 and bottom=32-0=32, which is upright. With xSrc=847 and cxSrc=-847 it gives
  // left=32 and right=0, so firstColumn becomes 31 and the source width -32.
  const int32_t left = column(xSrc), right = column(xSrc + cxSrc);
  const int32_t top = row(ySrc), bottom = row(ySrc + cySrc);

  // A mirrored extent names its first pixel, the one just inside the far edge.
  const int32_t firstColumn = right < left ? left - 1 : left;
  const int32_t firstRow = bottom < top ? top - 1 : top;
  gdi::DeviceContext source;
  source.SelectObject(content_.bitmap);
  // A negative source width or height passes straight to StretchBlt, which mirrors the copy.
  bool ok = dc.StretchBlt(x, y, cx, cy, &source, firstColumn, firstRow, right - left, bottom - top, SRCCOPY);
  return ok ? S_OK : E_FAIL;
}

HRESULT StdPicture::RenderMetafile(gdi::DeviceContext& dc, int32_t x, int32_t y, int32_t cx, int32_t cy) {
  if (content_.pixels.cx <= 0 || content_.pixels.cy <= 0) return S_OK;
  // The recording's pixels (its HIMETRIC extent at 96 dpi) are mapped onto the rectangle.
  POINT corners[2] = {{x, y}, {x + cx, y + cy}};
  // The target corners are converted to device units first, because the viewport set below is
  // measured in device units.
  dc.LPtoDP(corners, 2);
  // The DC state is saved so that the mapping mode and the origins and extents changed below are
  // restored after playback, leaving the caller's DC as it was.
  int32_t level = dc.SaveDC();
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowOrg(0, 0);
  // In the anisotropic mode, the window spans the recording's pixel extent and the viewport spans
  // the target rectangle, so playback stretches one onto the other.
  dc.SetWindowExt(content_.pixels.cx, content_.pixels.cy);
  dc.SetViewportOrg(corners[0].x, corners[0].y);
  dc.SetViewportExt(corners[1].x - corners[0].x, corners[1].y - corners[0].y);
  bool ok = PlayMetaFile(dc, content_.metafile);
  dc.RestoreDC(level);
  return ok ? S_OK : E_FAIL;
}

// ---- file image ----------------------------------------------------------

HRESULT StdPicture::FileImage(const std::vector<uint8_t>** bytes) {
  // Uninitialized and empty pictures hand out this shared empty image, so Save writes a size of
  // zero for them.
  static const std::vector<uint8_t> kNothing;
  switch (content_.type) {
    case PICTYPE_UNINITIALIZED:
    case PICTYPE_NONE: *bytes = &kNothing; return S_OK;
    case PICTYPE_BITMAP:
      // The cached image is empty until the first save of a bitmap created from a handle; a bitmap
      // loaded from a stream already holds its file image here.
      if (content_.fileImage.empty()) {
        auto pixels = GetBitmapPixels(content_.bitmap);
        if (!pixels) return E_UNEXPECTED;
        auto encoded = gdi::EncodeBmp(*pixels);
        if (!encoded) return E_FAIL;
        content_.fileImage = std::move(*encoded);  // once, so that every save writes the same bytes
      }
      *bytes = &content_.fileImage;
      return S_OK;
    case PICTYPE_ICON:
      // An icon made from a handle has no file image to give back.
      if (content_.fileImage.empty()) return E_NOTIMPL;
      *bytes = &content_.fileImage;
      return S_OK;
    default: return E_NOTIMPL;  // metafiles are drawn, not saved
  }
}

HRESULT StdPicture::SaveAsFile(IStream* stream, uint32_t* size) {
  if (!stream) return E_POINTER;
  const std::vector<uint8_t>* bytes = nullptr;
  HRESULT hr = FileImage(&bytes);
  if (FAILED(hr)) return hr;
  // The image is written as it is, with no marker or size header; the byte count is reported only
  // when the write succeeds and the caller asked for it.
  hr = WriteAll(stream, bytes->data(), static_cast<uint32_t>(bytes->size()));
  if (SUCCEEDED(hr) && size) *size = static_cast<uint32_t>(bytes->size());
  return hr;
}

// ---- persistence ---------------------------------------------------------

HRESULT StdPicture::IsDirty() { return S_FALSE; }  // a picture has nothing to change after it is made

HRESULT StdPicture::LoadFrom(IStream* stream, std::string* error) {
  if (!stream) return E_POINTER;
  uint8_t marker[4];
  uint32_t size = 0;
  // The marker and the size are read before anything is allocated; a short stream fails with the
  // read error and a message.
  HRESULT hr = ReadExact(stream, marker, sizeof marker);
  if (FAILED(hr)) return Fail(hr, error, "the stream ends before the picture header");
  if (std::memcmp(marker, kMarker, sizeof marker) != 0)
    return Fail(CTL_E_INVALIDPICTURE, error, "the picture header does not start with \"lt\" and two zero bytes");
  if (FAILED(hr = ReadU32(stream, &size))) return Fail(hr, error, "the stream ends inside the picture header");
  // Sizes above kMaxPictureFileImage are refused before any bytes are read or reserved.
  if (size > kMaxPictureFileImage)
    return Fail(CTL_E_INVALIDPICTURE, error, "a picture of " + std::to_string(size) + " bytes is too large");
  std::vector<uint8_t> bytes;
  if (FAILED(hr = ReadPictureBytes(stream, size, &bytes, error))) return hr;
  // Decoding goes into a local content, and content_ is replaced only after every step has
  // succeeded.
  PictureContent loaded;
  if (FAILED(hr = PictureContent::FromFileImage(std::move(bytes), &loaded, error))) return hr;
  content_ = std::move(loaded);
  return S_OK;
}

HRESULT StdPicture::Save(IStream* stream, bool) {
  if (!stream) return E_POINTER;
  const std::vector<uint8_t>* bytes = nullptr;
  HRESULT hr = FileImage(&bytes);
  if (FAILED(hr)) return hr;
  // Eight header bytes, the marker and the size, go before the image, so the image must leave room
  // for them within the 32-bit total.
  if (bytes->size() > std::numeric_limits<uint32_t>::max() - 8) return STG_E_MEDIUMFULL;
  ByteWriter out;
  out.Raw(kMarker, sizeof kMarker);
  out.U32(static_cast<uint32_t>(bytes->size()));
  out.Raw(bytes->data(), bytes->size());
  return out.WriteTo(stream);
}

HRESULT StdPicture::InitNew() {
  PictureContent empty;
  // After InitNew the picture is empty: Render succeeds without drawing, and Save writes the
  // marker with a size of zero.
  empty.type = PICTYPE_NONE;
  content_ = std::move(empty);
  return S_OK;
}

}  // namespace ole

// ---- creation --------------------------------------------------------------

HRESULT OleCreatePictureIndirect(const PICTDESC* desc, const IID& iid, bool own, void** out) {
  // The out-pointer is cleared first, so every early failure below leaves it null.
  if (!out) return E_POINTER;
  *out = nullptr;
  ole::PictureContent content;
  if (desc) {
    HRESULT hr = ole::PictureContent::FromDesc(*desc, own, &content);
    if (FAILED(hr)) return hr;
  }
  // With no description, the picture is made from a default-constructed PictureContent. The
  // interface handed back comes from QueryInterface on the new object.
  ComPtr<ole::StdPicture> picture = MakeComObject<ole::StdPicture>(std::move(content));
  if (!picture) return E_OUTOFMEMORY;
  return picture->QueryInterface(iid, out);
}

HRESULT CreatePictureFromFileImage(std::span<const uint8_t> fileImage, const IID& iid, void** out, std::string* error) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // The length limit is checked before the span is copied into the vector that FromFileImage
  // takes.
  if (fileImage.size() > kMaxPictureFileImage)
    return ole::Fail(CTL_E_INVALIDPICTURE, error, "the picture file is too large");
  ole::PictureContent content;
  HRESULT hr = ole::PictureContent::FromFileImage({fileImage.begin(), fileImage.end()}, &content, error);
  if (FAILED(hr)) return hr;
  ComPtr<ole::StdPicture> picture = MakeComObject<ole::StdPicture>(std::move(content));
  if (!picture) return E_OUTOFMEMORY;
  return picture->QueryInterface(iid, out);
}

HRESULT RenderPicture(IPicture* picture, HDC dc, const RECT& rect) {
  if (!picture) return E_POINTER;
  OLE_XSIZE_HIMETRIC width = 0;
  OLE_YSIZE_HIMETRIC height = 0;
  picture->get_Width(&width);
  picture->get_Height(&height);
  // The picture is drawn whole: because HIMETRIC counts up from the bottom, the source starts at
  // y=height and has a negative height, which StdPicture::RenderBitmap turns into rows running
  // from the top down to the bottom.
  return picture->Render(dc, rect.left, rect.top, rect.Width(), rect.Height(), 0, height, width, -height, &rect);
}
