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
  ExpectShown({{P::kScaleDirectionList, 0}}, {{P::kValueIncEdit, "25"}, {P::kScaleLengthEdit, "90"}});
}

TEST_F(DyScalePageOnControl, ApplyChangesTheScaleAndReportsARefusal) {
  Choose(P::kScaleDirectionList, 1);
  Choose(P::kScaleTypeList, 2);
  SetField(P::kValueIncEdit, "0.5");
  EXCEPINFO error;
  ASSERT_EQ(page->Apply(&error), S_OK);
  EXPECT_EQ(Get(u"ScaleDirection").I2(), 1);
  EXPECT_EQ(Get(u"ScaleType").I2(), 2);
  EXPECT_EQ(Get(u"ValueInc").R4(), 0.5f);

  ExpectApplyRefuses(P::kShowStepEdit, "0", u"ShowStep", 1, 1705);
}

}  // namespace
