// DyLevel's page on a control: its lists and what applying it does (its
// exchange order and help per field are rows of the Nivaro pages table).
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "base/codepage.h"
#include "dylevel_fixture.h"
#include "dylevel_prop_page.h"
#include "user/controls.h"
#include "user/dialog.h"

using namespace nivaro;

namespace {

using P = CDyLevelPropPage;

using DyLevelPageOnControl = PageOnControlTest<DyLevelTest, CDyLevelPropPage>;

TEST_F(DyLevelPageOnControl, ListsAndFieldsShowTheControl) {
  EXPECT_EQ(SendDlgItemMessage(dialog, P::kFrameTypeList, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(SendDlgItemMessage(dialog, P::kLevelTypeList, CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(Field(P::kHiLimitEdit), "0.7");
}

TEST_F(DyLevelPageOnControl, ApplyChangesTheBarAndReportsARefusal) {
  SendDlgItemMessage(dialog, P::kLevelTypeList, CB_SETCURSEL, 1, 0);
  SetDlgItemText(dialog, P::kValueEdit, "0.5");
  EXCEPINFO error;
  ASSERT_EQ(page->Apply(&error), S_OK);
  EXPECT_EQ(Get(u"LevelType").I2(), 1);
  EXPECT_EQ(Get(u"Value").R4(), 0.5f);
  EXPECT_EQ(control->PrevValue(), 0.5f);

  SetDlgItemText(dialog, P::kBorderWidthEdit, "-2");
  EXPECT_EQ(page->Apply(&error), DISP_E_EXCEPTION);
  EXPECT_EQ(error.scode, CTL_E_INVALIDPROPERTYVALUE);
  EXPECT_EQ(error.dwHelpContext, 1302u);
  EXPECT_EQ(Get(u"BorderWidth").I2(), 1);
}

}  // namespace
