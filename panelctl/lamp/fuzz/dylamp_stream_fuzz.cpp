// libFuzzer entry: any bytes loaded into a DyLamp and painted at the size
// they store. Whatever a stream holds (a lamp type of neither shape,
// negative or huge widths, any corner rate, any label) must paint without a
// crash or undefined behaviour, and an accepted stream saves back to itself
// (a version 1.0 stream comes back as 1.1 with its label; from then on the
// stream is stable).
#include "ctlmodule/stream_fuzz.h"
#include "dylamp_ctrl.h"

using namespace nivaro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return ctlmodule::stream_fuzz::Run<CDyLampCtrl>(data, size, {.savedSize = 0});
}
