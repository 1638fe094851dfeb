#include "dydigit_toolbox_bitmap.h"

#include <array>

namespace {

constexpr int32_t kWidth = 16;
constexpr int32_t kHeight = 15;
constexpr COLORREF kLightGrey = RGB(192, 192, 192);
constexpr COLORREF kGreen = RGB(0, 255, 0);

// g light grey, n green; the upper half of each eight leans one pixel right.
constexpr std::array<const char*, kHeight> kRows = {
    "gggggggggggggggg",
    "gggggggggggggggg",
    "ggggnnnggggnnngg",
    "gggngggnggngggng",
    "gggngggnggngggng",
    "gggngggnggngggng",
    "gggngggnggngggng",
    "gggnnnngggnnnngg",
    "ggngggnggngggngg",
    "ggngggnggngggngg",
    "ggngggnggngggngg",
    "ggngggnggngggngg",
    "gggnnnggggnnnggg",
    "gggggggggggggggg",
    "gggggggggggggggg",
};

}  // namespace

std::shared_ptr<gdi::Bitmap> DyDigitToolboxBitmap() {
  auto bitmap = std::make_shared<gdi::Bitmap>(kWidth, kHeight, gdi::PixelFromColor(kLightGrey));
  for (int32_t y = 0; y < kHeight; ++y)
    for (int32_t x = 0; x < kWidth; ++x)
      if (kRows[y][x] == 'n') bitmap->set(x, y, gdi::PixelFromColor(kGreen));
  return bitmap;
}
