#pragma once
// DySwitch's toolbox picture (bitmap 5): 16 x 15 pixels of the 16-colour
// palette, a grey sunk slot with a raised knob with a red face in its lower
// half.
#include "ctlmodule/toolbox_picture.h"

namespace nivaro {

std::shared_ptr<gdi::Bitmap> DySwitchToolboxBitmap();

}  // namespace nivaro
