#pragma once
// DyMeter's toolbox picture (bitmap 2): 16 x 15 pixels of the 16-colour
// palette, a black dial face in a sunk grey frame with a white scale arc
// that ends in red on the right, and a red needle.
#include "ctlmodule/toolbox_picture.h"

namespace nivaro {

std::shared_ptr<gdi::Bitmap> DyMeterToolboxBitmap();

}  // namespace nivaro
