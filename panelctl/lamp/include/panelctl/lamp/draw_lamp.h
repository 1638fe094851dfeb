#pragma once
// Paints a whole lamp: the frame, then the face in the colour of the state,
// square (corners rounded by RoundRate) or round, then the label centred on
// the face and clipped to it.
#include "gdi/device_context.h"
#include "panelctl/lamp/lamp_look.h"

namespace nivaro {

// Values only a stream can bring: a LampType of neither shape paints the
// background colour; a RoundRate above 100 rounds no more than 100 does;
// negative rates and widths paint without faulting.
void DrawLamp(gdi::DeviceContext& dc, const RECT& r, const LampLook& look);

}  // namespace nivaro
