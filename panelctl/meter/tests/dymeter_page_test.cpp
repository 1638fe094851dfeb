// DyMeter's page: its lists, the order in which it reads and writes the
// properties, what Apply does to the control, and its context help.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dymeter_fixture.h"
#include "dymeter_prop_page.h"
#include "help/winhelp.h"
#include "recording_object.h"
#include "user/controls.h"
#include "user/dialog.h"

using namespace nivaro;

namespace {

using ::testing::ElementsAre;
using P = CDyMeterPropPage;

const std::vector<std::string> kExchangeOrder = {
    "BevelWidth", "BorderWidth", "FrameType",   "HiLimit",     "LimitLabel", "LoLimit",       "Max",
    "MaxLabel",   "MaxPosition", "MiddleLabel", "Min",         "MinLabel",   "MinPosition",   "ScaleDivision",
    "TitleLabel", "UnitLabel",   "Value",       "MeterType",   "JointSize",  "ScaleSize",     "NeedleWidth",
    "ScaleLineWidth"};

TEST_F(DyMeterTest, ThePageReadsAndWritesThePropertiesInItsExchangeOrder) {
  auto page = MakeComObject<CDyMeterPropPage>();
  auto object = MakeComObject<RecordingObject>();
  object->answer = [](const std::string& name) {
    return name.ends_with("Label") ? Variant(Bstr::FromUtf8("x")) : Variant(int16_t{1});
  };
  IDispatch* objects[] = {object.Get()};
  page->SetObjects(1, objects);
  ASSERT_EQ(page->Activate(form, RECT{0, 0, 300, 200}), S_OK);
  HWND dialog;
  ASSERT_EQ(page->GetWindow(&dialog), S_OK);
  EXPECT_EQ(object->reads, kExchangeOrder);
  for (int32_t id : {P::kBevelWidthEdit, P::kBorderWidthEdit, P::kHiLimitEdit, P::kLimitLabelEdit, P::kLoLimitEdit,
                     P::kMaxEdit, P::kMaxLabelEdit, P::kMaxPositionEdit, P::kMiddleLabelEdit, P::kMinEdit,
                     P::kMinLabelEdit, P::kMinPositionEdit, P::kScaleDivisionEdit, P::kTitleLabelEdit,
                     P::kUnitLabelEdit, P::kValueEdit, P::kJointSizeEdit, P::kScaleSizeEdit, P::kNeedleWidthEdit,
                     P::kScaleLineWidthEdit})
    SetDlgItemText(dialog, id, "3");
  SendDlgItemMessage(dialog, P::kFrameTypeList, CB_SETCURSEL, 2, 0);
  SendDlgItemMessage(dialog, P::kMeterTypeList, CB_SETCURSEL, 0, 0);
  EXCEPINFO error;
  ASSERT_EQ(page->Apply(&error), S_OK);
  EXPECT_EQ(object->writes, kExchangeOrder);
  page->Deactivate();
}

using DyMeterPageOnControl = PageOnControlTest<DyMeterTest, CDyMeterPropPage>;

TEST_F(DyMeterPageOnControl, ListsAndFieldsShowTheControl) {
  EXPECT_EQ(SendDlgItemMessage(dialog, P::kFrameTypeList, CB_GETCOUNT, 0, 0), 5);
  EXPECT_EQ(ListItem(P::kFrameTypeList, 3), "3 - 凹型");
  EXPECT_EQ(SendDlgItemMessage(dialog, P::kMeterTypeList, CB_GETCOUNT, 0, 0), 2);
  EXPECT_EQ(ListItem(P::kMeterTypeList, 0), "0 - 計器型");
  EXPECT_EQ(ListItem(P::kMeterTypeList, 1), "1 - 丸型");
  EXPECT_EQ(SendDlgItemMessage(dialog, P::kFrameTypeList, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(SendDlgItemMessage(dialog, P::kMeterTypeList, CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(Field(P::kHiLimitEdit), "0.7");
  EXPECT_EQ(Field(P::kMaxPositionEdit), "-45");
  EXPECT_EQ(Field(P::kUnitLabelEdit), "V");
  EXPECT_EQ(Field(P::kTitleLabelEdit), "");
  std::string caption;
  page->GetCaption(&caption);
  EXPECT_EQ(caption, "全般");
}

TEST_F(DyMeterPageOnControl, ApplyChangesTheMeterAndReportsARefusal) {
  SendDlgItemMessage(dialog, P::kMeterTypeList, CB_SETCURSEL, 1, 0);
  SetField(P::kTitleLabelEdit, "油温");
  SetField(P::kValueEdit, "0.9");
  EXCEPINFO error;
  ASSERT_EQ(page->Apply(&error), S_OK);
  EXPECT_EQ(Get(u"MeterType").I2(), 1);
  EXPECT_EQ(Get(u"TitleLabel").Str().ToUtf8(), "油温");
  EXPECT_EQ(Get(u"Value").R4(), 0.9f);
  EXPECT_THAT(events, ElementsAre(SeenEvent{1, 0.0f}, SeenEvent{2, 0.0f}, SeenEvent{5, 0.0f, 2}, SeenEvent{3, 0.0f},
                                  SeenEvent{5, 0.0f, 4}));

  SetField(P::kScaleSizeEdit, "51");
  EXPECT_EQ(page->Apply(&error), DISP_E_EXCEPTION);
  EXPECT_EQ(error.scode, CTL_E_INVALIDPROPERTYVALUE);
  EXPECT_EQ(error.dwHelpContext, 1407u);
  EXPECT_EQ(Get(u"ScaleSize").I2(), 10);
}

TEST_F(DyMeterPageOnControl, HelpOnAFieldOpensNivaroHelpAtItsPropertysContext) {
  struct Case {
    int32_t id;
    uint32_t context;
  };
  const Case cases[] = {
      {P::kFrameTypeList, 1402},     {P::kBevelWidthEdit, 1402},   {P::kBorderWidthEdit, 1402},
      {P::kMinEdit, 1403},           {P::kMaxEdit, 1403},          {P::kLoLimitEdit, 1403},
      {P::kHiLimitEdit, 1403},       {P::kValueEdit, 1403},        {P::kMeterTypeList, 1406},
      {P::kScaleDivisionEdit, 1407}, {P::kMinPositionEdit, 1406},  {P::kMaxPositionEdit, 1406},
      {P::kScaleSizeEdit, 1407},     {P::kJointSizeEdit, 1404},    {P::kNeedleWidthEdit, 1404},
      {P::kScaleLineWidthEdit, 1407}, {P::kMinLabelEdit, 1405},    {P::kMaxLabelEdit, 1405},
      {P::kMiddleLabelEdit, 1405},   {P::kLimitLabelEdit, 1405},   {P::kTitleLabelEdit, 1405},
      {P::kUnitLabelEdit, 1405},     {-1, 1400},                   {999, 1400},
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
  }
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
