#include "dylamp_toolbox_bitmap.h"

namespace nivaro {

namespace {

// g light grey, w white, s shadow grey, n green. Outer bevel raised (white
// top and left, shadow bottom and right), inner bevel sunk (the reverse).
constexpr ctlmodule::ToolboxRows kRows = {
    "gggggggggggggggg", "gwwwwwwwwwwwwwsg", "gwggggggggggggsg", "gwgssssssssswgsg", "gwgsnnnnnnnnwgsg",
    "gwgsnnnnnnnnwgsg", "gwgsnnnnnnnnwgsg", "gwgsnnnnnnnnwgsg", "gwgsnnnnnnnnwgsg", "gwgsnnnnnnnnwgsg",
    "gwgsnnnnnnnnwgsg", "gwgswwwwwwwwwgsg", "gwggggggggggggsg", "gssssssssssssssg", "gggggggggggggggg",
};

constexpr ctlmodule::ToolboxInk kLegend[] = {
    {'w', RGB(255, 255, 255)},
    {'s', RGB(128, 128, 128)},
    {'n', RGB(0, 255, 0)},
};

}  // namespace

const ctlmodule::ToolboxRows& DyLampToolboxRows() { return kRows; }

std::shared_ptr<gdi::Bitmap> DyLampToolboxBitmap() { return ctlmodule::ToolboxBitmap(kRows, kLegend); }

}  // namespace nivaro
