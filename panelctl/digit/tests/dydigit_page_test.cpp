// DyDigit's page: its fields read the control, and Figure is applied before
// FloatFigure (its help per field is a row of the Nivaro pages table).
#include <gmock/gmock.h>

#include "base/codepage.h"
#include "dydigit_fixture.h"
#include "dydigit_prop_page.h"
#include "user/controls.h"
#include "user/dialog.h"

using namespace nivaro;

namespace {

using DyDigitPageTest = PageOnControlTest<DyDigitTest, CDyDigitPropPage>;

TEST_F(DyDigitPageTest, FieldsShowTheControlAndTheLedWidthLabelKeepsItsSpelling) {
  ExpectShown({{CDyDigitPropPage::kFrameTypeList, 1}}, {{CDyDigitPropPage::kFigureEdit, "5"},
                                                        {CDyDigitPropPage::kLedWidthEdit, "2"},
                                                        {CDyDigitPropPage::kSlantEdit, "10"}});
  // The static just before the LedWidth field.
  HWND field = GetDlgItem(dialog, CDyDigitPropPage::kLedWidthEdit);
  HWND label = GetWindow(field, GW_HWNDPREV);
  ASSERT_NE(label, HWND{});
  EXPECT_EQ(Cp932ToUtf8(GetWindowText(label)), "LedWdith");
}

TEST_F(DyDigitPageTest, RaisingBothFiguresAppliesFigureFirst) {
  SetField(CDyDigitPropPage::kFigureEdit, "8");
  SetField(CDyDigitPropPage::kFloatFigureEdit, "6");
  EXCEPINFO error;
  ASSERT_EQ(page->Apply(&error), S_OK);
  EXPECT_EQ(Get(u"Figure").I2(), 8);
  EXPECT_EQ(Get(u"FloatFigure").I2(), 6);
}

}  // namespace
