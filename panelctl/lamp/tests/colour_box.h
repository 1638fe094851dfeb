#pragma once
// The bounding box of the pixels of one colour on a test canvas.
#include <algorithm>
#include <cstdint>

#include "canvas.h"

// {0, 0, 0, 0} when no pixel has the colour.
inline RECT BoxOf(const gdi::testing::Canvas& canvas, COLORREF c) {
  RECT box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (int32_t y = 0; y < canvas.pixels->height(); ++y)
    for (int32_t x = 0; x < canvas.pixels->width(); ++x)
      if (canvas.at(x, y) == c)
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
  return box.left == INT32_MAX ? RECT{0, 0, 0, 0} : box;
}
