// libFuzzer entry: any bytes loaded into a DyRotary, then painted into a
// bitmap and a metafile, and turned by every angle and a key step each way
// with the loaded values. Whatever a stream holds (divisions of 0 or below,
// NaN or infinite values, positions far outside a turn, widths of any size)
// must neither crash nor run for ever, and an accepted stream saves back to
// itself.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "com/stream.h"
#include "dyrotary_ctrl.h"
#include "gdi/gdi.h"
#include "gdi/metafile.h"
#include "gdi/owned_object.h"
#include "panelctl/rotary/knob_input.h"

using namespace nivaro;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::vector<uint8_t> SaveOf(CDyRotaryCtrl& control) {
  auto stream = MakeComObject<MemoryStream>();
  Check(control.Save(stream.Get(), true) == S_OK);
  return stream->bytes();
}

// The arithmetic of a press, a drag and the keys on the loaded values.
void Turn(const RotaryLook& look, const RECT& face) {
  const DialArc arc = MakeDialArc(look.minPosition, look.maxPosition);
  for (int32_t angle = 0; angle < 360; angle += 7) {
    const int32_t onArc = AngleOnArc(arc, angle);
    Check(onArc <= arc.minA && onArc >= arc.maxA);
    ArcAngleToValue(arc, onArc, look.min, look.max);
    ArcAngleToStep(arc, onArc, look.rotationDivision);
  }
  PointToAngle(face, face.left, face.top);
  KeyStepValue(look.value, look.min, look.max, look.scaleDivision, look.auxScaleDivision, true);
  KeyStepValue(look.value, look.min, look.max, look.scaleDivision, look.auxScaleDivision, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto control = MakeComObject<CDyRotaryCtrl>();
  control->InitNew();
  auto stream = MakeComObject<MemoryStream>(std::vector<uint8_t>(data, data + size));
  if (FAILED(control->Load(stream.Get()))) return 0;

  auto pixels = std::make_shared<gdi::Bitmap>(48, 40);
  const OwnedObject<HBITMAP> bitmap(CreateBitmapOver(pixels));
  gdi::DeviceContext dc;
  const HBITMAP previous = dc.SelectObject(static_cast<HBITMAP>(bitmap));
  control->OnDraw(dc, RECT{0, 0, 48, 40}, RECT{0, 0, 48, 40});
  dc.SelectObject(previous);
  gdi::MetafileDC metafile;
  control->OnDrawMetafile(metafile, RECT{0, 0, 96, 80});
  DeleteMetaFile(metafile.Close());
  Turn(control->Look(), control->DialRect());

  std::vector<uint8_t> first = SaveOf(*control);
  Check(first.size() == 73);
  auto again = MakeComObject<CDyRotaryCtrl>();
  auto saved = MakeComObject<MemoryStream>(first);
  Check(again->Load(saved.Get()) == S_OK);
  Check(SaveOf(*again) == first);
  return 0;
}
