// DyRotary's toolbox picture (its about box is a row of every_control_test).
#include <set>

#include "dyrotary_fixture.h"
#include "dyrotary_toolbox_bitmap.h"

using namespace nivaro;

namespace {

TEST(DyRotaryToolbox, ARaisedCircleWithABlackMarkAtItsUpperLeft) {
  auto bitmap = DyRotaryToolboxBitmap();
  ASSERT_EQ(bitmap->width(), 16);
  ASSERT_EQ(bitmap->height(), 15);
  auto at = [&](int x, int y) { return gdi::ColorFromPixel(bitmap->at(x, y)); };
  EXPECT_EQ(at(0, 0), RGB(192, 192, 192));
  EXPECT_EQ(at(1, 7), RGB(255, 255, 255));   // lit on the left
  EXPECT_EQ(at(13, 7), RGB(128, 128, 128));  // shadowed on the right
  EXPECT_EQ(at(6, 4), RGB(0, 0, 0));         // the pointer mark, upper left of the middle
  EXPECT_EQ(at(8, 8), RGB(192, 192, 192));   // the face
  int black = 0;
  std::set<COLORREF> colours;
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 16; ++x) {
      colours.insert(at(x, y));
      black += at(x, y) == RGB(0, 0, 0);
      if (at(x, y) == RGB(0, 0, 0)) {
        EXPECT_LT(x, 8);
        EXPECT_LT(y, 8);
      }
    }
  EXPECT_EQ(black, 4);
  EXPECT_LE(colours.size(), 16u);
}

}  // namespace
