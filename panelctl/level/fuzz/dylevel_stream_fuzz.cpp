// libFuzzer entry: any bytes loaded into a DyLevel, then painted into a
// bitmap and a metafile. Whatever a stream holds (NaN, infinities, huge or
// negative widths, a level type of neither kind) must paint without a crash
// or undefined behaviour, and an accepted stream saves back to itself.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "com/stream.h"
#include "dylevel_ctrl.h"
#include "gdi/gdi.h"
#include "gdi/metafile.h"

using namespace nivaro;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::vector<uint8_t> SaveOf(CDyLevelCtrl& control) {
  auto stream = MakeComObject<MemoryStream>();
  Check(control.Save(stream.Get(), true) == S_OK);
  return stream->bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto control = MakeComObject<CDyLevelCtrl>();
  control->InitNew();
  auto stream = MakeComObject<MemoryStream>(std::vector<uint8_t>(data, data + size));
  if (FAILED(control->Load(stream.Get()))) return 0;

  auto pixels = std::make_shared<gdi::Bitmap>(24, 64);
  HBITMAP bitmap = CreateBitmapOver(pixels);
  gdi::DeviceContext dc;
  HBITMAP previous = dc.SelectObject(bitmap);
  control->OnDraw(dc, RECT{0, 0, 24, 64}, RECT{0, 0, 24, 64});
  dc.SelectObject(previous);
  DeleteObject(bitmap);
  gdi::MetafileDC metafile;
  control->OnDrawMetafile(metafile, RECT{0, 0, 48, 128});
  DeleteMetaFile(metafile.Close());

  std::vector<uint8_t> first = SaveOf(*control);
  Check(first.size() == 69);
  auto again = MakeComObject<CDyLevelCtrl>();
  auto saved = MakeComObject<MemoryStream>(first);
  Check(again->Load(saved.Get()) == S_OK);
  Check(SaveOf(*again) == first);
  return 0;
}
