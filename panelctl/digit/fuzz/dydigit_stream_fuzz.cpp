// libFuzzer entry: any bytes loaded into a DyDigit and painted at the size
// they store. Whatever a stream holds (no figures, more decimals than
// figures, negative widths, a slant past 90 degrees, NaN or infinite values)
// must paint without a crash or undefined behaviour, and an accepted stream
// saves back to itself.
#include "ctlmodule/stream_fuzz.h"
#include "dydigit_ctrl.h"

using namespace nivaro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return ctlmodule::stream_fuzz::Run<CDyDigitCtrl>(data, size, {.savedSize = 59});
}
