// libFuzzer entry: any bytes loaded into a DySwitch, painted at the size they
// store and into a metafile for a control without width, and its input paths
// driven. Whatever a stream holds (a type of no shape, negative or huge
// widths, a long label, a huge or empty extent) must run without a crash or
// undefined behaviour, and an accepted stream saves back to itself.
#include "ctlmodule/stream_fuzz.h"
#include "dyswitch_ctrl.h"
#include "user/virtual_keys.h"

using namespace nivaro;

namespace {

// A metafile one unit wide, and the keys the switch takes, on the loaded
// type, widths and extent.
void Operate(CDySwitchCtrl& control) {
  gdi::MetafileDC metafile;
  control.OnDrawMetafile(metafile, RECT{0, 0, 1, 1});
  DeleteMetaFile(metafile.Close());
  RECT on, off;
  control.GetSwitchRects(&on, &off);
  for (WPARAM key : {WPARAM{VK_SPACE}, WPARAM{VK_UP}, WPARAM{VK_LEFT}}) {
    MSG msg;
    msg.message = WM_KEYDOWN;
    msg.wParam = key;
    control.PreTranslateMessage(msg);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return ctlmodule::stream_fuzz::Run<CDySwitchCtrl>(data, size, {.more = Operate});
}
