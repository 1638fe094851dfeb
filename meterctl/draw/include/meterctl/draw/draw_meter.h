#pragma once
// The two dials and the entry that picks one by MeterType. Each draws the
// whole meter into rc and returns the palette of the bitmap panel picture it
// drew (0 when none).
#include "gdi/device_context.h"
#include "meterctl/draw/teskar_look.h"

namespace teskar {

// MeterType 0: the rectangular dial; any other value: the elliptic dial.
HPALETTE DrawMeter(gdi::DeviceContext& dc, const RECT& rc, const TeskarLook& look);

// A quarter scale over the pivot at the middle of the panel's bottom edge.
HPALETTE DrawRectMeter(gdi::DeviceContext& dc, const RECT& rc, const TeskarLook& look);
// A round dial in the largest square centred in rc, from MinPosition
// clockwise to MaxPosition.
HPALETTE DrawEllipseMeter(gdi::DeviceContext& dc, const RECT& rc, const TeskarLook& look);

}  // namespace teskar
