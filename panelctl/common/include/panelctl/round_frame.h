#pragma once
// The circular bevelled frame: rings of two chord halves (upper left and
// lower right of the 45-degree diagonal) in the largest square centred in
// the rectangle. Parameterised where the controls' frames differ.
#include <cstdint>

#include "gdi/device_context.h"
#include "panelctl/frame_type.h"

namespace nivaro {

enum class RoundFrameNone : uint8_t {
  NothingDrawn,  // DyMeter: the square comes back without inset
  FillAndInset,  // DyLamp: the square filled with BackColor, inset by the border width
};

struct RoundFrameSpec {
  int16_t frameType = ftSunk;  // any value outside 0..4 draws no ring
  int16_t bevelWidth = 1;
  int16_t borderWidth = 1;
  COLORREF back = 0;  // translated BackColor
  COLORREF fill = 0;  // translated FrameColor (the band of ftGroove and ftBank)
  RoundFrameNone none = RoundFrameNone::NothingDrawn;
  bool fillBackground = true;  // DyRotary asks per call; the others always fill
};

// The largest square centred in r (the odd pixel, if any, goes to the far side).
RECT CentredSquare(const RECT& r);

// Returns the square inside the frame.
RECT DrawRoundFrame(gdi::DeviceContext& dc, const RECT& r, const RoundFrameSpec& spec);

}  // namespace nivaro
