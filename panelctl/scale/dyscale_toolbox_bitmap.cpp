#include "dyscale_toolbox_bitmap.h"

namespace nivaro {

namespace {

// g grey, k black, b blue, r red. Each ruler is a spine with main ticks
// (three wide) every fourth row and auxiliary ticks (two wide) between.
constexpr ctlmodule::ToolboxRows kRows = {
    "gggggggggggggggg", "gbgkkkrggbgkkkrg", "gggggkgggggggkgg", "ggggkkggggggkkgg", "gggggkgggggggkgg",
    "gbgkkkrggbgkkkrg", "gggggkgggggggkgg", "ggggkkggggggkkgg", "gggggkgggggggkgg", "gbgkkkrggbgkkkrg",
    "gggggkgggggggkgg", "ggggkkggggggkkgg", "gggggkgggggggkgg", "gbgkkkrggbgkkkrg", "gggggggggggggggg",
};

constexpr ctlmodule::ToolboxInk kLegend[] = {
    {'k', RGB(0, 0, 0)},
    {'b', RGB(0, 0, 255)},
    {'r', RGB(255, 0, 0)},
};

}  // namespace

const ctlmodule::ToolboxRows& DyScaleToolboxRows() { return kRows; }

std::shared_ptr<gdi::Bitmap> DyScaleToolboxBitmap() { return ctlmodule::ToolboxBitmap(kRows, kLegend); }

}  // namespace nivaro
