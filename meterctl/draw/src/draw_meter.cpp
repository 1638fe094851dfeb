#include "meterctl/draw/draw_meter.h"

#include "dial_support.h"

namespace teskar {

HPALETTE DrawMeter(gdi::DeviceContext& dc, const RECT& rc, const TeskarLook& look) {
  // Nothing a device shows lies that far out; refusing it keeps every pixel
  // sum of the dials within range.
  if (!Drawable(rc)) return HPALETTE{};
  return look.meterType == 0 ? DrawRectMeter(dc, rc, look) : DrawEllipseMeter(dc, rc, look);
}

}  // namespace teskar
