#pragma once
// Text as the controls' drawings measure and write it: measured in the
// selected font on the context's attribute context (so that a metafile
// measures as the screen does), written clipped to a rectangle.
#include <string_view>

#include "gdi/device_context.h"

namespace ctlmodule {

inline SIZE TextExtent(gdi::DeviceContext& dc, std::string_view text) {
  SIZE size{0, 0};
  dc.AttributeDC().GetTextExtentPoint(text, &size);
  return size;
}

// The text at `at` in the context's alignment, clipped to `clip`.
inline void ClippedText(gdi::DeviceContext& dc, POINT at, const RECT& clip, std::string_view text) {
  dc.ExtTextOut(at.x, at.y, ETO_CLIPPED, &clip, text);
}

}  // namespace ctlmodule
