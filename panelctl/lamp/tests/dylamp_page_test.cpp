// DyLamp's page: its lists, the order in which it reads and writes the
// properties, what applying it does to the lamp, and its context help.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dylamp_fixture.h"
#include "dylamp_prop_page.h"
#include "help/winhelp.h"
#include "recording_object.h"
#include "user/controls.h"
#include "user/dialog.h"
#include "user/focus.h"
#include "user/input.h"
#include "user/message_loop.h"
#include "user/virtual_keys.h"

using namespace nivaro;

namespace {

using ::testing::ElementsAre;
using P = CDyLampPropPage;

TEST_F(DyLampTest, ThePageReadsAndWritesThePropertiesInItsExchangeOrder) {
  auto page = MakeComObject<CDyLampPropPage>();
  auto object = MakeComObject<RecordingObject>();
  object->answer = [](const std::string& name) {
    return name == "LampLabel" ? Variant(Bstr::FromUtf8("x")) : Variant(int16_t{1});
  };
  IDispatch* objects[] = {object.Get()};
  page->SetObjects(1, objects);
  ASSERT_EQ(page->Activate(form, RECT{0, 0, 300, 200}), S_OK);
  HWND dialog;
  ASSERT_EQ(page->GetWindow(&dialog), S_OK);
  const auto order = ElementsAre("BevelWidth", "BorderWidth", "FrameType", "LampLabel", "LampType", "RoundRate",
                                 "Value");
  EXPECT_THAT(object->reads, order);
  // Every field changed: the page writes what changed.
  for (int32_t id : {P::kBevelWidthEdit, P::kBorderWidthEdit, P::kRoundRateEdit}) SetDlgItemText(dialog, id, "7");
  SetDlgItemText(dialog, P::kLampLabelEdit, "y");
  SendDlgItemMessage(dialog, P::kFrameTypeList, CB_SETCURSEL, 2, 0);
  SendDlgItemMessage(dialog, P::kLampTypeList, CB_SETCURSEL, 0, 0);
  SendDlgItemMessage(dialog, P::kValueCheck, BM_SETCHECK, BST_UNCHECKED, 0);
  EXCEPINFO error;
  ASSERT_EQ(page->Apply(&error), S_OK);
  EXPECT_THAT(object->writes, order);
  page->Deactivate();
}

using DyLampPageOnControl = PageOnControlTest<DyLampEvents, CDyLampPropPage>;

TEST_F(DyLampPageOnControl, ListsKeepEachItemAtItsValue) {
  EXPECT_EQ(SendDlgItemMessage(dialog, P::kFrameTypeList, CB_GETCOUNT, 0, 0), 5);
  EXPECT_EQ(ListItem(P::kFrameTypeList, 0), "0 - なし");
  EXPECT_EQ(ListItem(P::kFrameTypeList, 4), "4 - 凸型");
  EXPECT_EQ(ListItem(P::kLampTypeList, 0), "0 - 四角");
  EXPECT_EQ(ListItem(P::kLampTypeList, 1), "1 - 丸型");
  EXPECT_EQ(SendDlgItemMessage(dialog, P::kFrameTypeList, CB_GETCURSEL, 0, 0), 4);
  EXPECT_EQ(SendDlgItemMessage(dialog, P::kLampTypeList, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(Field(P::kBorderWidthEdit), "2");
  EXPECT_EQ(Field(P::kValueCheck), "Value（On/Off）");
  EXPECT_EQ(SendDlgItemMessage(dialog, P::kValueCheck, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  std::string caption;
  page->GetCaption(&caption);
  EXPECT_EQ(caption, "全般");
}

TEST_F(DyLampPageOnControl, ApplyLightsTheLampLabelsItAndReportsARefusal) {
  SendDlgItemMessage(dialog, P::kValueCheck, BM_SETCHECK, BST_CHECKED, 0);
  SetField(P::kLampLabelEdit, "運転中");
  SendDlgItemMessage(dialog, P::kLampTypeList, CB_SETCURSEL, 0, 0);
  EXCEPINFO error;
  ASSERT_EQ(page->Apply(&error), S_OK);
  EXPECT_TRUE(Get(u"Value").Bool());
  EXPECT_EQ(Get(u"LampLabel").Str().ToUtf8(), "運転中");
  EXPECT_EQ(Get(u"LampType").I2(), 0);
  EXPECT_THAT(heard, ElementsAre(kChange, kOn));

  SetField(P::kRoundRateEdit, "101");
  EXPECT_EQ(page->Apply(&error), DISP_E_EXCEPTION);
  EXPECT_EQ(error.scode, CTL_E_INVALIDPROPERTYVALUE);
  EXPECT_EQ(error.dwHelpContext, 1204u);
  EXPECT_EQ(Get(u"RoundRate").I2(), 0);
}

// F1 in a field reaches the help stand-in, through the page, at the help
// context the control's table gives the property the field edits.
TEST_F(DyLampPageOnControl, F1OnAFieldOpensNivaroHelpAtItsPropertysContext) {
  struct Case {
    int32_t id;
    const char* property;
    uint32_t context;
  };
  const Case cases[] = {
      {P::kFrameTypeList, "FrameType", 1202}, {P::kBevelWidthEdit, "BevelWidth", 1202},
      {P::kBorderWidthEdit, "BorderWidth", 1202}, {P::kValueCheck, "Value", 1203},
      {P::kLampTypeList, "LampType", 1204}, {P::kRoundRateEdit, "RoundRate", 1204},
      {P::kLampLabelEdit, "LampLabel", 1204},
  };
  ShowWindow(dialog, SW_SHOW);  // as the property frame shows its current page
  for (const Case& k : cases) {
    const ControlMember* row = CDyLampCtrl::Table().FindProperty(k.property);
    ASSERT_NE(row, nullptr) << k.property;
    EXPECT_EQ(row->helpContext, k.context) << k.property;
    ClearHelpRequests();
    SetFocus(GetDlgItem(dialog, k.id));
    InjectKeyDown(VK_F1);
    PumpWaitingMessages();
    InjectKeyUp(VK_F1);
    PumpWaitingMessages();
    ASSERT_EQ(RecordedHelpRequests().size(), 1u) << k.property;
    EXPECT_EQ(RecordedHelpRequests()[0].file, "Nivaro.hlp");
    EXPECT_EQ(RecordedHelpRequests()[0].command, HELP_CONTEXT);
    EXPECT_EQ(RecordedHelpRequests()[0].data, k.context) << k.property;
  }
}

// Help asked for anything but a field opens the page's own context.
TEST_F(DyLampPageOnControl, HelpOutsideTheFieldsOpensThePagesContext) {
  for (int32_t id : {-1, 999}) {
    ClearHelpRequests();
    HELPINFO info;
    info.iCtrlId = id;
    SendMessage(dialog, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    ASSERT_EQ(RecordedHelpRequests().size(), 1u) << id;
    EXPECT_EQ(RecordedHelpRequests()[0].file, "Nivaro.hlp");
    EXPECT_EQ(RecordedHelpRequests()[0].command, HELP_CONTEXT);
    EXPECT_EQ(RecordedHelpRequests()[0].data, 1200u) << id;
    EXPECT_EQ(info.dwContextId, 1200u);
  }
}

}  // namespace
