#include "dylevel_toolbox_bitmap.h"

namespace {

// g light grey, s shadow grey, w white, r red, y yellow, n green.
constexpr std::array<const char*, kToolboxHeight> kRows = {
    "gggggggggggggggg",
    "gggggssssssggggg",
    "gggggsrrrrwggggg",
    "gggggsrrrrwggggg",
    "gggggsrrrrwggggg",
    "gggggsyyyywggggg",
    "gggggsyyyywggggg",
    "gggggsyyyywggggg",
    "gggggsyyyywggggg",
    "gggggsyyyywggggg",
    "gggggsnnnnwggggg",
    "gggggsnnnnwggggg",
    "gggggsnnnnwggggg",
    "gggggwwwwwwggggg",
    "gggggggggggggggg",
};

COLORREF ColorOf(char c) {
  switch (c) {
    case 's': return RGB(128, 128, 128);
    case 'w': return RGB(255, 255, 255);
    case 'r': return RGB(255, 0, 0);
    case 'y': return RGB(255, 255, 0);
    case 'n': return RGB(0, 255, 0);
    default: return RGB(192, 192, 192);
  }
}

}  // namespace

const std::array<const char*, kToolboxHeight>& DyLevelToolboxRows() { return kRows; }

std::shared_ptr<gdi::Bitmap> DyLevelToolboxBitmap() {
  auto bitmap = std::make_shared<gdi::Bitmap>(kToolboxWidth, kToolboxHeight, gdi::PixelFromColor(RGB(192, 192, 192)));
  for (int32_t y = 0; y < kToolboxHeight; ++y)
    for (int32_t x = 0; x < kToolboxWidth; ++x) bitmap->set(x, y, gdi::PixelFromColor(ColorOf(kRows[y][x])));
  return bitmap;
}
