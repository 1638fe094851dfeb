#pragma once
// DyLevel's toolbox picture (bitmap 4), drawn in dylevel_toolbox.txt: see there.
#include "ctlmodule/toolbox_picture.h"

namespace nivaro {

// One character per pixel, top row first.
const ctlmodule::ToolboxRows& DyLevelToolboxRows();
// The picture as a bitmap of its colours.
std::shared_ptr<gdi::Bitmap> DyLevelToolboxBitmap();

}  // namespace nivaro
