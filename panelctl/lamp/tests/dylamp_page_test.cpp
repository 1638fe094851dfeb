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

TEST_F(DyLampPageOnControl, HelpOnAFieldOpensNivaroHelpAtItsPropertysContext) {
  struct Case {
    int32_t id;
    uint32_t context;
  };
  const Case cases[] = {
      {P::kFrameTypeList, 1202}, {P::kBevelWidthEdit, 1202}, {P::kBorderWidthEdit, 1202}, {P::kValueCheck, 1203},
      {P::kLampTypeList, 1204},  {P::kRoundRateEdit, 1204},  {P::kLampLabelEdit, 1204},   {-1, 1200},
      {999, 1200},
  };
  for (const Case& k : cases) {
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

}  // namespace
