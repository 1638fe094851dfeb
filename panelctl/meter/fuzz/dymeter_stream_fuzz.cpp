// libFuzzer entry: any bytes loaded into a DyMeter and painted at the size
// they store. Whatever a stream holds (negative or huge widths and
// percentages, no or 32767 scale divisions, any positions, NaN or infinite
// values, a MeterType of 7) must paint without a crash, undefined behaviour
// or a runaway loop, and an accepted stream saves back to itself.
#include "ctlmodule/stream_fuzz.h"
#include "dymeter_ctrl.h"

using namespace nivaro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return ctlmodule::stream_fuzz::Run<CDyMeterCtrl>(data, size, {.savedSize = 0});
}
