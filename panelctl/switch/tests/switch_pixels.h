#pragma once
// What the switch's pixel tests share: the colours they paint with and look
// for, and what they look for on a test canvas: a rectangle of one colour,
// and a one-pixel bevel around a face.
#include <gtest/gtest.h>

#include "canvas.h"

using gdi::testing::Canvas;

inline constexpr COLORREF kFrame = RGB(0, 0, 255);
inline constexpr COLORREF kOn = RGB(255, 0, 0);
inline constexpr COLORREF kOff = RGB(0, 255, 0);
inline constexpr COLORREF kBack = RGB(255, 255, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kJunk = RGB(1, 2, 3);

// Whether every pixel of r has colour c.
inline bool Only(const gdi::testing::Canvas& canvas, const RECT& r, COLORREF c) {
  for (int32_t y = r.top; y < r.bottom; ++y)
    for (int32_t x = r.left; x < r.right; ++x)
      if (canvas.at(x, y) != c) return false;
  return true;
}

// A rectangle raised (white top and left, shadow bottom and right, one pixel
// wide) around its face, or sunk (the reverse).
inline void ExpectBevel(const gdi::testing::Canvas& c, const RECT& r, bool raised, const char* what) {
  const COLORREF white = RGB(255, 255, 255), shadow = GetSysColor(COLOR_BTNSHADOW);
  const COLORREF light = raised ? white : shadow, dark = raised ? shadow : white;
  EXPECT_TRUE(Only(c, RECT{r.left, r.top, r.right - 1, r.top + 1}, light)) << what << " top";
  EXPECT_TRUE(Only(c, RECT{r.left, r.top, r.left + 1, r.bottom - 1}, light)) << what << " left";
  EXPECT_TRUE(Only(c, RECT{r.left + 1, r.bottom - 1, r.right, r.bottom}, dark)) << what << " bottom";
  EXPECT_TRUE(Only(c, RECT{r.right - 1, r.top + 1, r.right, r.bottom}, dark)) << what << " right";
}
