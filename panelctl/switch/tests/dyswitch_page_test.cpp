// DySwitch's page on a control (its list and refusals; its exchange order and
// help per field are rows of the Nivaro pages table; its toolbox picture is a
// row of the Nivaro toolbox table).
#include <gmock/gmock.h>

#include "ctl/about_box.h"
#include "dyswitch_fixture.h"
#include "dyswitch_prop_page.h"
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

}  // namespace
