#pragma once
// DyLamp's toolbox picture (bitmap 3), drawn in dylamp_toolbox.txt: see there.
#include "ctlmodule/toolbox_picture.h"

namespace nivaro {

// One character per pixel, top row first.
const ctlmodule::ToolboxRows& DyLampToolboxRows();
// The picture as a bitmap of its colours.
std::shared_ptr<gdi::Bitmap> DyLampToolboxBitmap();

}  // namespace nivaro
