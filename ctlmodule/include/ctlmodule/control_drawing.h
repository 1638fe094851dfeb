#pragma once
// How every control paints: the whole control into an off-screen bitmap the
// size of its bounds, then only the invalid part to the target; and for a
// metafile, straight onto the target with its pixel widths scaled by target
// width / control width.
#include <cstdint>
#include <functional>

#include "gdi/device_context.h"

namespace ctlmodule {

using DrawRoutine = std::function<void(gdi::DeviceContext& dc, const RECT& r)>;

// bounds and invalid in logical units of target. Leaves target in MM_TEXT
// with both origins at (0, 0). Draws nothing when no bitmap can be made.
void DrawDoubleBuffered(gdi::DeviceContext& target, const RECT& bounds, const RECT& invalid, const DrawRoutine& draw);

// A pixel width as a metafile of targetWidth draws it for a control of
// controlWidth: MulDiv(width, targetWidth, controlWidth) (-1 when the control
// has no width), clamped to what a 16-bit width can hold.
int16_t MetafileWidth(int32_t width, int32_t targetWidth, int32_t controlWidth);

}  // namespace ctlmodule
