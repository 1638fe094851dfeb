// libFuzzer entry for a control's persisted stream, loaded into the test
// control: a refused stream leaves exactly the defaults, an accepted one
// paints at its stored size and saves back to a stream that loads and saves
// to the same bytes again.
#include "ctlmodule/stream_fuzz.h"
#include "test_gauge_ctrl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return ctlmodule::stream_fuzz::Run<CTestGaugeCtrl>(data, size);
}
