#pragma once
// What the lamp's pixel tests share: the colours they paint with and look
// for, and the bounding box of the pixels of one colour on a test canvas.
#include <algorithm>
#include <cstdint>

#include "canvas.h"

using gdi::testing::Canvas;

inline constexpr COLORREF kBack = RGB(0, 0, 128);
inline constexpr COLORREF kOn = RGB(0, 255, 0);
inline constexpr COLORREF kOff = RGB(64, 64, 64);
inline constexpr COLORREF kFrame = RGB(192, 192, 192);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kUntouched = RGB(1, 2, 3);

// {0, 0, 0, 0} when no pixel has the colour.
inline RECT BoxOf(const Canvas& canvas, COLORREF c) {
  RECT box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (int32_t y = 0; y < canvas.pixels->height(); ++y)
    for (int32_t x = 0; x < canvas.pixels->width(); ++x)
      if (canvas.at(x, y) == c)
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
  return box.left == INT32_MAX ? RECT{0, 0, 0, 0} : box;
}
