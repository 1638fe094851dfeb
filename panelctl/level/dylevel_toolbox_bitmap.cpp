#include "dylevel_toolbox_bitmap.h"

namespace nivaro {

namespace {

// g light grey, s shadow grey, w white, r red, y yellow, n green.
constexpr ctlmodule::ToolboxRows kRows = {
    "gggggggggggggggg", "gggggssssssggggg", "gggggsrrrrwggggg", "gggggsrrrrwggggg", "gggggsrrrrwggggg",
    "gggggsyyyywggggg", "gggggsyyyywggggg", "gggggsyyyywggggg", "gggggsyyyywggggg", "gggggsyyyywggggg",
    "gggggsnnnnwggggg", "gggggsnnnnwggggg", "gggggsnnnnwggggg", "gggggwwwwwwggggg", "gggggggggggggggg",
};

constexpr ctlmodule::ToolboxInk kLegend[] = {
    {'s', RGB(128, 128, 128)}, {'w', RGB(255, 255, 255)}, {'r', RGB(255, 0, 0)},
    {'y', RGB(255, 255, 0)},   {'n', RGB(0, 255, 0)},
};

}  // namespace

const ctlmodule::ToolboxRows& DyLevelToolboxRows() { return kRows; }

std::shared_ptr<gdi::Bitmap> DyLevelToolboxBitmap() { return ctlmodule::ToolboxBitmap(kRows, kLegend); }

}  // namespace nivaro
