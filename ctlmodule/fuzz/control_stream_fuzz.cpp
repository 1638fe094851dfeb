// libFuzzer entry for a control's persisted stream. Each input is loaded into
// the test control. Besides "no crash": a refused stream leaves exactly the
// defaults (the control saves the same bytes as a fresh one), and an accepted
// one saves back to a stream that loads and saves to the same bytes again.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "com/stream.h"
#include "test_gauge_ctrl.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

ComPtr<CTestGaugeCtrl> NewControl() {
  auto control = MakeComObject<CTestGaugeCtrl>();
  control->InitNew();
  control->SetExtent(SIZE{4260, 661});
  return control;
}

std::vector<uint8_t> SaveOf(CTestGaugeCtrl& control) {
  auto stream = MakeComObject<MemoryStream>();
  Check(control.Save(stream.Get(), true) == S_OK);
  return stream->bytes();
}

HRESULT LoadInto(CTestGaugeCtrl& control, std::vector<uint8_t> bytes) {
  auto stream = MakeComObject<MemoryStream>(std::move(bytes));
  return control.Load(stream.Get());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<uint8_t> defaults = SaveOf(*NewControl());
  auto control = NewControl();
  HRESULT hr = LoadInto(*control, std::vector<uint8_t>(data, data + size));
  if (FAILED(hr)) {
    Check(!control->LastStreamError().empty());
    Check(SaveOf(*control) == defaults);
    return 0;
  }
  // Strings over 65534 bytes cannot be read, so an accepted stream always saves.
  std::vector<uint8_t> first = SaveOf(*control);
  auto again = NewControl();
  Check(LoadInto(*again, first) == S_OK);
  Check(SaveOf(*again) == first);
  return 0;
}
