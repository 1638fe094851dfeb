// libFuzzer entry: any bytes loaded into a DyMeter, then painted with both
// dials into a bitmap and a metafile. Whatever a stream holds (negative or
// huge widths and percentages, no or 32767 scale divisions, any positions,
// NaN or infinite values, a MeterType of 7) must paint without a crash,
// undefined behaviour or a runaway loop, and an accepted stream saves back
// to itself.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "com/stream.h"
#include "dymeter_ctrl.h"
#include "gdi/gdi.h"
#include "gdi/metafile.h"
#include "gdi/owned_object.h"

using namespace nivaro;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::vector<uint8_t> SaveOf(CDyMeterCtrl& control) {
  auto stream = MakeComObject<MemoryStream>();
  Check(control.Save(stream.Get(), true) == S_OK);
  return stream->bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto control = MakeComObject<CDyMeterCtrl>();
  control->InitNew();
  auto stream = MakeComObject<MemoryStream>(std::vector<uint8_t>(data, data + size));
  if (FAILED(control->Load(stream.Get()))) return 0;

  auto pixels = std::make_shared<gdi::Bitmap>(120, 90);
  const OwnedObject<HBITMAP> bitmap(CreateBitmapOver(pixels));
  gdi::DeviceContext dc;
  const HBITMAP previous = dc.SelectObject(static_cast<HBITMAP>(bitmap));
  control->OnDraw(dc, RECT{0, 0, 120, 90}, RECT{0, 0, 120, 90});
  dc.SelectObject(previous);
  gdi::MetafileDC metafile;
  control->OnDrawMetafile(metafile, RECT{0, 0, 240, 180});
  DeleteMetaFile(metafile.Close());

  std::vector<uint8_t> first = SaveOf(*control);
  auto again = MakeComObject<CDyMeterCtrl>();
  auto saved = MakeComObject<MemoryStream>(first);
  Check(again->Load(saved.Get()) == S_OK);
  Check(SaveOf(*again) == first);
  return 0;
}
