#pragma once
// DyDigit's toolbox picture (bitmap 1): 16 x 15 pixels of the 16-colour
// palette, two slanted green seven-segment eights on light grey.
#include "ctlmodule/toolbox_picture.h"

namespace nivaro {

std::shared_ptr<gdi::Bitmap> DyDigitToolboxBitmap();

}  // namespace nivaro
