// A toolbox picture from its rows: each letter its legend's colour, any
// other light grey, every row read to its sixteenth pixel.
#include "ctlmodule/toolbox_picture.h"

#include <gtest/gtest.h>

namespace {

constexpr ctlmodule::ToolboxRows kRows = {
    "rgggggggggggggg?", "gggggggggggggggg", "gggggggggggggggg", "gggggggggggggggg", "gggggggggggggggg",
    "gggggggggggggggg", "gggggggggggggggg", "gggggggggggggggg", "gggggggggggggggg", "gggggggggggggggg",
    "gggggggggggggggg", "gggggggggggggggg", "gggggggggggggggg", "gggggggggggggggg", "ggggggggggggggkr",
};
constexpr ctlmodule::ToolboxInk kLegend[] = {{'r', RGB(255, 0, 0)}, {'k', RGB(0, 0, 0)}};

TEST(ToolboxBitmap, EachLetterTakesItsLegendColourAndAnyOtherIsLightGrey) {
  auto bitmap = ctlmodule::ToolboxBitmap(kRows, kLegend);
  ASSERT_EQ(bitmap->width(), 16);
  ASSERT_EQ(bitmap->height(), 15);
  auto at = [&](int x, int y) { return gdi::ColorFromPixel(bitmap->at(x, y)); };
  struct Case {
    int x, y;
    COLORREF expected;
  } const cases[] = {
      {0, 0, RGB(255, 0, 0)}, {1, 0, RGB(192, 192, 192)}, {15, 0, RGB(192, 192, 192)},  // '?' is not in the legend
      {14, 14, RGB(0, 0, 0)}, {15, 14, RGB(255, 0, 0)},   {7, 7, RGB(192, 192, 192)},
  };
  for (const Case& c : cases) EXPECT_EQ(at(c.x, c.y), c.expected) << c.x << "," << c.y;
}

}  // namespace
