/*
 * Paints a screen region in one solid colour: clips it to the screen, fills each rectangle row by
 * row, and reports each filled rectangle through NoteScreenPainted.
 */
#include "screen_fill.h"

#include <algorithm>

#include "window_system.h"

namespace user {

void FillScreenArea(const gdi::Region& screenArea, COLORREF color) {
  gdi::Bitmap& screen = *System().screen;
  gdi::Pixel pixel = gdi::PixelFromColor(color);
  gdi::Region clipped = screenArea;
  clipped.Intersect(screen.bounds());
  for (const RECT& r : clipped.Rects()) {
    for (int32_t y = r.top; y < r.bottom; ++y) std::fill(screen.row(y) + r.left, screen.row(y) + r.right, pixel);
    NoteScreenPainted(r);
  }
}

}  // namespace user
