#include "dyrotary_toolbox_bitmap.h"

namespace {

constexpr int32_t kWidth = 16;
constexpr int32_t kHeight = 15;

// g light grey, w white (the lit upper left of the ring), s shadow grey (its
// lower right), b black (the pointer mark); the face keeps the light grey.
constexpr std::array<const char*, kHeight> kRows = {
    "gggggggggggggggg",
    "ggggggwwwwgggggg",
    "ggggwwggggwsgggg",
    "gggwggggggggsggg",
    "ggwgggbbggggggsg",
    "ggwgggbbgggggsgg",
    "gwgggggggggggsgg",
    "gwgggggggggggsgg",
    "gwggggggggggsggg",
    "ggwgggggggggsggg",
    "ggwggggggggsgggg",
    "gggsgggggggsgggg",
    "ggggssggggsggggg",
    "ggggggsssssggggg",
    "gggggggggggggggg",
};

COLORREF ColorOf(char c) {
  switch (c) {
    case 'w': return RGB(255, 255, 255);
    case 's': return RGB(128, 128, 128);
    case 'b': return RGB(0, 0, 0);
    default: return RGB(192, 192, 192);
  }
}

}  // namespace

const std::array<const char*, 15>& DyRotaryToolboxRows() { return kRows; }

std::shared_ptr<gdi::Bitmap> DyRotaryToolboxBitmap() {
  auto bitmap = std::make_shared<gdi::Bitmap>(kWidth, kHeight, gdi::PixelFromColor(RGB(192, 192, 192)));
  for (int32_t y = 0; y < kHeight; ++y)
    for (int32_t x = 0; x < kWidth; ++x) bitmap->set(x, y, gdi::PixelFromColor(ColorOf(kRows[y][x])));
  return bitmap;
}
