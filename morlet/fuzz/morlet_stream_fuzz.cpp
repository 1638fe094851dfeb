// libFuzzer entry: any bytes loaded into the label control, then drawn into
// a bitmap and a metafile, then saved. Whatever a stream holds (any extent,
// colours of every kind, a font of any size or face, a caption of any bytes)
// must draw without a crash or undefined behaviour, keep its extent within a
// control's bounds, and a refused stream must say why.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "com/error_info.h"
#include "com/stream.h"
#include "gdi/gdi.h"
#include "gdi/metafile.h"
#include "morlet_control.h"
#include "ole/extent.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto control = MakeComObject<morlet::MorletControl>();
  control->InitNew();
  auto stream = MakeComObject<MemoryStream>(std::vector<uint8_t>(data, data + size));
  TakeErrorDescription();
  if (FAILED(control->Load(stream.Get()))) {
    Check(!TakeErrorDescription().empty());
    return 0;
  }
  SIZE extent{};
  Check(control->GetExtent(&extent) == S_OK);
  Check(extent.cx >= 0 && extent.cx <= kMaxControlHimetric && extent.cy >= 0 && extent.cy <= kMaxControlHimetric);

  auto pixels = std::make_shared<gdi::Bitmap>(80, 20);
  HBITMAP bitmap = CreateBitmapOver(pixels);
  gdi::DeviceContext dc;
  HBITMAP previous = dc.SelectObject(bitmap);
  Check(SUCCEEDED(control->Draw(dc.handle(), RECT{0, 0, 80, 20})));
  dc.SelectObject(previous);
  DeleteObject(bitmap);
  gdi::MetafileDC metafile;
  control->Draw(metafile.handle(), RECT{0, 0, 160, 40});
  DeleteMetaFile(metafile.Close());

  // The label keeps no stream of its own to write: saving says so and changes nothing.
  auto out = MakeComObject<MemoryStream>();
  HRESULT saved = control->Save(out.Get(), true);
  Check(saved == S_OK || saved == E_NOTIMPL);
  if (saved == E_NOTIMPL) Check(out->bytes().empty());
  return 0;
}
