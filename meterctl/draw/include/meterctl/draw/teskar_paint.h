#pragma once
// The meter's two paint entries: the control's OnDraw and OnDrawMetafile hand
// over the target and a TeskarLook filled from its properties.
#include <cstdint>
#include <functional>

#include "gdi/device_context.h"
#include "meterctl/draw/teskar_look.h"

namespace teskar {

// Screen paint: the whole meter into an off-screen bitmap the size of bounds,
// then the invalid part to dc. Returns the panel picture's palette of this
// paint (0 when none).
HPALETTE PaintTeskarScreen(gdi::DeviceContext& dc, const RECT& bounds, const RECT& invalid, const TeskarLook& look);

// Metafile paint. controlCx/controlCy: the control's size in pixels.
// realiseFont makes the Font property's handle for a given context (used when
// the meter is drawn through a bitmap); the caller releases nothing it returns.
using FontForContext = std::function<HFONT(gdi::DeviceContext& dc)>;
void PaintTeskarMetafile(gdi::DeviceContext& dc, const RECT& bounds, int32_t controlCx, int32_t controlCy,
                         const TeskarLook& look, const FontForContext& realiseFont);

}  // namespace teskar
