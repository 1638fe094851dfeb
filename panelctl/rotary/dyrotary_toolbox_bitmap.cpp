#include "dyrotary_toolbox_bitmap.h"

namespace nivaro {

namespace {

// g light grey, w white (the lit upper left of the ring), s shadow grey (its
// lower right), b black (the pointer mark); the face keeps the light grey.
constexpr ctlmodule::ToolboxRows kRows = {
    "gggggggggggggggg", "ggggggwwwwgggggg", "ggggwwggggwsgggg", "gggwggggggggsggg", "ggwgggbbggggggsg",
    "ggwgggbbgggggsgg", "gwgggggggggggsgg", "gwgggggggggggsgg", "gwggggggggggsggg", "ggwgggggggggsggg",
    "ggwggggggggsgggg", "gggsgggggggsgggg", "ggggssggggsggggg", "ggggggsssssggggg", "gggggggggggggggg",
};

constexpr ctlmodule::ToolboxInk kLegend[] = {
    {'w', RGB(255, 255, 255)},
    {'s', RGB(128, 128, 128)},
    {'b', RGB(0, 0, 0)},
};

}  // namespace

const ctlmodule::ToolboxRows& DyRotaryToolboxRows() { return kRows; }

std::shared_ptr<gdi::Bitmap> DyRotaryToolboxBitmap() { return ctlmodule::ToolboxBitmap(kRows, kLegend); }

}  // namespace nivaro
