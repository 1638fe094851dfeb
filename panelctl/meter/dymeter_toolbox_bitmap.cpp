#include "dymeter_toolbox_bitmap.h"

namespace nivaro {

namespace {

// g light grey, s shadow grey, w white, k black, r red.
constexpr ctlmodule::ToolboxRows kRows = {
    "gggggggggggggggg", "ssssssssssssssss", "skkkkkkkkkkkkkkw", "skkkkkwwwwkkkkkw", "skkkwwkkkkrrkkkw",
    "skkwkkkkkkkkrkkw", "skwkkkkkkkkkkrkw", "skwkkkkkkkkrkrkw", "skkkkkkkkkrkkkkw", "skkkkkkkkrkkkkkw",
    "skkkkkkkrkkkkkkw", "skkkkkkrkkkkkkkw", "skkkkkkkkkkkkkkw", "swwwwwwwwwwwwwww", "gggggggggggggggg",
};

constexpr ctlmodule::ToolboxInk kLegend[] = {
    {'s', RGB(128, 128, 128)},
    {'w', RGB(255, 255, 255)},
    {'k', RGB(0, 0, 0)},
    {'r', RGB(255, 0, 0)},
};

}  // namespace

std::shared_ptr<gdi::Bitmap> DyMeterToolboxBitmap() { return ctlmodule::ToolboxBitmap(kRows, kLegend); }

}  // namespace nivaro
