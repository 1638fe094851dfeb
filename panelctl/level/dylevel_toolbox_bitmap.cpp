#include "dylevel_toolbox_bitmap.h"

namespace nivaro {

namespace {

// g light grey, s shadow grey, w white, r red, y yellow, n green.
constexpr ToolboxRows kRows = {
    "gggggggggggggggg", "gggggssssssggggg", "gggggsrrrrwggggg", "gggggsrrrrwggggg", "gggggsrrrrwggggg",
    "gggggsyyyywggggg", "gggggsyyyywggggg", "gggggsyyyywggggg", "gggggsyyyywggggg", "gggggsyyyywggggg",
    "gggggsnnnnwggggg", "gggggsnnnnwggggg", "gggggsnnnnwggggg", "gggggwwwwwwggggg", "gggggggggggggggg",
};

constexpr ToolboxInk kLegend[] = {
    {'s', RGB(128, 128, 128)}, {'w', RGB(255, 255, 255)}, {'r', RGB(255, 0, 0)},
    {'y', RGB(255, 255, 0)},   {'n', RGB(0, 255, 0)},
};

}  // namespace

const ToolboxRows& DyLevelToolboxRows() { return kRows; }

std::shared_ptr<gdi::Bitmap> DyLevelToolboxBitmap() { return ToolboxBitmap(kRows, kLegend); }

}  // namespace nivaro
