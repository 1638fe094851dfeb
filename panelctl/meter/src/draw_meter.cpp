/*
 * Chooses a DyMeter's frame and dial from MeterType and paints the frame first, then the dial
 * inside the area the frame leaves.
 */
#include "panelctl/meter/draw_meter.h"

#include "dial_scale.h"
#include "panelctl/frame.h"
#include "panelctl/round_frame.h"

namespace nivaro {

namespace {

// The round frame: BackColor around it, no ring and no inset for ftNone.
// Gives the square inside it.
RECT DrawRoundDialFrame(gdi::DeviceContext& dc, const RECT& bounds, const MeterLook& look) {
  return DrawRoundFrame(dc, bounds,
                        RoundFrameSpec{.frameType = look.frameType,
                                       .bevelWidth = look.bevelWidth,
                                       .borderWidth = look.borderWidth,
                                       .back = look.back,
                                       .fill = look.frame,
                                       .none = RoundFrameNone::NothingDrawn});
}

}  // namespace

void DrawDyMeter(gdi::DeviceContext& dc, const RECT& bounds, const MeterLook& anyLook) {
  // Clamped before the frame reads the widths, so a negative BevelWidth from a stream draws as 0.
  const MeterLook look = meter_dial::Drawable(anyLook);
  // Only MeterType 0 gets the rectangular frame. Every other value, including values no Set
  // accepts, gets the round frame, and only 1 adds the round dial.
  if (look.meterType == 0) {
    const RECT face = DrawFrame(dc, bounds, FrameSpec{look.frameType, look.bevelWidth, look.borderWidth, look.frame});
    DrawInstMeter(dc, face, look);
    return;
  }
  const RECT square = DrawRoundDialFrame(dc, bounds, look);
  if (look.meterType == 1) DrawSpeedMeter(dc, square, look);
}

}  // namespace nivaro
