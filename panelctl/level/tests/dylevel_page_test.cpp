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
  ExpectShown({{P::kFrameTypeList, 1}, {P::kLevelTypeList, 0}}, {{P::kHiLimitEdit, "0.7"}});
}

TEST_F(DyLevelPageOnControl, ApplyChangesTheBarAndReportsARefusal) {
  Choose(P::kLevelTypeList, 1);
  SetField(P::kValueEdit, "0.5");
  EXCEPINFO error;
  ASSERT_EQ(page->Apply(&error), S_OK);
  EXPECT_EQ(Get(u"LevelType").I2(), 1);
  EXPECT_EQ(Get(u"Value").R4(), 0.5f);
  EXPECT_EQ(control->PrevValue(), 0.5f);

  ExpectApplyRefuses(P::kBorderWidthEdit, "-2", u"BorderWidth", 1, 1302);
}

}  // namespace
