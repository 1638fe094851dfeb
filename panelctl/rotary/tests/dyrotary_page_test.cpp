// DyRotary's page: its fields read the control, its lists hold the two
// enumerations, and RotationDivision is applied before RotationValue (its
// help per field is a row of the Nivaro pages table).
#include <gmock/gmock.h>

#include "base/codepage.h"
#include "dyrotary_fixture.h"
#include "dyrotary_prop_page.h"
#include "user/controls.h"
#include "user/dialog.h"

using namespace nivaro;

namespace {

using P = CDyRotaryPropPage;
using DyRotaryPageTest = PageOnControlTest<DyRotaryTest, CDyRotaryPropPage>;

TEST_F(DyRotaryPageTest, FieldsShowTheControlInTabOrderAfterTheirLabels) {
  // A freshly hosted control shows its stored values: the first VolumeType entry and the defaults
  // 225, -45, 10 and 20 in the edits.
  ExpectShown({{P::kVolumeTypeList, 0}}, {{P::kMinPositionEdit, "225"},
                                          {P::kMaxPositionEdit, "-45"},
                                          {P::kRotationDivisionEdit, "10"},
                                          {P::kKnobSizeEdit, "20"}});
  // Each field paired with the text its label must carry; the pairs run in the page's tab order.
  const std::pair<int32_t, const char*> order[] = {
      {P::kBevelWidthEdit, "BevelWidth"},
      {P::kMinPositionEdit, "MinPosition"},
      {P::kMaxPositionEdit, "MaxPosition"},
      {P::kVolumeTypeList, "VolumeType"},
      {P::kMinEdit, "Min"},
      {P::kMaxEdit, "Max"},
      {P::kValueEdit, "Value"},
      {P::kRotationDivisionEdit, "RotationDivision"},
      {P::kRotationValueEdit, "RotationValue"},
      {P::kScaleDivisionEdit, "ScaleDivision"},
      {P::kAuxScaleDivisionEdit, "AuxScaleDivision"},
      {P::kScaleLengthEdit, "ScaleLength"},
      {P::kScaleLineWidthEdit, "ScaleLineWidth"},
      {P::kKnobTypeList, "KnobType"},
      {P::kKnobSizeEdit, "KnobSize"},
  };
  HWND previousField{};
  for (auto [id, label] : order) {
    HWND field = GetDlgItem(dialog, id);
    ASSERT_NE(field, HWND{}) << id;
    // The window just before a field in the chain must be its label, whose text is converted from
    // code page 932 for comparison.
    HWND before = GetWindow(field, GW_HWNDPREV);
    EXPECT_EQ(Cp932ToUtf8(GetWindowText(before)), label);
    // The first field has no earlier field; every later label must follow the previous field
    // directly, so no other window sits between.
    if (previousField) {
      EXPECT_EQ(GetWindow(before, GW_HWNDPREV), previousField) << label;
    }
    previousField = field;
  }
}

TEST_F(DyRotaryPageTest, RaisingTheDivisionAndTheStepTogetherAppliesTheDivisionFirst) {
  // Step 15 lies past the old division 10 but within the new 20, so the result shows which of the
  // two Apply writes first.
  SetField(P::kRotationDivisionEdit, "20");
  SetField(P::kRotationValueEdit, "15");
  // A list selection is applied alongside the edits.
  Choose(P::kKnobTypeList, 1);
  EXCEPINFO error;
  ASSERT_EQ(page->Apply(&error), S_OK);
  EXPECT_EQ(Get(u"RotationDivision").I2(), 20);
  EXPECT_EQ(Get(u"RotationValue").I2(), 15);
  EXPECT_EQ(Get(u"KnobType").I2(), 1);
}

TEST_F(DyRotaryPageTest, AValueTheControlRefusesComesBackAsItsError) {
  // KnobSize 60 must be refused, leave the property at 20 and come back as the control's own error
  // number.
  ExpectApplyRefuses(P::kKnobSizeEdit, "60", u"KnobSize", 20, 1506);
}

}  // namespace
