#include "screen_fill.h"

#include <algorithm>

#include "window_system.h"

namespace user {

void FillScreenArea(const RectSet& screenArea, COLORREF color) {
  gdi::Bitmap& screen = System().screen;
  gdi::Pixel pixel = gdi::PixelFromColor(color);
  RectSet clipped = screenArea;
  clipped.Intersect(screen.bounds());
  for (const RECT& r : clipped.rects()) {
    for (int32_t y = r.top; y < r.bottom; ++y) std::fill(screen.row(y) + r.left, screen.row(y) + r.right, pixel);
    NoteScreenPainted(r);
  }
}

}  // namespace user
