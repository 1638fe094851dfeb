// DyScale's page: its sorted lists, the order in which it reads and writes
// the properties, what applying it does, and its context help.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dyscale_fixture.h"
#include "dyscale_prop_page.h"
#include "help/winhelp.h"
#include "recording_object.h"
#include "user/controls.h"
#include "user/dialog.h"

using namespace nivaro;

namespace {

using ::testing::ElementsAre;
using P = CDyScalePropPage;

TEST_F(DyScaleTest, ThePageReadsAndWritesThePropertiesInItsExchangeOrder) {
  auto page = MakeComObject<CDyScalePropPage>();
  auto object = MakeComObject<RecordingObject>();
  IDispatch* objects[] = {object.Get()};
  page->SetObjects(1, objects);
  ASSERT_EQ(page->Activate(form, RECT{0, 0, 300, 200}), S_OK);
  HWND dialog;
  ASSERT_EQ(page->GetWindow(&dialog), S_OK);
  const auto order = ElementsAre("AuxScaleNum", "BaseValue", "FloatFigure", "IntegerFigure", "ScaleDirection",
                                 "ScaleNum", "ScaleType", "ScaleWidth", "ShowPosition", "ShowStep", "ValueInc",
                                 "ScaleLength", "ScaleLineWidth", "ShowMargin");
  EXPECT_THAT(object->reads, order);
  for (int32_t id : {P::kAuxScaleNumEdit, P::kBaseValueEdit, P::kFloatFigureEdit, P::kIntegerFigureEdit,
                     P::kScaleNumEdit, P::kScaleWidthEdit, P::kShowStepEdit, P::kValueIncEdit, P::kScaleLengthEdit,
                     P::kScaleLineWidthEdit, P::kShowMarginEdit})
    SetDlgItemText(dialog, id, "7");
  for (int32_t id : {P::kScaleDirectionList, P::kScaleTypeList, P::kShowPositionList})
    SendDlgItemMessage(dialog, id, CB_SETCURSEL, 0, 0);
  EXCEPINFO error;
  ASSERT_EQ(page->Apply(&error), S_OK);
  EXPECT_THAT(object->writes, order);
  page->Deactivate();
}

using DyScalePageOnControl = PageOnControlTest<DyScaleTest, CDyScalePropPage>;

TEST_F(DyScalePageOnControl, ListsKeepEachItemAtItsValue) {
  struct Item {
    int32_t list;
    int index;
    const char* text;
  };
  const Item items[] = {
      {P::kScaleDirectionList, 0, "0 - 縦方向"},       {P::kScaleDirectionList, 1, "1 - 横方向"},
      {P::kScaleTypeList, 0, "0 - 線目盛りのみ"},      {P::kScaleTypeList, 1, "1 - 線目盛り＋ベースライン"},
      {P::kScaleTypeList, 2, "2 - 丸目盛りのみ"},      {P::kShowPositionList, 0, "0 - 目盛りの左／上側"},
      {P::kShowPositionList, 1, "1 - 目盛りの右／下側"},
  };
  for (const Item& item : items) EXPECT_EQ(ListItem(item.list, item.index), item.text);
  EXPECT_EQ(SendDlgItemMessage(dialog, P::kScaleTypeList, CB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(SendDlgItemMessage(dialog, P::kScaleDirectionList, CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(Field(P::kValueIncEdit), "25");
  EXPECT_EQ(Field(P::kScaleLengthEdit), "90");
  std::string caption;
  page->GetCaption(&caption);
  EXPECT_EQ(caption, "全般");
}

TEST_F(DyScalePageOnControl, ApplyChangesTheScaleAndReportsARefusal) {
  SendDlgItemMessage(dialog, P::kScaleDirectionList, CB_SETCURSEL, 1, 0);
  SendDlgItemMessage(dialog, P::kScaleTypeList, CB_SETCURSEL, 2, 0);
  SetField(P::kValueIncEdit, "0.5");
  EXCEPINFO error;
  ASSERT_EQ(page->Apply(&error), S_OK);
  EXPECT_EQ(Get(u"ScaleDirection").I2(), 1);
  EXPECT_EQ(Get(u"ScaleType").I2(), 2);
  EXPECT_EQ(Get(u"ValueInc").R4(), 0.5f);

  SetField(P::kShowStepEdit, "0");
  EXPECT_EQ(page->Apply(&error), DISP_E_EXCEPTION);
  EXPECT_EQ(error.scode, CTL_E_INVALIDPROPERTYVALUE);
  EXPECT_EQ(error.dwHelpContext, 1705u);
  EXPECT_EQ(Get(u"ShowStep").I2(), 1);
}

TEST_F(DyScalePageOnControl, HelpOnAFieldOpensNivaroHelpAtItsPropertysContext) {
  struct Case {
    int32_t id;
    uint32_t context;
  };
  const Case cases[] = {
      {P::kScaleDirectionList, 1702}, {P::kScaleTypeList, 1702},     {P::kShowPositionList, 1702},
      {P::kScaleNumEdit, 1703},       {P::kAuxScaleNumEdit, 1703},   {P::kScaleLengthEdit, 1704},
      {P::kScaleWidthEdit, 1704},     {P::kBaseValueEdit, 1705},     {P::kValueIncEdit, 1705},
      {P::kShowStepEdit, 1705},       {P::kIntegerFigureEdit, 1705}, {P::kFloatFigureEdit, 1705},
      {P::kScaleLineWidthEdit, 1706}, {P::kShowMarginEdit, 1706},    {-1, 1700},
      {999, 1700},
  };
  for (const Case& k : cases) {
    ClearHelpRequests();
    HELPINFO info;
    info.iCtrlId = k.id;
    SendMessage(dialog, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    ASSERT_EQ(RecordedHelpRequests().size(), 1u) << k.id;
    EXPECT_EQ(RecordedHelpRequests()[0].file, "Nivaro.hlp");
    EXPECT_EQ(RecordedHelpRequests()[0].data, k.context) << k.id;
    EXPECT_EQ(info.dwContextId, k.context);
  }
}

}  // namespace
