#pragma once
// The meter's own bevelled frames: a rectangle (the rectangular dial) and a
// circle (the elliptic dial and its needle joint). Widths are in pixels,
// already worked out from the relative properties by the caller.
#include <cstdint>

#include "gdi/device_context.h"

namespace teskar {

struct FrameDesc {
  int16_t nType = 1;      // FrameTypeConstants; any value outside 0..4 draws only the grey line
  int16_t nOuter = 0;     // outer bevel
  int16_t nInner = 0;     // inner bevel (groove and bank)
  int16_t nBorder = 0;    // flat border (none, groove and bank)
  COLORREF crBorder = 0;  // translated border colour
  RECT rc{};              // in: the rectangle to frame; out: the rectangle inside the frame
};

// Light grey: the frame's last line, drawn for every type but ftNone.
inline constexpr COLORREF kFrameLineColor = 0xC0C0C0;

void DrawFrameEx(gdi::DeviceContext& dc, FrameDesc& desc);
// desc.rc should be a square (other rectangles give an ellipse). Both halves
// of every ring meet on the diagonal through the entry square's corners.
void DrawRoundFrameEx(gdi::DeviceContext& dc, FrameDesc& desc);

}  // namespace teskar
