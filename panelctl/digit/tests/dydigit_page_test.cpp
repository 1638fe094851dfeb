// DyDigit's page: its fields read the control, its help opens each field's
// property context, and Figure is applied before FloatFigure.
#include <gmock/gmock.h>

#include "base/codepage.h"
#include "dydigit_fixture.h"
#include "dydigit_prop_page.h"
#include "help/winhelp.h"
#include "user/controls.h"
#include "user/dialog.h"

using namespace nivaro;

namespace {

using DyDigitPageTest = PageOnControlTest<DyDigitTest, CDyDigitPropPage>;

TEST_F(DyDigitPageTest, HelpOnAFieldOpensItsPropertysContext) {
  using P = CDyDigitPropPage;
  struct Case {
    int32_t id;
    uint32_t context;
  };
  for (Case k : {Case{P::kFrameTypeList, 1102}, Case{P::kBevelWidthEdit, 1102}, Case{P::kBorderWidthEdit, 1102},
                 Case{P::kValueEdit, 1103}, Case{P::kLoLimitEdit, 1103}, Case{P::kHiLimitEdit, 1103},
                 Case{P::kFrameMarginEdit, 1105}, Case{P::kSegmentMarginEdit, 1105}, Case{P::kLedWidthEdit, 1105},
                 Case{P::kFigureEdit, 1104}, Case{P::kFloatFigureEdit, 1104}, Case{P::kSlantEdit, 1105},
                 Case{-1, 1100}, Case{200, 1100}, Case{213, 1100}}) {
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

TEST_F(DyDigitPageTest, FieldsShowTheControlAndTheLedWidthLabelKeepsItsSpelling) {
  EXPECT_EQ(Field(CDyDigitPropPage::kFigureEdit), "5");
  EXPECT_EQ(Field(CDyDigitPropPage::kLedWidthEdit), "2");
  EXPECT_EQ(Field(CDyDigitPropPage::kSlantEdit), "10");
  EXPECT_EQ(SendDlgItemMessage(dialog, CDyDigitPropPage::kFrameTypeList, CB_GETCURSEL, 0, 0), 1);
  std::string caption;
  page->GetCaption(&caption);
  EXPECT_EQ(caption, "全般");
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
