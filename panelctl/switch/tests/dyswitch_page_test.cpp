// DySwitch's page on a control (its list and refusals; its exchange order and
// help per field are rows of the Nivaro pages table) and its toolbox picture.
#include <gmock/gmock.h>


#include "ctl/about_box.h"
#include "dyswitch_fixture.h"
#include "dyswitch_prop_page.h"
#include "dyswitch_toolbox_bitmap.h"
#include "toolbox_checks.h"
#include "user/controls.h"
#include "user/dialog.h"

using namespace nivaro;

namespace {

using ::testing::ElementsAre;
using P = CDySwitchPropPage;

using DySwitchPageOnControl = PageOnControlTest<DySwitchTest, CDySwitchPropPage>;

TEST_F(DySwitchPageOnControl, ListsAndFieldsShowTheControl) {
  ExpectShown({{P::kSwitchTypeList, 2}}, {{P::kBevelWidthEdit, "1"}, {P::kValueCheck, "Value（On/Off）"}});
  EXPECT_EQ(SendDlgItemMessage(dialog, P::kValueCheck, BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(DySwitchPageOnControl, ApplyPutsThroughAutomationAndReportsARefusal) {
  Choose(P::kSwitchTypeList, 3);
  SendDlgItemMessage(dialog, P::kValueCheck, BM_SETCHECK, BST_CHECKED, 0);
  SetField(P::kSwitchLabelEdit, "ポンプ");
  EXCEPINFO error;
  ASSERT_EQ(page->Apply(&error), S_OK);
  EXPECT_EQ(Get(u"SwitchType").I2(), stHorzSlide);
  EXPECT_TRUE(On());
  EXPECT_EQ(Get(u"SwitchLabel").Str().ToUtf8(), "ポンプ");
  EXPECT_THAT(events, ElementsAre("Change", "On"));
  EXPECT_TRUE(control->IsModified());

  ExpectApplyRefuses(P::kBevelWidthEdit, "-1", u"BevelWidth", 1, 1602);
}

TEST(DySwitchToolbox, ASunkSlotWithARaisedKnobWithARedFaceInItsLowerHalf) {
  auto bitmap = DySwitchToolboxBitmap();
  ASSERT_TRUE(IsToolboxPicture(*bitmap));
  ExpectPixelColours(*bitmap, {
                                  {0, 0, RGB(192, 192, 192)},
                                  {4, 3, RGB(128, 128, 128)},  // the slot sunk: shadow left, white right
                                  {11, 3, RGB(255, 255, 255)},
                                  {7, 4, RGB(192, 192, 192)},  // the empty upper half
                                  {5, 9, RGB(255, 255, 255)},  // the knob raised: white left, shadow right
                                  {10, 9, RGB(128, 128, 128)},
                              });
  int red = 0;
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 16; ++x)
      if (ColourAt(*bitmap, x, y) == RGB(255, 0, 0)) {
        ++red;
        EXPECT_GT(y, 7);
      }
  EXPECT_GT(red, 8);
}

}  // namespace
