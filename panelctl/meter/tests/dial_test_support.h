#pragma once
// What the dial tests share: the font the fixed-layout dials assume (tmHeight
// 12, no external leading), labels of a known width, and a comparison of two
// pictures that reports where they differ.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "canvas.h"
#include "gdi/gdi.h"
#include "panelctl/meter/meter_look.h"
#include "twelve_pixel_font.h"

using namespace nivaro;

namespace dial_testing {

using gdi::testing::Canvas;

// Texts of one digit and an "h" measure 15 x 12 pixels in the twelve-pixel font.
using ::TwelvePixelFont;

inline SIZE Extent(HFONT font, const std::string& text) {
  gdi::DeviceContext dc;
  HFONT old = dc.SelectObject(font);
  SIZE size{};
  dc.GetTextExtentPoint(text, &size);
  dc.SelectObject(old);
  return size;
}

// Pixels where the two canvases differ, with the first few named.
inline ::testing::AssertionResult SamePicture(const Canvas& actual, const Canvas& expected) {
  int differ = 0;
  std::string where;
  for (int32_t y = 0; y < actual.pixels->height(); ++y)
    for (int32_t x = 0; x < actual.pixels->width(); ++x)
      if (actual.at(x, y) != expected.at(x, y)) {
        if (++differ <= 8) where += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
      }
  if (differ == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differ << " pixels differ, first at" << where;
}

// The bounding box of the pixels that differ (empty when none do).
inline RECT DifferenceBox(const Canvas& a, const Canvas& b) {
  RECT box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (int32_t y = 0; y < a.pixels->height(); ++y)
    for (int32_t x = 0; x < a.pixels->width(); ++x)
      if (a.at(x, y) != b.at(x, y)) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x + 1);
        box.bottom = std::max(box.bottom, y + 1);
      }
  return box.left == INT32_MAX ? RECT{0, 0, 0, 0} : box;
}

// The angle (true degrees, counter-clockwise, y up) of the pixel of `colour`
// farthest from (cx, cy): where a needle points.
inline double FarthestAngle(const Canvas& c, COLORREF colour, int32_t cx, int32_t cy) {
  double best = -1, angle = 0;
  for (int32_t y = 0; y < c.pixels->height(); ++y)
    for (int32_t x = 0; x < c.pixels->width(); ++x)
      if (c.at(x, y) == colour) {
        double d = std::hypot(x - cx, y - cy);
        if (d > best) best = d, angle = std::atan2(double(cy - y), double(x - cx)) * 180 / 3.141592653589793;
      }
  return angle < 0 ? angle + 360 : angle;
}

inline bool Contains(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom && inner.right > inner.left;
}

}  // namespace dial_testing
