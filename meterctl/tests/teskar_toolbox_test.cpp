// The meter's toolbox picture (its about box is a row of every_control_test).
#include "teskar_fixture.h"
#include "teskar_toolbox_bitmap.h"
#include "toolbox_checks.h"

using namespace teskar;

namespace {

TEST(TeskarToolbox, ASmallMeterOnLightGrey) {
  auto bitmap = TeskarToolboxBitmap();
  ASSERT_TRUE(IsToolboxPicture(*bitmap));
  ExpectPixelColours(*bitmap, {
                                  {0, 0, RGB(192, 192, 192)},
                                  {1, 7, RGB(128, 128, 128)},   // sunk frame: shadow left
                                  {14, 7, RGB(255, 255, 255)},  // and light right
                                  {12, 10, RGB(0, 0, 0)},       // black panel
                                  {2, 7, RGB(255, 255, 0)},     // the arc: yellow on the left,
                                  {7, 3, RGB(0, 255, 0)},       // green at the top,
                                  {13, 7, RGB(255, 0, 0)},      // red on the right
                                  {8, 12, RGB(128, 128, 128)},  // the pivot at the bottom centre
                                  {8, 10, RGB(255, 0, 0)},      // the needle, from the pivot
                                  {4, 6, RGB(255, 0, 0)},       // to the upper left
                              });
}

}  // namespace
