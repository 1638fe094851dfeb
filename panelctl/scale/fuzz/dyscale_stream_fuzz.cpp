// libFuzzer entry: any bytes loaded into a DyScale and painted at the size
// they store. Whatever a stream holds (a ShowStep of 0, counts, widths,
// figures and percentages up to the largest a setter accepts or beyond, NaN
// and infinite numbers) must paint without a crash, undefined behaviour or a
// runaway loop, and an accepted stream saves back to itself.
#include "ctlmodule/stream_fuzz.h"
#include "dyscale_ctrl.h"

using namespace nivaro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return ctlmodule::stream_fuzz::Run<CDyScaleCtrl>(data, size, {.savedSize = 0});
}
