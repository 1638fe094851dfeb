// libFuzzer entry: any bytes loaded into a DyLevel and painted at the size
// they store. Whatever a stream holds (NaN, infinities, huge or negative
// widths, a level type of neither kind) must paint without a crash or
// undefined behaviour, and an accepted stream saves back to itself.
#include "ctlmodule/stream_fuzz.h"
#include "dylevel_ctrl.h"

using namespace nivaro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return ctlmodule::stream_fuzz::Run<CDyLevelCtrl>(data, size, {.savedSize = 69});
}
