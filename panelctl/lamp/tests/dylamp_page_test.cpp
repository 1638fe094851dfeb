// DyLamp's page on a control: its lists, what applying it does to the lamp,
// and F1 in a field (its exchange order and help per field are rows of the
// Nivaro pages table).
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "dylamp_fixture.h"
#include "dylamp_prop_page.h"
#include "help/winhelp.h"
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

using DyLampPageOnControl = PageOnControlTest<DyLampEvents, CDyLampPropPage>;

TEST_F(DyLampPageOnControl, ListsAndFieldsShowTheControl) {
  ExpectShown({{P::kFrameTypeList, 4}, {P::kLampTypeList, 1}},
              {{P::kBorderWidthEdit, "2"}, {P::kValueCheck, "Value（On/Off）"}});
  EXPECT_EQ(SendDlgItemMessage(dialog, P::kValueCheck, BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(DyLampPageOnControl, ApplyLightsTheLampLabelsItAndReportsARefusal) {
  SendDlgItemMessage(dialog, P::kValueCheck, BM_SETCHECK, BST_CHECKED, 0);
  SetField(P::kLampLabelEdit, "運転中");
  Choose(P::kLampTypeList, 0);
  EXCEPINFO error;
  ASSERT_EQ(page->Apply(&error), S_OK);
  EXPECT_TRUE(Get(u"Value").Bool());
  EXPECT_EQ(Get(u"LampLabel").Str().ToUtf8(), "運転中");
  EXPECT_EQ(Get(u"LampType").I2(), 0);
  EXPECT_THAT(heard, ElementsAre(kChangeEvent, kOnEvent));

  ExpectApplyRefuses(P::kRoundRateEdit, "101", u"RoundRate", 0, 1204);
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
      {P::kFrameTypeList, "FrameType", 1202},     {P::kBevelWidthEdit, "BevelWidth", 1202},
      {P::kBorderWidthEdit, "BorderWidth", 1202}, {P::kValueCheck, "Value", 1203},
      {P::kLampTypeList, "LampType", 1204},       {P::kRoundRateEdit, "RoundRate", 1204},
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

}  // namespace
