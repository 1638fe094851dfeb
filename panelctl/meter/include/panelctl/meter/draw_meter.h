#pragma once
// A DyMeter's painting: the frame its MeterType asks for, then the dial
// inside it.
#include <string_view>

#include "gdi/device_context.h"
#include "panelctl/meter/meter_look.h"

namespace nivaro {

// MeterType 0: the rectangular frame and the instrument dial; 1: the round
// frame and the round dial; any other value: the round frame and no dial.
// Values no Set accepts (only a stream brings them) draw as the nearest value
// a Set accepts: widths below 0 (the tick pen below 1) and percentages beyond
// 0..50. A ScaleDivision of 0 draws one tick line, a negative one none.
void DrawDyMeter(gdi::DeviceContext& dc, const RECT& r, const MeterLook& look);

// The instrument dial on the face inside the rectangular frame: a fixed
// quarter arc from 2.355 to 0.785 radians over a pivot on the face's last row.
void DrawInstMeter(gdi::DeviceContext& dc, const RECT& r, const MeterLook& look);

// The round dial on the square inside the round frame: the scale runs
// clockwise from MinPosition to MaxPosition around the centre.
void DrawSpeedMeter(gdi::DeviceContext& dc, const RECT& square, const MeterLook& look);

// Where the round dial writes a label at `degrees` inside `square`: the top
// centre of a text box that touches the square's circle on its outward side.
// Sets the alignment TA_TOP | TA_CENTER.
POINT GetLabelPos(gdi::DeviceContext& dc, const RECT& square, std::string_view text, int32_t degrees);

}  // namespace nivaro
