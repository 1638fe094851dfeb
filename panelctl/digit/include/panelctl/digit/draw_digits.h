#pragma once
// Paints a whole read-out: the frame filled with the background colour, then
// the value as slanted seven-segment figures with decimal point, commas and
// minus sign in the LED colour. Unlit segments leave the background showing.
#include <cstdint>

#include "gdi/device_context.h"

namespace nivaro {

struct DigitLook {
  int16_t frameType = 1;
  int16_t bevelWidth = 1;
  int16_t borderWidth = 1;
  COLORREF back = 0;  // translated colours
  COLORREF led = 0;
  int16_t frameMargin = 1;
  int16_t ledWidth = 2;
  int16_t segmentMargin = 1;
  int16_t figure = 5;
  int16_t floatFigure = 1;
  int16_t slant = 10;
  float value = 0.0f;
};

// Values a property could not have been set to (from a stream) draw the
// nearest sensible read-out: negative widths as 0, the slant within 0..45,
// and the cell text as LayOutDigitCells fits it.
void DrawDigits(gdi::DeviceContext& dc, const RECT& r, const DigitLook& look);

}  // namespace nivaro
