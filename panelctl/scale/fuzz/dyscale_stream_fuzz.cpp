// libFuzzer entry: any bytes loaded into a DyScale, then painted into a
// bitmap and a metafile. Whatever a stream holds (a ShowStep of 0, counts,
// widths and percentages no setter accepts, NaN and infinite numbers) must
// paint without a crash, undefined behaviour or a runaway loop, and an
// accepted stream saves back to itself.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "com/stream.h"
#include "dyscale_ctrl.h"
#include "gdi/gdi.h"
#include "gdi/metafile.h"

using namespace nivaro;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::vector<uint8_t> SaveOf(CDyScaleCtrl& control) {
  auto stream = MakeComObject<MemoryStream>();
  Check(control.Save(stream.Get(), true) == S_OK);
  return stream->bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto control = MakeComObject<CDyScaleCtrl>();
  control->InitNew();
  auto stream = MakeComObject<MemoryStream>(std::vector<uint8_t>(data, data + size));
  if (FAILED(control->Load(stream.Get()))) return 0;

  auto pixels = std::make_shared<gdi::Bitmap>(40, 64);
  HBITMAP bitmap = CreateBitmapOver(pixels);
  gdi::DeviceContext dc;
  HBITMAP previous = dc.SelectObject(bitmap);
  control->OnDraw(dc, RECT{0, 0, 40, 64}, RECT{0, 0, 40, 64});
  dc.SelectObject(previous);
  DeleteObject(bitmap);
  gdi::MetafileDC metafile;
  control->OnDrawMetafile(metafile, RECT{0, 0, 80, 128});
  DeleteMetaFile(metafile.Close());

  std::vector<uint8_t> first = SaveOf(*control);
  auto again = MakeComObject<CDyScaleCtrl>();
  auto saved = MakeComObject<MemoryStream>(first);
  Check(again->Load(saved.Get()) == S_OK);
  Check(SaveOf(*again) == first);
  return 0;
}
