// DyRotary's toolbox picture (its about box is a row of every_control_test).
#include "dyrotary_fixture.h"
#include "dyrotary_toolbox_bitmap.h"
#include "toolbox_checks.h"

using namespace nivaro;

namespace {

TEST(DyRotaryToolbox, ARaisedCircleWithABlackMarkAtItsUpperLeft) {
  auto bitmap = DyRotaryToolboxBitmap();
  ASSERT_TRUE(IsToolboxPicture(*bitmap));
  ExpectPixelColours(*bitmap, {
                                  {0, 0, RGB(192, 192, 192)},
                                  {1, 7, RGB(255, 255, 255)},   // lit on the left
                                  {13, 7, RGB(128, 128, 128)},  // shadowed on the right
                                  {6, 4, RGB(0, 0, 0)},         // the pointer mark, upper left of the middle
                                  {8, 8, RGB(192, 192, 192)},   // the face
                              });
  int black = 0;
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 16; ++x)
      if (ColourAt(*bitmap, x, y) == RGB(0, 0, 0)) {
        ++black;
        EXPECT_LT(x, 8);
        EXPECT_LT(y, 8);
      }
  EXPECT_EQ(black, 4);
}

}  // namespace
