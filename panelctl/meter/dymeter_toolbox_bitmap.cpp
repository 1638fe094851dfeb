#include "dymeter_toolbox_bitmap.h"

#include <array>

namespace {

constexpr int32_t kWidth = 16;
constexpr int32_t kHeight = 15;

// g light grey, s shadow grey, w white, k black, r red.
constexpr std::array<const char*, kHeight> kRows = {
    "gggggggggggggggg",
    "ssssssssssssssss",
    "skkkkkkkkkkkkkkw",
    "skkkkkwwwwkkkkkw",
    "skkkwwkkkkrrkkkw",
    "skkwkkkkkkkkrkkw",
    "skwkkkkkkkkkkrkw",
    "skwkkkkkkkkrkrkw",
    "skkkkkkkkkrkkkkw",
    "skkkkkkkkrkkkkkw",
    "skkkkkkkrkkkkkkw",
    "skkkkkkrkkkkkkkw",
    "skkkkkkkkkkkkkkw",
    "swwwwwwwwwwwwwww",
    "gggggggggggggggg",
};

COLORREF ColorOf(char c) {
  switch (c) {
    case 's': return RGB(128, 128, 128);
    case 'w': return RGB(255, 255, 255);
    case 'k': return RGB(0, 0, 0);
    case 'r': return RGB(255, 0, 0);
    default: return RGB(192, 192, 192);
  }
}

}  // namespace

std::shared_ptr<gdi::Bitmap> DyMeterToolboxBitmap() {
  auto bitmap = std::make_shared<gdi::Bitmap>(kWidth, kHeight, gdi::PixelFromColor(RGB(192, 192, 192)));
  for (int32_t y = 0; y < kHeight; ++y)
    for (int32_t x = 0; x < kWidth; ++x) bitmap->set(x, y, gdi::PixelFromColor(ColorOf(kRows[y][x])));
  return bitmap;
}
