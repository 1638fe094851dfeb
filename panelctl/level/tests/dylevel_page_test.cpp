// DyLevel's page: its lists, the order in which it reads and writes the
// properties, and its context help per field.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "base/codepage.h"
#include "dylevel_fixture.h"
#include "dylevel_prop_page.h"
#include "help/winhelp.h"
#include "recording_object.h"
#include "user/controls.h"
#include "user/dialog.h"

using namespace nivaro;

namespace {

using ::testing::ElementsAre;
using P = CDyLevelPropPage;

TEST_F(DyLevelTest, ThePageReadsAndWritesThePropertiesInItsExchangeOrder) {
  auto page = MakeComObject<CDyLevelPropPage>();
  auto object = MakeComObject<RecordingObject>();
  IDispatch* objects[] = {object.Get()};
  page->SetObjects(1, objects);
  ASSERT_EQ(page->Activate(form, RECT{0, 0, 300, 200}), S_OK);
  HWND dialog;
  ASSERT_EQ(page->GetWindow(&dialog), S_OK);
  EXPECT_THAT(object->reads, ElementsAre("BevelWidth", "BorderWidth", "FrameType", "HiLimit", "LevelType", "LoLimit",
                                         "Max", "Min", "Value"));

  for (int32_t id : {P::kBevelWidthEdit, P::kBorderWidthEdit, P::kHiLimitEdit, P::kLoLimitEdit, P::kMaxEdit,
                     P::kMinEdit, P::kValueEdit})
    SetDlgItemText(dialog, id, "3");
  SendDlgItemMessage(dialog, P::kFrameTypeList, CB_SETCURSEL, 2, 0);
  SendDlgItemMessage(dialog, P::kLevelTypeList, CB_SETCURSEL, 0, 0);
  EXCEPINFO error;
  ASSERT_EQ(page->Apply(&error), S_OK);
  EXPECT_THAT(object->writes, ElementsAre("BevelWidth", "BorderWidth", "FrameType", "HiLimit", "LevelType",
                                          "LoLimit", "Max", "Min", "Value"));
  page->Deactivate();
}

using DyLevelPageOnControl = PageOnControlTest<DyLevelTest, CDyLevelPropPage>;

TEST_F(DyLevelPageOnControl, ListsKeepEachItemAtItsValue) {
  EXPECT_EQ(SendDlgItemMessage(dialog, P::kFrameTypeList, CB_GETCOUNT, 0, 0), 5);
  EXPECT_EQ(ListItem(P::kFrameTypeList, 0), "0 - なし");
  EXPECT_EQ(ListItem(P::kFrameTypeList, 4), "4 - 凸型");
  EXPECT_EQ(ListItem(P::kLevelTypeList, 0), "0 - 縦");
  EXPECT_EQ(ListItem(P::kLevelTypeList, 1), "1 - 横");
  EXPECT_EQ(SendDlgItemMessage(dialog, P::kFrameTypeList, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(SendDlgItemMessage(dialog, P::kLevelTypeList, CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(Field(P::kHiLimitEdit), "0.7");
  std::string caption;
  page->GetCaption(&caption);
  EXPECT_EQ(caption, "全般");
}

TEST_F(DyLevelPageOnControl, ApplyChangesTheBarAndReportsARefusal) {
  SendDlgItemMessage(dialog, P::kLevelTypeList, CB_SETCURSEL, 1, 0);
  SetDlgItemText(dialog, P::kValueEdit, "0.5");
  EXCEPINFO error;
  ASSERT_EQ(page->Apply(&error), S_OK);
  EXPECT_EQ(Get(u"LevelType").I2(), 1);
  EXPECT_EQ(Get(u"Value").R4(), 0.5f);
  EXPECT_EQ(control->PrevValue(), 0.5f);

  SetDlgItemText(dialog, P::kBorderWidthEdit, "-2");
  EXPECT_EQ(page->Apply(&error), DISP_E_EXCEPTION);
  EXPECT_EQ(error.scode, CTL_E_INVALIDPROPERTYVALUE);
  EXPECT_EQ(error.dwHelpContext, 1302u);
  EXPECT_EQ(Get(u"BorderWidth").I2(), 1);
}

TEST_F(DyLevelPageOnControl, HelpOnAFieldOpensNivaroHelpAtItsPropertysContext) {
  struct Case {
    int32_t id;
    uint32_t context;
  };
  const Case cases[] = {
      {P::kFrameTypeList, 1302}, {P::kBevelWidthEdit, 1302}, {P::kBorderWidthEdit, 1302}, {P::kLevelTypeList, 1304},
      {P::kMinEdit, 1303},       {P::kMaxEdit, 1303},        {P::kLoLimitEdit, 1303},     {P::kHiLimitEdit, 1303},
      {P::kValueEdit, 1303},     {-1, 1300},                 {999, 1300},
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
