#pragma once
// The rectangular bevelled frame the panel controls draw around their
// content. The colours are already translated (TranslateColor); the two
// bevel tones are white and the button-shadow system colour.
#include <cstdint>

#include "gdi/device_context.h"
#include "panelctl/frame_type.h"

namespace nivaro {

struct FrameSpec {
  int16_t frameType = ftSunk;  // any value outside 0..4 draws nothing
  int16_t bevelWidth = 1;      // BW, pixels
  int16_t borderWidth = 1;     // BD, pixels (ftNone, ftGroove, ftBank)
  COLORREF fill = 0;           // FrameColor, or BackColor in DyDigit's frame
};

// Draws the frame on r and returns the rectangle inside it (r itself for an
// unknown frame type).
RECT DrawFrame(gdi::DeviceContext& dc, const RECT& r, const FrameSpec& spec);

}  // namespace nivaro
