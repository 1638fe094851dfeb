// libFuzzer entry: any bytes loaded into a Teskar, then painted on both dials
// into a bitmap and a metafile and saved. Whatever a stream holds (NaN, infinities,
// widths outside the budget, kinds of neither value, pictures of any size)
// must load or be refused without a crash or undefined behaviour, and an
// accepted stream saves back to itself.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "com/stream.h"
#include "gdi/gdi.h"
#include "gdi/metafile.h"
#include "teskar_ctrl.h"

using namespace teskar;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::vector<uint8_t> SaveOf(CTeskarCtrl& control) {
  auto stream = MakeComObject<MemoryStream>();
  Check(control.Save(stream.Get(), true) == S_OK);
  return stream->bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto control = MakeComObject<CTeskarCtrl>();
  control->InitNew();
  auto stream = MakeComObject<MemoryStream>(std::vector<uint8_t>(data, data + size));
  if (FAILED(control->Load(stream.Get()))) {
    // A refused stream leaves the defaults, which save as ever.
    auto fresh = MakeComObject<CTeskarCtrl>();
    fresh->InitNew();
    Check(SaveOf(*control) == SaveOf(*fresh));
    return 0;
  }

  // Every stream on both dials: the one it stores, then the other.
  const int16_t stored = control->Look().meterType;
  for (int16_t meterType : {stored, static_cast<int16_t>(stored == 0 ? 1 : 0)}) {
    if (meterType != stored) control->SetMeterType(meterType);
    auto pixels = std::make_shared<gdi::Bitmap>(64, 48);
    HBITMAP bitmap = CreateBitmapOver(pixels);
    gdi::DeviceContext dc;
    HBITMAP previous = dc.SelectObject(bitmap);
    control->OnDraw(dc, RECT{0, 0, 64, 48}, RECT{0, 0, 64, 48});
    dc.SelectObject(previous);
    DeleteObject(bitmap);
    gdi::MetafileDC metafile;
    control->OnDrawMetafile(metafile, RECT{0, 0, 128, 96});
    DeleteMetaFile(metafile.Close());
  }

  // The first put after the load evaluates the loaded level.
  control->SetLevel(0.5);
  control->SetLevel(-1e308);

  std::vector<uint8_t> first = SaveOf(*control);
  auto again = MakeComObject<CTeskarCtrl>();
  auto saved = MakeComObject<MemoryStream>(first);
  Check(again->Load(saved.Get()) == S_OK);
  Check(SaveOf(*again) == first);
  return 0;
}
