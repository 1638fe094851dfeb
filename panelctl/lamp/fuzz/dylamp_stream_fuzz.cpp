// libFuzzer entry: any bytes loaded into a DyLamp, then painted into a bitmap
// and a metafile. Whatever a stream holds (a lamp type of neither shape,
// negative or huge widths, any corner rate, any label) must paint without a
// crash or undefined behaviour, and an accepted stream saves back to itself.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "com/stream.h"
#include "dylamp_ctrl.h"
#include "gdi/gdi.h"
#include "gdi/metafile.h"

using namespace nivaro;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::vector<uint8_t> SaveOf(CDyLampCtrl& control) {
  auto stream = MakeComObject<MemoryStream>();
  Check(control.Save(stream.Get(), true) == S_OK);
  return stream->bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto control = MakeComObject<CDyLampCtrl>();
  control->InitNew();
  auto stream = MakeComObject<MemoryStream>(std::vector<uint8_t>(data, data + size));
  if (FAILED(control->Load(stream.Get()))) return 0;

  auto pixels = std::make_shared<gdi::Bitmap>(48, 32);
  HBITMAP bitmap = CreateBitmapOver(pixels);
  gdi::DeviceContext dc;
  HBITMAP previous = dc.SelectObject(bitmap);
  control->OnDraw(dc, RECT{0, 0, 48, 32}, RECT{0, 0, 48, 32});
  dc.SelectObject(previous);
  DeleteObject(bitmap);
  gdi::MetafileDC metafile;
  control->OnDrawMetafile(metafile, RECT{0, 0, 96, 64});
  DeleteMetaFile(metafile.Close());

  // A version 1.0 stream comes back as 1.1 with its label; from then on the
  // stream is stable.
  std::vector<uint8_t> first = SaveOf(*control);
  auto again = MakeComObject<CDyLampCtrl>();
  auto saved = MakeComObject<MemoryStream>(first);
  Check(again->Load(saved.Get()) == S_OK);
  Check(SaveOf(*again) == first);
  return 0;
}
