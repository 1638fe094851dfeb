#pragma once
// DySwitch's toolbox picture (bitmap 5), drawn in dyswitch_toolbox.txt: see there.
#include "ctlmodule/toolbox_picture.h"

namespace nivaro {

// One character per pixel, top row first.
const ctlmodule::ToolboxRows& DySwitchToolboxRows();
// The picture as a bitmap of its colours.
std::shared_ptr<gdi::Bitmap> DySwitchToolboxBitmap();

}  // namespace nivaro
