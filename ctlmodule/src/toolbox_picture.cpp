/*
 * Paints a toolbox picture pixel by pixel. Each row letter is looked up in the legend, where the
 * first match wins, and a letter the legend lacks gives light grey.
 */
#include "ctlmodule/toolbox_picture.h"

namespace ctlmodule {

namespace {

constexpr COLORREF kLightGrey = RGB(192, 192, 192);

COLORREF ColorOf(char letter, std::span<const ToolboxInk> legend) {
  for (const ToolboxInk& ink : legend)
    if (ink.letter == letter) return ink.color;
  return kLightGrey;
}

}  // namespace

std::shared_ptr<gdi::Bitmap> ToolboxBitmap(const ToolboxRows& rows, std::span<const ToolboxInk> legend) {
  auto bitmap = std::make_shared<gdi::Bitmap>(kToolboxWidth, kToolboxHeight, gdi::PixelFromColor(kLightGrey));
  for (int32_t y = 0; y < kToolboxHeight; ++y)
    for (int32_t x = 0; x < kToolboxWidth; ++x) bitmap->set(x, y, gdi::PixelFromColor(ColorOf(rows[y][x], legend)));
  return bitmap;
}

}  // namespace ctlmodule
