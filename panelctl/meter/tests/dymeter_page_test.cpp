// DyMeter's page on a control: its lists, what Apply does to the control, and
// its help contexts beside the properties' (its exchange order and help per
// field are rows of the Nivaro pages table).
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "dymeter_fixture.h"
#include "dymeter_prop_page.h"
#include "user/controls.h"
#include "user/dialog.h"

using namespace nivaro;

namespace {

using ::testing::ElementsAre;
using P = CDyMeterPropPage;

using DyMeterPageOnControl = PageOnControlTest<DyMeterTest, CDyMeterPropPage>;

TEST_F(DyMeterPageOnControl, ListsAndFieldsShowTheControl) {
  ExpectShown(
      {{P::kFrameTypeList, 1}, {P::kMeterTypeList, 0}},
      {{P::kHiLimitEdit, "0.7"}, {P::kMaxPositionEdit, "-45"}, {P::kUnitLabelEdit, "V"}, {P::kTitleLabelEdit, ""}});
}

TEST_F(DyMeterPageOnControl, ApplyChangesTheMeterAndReportsARefusal) {
  Choose(P::kMeterTypeList, 1);
  SetField(P::kTitleLabelEdit, "油温");
  SetField(P::kValueEdit, "0.9");
  EXCEPINFO error;
  ASSERT_EQ(page->Apply(&error), S_OK);
  EXPECT_EQ(Get(u"MeterType").I2(), 1);
  EXPECT_EQ(Get(u"TitleLabel").Str().ToUtf8(), "油温");
  EXPECT_EQ(Get(u"Value").R4(), 0.9f);
  EXPECT_THAT(events, ElementsAre(SeenEvent{1, 0.0f}, SeenEvent{2, 0.0f}, SeenEvent{5, 0.0f, 2}, SeenEvent{3, 0.0f},
                                  SeenEvent{5, 0.0f, 4}));

  ExpectApplyRefuses(P::kScaleSizeEdit, "51", u"ScaleSize", 10, 1407);
}

// The page's help contexts are the type library's.
TEST_F(DyMeterTest, ThePagesHelpAgreesWithThePropertiesHelp) {
  const ControlTable& table = CDyMeterCtrl::Table();
  struct Field {
    int32_t id;
    const char* property;
  };
  for (Field f : {Field{P::kFrameTypeList, "FrameType"}, Field{P::kValueEdit, "Value"},
                  Field{P::kMeterTypeList, "MeterType"}, Field{P::kMinPositionEdit, "MinPosition"},
                  Field{P::kJointSizeEdit, "JointSize"}, Field{P::kScaleLineWidthEdit, "ScaleLineWidth"},
                  Field{P::kUnitLabelEdit, "UnitLabel"}, Field{P::kScaleDivisionEdit, "ScaleDivision"}}) {
    const ControlMember* row = table.FindProperty(f.property);
    ASSERT_NE(row, nullptr) << f.property;
    EXPECT_EQ(P::HelpContextOf(f.id), row->helpContext) << f.property;
  }
}

}  // namespace
