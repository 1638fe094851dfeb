// libFuzzer entry: any bytes loaded into a DySwitch, then painted into a
// bitmap and into metafiles (one of them for a control without width), and
// its input paths driven. Whatever a stream holds (a type of no shape,
// negative or huge widths, a long label, a huge or empty extent) must run
// without a crash or undefined behaviour, and an accepted stream saves back
// to itself.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "com/stream.h"
#include "dyswitch_ctrl.h"
#include "gdi/gdi.h"
#include "gdi/metafile.h"
#include "user/virtual_keys.h"

using namespace nivaro;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::vector<uint8_t> SaveOf(CDySwitchCtrl& control) {
  auto stream = MakeComObject<MemoryStream>();
  if (control.Save(stream.Get(), true) != S_OK) return {};
  return stream->bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto control = MakeComObject<CDySwitchCtrl>();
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
  for (RECT bounds : {RECT{0, 0, 48, 128}, RECT{0, 0, 1, 1}}) {
    gdi::MetafileDC metafile;
    control->OnDrawMetafile(metafile, bounds);
    DeleteMetaFile(metafile.Close());
  }

  // The input paths read the stored type, widths and extent.
  RECT on, off;
  control->GetSwitchRects(&on, &off);
  for (WPARAM key : {WPARAM{VK_SPACE}, WPARAM{VK_UP}, WPARAM{VK_LEFT}}) {
    MSG msg;
    msg.message = WM_KEYDOWN;
    msg.wParam = key;
    control->PreTranslateMessage(msg);
  }

  std::vector<uint8_t> first = SaveOf(*control);
  if (first.empty()) return 0;  // a label the stream's length field cannot hold again
  auto again = MakeComObject<CDySwitchCtrl>();
  auto saved = MakeComObject<MemoryStream>(first);
  Check(again->Load(saved.Get()) == S_OK);
  Check(SaveOf(*again) == first);
  return 0;
}
