// DyRotary's page: its fields read the control, its lists hold the two
// enumerations, its help opens each field's property context, and
// RotationDivision is applied before RotationValue.
#include <gmock/gmock.h>

#include "base/codepage.h"
#include "dyrotary_fixture.h"
#include "dyrotary_prop_page.h"
#include "help/winhelp.h"
#include "user/controls.h"
#include "user/dialog.h"

using namespace nivaro;

namespace {

using P = CDyRotaryPropPage;
using DyRotaryPageTest = PageOnControlTest<DyRotaryTest, CDyRotaryPropPage>;

TEST_F(DyRotaryPageTest, HelpOnAFieldOpensItsPropertysContext) {
  struct Case {
    int32_t id;
    uint32_t context;
  };
  for (Case k : {Case{P::kBevelWidthEdit, 1502}, Case{P::kMinPositionEdit, 1503}, Case{P::kMaxPositionEdit, 1503},
                 Case{P::kVolumeTypeList, 1503}, Case{P::kMinEdit, 1504}, Case{P::kMaxEdit, 1504},
                 Case{P::kValueEdit, 1504}, Case{P::kRotationDivisionEdit, 1504}, Case{P::kRotationValueEdit, 1504},
                 Case{P::kScaleDivisionEdit, 1505}, Case{P::kAuxScaleDivisionEdit, 1505},
                 Case{P::kScaleLengthEdit, 1505}, Case{P::kScaleLineWidthEdit, 1505}, Case{P::kKnobTypeList, 1506},
                 Case{P::kKnobSizeEdit, 1506}, Case{-1, 1500}, Case{203, 1500}}) {
    ClearHelpRequests();
    HELPINFO info;
    info.iCtrlId = k.id;
    SendMessage(dialog, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    ASSERT_EQ(RecordedHelpRequests().size(), 1u) << k.id;
    EXPECT_EQ(RecordedHelpRequests()[0].file, "Nivaro.hlp");
    EXPECT_EQ(RecordedHelpRequests()[0].command, HELP_CONTEXT);
    EXPECT_EQ(RecordedHelpRequests()[0].data, k.context) << k.id;
    EXPECT_EQ(info.dwContextId, k.context);
  }
}

TEST_F(DyRotaryPageTest, FieldsShowTheControlInTabOrderAfterTheirLabels) {
  EXPECT_EQ(Field(P::kMinPositionEdit), "225");
  EXPECT_EQ(Field(P::kMaxPositionEdit), "-45");
  EXPECT_EQ(Field(P::kRotationDivisionEdit), "10");
  EXPECT_EQ(Field(P::kKnobSizeEdit), "20");
  EXPECT_EQ(ListItem(P::kVolumeTypeList, 0), "0 - フリー");
  EXPECT_EQ(ListItem(P::kVolumeTypeList, 1), "1 - 段階付き");
  EXPECT_EQ(ListItem(P::kKnobTypeList, 0), "0 - まる");
  EXPECT_EQ(ListItem(P::kKnobTypeList, 1), "1 - 三角");
  EXPECT_EQ(SendDlgItemMessage(dialog, P::kVolumeTypeList, CB_GETCURSEL, 0, 0), 0);
  std::string caption;
  page->GetCaption(&caption);
  EXPECT_EQ(caption, "全般");
  const std::pair<int32_t, const char*> order[] = {
      {P::kBevelWidthEdit, "BevelWidth"},       {P::kMinPositionEdit, "MinPosition"},
      {P::kMaxPositionEdit, "MaxPosition"},     {P::kVolumeTypeList, "VolumeType"},
      {P::kMinEdit, "Min"},                     {P::kMaxEdit, "Max"},
      {P::kValueEdit, "Value"},                 {P::kRotationDivisionEdit, "RotationDivision"},
      {P::kRotationValueEdit, "RotationValue"}, {P::kScaleDivisionEdit, "ScaleDivision"},
      {P::kAuxScaleDivisionEdit, "AuxScaleDivision"}, {P::kScaleLengthEdit, "ScaleLength"},
      {P::kScaleLineWidthEdit, "ScaleLineWidth"}, {P::kKnobTypeList, "KnobType"},
      {P::kKnobSizeEdit, "KnobSize"},
  };
  HWND previousField{};
  for (auto [id, label] : order) {
    HWND field = GetDlgItem(dialog, id);
    ASSERT_NE(field, HWND{}) << id;
    HWND before = GetWindow(field, GW_HWNDPREV);
    EXPECT_EQ(Cp932ToUtf8(GetWindowText(before)), label);
    if (previousField) {
      EXPECT_EQ(GetWindow(before, GW_HWNDPREV), previousField) << label;
    }
    previousField = field;
  }
}

TEST_F(DyRotaryPageTest, RaisingTheDivisionAndTheStepTogetherAppliesTheDivisionFirst) {
  SetField(P::kRotationDivisionEdit, "20");
  SetField(P::kRotationValueEdit, "15");
  SendDlgItemMessage(dialog, P::kKnobTypeList, CB_SETCURSEL, 1, 0);
  EXCEPINFO error;
  ASSERT_EQ(page->Apply(&error), S_OK);
  EXPECT_EQ(Get(u"RotationDivision").I2(), 20);
  EXPECT_EQ(Get(u"RotationValue").I2(), 15);
  EXPECT_EQ(Get(u"KnobType").I2(), 1);
}

TEST_F(DyRotaryPageTest, AValueTheControlRefusesComesBackAsItsError) {
  SetField(P::kKnobSizeEdit, "60");
  EXCEPINFO error;
  EXPECT_NE(page->Apply(&error), S_OK);
  EXPECT_EQ(error.scode, CTL_E_INVALIDPROPERTYVALUE);
  EXPECT_EQ(error.dwHelpContext, 1506u);
  EXPECT_EQ(Get(u"KnobSize").I2(), 20);
}

}  // namespace
