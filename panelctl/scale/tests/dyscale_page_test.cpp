// DyScale's page on a control: its sorted lists and what applying it does
// (its exchange order and help per field are rows of the Nivaro pages table).
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "dyscale_fixture.h"
#include "dyscale_prop_page.h"
#include "user/controls.h"
#include "user/dialog.h"

using namespace nivaro;

namespace {

using P = CDyScalePropPage;

using DyScalePageOnControl = PageOnControlTest<DyScaleTest, CDyScalePropPage>;

TEST_F(DyScalePageOnControl, ListsAndFieldsShowTheControl) {
  EXPECT_EQ(SendDlgItemMessage(dialog, P::kScaleDirectionList, CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(Field(P::kValueIncEdit), "25");
  EXPECT_EQ(Field(P::kScaleLengthEdit), "90");
}

TEST_F(DyScalePageOnControl, ApplyChangesTheScaleAndReportsARefusal) {
  SendDlgItemMessage(dialog, P::kScaleDirectionList, CB_SETCURSEL, 1, 0);
  SendDlgItemMessage(dialog, P::kScaleTypeList, CB_SETCURSEL, 2, 0);
  SetField(P::kValueIncEdit, "0.5");
  EXCEPINFO error;
  ASSERT_EQ(page->Apply(&error), S_OK);
  EXPECT_EQ(Get(u"ScaleDirection").I2(), 1);
  EXPECT_EQ(Get(u"ScaleType").I2(), 2);
  EXPECT_EQ(Get(u"ValueInc").R4(), 0.5f);

  SetField(P::kShowStepEdit, "0");
  EXPECT_EQ(page->Apply(&error), DISP_E_EXCEPTION);
  EXPECT_EQ(error.scode, CTL_E_INVALIDPROPERTYVALUE);
  EXPECT_EQ(error.dwHelpContext, 1705u);
  EXPECT_EQ(Get(u"ShowStep").I2(), 1);
}

}  // namespace
