// The toolbox picture: a vertical bar in a sunk frame on light grey, red in
// its upper three rows, yellow in the middle five, green in the lower three.
#include "dylevel_toolbox_bitmap.h"

#include <gtest/gtest.h>

#include <string>

#include "toolbox_checks.h"

using namespace nivaro;

namespace {

TEST(DyLevelToolbox, ABarInASunkFrameOnLightGrey) {
  auto bitmap = DyLevelToolboxBitmap();
  ASSERT_TRUE(IsToolboxPicture(*bitmap));
  ExpectPixelColours(*bitmap, {
                                  {0, 0, RGB(192, 192, 192)},
                                  {5, 7, RGB(128, 128, 128)},   // shadow on the left
                                  {10, 7, RGB(255, 255, 255)},  // highlight on the right
                              });
  // Column 7 inside the frame, top to bottom.
  std::string bar;
  for (int y = 0; y < 15; ++y) {
    COLORREF c = ColourAt(*bitmap, 7, y);
    bar += c == RGB(255, 0, 0)       ? 'r'
           : c == RGB(255, 255, 0)   ? 'y'
           : c == RGB(0, 255, 0)     ? 'n'
           : c == RGB(128, 128, 128) ? 's'
           : c == RGB(255, 255, 255) ? 'w'
                                     : 'g';
  }
  EXPECT_EQ(bar, "gsrrryyyyynnnwg");
}

}  // namespace
