#include "dyscale_toolbox_bitmap.h"

namespace {

// g grey, k black, b blue, r red. Each ruler is a spine with main ticks
// (three wide) every fourth row and auxiliary ticks (two wide) between.
constexpr std::array<const char*, 15> kRows = {
    "gggggggggggggggg",
    "gbgkkkrggbgkkkrg",
    "gggggkgggggggkgg",
    "ggggkkggggggkkgg",
    "gggggkgggggggkgg",
    "gbgkkkrggbgkkkrg",
    "gggggkgggggggkgg",
    "ggggkkggggggkkgg",
    "gggggkgggggggkgg",
    "gbgkkkrggbgkkkrg",
    "gggggkgggggggkgg",
    "ggggkkggggggkkgg",
    "gggggkgggggggkgg",
    "gbgkkkrggbgkkkrg",
    "gggggggggggggggg",
};

COLORREF ColorOf(char c) {
  switch (c) {
    case 'k': return RGB(0, 0, 0);
    case 'b': return RGB(0, 0, 255);
    case 'r': return RGB(255, 0, 0);
    default: return RGB(192, 192, 192);
  }
}

}  // namespace

const std::array<const char*, 15>& DyScaleToolboxRows() { return kRows; }

std::shared_ptr<gdi::Bitmap> DyScaleToolboxBitmap() {
  auto bitmap = std::make_shared<gdi::Bitmap>(16, 15, gdi::PixelFromColor(RGB(192, 192, 192)));
  for (int32_t y = 0; y < 15; ++y)
    for (int32_t x = 0; x < 16; ++x) bitmap->set(x, y, gdi::PixelFromColor(ColorOf(kRows[y][x])));
  return bitmap;
}
