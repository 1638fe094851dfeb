#pragma once
// One libFuzzer body for every control's persisted stream. The bytes are
// loaded into a new control. A refused stream must leave the control as
// InitNew made it (it saves the same bytes as a fresh control) with a reason
// kept. An accepted one is painted at the size its own stored extent gives
// (up to the largest control there is), on the screen path and into a
// metafile twice that size, put through the control's own further steps,
// then saved, loaded again and saved to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "com/com_ptr.h"
#include "com/error_info.h"
#include "com/stream.h"
#include "gdi/gdi.h"
#include "gdi/metafile.h"

namespace ctlmodule::stream_fuzz {

inline void Check(bool condition) {
  if (!condition) std::abort();
}

template <class Ctrl>
ComPtr<Ctrl> NewControl() {
  auto control = MakeComObject<Ctrl>();
  control->InitNew();
  return control;
}

// The saved bytes; empty when the control refuses to save (a string longer
// than the stream's length field can say), which must then write nothing.
template <class Ctrl>
std::vector<uint8_t> SaveOf(Ctrl& control) {
  auto stream = MakeComObject<MemoryStream>();
  if (control.Save(stream.Get(), true) != S_OK) {
    Check(stream->bytes().empty());
    return {};
  }
  Check(!stream->bytes().empty());
  return stream->bytes();
}

template <class Ctrl>
HRESULT LoadInto(Ctrl& control, std::vector<uint8_t> bytes) {
  auto stream = MakeComObject<MemoryStream>(std::move(bytes));
  return control.Load(stream.Get());
}

// Through the entry a container draws with: the screen paint into a bitmap
// of the control's size, then a metafile of twice that size. The screen
// paint must succeed; a recording may be refused (too large to hold), but
// then with a reason.
template <class Ctrl>
void PaintAtItsSize(Ctrl& control) {
  int32_t cx = 0, cy = 0;
  control.GetControlSize(&cx, &cy);
  if (cx > 0 && cy > 0) {
    auto pixels = std::make_shared<gdi::Bitmap>(cx, cy);
    HBITMAP bitmap = CreateBitmapOver(pixels);
    gdi::DeviceContext dc;
    HBITMAP previous = dc.SelectObject(bitmap);
    Check(SUCCEEDED(control.Draw(dc.handle(), RECT{0, 0, cx, cy})));
    dc.SelectObject(previous);
    DeleteObject(bitmap);
  }
  gdi::MetafileDC metafile;
  TakeErrorDescription();
  if (FAILED(control.Draw(metafile.handle(), RECT{0, 0, 2 * cx, 2 * cy}))) Check(!TakeErrorDescription().empty());
  DeleteMetaFile(metafile.Close());
}

template <class Ctrl>
struct Steps {
  // Every save of an accepted stream has this size (0: any; a control with strings).
  size_t savedSize = 0;
  // The control's own paths on the loaded values, after the paint.
  std::function<void(Ctrl&)> more;
};

template <class Ctrl>
int Run(const uint8_t* data, size_t size, const Steps<Ctrl>& steps = {}) {
  static const std::vector<uint8_t> defaults = SaveOf(*NewControl<Ctrl>());
  auto control = NewControl<Ctrl>();
  if (FAILED(LoadInto(*control, std::vector<uint8_t>(data, data + size)))) {
    Check(!control->LastStreamError().empty());
    Check(SaveOf(*control) == defaults);
    return 0;
  }
  PaintAtItsSize(*control);
  if (steps.more) steps.more(*control);

  const std::vector<uint8_t> first = SaveOf(*control);
  if (first.empty()) return 0;
  if (steps.savedSize) Check(first.size() == steps.savedSize);
  auto again = NewControl<Ctrl>();
  Check(LoadInto(*again, first) == S_OK);
  Check(SaveOf(*again) == first);
  return 0;
}

}  // namespace ctlmodule::stream_fuzz
