#include "dylamp_toolbox_bitmap.h"

namespace {

// g light grey, w white, s shadow grey, n green. Outer bevel raised (white
// top and left, shadow bottom and right), inner bevel sunk (the reverse).
constexpr std::array<const char*, 15> kRows = {
    "gggggggggggggggg",
    "gwwwwwwwwwwwwwsg",
    "gwggggggggggggsg",
    "gwgssssssssswgsg",
    "gwgsnnnnnnnnwgsg",
    "gwgsnnnnnnnnwgsg",
    "gwgsnnnnnnnnwgsg",
    "gwgsnnnnnnnnwgsg",
    "gwgsnnnnnnnnwgsg",
    "gwgsnnnnnnnnwgsg",
    "gwgsnnnnnnnnwgsg",
    "gwgswwwwwwwwwgsg",
    "gwggggggggggggsg",
    "gssssssssssssssg",
    "gggggggggggggggg",
};

COLORREF ColorOf(char c) {
  switch (c) {
    case 'w': return RGB(255, 255, 255);
    case 's': return RGB(128, 128, 128);
    case 'n': return RGB(0, 255, 0);
    default: return RGB(192, 192, 192);
  }
}

}  // namespace

const std::array<const char*, 15>& DyLampToolboxRows() { return kRows; }

std::shared_ptr<gdi::Bitmap> DyLampToolboxBitmap() {
  auto bitmap = std::make_shared<gdi::Bitmap>(16, 15, gdi::PixelFromColor(RGB(192, 192, 192)));
  for (int32_t y = 0; y < 15; ++y)
    for (int32_t x = 0; x < 16; ++x) bitmap->set(x, y, gdi::PixelFromColor(ColorOf(kRows[y][x])));
  return bitmap;
}
