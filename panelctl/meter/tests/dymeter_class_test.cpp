// The toolbox picture (the about box is a row of every_control_test).
#include <gtest/gtest.h>

#include "dymeter_fixture.h"
#include "dymeter_toolbox_bitmap.h"
#include "toolbox_checks.h"

using namespace nivaro;

namespace {

TEST(DyMeterToolbox, ABlackDialInASunkFrameWithAWhiteArcEndingInRedAndARedNeedle) {
  auto bitmap = DyMeterToolboxBitmap();
  ASSERT_TRUE(IsToolboxPicture(*bitmap));
  ExpectPixelColours(*bitmap, {
                                  {0, 1, RGB(128, 128, 128)},    // shadow at the top left
                                  {15, 13, RGB(255, 255, 255)},  // highlight at the bottom right
                                  {7, 12, RGB(0, 0, 0)},         // the face
                                  {7, 3, RGB(255, 255, 255)},    // the arc's top
                                  {13, 6, RGB(255, 0, 0)},       // its right end
                                  {2, 6, RGB(255, 255, 255)},    // its left end
                                  {8, 10, RGB(255, 0, 0)},       // the needle
                              });
}

}  // namespace
