#pragma once
// The bevelled frame of a square lamp with rounded corners: the five frame
// kinds of the rectangular frame, drawn as rounded rings whose two bevel
// tones meet on the 45-degree diagonals of the corners. Corners too small for
// the frame's bevels fall back to the plain rectangular frame.
#include <cstdint>

#include "gdi/device_context.h"
#include "panelctl/frame_type.h"

namespace nivaro {

struct RoundRectFrameSpec {
  int16_t frameType = ftBank;
  int16_t bevelWidth = 1;   // BW
  int16_t borderWidth = 2;  // BD
  int16_t roundRate = 0;    // corner radius in percent of half the shorter side
  COLORREF back = 0;        // translated BackColor: around the rounded corners
  COLORREF fill = 0;        // translated FrameColor: the band of ftGroove and ftBank
};

// The radius of the outer corner circles: RoundRate percent of half the
// shorter side, never more than half the shorter side.
int32_t CornerRadius(const RECT& r, int16_t roundRate);

// Draws the frame on rect and returns the rectangle inside it; `corner` gets
// the diameter of the face's corner circles ((0, 0): square corners).
RECT DrawRoundRectFrame(gdi::DeviceContext& dc, const RECT& rect, const RoundRectFrameSpec& spec, SIZE* corner);

}  // namespace nivaro
