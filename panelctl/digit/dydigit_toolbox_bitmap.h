#pragma once
// DyDigit's toolbox picture (bitmap 1), drawn in dydigit_toolbox.txt: see there.
#include "ctlmodule/toolbox_picture.h"

namespace nivaro {

// One character per pixel, top row first.
const ctlmodule::ToolboxRows& DyDigitToolboxRows();
// The picture as a bitmap of its colours.
std::shared_ptr<gdi::Bitmap> DyDigitToolboxBitmap();

}  // namespace nivaro
