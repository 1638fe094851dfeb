// The toolbox picture (the about box is a row of every_control_test).
#include <gtest/gtest.h>

#include <set>

#include "dymeter_fixture.h"
#include "dymeter_toolbox_bitmap.h"

using namespace nivaro;

namespace {

TEST(DyMeterToolbox, ABlackDialInASunkFrameWithAWhiteArcEndingInRedAndARedNeedle) {
  auto bitmap = DyMeterToolboxBitmap();
  ASSERT_EQ(bitmap->width(), 16);
  ASSERT_EQ(bitmap->height(), 15);
  auto at = [&](int x, int y) { return gdi::ColorFromPixel(bitmap->at(x, y)); };
  EXPECT_EQ(at(0, 1), RGB(128, 128, 128));    // shadow at the top left
  EXPECT_EQ(at(15, 13), RGB(255, 255, 255));  // highlight at the bottom right
  EXPECT_EQ(at(7, 12), RGB(0, 0, 0));         // the face
  EXPECT_EQ(at(7, 3), RGB(255, 255, 255));    // the arc's top
  EXPECT_EQ(at(13, 6), RGB(255, 0, 0));       // its right end
  EXPECT_EQ(at(2, 6), RGB(255, 255, 255));    // its left end
  EXPECT_EQ(at(8, 10), RGB(255, 0, 0));       // the needle
  std::set<COLORREF> colours;
  for (gdi::Pixel p : bitmap->pixels()) colours.insert(gdi::ColorFromPixel(p));
  EXPECT_LE(colours.size(), 16u);
}

}  // namespace
