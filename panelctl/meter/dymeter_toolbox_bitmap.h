#pragma once
// DyMeter's toolbox picture (bitmap 2), drawn in dymeter_toolbox.txt: see there.
#include "ctlmodule/toolbox_picture.h"

namespace nivaro {

// One character per pixel, top row first.
const ctlmodule::ToolboxRows& DyMeterToolboxRows();
// The picture as a bitmap of its colours.
std::shared_ptr<gdi::Bitmap> DyMeterToolboxBitmap();

}  // namespace nivaro
