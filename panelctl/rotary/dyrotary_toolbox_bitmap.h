#pragma once
// DyRotary's toolbox picture (bitmap 6): 16 x 15 pixels of the 16-colour
// palette, a raised circle on light grey with a small black pointer mark at
// its upper left.
#include "ctlmodule/toolbox_picture.h"

namespace nivaro {

// One character per pixel, top row first (legend in the .cpp).
const ctlmodule::ToolboxRows& DyRotaryToolboxRows();
// The picture as a bitmap of its colours.
std::shared_ptr<gdi::Bitmap> DyRotaryToolboxBitmap();

}  // namespace nivaro
