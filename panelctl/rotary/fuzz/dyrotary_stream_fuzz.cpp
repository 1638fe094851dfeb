// libFuzzer entry: any bytes loaded into a DyRotary, painted at the size
// they store and turned by every angle and a key step each way
// with the loaded values. Whatever a stream holds (divisions of 0 or below,
// NaN or infinite values, positions far outside a turn, widths of any size)
// must neither crash nor run for ever, and an accepted stream saves back to
// itself.
#include "ctlmodule/stream_fuzz.h"
#include "dyrotary_ctrl.h"
#include "panelctl/rotary/knob_input.h"

using namespace nivaro;

namespace {

// The arithmetic of a press, a drag and the keys on the loaded values.
void Turn(const RotaryLook& look, const RECT& face) {
  const DialArc arc = MakeDialArc(look.minPosition, look.maxPosition);
  for (int32_t angle = 0; angle < 360; angle += 7) {
    const int32_t onArc = AngleOnArc(arc, angle);
    ctlmodule::stream_fuzz::Check(onArc <= arc.minA && onArc >= arc.maxA);
    ArcAngleToValue(arc, onArc, look.min, look.max);
    ArcAngleToStep(arc, onArc, look.rotationDivision);
  }
  PointToAngle(face, face.left, face.top);
  KeyStepValue(look.value, look.min, look.max, look.scaleDivision, look.auxScaleDivision, true);
  KeyStepValue(look.value, look.min, look.max, look.scaleDivision, look.auxScaleDivision, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return ctlmodule::stream_fuzz::Run<CDyRotaryCtrl>(
      data, size, {.savedSize = 73, .more = [](CDyRotaryCtrl& c) { Turn(c.Look(), c.DialRect()); }});
}
