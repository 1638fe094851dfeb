/*
 * Builds DySwitch's toolbox bitmap from a grid of characters, one per pixel and top row first,
 * through ToolboxBitmap, with a legend giving letters their RGB colours.
 */
#include "dyswitch_toolbox_bitmap.h"

namespace nivaro {

namespace {

// g light grey, s shadow grey, w white, r red.
constexpr ctlmodule::ToolboxRows kRows = {
    "gggggggggggggggg", "ggggssssssswgggg", "ggggsggggggwgggg", "ggggsggggggwgggg", "ggggsggggggwgggg",
    "ggggsggggggwgggg", "ggggsggggggwgggg", "ggggswwwwwswgggg", "ggggswrrrrswgggg", "ggggswrrrrswgggg",
    "ggggswrrrrswgggg", "ggggswrrrrswgggg", "ggggswssssswgggg", "ggggwwwwwwwwgggg", "gggggggggggggggg",
};

// Colours for 's', 'w' and 'r'; 'g' has no entry here.
constexpr ctlmodule::ToolboxInk kLegend[] = {
    {'s', RGB(128, 128, 128)},
    {'w', RGB(255, 255, 255)},
    {'r', RGB(255, 0, 0)},
};

}  // namespace

std::shared_ptr<gdi::Bitmap> DySwitchToolboxBitmap() { return ctlmodule::ToolboxBitmap(kRows, kLegend); }

}  // namespace nivaro
