#pragma once
// DyScale's toolbox picture (bitmap 7): 16 x 15 pixels of the 16-colour
// palette, two black vertical tick rulers on grey, small blue marks left of
// them and red marks right of them beside the main ticks.
#include "ctlmodule/toolbox_picture.h"

namespace nivaro {

// One character per pixel, top row first (legend in the .cpp).
const ctlmodule::ToolboxRows& DyScaleToolboxRows();
// The picture as a bitmap of its colours.
std::shared_ptr<gdi::Bitmap> DyScaleToolboxBitmap();

}  // namespace nivaro
