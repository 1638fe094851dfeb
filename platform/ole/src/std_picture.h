#pragma once
// The picture object behind OleCreatePictureIndirect and the picture stream
// loader. Its data in a property stream:
//   "lt" 0x00 0x00   marker
//   size             32-bit, the length of the file image (0: empty picture)
//   file image       a BMP or icon file, as it was loaded
#include <string>

#include "gdi/device_context.h"
#include "ole/picture.h"
#include "picture_content.h"
#include "stream_persisted_object.h"
#include "table_dispatch_object.h"

namespace ole {

class StdPicture final
    : public StreamPersistedObject<StdPicture, CLSID_StdPicture,
                                   TableDispatchObject<StdPicture, IPicture, IPictureDisp, IPersistStreamInit>> {
 public:
  explicit StdPicture(PictureContent content) : content_(std::move(content)) {}

  // IPicture
  HRESULT get_Handle(OLE_HANDLE* handle) override;
  HRESULT get_hPal(OLE_HANDLE* palette) override;
  HRESULT get_Type(int16_t* type) override;
  HRESULT get_Width(OLE_XSIZE_HIMETRIC* width) override;
  HRESULT get_Height(OLE_YSIZE_HIMETRIC* height) override;
  HRESULT Render(HDC dc, int32_t x, int32_t y, int32_t cx, int32_t cy, OLE_XSIZE_HIMETRIC xSrc, OLE_YSIZE_HIMETRIC ySrc,
                 OLE_XSIZE_HIMETRIC cxSrc, OLE_YSIZE_HIMETRIC cySrc, const RECT* bounds) override;
  HRESULT SaveAsFile(IStream* stream, uint32_t* size) override;

  // What automation reaches (TableDispatchObject serves it).
  static const DispatchTable& Table();

  // IPersistStreamInit (GetClassID and Load: StreamPersistedObject)
  HRESULT IsDirty() override;
  HRESULT Save(IStream* stream, bool clearDirty) override;
  HRESULT InitNew() override;
  // Load with the reason for a failure. The stream's position is past the
  // picture's data whenever its size could be read and was present, so a
  // caller can go on with what follows; the picture is unchanged on failure.
  HRESULT LoadFrom(IStream* stream, std::string* error);

 private:
  // The file image Save writes: kept, or encoded now from the bitmap.
  HRESULT FileImage(const std::vector<uint8_t>** bytes);
  HRESULT RenderBitmap(gdi::DeviceContext& dc, int32_t x, int32_t y, int32_t cx, int32_t cy, int64_t xSrc, int64_t ySrc,
                       int64_t cxSrc, int64_t cySrc);
  HRESULT RenderMetafile(gdi::DeviceContext& dc, int32_t x, int32_t y, int32_t cx, int32_t cy);

  PictureContent content_;
};

}  // namespace ole
