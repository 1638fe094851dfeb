#include "dydigit_toolbox_bitmap.h"

namespace nivaro {

namespace {

// g light grey, n green; the upper half of each eight leans one pixel right.
constexpr ctlmodule::ToolboxRows kRows = {
    "gggggggggggggggg", "gggggggggggggggg", "ggggnnnggggnnngg", "gggngggnggngggng", "gggngggnggngggng",
    "gggngggnggngggng", "gggngggnggngggng", "gggnnnngggnnnngg", "ggngggnggngggngg", "ggngggnggngggngg",
    "ggngggnggngggngg", "ggngggnggngggngg", "gggnnnggggnnnggg", "gggggggggggggggg", "gggggggggggggggg",
};

constexpr ctlmodule::ToolboxInk kLegend[] = {
    {'n', RGB(0, 255, 0)},
};

}  // namespace

std::shared_ptr<gdi::Bitmap> DyDigitToolboxBitmap() { return ctlmodule::ToolboxBitmap(kRows, kLegend); }

}  // namespace nivaro
