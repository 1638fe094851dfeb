// libFuzzer entry: any bytes loaded into a Teskar, painted at the size they
// store on both dials, moved and saved. Whatever a stream holds (NaN,
// infinities, widths outside the budget, kinds of neither value, figures and
// divisions up to the largest a setter accepts, pictures of any size) must
// load or be refused without a crash, undefined behaviour or a runaway
// paint, and an accepted stream saves back to itself.
#include "ctlmodule/stream_fuzz.h"
#include "teskar_ctrl.h"

using namespace teskar;

namespace {

// The other dial too, then the first puts after the load, which evaluate the
// loaded level.
void Operate(CTeskarCtrl& control) {
  control.SetMeterType(control.Look().meterType == 0 ? 1 : 0);
  ctlmodule::stream_fuzz::PaintAtItsSize(control);
  control.SetLevel(0.5);
  control.SetLevel(-1e308);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return ctlmodule::stream_fuzz::Run<CTeskarCtrl>(data, size, {.more = Operate});
}
