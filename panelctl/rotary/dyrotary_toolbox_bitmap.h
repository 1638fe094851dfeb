#pragma once
// DyRotary's toolbox picture (bitmap 6), drawn in dyrotary_toolbox.txt: see there.
#include "ctlmodule/toolbox_picture.h"

namespace nivaro {

// One character per pixel, top row first.
const ctlmodule::ToolboxRows& DyRotaryToolboxRows();
// The picture as a bitmap of its colours.
std::shared_ptr<gdi::Bitmap> DyRotaryToolboxBitmap();

}  // namespace nivaro
