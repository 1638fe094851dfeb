#pragma once
// DyLevel's toolbox picture (bitmap 4): 16 x 15 pixels of the 16-colour
// palette, a vertical bar in a sunk frame on light grey, red at the top,
// yellow in the middle, green at the bottom.
#include "ctlmodule/toolbox_picture.h"

namespace nivaro {

// One character per pixel, top row first (legend in the .cpp).
const ctlmodule::ToolboxRows& DyLevelToolboxRows();
// The picture as a bitmap of its colours.
std::shared_ptr<gdi::Bitmap> DyLevelToolboxBitmap();

}  // namespace nivaro
