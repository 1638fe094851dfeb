// libFuzzer entry: any bytes loaded into a DyDigit, then painted into a
// bitmap and a metafile. Whatever a stream holds (no figures, more decimals
// than figures, negative widths, a slant past 90 degrees, NaN or infinite
// values) must paint without a crash or undefined behaviour, and an accepted
// stream saves back to itself.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "com/stream.h"
#include "dydigit_ctrl.h"
#include "gdi/gdi.h"
#include "gdi/metafile.h"
#include "gdi/owned_object.h"

using namespace nivaro;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::vector<uint8_t> SaveOf(CDyDigitCtrl& control) {
  auto stream = MakeComObject<MemoryStream>();
  Check(control.Save(stream.Get(), true) == S_OK);
  return stream->bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto control = MakeComObject<CDyDigitCtrl>();
  control->InitNew();
  auto stream = MakeComObject<MemoryStream>(std::vector<uint8_t>(data, data + size));
  if (FAILED(control->Load(stream.Get()))) return 0;

  auto pixels = std::make_shared<gdi::Bitmap>(100, 40);
  const OwnedObject<HBITMAP> bitmap(CreateBitmapOver(pixels));
  gdi::DeviceContext dc;
  const HBITMAP previous = dc.SelectObject(static_cast<HBITMAP>(bitmap));
  control->OnDraw(dc, RECT{0, 0, 100, 40}, RECT{0, 0, 100, 40});
  dc.SelectObject(previous);
  gdi::MetafileDC metafile;
  control->OnDrawMetafile(metafile, RECT{0, 0, 200, 80});
  DeleteMetaFile(metafile.Close());

  std::vector<uint8_t> first = SaveOf(*control);
  Check(first.size() == 59);
  auto again = MakeComObject<CDyDigitCtrl>();
  auto saved = MakeComObject<MemoryStream>(first);
  Check(again->Load(saved.Get()) == S_OK);
  Check(SaveOf(*again) == first);
  return 0;
}
