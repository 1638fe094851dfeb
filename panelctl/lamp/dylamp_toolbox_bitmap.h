#pragma once
// DyLamp's toolbox picture (bitmap 3): 16 x 15 pixels of the 16-colour
// palette, a green square lamp face in a frame of a raised outer bevel and a
// sunk inner bevel, on light grey.
#include "ctlmodule/toolbox_picture.h"

namespace nivaro {

// One character per pixel, top row first (legend in the .cpp).
const ctlmodule::ToolboxRows& DyLampToolboxRows();
// The picture as a bitmap of its colours.
std::shared_ptr<gdi::Bitmap> DyLampToolboxBitmap();

}  // namespace nivaro
