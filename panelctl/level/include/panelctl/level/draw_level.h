#pragma once
// Paints a whole level: the frame, then inside it the bar from the Min end
// (bottom or left) towards Max up to Value, in the low colour up to LoLimit,
// the middle colour up to HiLimit and the high colour beyond; the rest of the
// bar shows the background colour.
#include "gdi/device_context.h"
#include "panelctl/level/level_look.h"

namespace nivaro {

// Values only a stream can bring (NaN, infinities, a range wider than a
// float, another LevelType, negative widths) paint without leaving the bar: a
// position that cannot be computed stays at the Min end.
void DrawLevel(gdi::DeviceContext& dc, const RECT& r, const LevelLook& look);

}  // namespace nivaro
