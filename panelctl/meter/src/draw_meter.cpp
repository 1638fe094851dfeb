#include "panelctl/meter/draw_meter.h"

#include "dial_scale.h"
#include "panelctl/frame.h"
#include "panelctl/round_frame.h"

void DrawMeter(gdi::DeviceContext& dc, const RECT& r, const MeterLook& look) {
  const MeterLook k = meter_dial::Drawable(look);
  if (k.meterType == 0) {
    const RECT face = DrawFrame(dc, r, FrameSpec{k.frameType, k.bevelWidth, k.borderWidth, k.frame});
    DrawInstMeter(dc, face, k);
    return;
  }
  // The round frame: BackColor around it, no ring and no inset for ftNone.
  const RECT square = DrawRoundFrame(dc, r,
                                     RoundFrameSpec{.frameType = k.frameType,
                                                    .bevelWidth = k.bevelWidth,
                                                    .borderWidth = k.borderWidth,
                                                    .back = k.back,
                                                    .fill = k.frame,
                                                    .none = RoundFrameNone::NothingDrawn});
  if (k.meterType == 1) DrawSpeedMeter(dc, square, k);
}
