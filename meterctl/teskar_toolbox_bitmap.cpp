/*
 * Builds the toolbox picture from a character grid. Each row string holds one letter per pixel,
 * ColorOf maps the letter to an RGB colour, and TeskarToolboxBitmap writes that colour into a
 * bitmap first filled with light grey.
 */
#include "teskar_toolbox_bitmap.h"

namespace teskar {

namespace {

// g light grey, s shadow grey, w white, k black panel, y yellow, n green,
// r red, p the grey pivot.
constexpr std::array<const char*, kTeskarToolboxHeight> kRows = {
    "gggggggggggggggg", "gssssssssssssssg", "gskkkkkkkkkkkkwg", "gskkkynnnnrkkkwg", "gskkykkkkkkrkkwg",
    "gskykkkkkkkkrkwg", "gskyrkkkkkkkrkwg", "gsykkrkkkkkkkrwg", "gsykkkrkkkkkkrwg", "gskkkkkrkkkkkkwg",
    "gskkkkkkrkkkkkwg", "gskkkkkkppkkkkwg", "gskkkkkkppkkkkwg", "gwwwwwwwwwwwwwwg", "gggggggggggggggg",
};

// Any letter not listed, 'g' included, gets the default light grey, the same colour the bitmap is
// filled with.
COLORREF ColorOf(char c) {
  switch (c) {
    case 's': return RGB(128, 128, 128);
    case 'w': return RGB(255, 255, 255);
    case 'k': return RGB(0, 0, 0);
    case 'y': return RGB(255, 255, 0);
    case 'n': return RGB(0, 255, 0);
    case 'r': return RGB(255, 0, 0);
    // 'p' shares the shadow grey of 's'; the two differ only in where they sit in the grid.
    case 'p': return RGB(128, 128, 128);
    default: return RGB(192, 192, 192);
  }
}

}  // namespace

// Exposes the grid itself, so a test can compare pixels with letters.
const std::array<const char*, kTeskarToolboxHeight>& TeskarToolboxRows() { return kRows; }

std::shared_ptr<gdi::Bitmap> TeskarToolboxBitmap() {
  auto bitmap =
      std::make_shared<gdi::Bitmap>(kTeskarToolboxWidth, kTeskarToolboxHeight, gdi::PixelFromColor(RGB(192, 192, 192)));
  // Each row string must hold at least kTeskarToolboxWidth characters, since x runs to 15 in every
  // row.
  for (int32_t y = 0; y < kTeskarToolboxHeight; ++y)
    for (int32_t x = 0; x < kTeskarToolboxWidth; ++x) bitmap->set(x, y, gdi::PixelFromColor(ColorOf(kRows[y][x])));
  return bitmap;
}

}  // namespace teskar
