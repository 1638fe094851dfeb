#pragma once
// DyScale's toolbox picture (bitmap 7), drawn in dyscale_toolbox.txt: see there.
#include "ctlmodule/toolbox_picture.h"

namespace nivaro {

// One character per pixel, top row first.
const ctlmodule::ToolboxRows& DyScaleToolboxRows();
// The picture as a bitmap of its colours.
std::shared_ptr<gdi::Bitmap> DyScaleToolboxBitmap();

}  // namespace nivaro
