// The property page in process: fields filled from the control's properties,
// changed fields written back by name, the control's refusal reported, and
// context help per field.
#include <gmock/gmock.h>

#include "base/codepage.h"
#include "control_fixture.h"
#include "help/winhelp.h"
#include "test_gauge_page.h"
#include "user/controls.h"
#include "user/dialog.h"

namespace {

using PageTest = PageOnControlTest<ControlTest, CTestGaugePropPage>;

// The control is at its defaults here, so each field shows a default: bevel width 1, value 0, the
// frame-type list on index 1 and the flag box checked. The page's own caption, its tab text, is a
// string separate from the Caption property.
TEST_F(PageTest, FieldsShowTheControlsProperties) {
  EXPECT_EQ(Field(CTestGaugePropPage::kBevelWidthEdit), "1");
  EXPECT_EQ(Field(CTestGaugePropPage::kValueEdit), "0");
  EXPECT_EQ(Field(CTestGaugePropPage::kCaptionEdit), "ゲージ");
  EXPECT_EQ(SendDlgItemMessage(dialog, CTestGaugePropPage::kFrameTypeList, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(IsDlgButtonChecked(dialog, CTestGaugePropPage::kFlagCheck), BST_CHECKED);
  std::string caption;
  page->GetCaption(&caption);
  EXPECT_EQ(caption, "全般");
}

// Value is the one field left alone. The notification count is read just before Apply, so only
// what Apply causes is counted: one caption notification for the one caption write. The second
// Apply, with no edits since, must add none.
TEST_F(PageTest, ApplyWritesOnlyTheChangedFieldsByName) {
  SetField(CTestGaugePropPage::kBevelWidthEdit, "5");
  SetField(CTestGaugePropPage::kCaptionEdit, "メーター");
  SendDlgItemMessage(dialog, CTestGaugePropPage::kFrameTypeList, CB_SETCURSEL, 3, 0);
  CheckDlgButton(dialog, CTestGaugePropPage::kFlagCheck, BST_UNCHECKED);
  int notificationsBefore = control->CaptionNotifications();
  EXCEPINFO error;
  ASSERT_EQ(page->Apply(&error), S_OK) << error.bstrDescription.ToUtf8();
  EXPECT_EQ(Get(u"BevelWidth").I2(), 5);
  EXPECT_EQ(Get(u"Caption").Str().ToUtf8(), "メーター");
  EXPECT_EQ(Get(u"FrameType").I2(), 3);
  EXPECT_EQ(Get(u"Flag").Bool(), VARIANT_FALSE);
  EXPECT_EQ(control->CaptionNotifications(), notificationsBefore + 1);
  // Nothing changed since: a second apply writes nothing.
  ASSERT_EQ(page->Apply(&error), S_OK);
  EXPECT_EQ(control->CaptionNotifications(), notificationsBefore + 1);
}

// The page passes -1 on to the control, which refuses it. Apply then reports DISP_E_EXCEPTION and
// fills the EXCEPINFO with the control's scode, message and help context, while BevelWidth keeps
// its old value of 1.
TEST_F(PageTest, TheControlsRefusalComesBackAndTheProperty) {
  SetField(CTestGaugePropPage::kBevelWidthEdit, "-1");
  EXCEPINFO error;
  EXPECT_EQ(page->Apply(&error), DISP_E_EXCEPTION);
  EXPECT_EQ(error.scode, CTL_E_INVALIDPROPERTYVALUE);
  EXPECT_EQ(error.bstrDescription.ToUtf8(), "プロパティの値が正しくありません");
  EXPECT_EQ(error.dwHelpContext, kHelpFrame);
  EXPECT_EQ(Get(u"BevelWidth").I2(), 1);
}

// Value cannot be parsed, so the apply stops as a whole, and the valid bevel width of 4 typed in
// another field is not written either.
TEST_F(PageTest, TextThatIsNoNumberStopsTheApply) {
  SetField(CTestGaugePropPage::kValueEdit, "abc");
  SetField(CTestGaugePropPage::kBevelWidthEdit, "4");
  EXCEPINFO error;
  EXPECT_EQ(page->Apply(&error), DISP_E_EXCEPTION);
  EXPECT_FALSE(error.bstrDescription.empty());
  EXPECT_EQ(Get(u"BevelWidth").I2(), 1);  // nothing is written when a field cannot be read
}

TEST_F(PageTest, HelpOnAFieldOpensTheHelpFileAtItsPropertysContext) {
  struct Case {
    int32_t id;
    uint32_t context;
  };
  // Fields with a topic of their own map to their property's context, and -1 and 999 both fall
  // back to 1300. The chosen context is also written back into the HELPINFO.
  for (Case k : {Case{CTestGaugePropPage::kValueEdit, 1303}, Case{CTestGaugePropPage::kFrameTypeList, 1302},
                 Case{-1, 1300}, Case{999, 1300}}) {
    ClearHelpRequests();
    HELPINFO info;
    info.iCtrlId = k.id;
    SendMessage(dialog, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    ASSERT_EQ(RecordedHelpRequests().size(), 1u) << k.id;
    EXPECT_EQ(RecordedHelpRequests()[0].file, "TestCtl.hlp");
    EXPECT_EQ(RecordedHelpRequests()[0].command, HELP_CONTEXT);
    EXPECT_EQ(RecordedHelpRequests()[0].data, k.context) << k.id;
    EXPECT_EQ(info.dwContextId, k.context);
  }
}

}  // namespace
