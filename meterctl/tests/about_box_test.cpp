// The meter's toolbox picture (its about box is a row of every_control_test).
#include "teskar_fixture.h"
#include "teskar_toolbox_bitmap.h"

using namespace teskar;

namespace {

TEST(TeskarToolbox, ASmallMeterOnLightGrey) {
  auto bitmap = TeskarToolboxBitmap();
  ASSERT_EQ(bitmap->width(), 16);
  ASSERT_EQ(bitmap->height(), 15);
  auto at = [&](int x, int y) { return gdi::ColorFromPixel(bitmap->at(x, y)); };
  EXPECT_EQ(at(0, 0), RGB(192, 192, 192));
  EXPECT_EQ(at(1, 7), RGB(128, 128, 128));   // sunk frame: shadow left
  EXPECT_EQ(at(14, 7), RGB(255, 255, 255));  // and light right
  EXPECT_EQ(at(12, 10), RGB(0, 0, 0));       // black panel
  EXPECT_EQ(at(2, 7), RGB(255, 255, 0));     // the arc: yellow on the left,
  EXPECT_EQ(at(7, 3), RGB(0, 255, 0));       // green at the top,
  EXPECT_EQ(at(13, 7), RGB(255, 0, 0));      // red on the right
  EXPECT_EQ(at(8, 12), RGB(128, 128, 128));  // the pivot at the bottom centre
  // The needle runs from the pivot to the upper left.
  EXPECT_EQ(at(8, 10), RGB(255, 0, 0));
  EXPECT_EQ(at(4, 6), RGB(255, 0, 0));
}

}  // namespace
