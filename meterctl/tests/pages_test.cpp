// The meter's two pages: their lists, the fields filled from a control, the
// order in which they read and write, the frame-width checks, refusals kept
// on their field, and context help per field.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "base/codepage.h"
#include "general2_prop_page.h"
#include "help/winhelp.h"
#include "recording_object.h"
#include "teskar_fixture.h"
#include "teskar_prop_page.h"
#include "user/controls.h"
#include "user/dialog.h"
#include "user/focus.h"

using namespace teskar;

namespace {

using ::testing::ElementsAre;
using P1 = CTeskarPropPage;
using P2 = CDyGeneral2PropPage;

template <class Page>
std::vector<std::string> WritesOf(HWND form, const std::function<void(HWND)>& edit, std::vector<std::string>* reads) {
  auto page = MakeComObject<Page>();
  auto object = MakeComObject<RecordingObject>();
  IDispatch* objects[] = {object.Get()};
  page->SetObjects(1, objects);
  EXPECT_EQ(page->Activate(form, RECT{0, 0, 400, 300}), S_OK);
  HWND dialog;
  EXPECT_EQ(page->GetWindow(&dialog), S_OK);
  *reads = object->reads;
  edit(dialog);
  EXCEPINFO error;
  EXPECT_EQ(page->Apply(&error), S_OK) << error.bstrDescription.ToUtf8();
  page->Deactivate();
  return object->writes;
}

TEST_F(TeskarTest, EachPageReadsAndWritesItsPropertiesInExchangeOrder) {
  std::vector<std::string> reads;
  // Every field changed (the recording object answers 1 to every read).
  auto writes = WritesOf<P1>(form, [](HWND d) {
    for (int32_t id : {P1::kHiLimitEdit, P1::kJointBevelWidthEdit, P1::kJointSizeEdit, P1::kLevelEdit, P1::kLoLimitEdit,
                       P1::kMaxEdit, P1::kMaxPositionEdit, P1::kMinEdit, P1::kMinPositionEdit, P1::kNeedleLengthEdit,
                       P1::kNeedleWidthEdit, P1::kBevelOuterWidthEdit, P1::kBevelInnerWidthEdit, P1::kBorderWidthEdit})
      SetDlgItemText(d, id, "2");
    for (int32_t id : {P1::kFrameTypeList, P1::kMeterTypeList, P1::kNeedleTypeList, P1::kPanelPictureModeList,
                       P1::kMousePointerList})
      SendDlgItemMessage(d, id, CB_SETCURSEL, 0, 0);
    CheckDlgButton(d, P1::kLessThanLoCheck, BST_UNCHECKED);
    CheckDlgButton(d, P1::kGreaterThanHiCheck, BST_UNCHECKED);
  }, &reads);
  const std::vector<std::string> first = {
      "FrameType",   "HiLimit",    "JointBevelWidth", "JointSize",        "Level",         "LoLimit",
      "Max",         "MaxPosition", "MeterType",      "Min",              "MinPosition",   "NeedleLength",
      "NeedleType",  "NeedleWidth", "PanelPictureMode", "GreaterThanHi",  "LessThanLo",    "MousePointer2",
      "BevelOuterWidth", "BevelInnerWidth", "BorderWidth"};
  EXPECT_EQ(reads, first);
  EXPECT_EQ(writes, first);

  writes = WritesOf<P2>(form, [](HWND d) {
    for (int32_t id : {P2::kAuxScaleDivisionEdit, P2::kBeltSizeEdit, P2::kFloatFigureEdit, P2::kIntegerFigureEdit,
                       P2::kScaleDivisionEdit, P2::kScaleLengthEdit, P2::kScaleLineWidthEdit, P2::kHiLimitLabelEdit,
                       P2::kLoLimitLabelEdit, P2::kMaxLabelEdit, P2::kMiddleLabelEdit, P2::kMinLabelEdit,
                       P2::kTitleLabelEdit, P2::kUnitLabelEdit})
      SetDlgItemText(d, id, "2");
    for (int32_t id : {P2::kShowHiBeltCheck, P2::kShowLoBeltCheck, P2::kShowMiddleBeltCheck, P2::kShowScaleValueCheck})
      CheckDlgButton(d, id, BST_UNCHECKED);
  }, &reads);
  const std::vector<std::string> second = {
      "AuxScaleDivision", "BeltSize",      "FloatFigure", "HiLimitLabel",   "IntegerFigure",  "LoLimitLabel",
      "MaxLabel",         "MiddleLabel",   "MinLabel",    "ScaleDivision",  "ScaleLength",    "ScaleLineWidth",
      "ShowHiBelt",       "ShowLoBelt",    "ShowMiddleBelt", "ShowScaleValue", "TitleLabel",   "UnitLabel"};
  EXPECT_EQ(reads, second);
  EXPECT_EQ(writes, second);
  // Nothing changed: nothing written.
  writes = WritesOf<P2>(form, [](HWND) {}, &reads);
  EXPECT_TRUE(writes.empty());
}

class TeskarPagesTest : public TeskarTest {
 protected:
  template <class Page>
  HWND Open(ComPtr<Page>& page) {
    page = MakeComObject<Page>();
    IDispatch* objects[] = {dispatch()};
    page->SetObjects(1, objects);
    EXPECT_EQ(page->Activate(form, RECT{0, 0, 400, 300}), S_OK);
    HWND dialog;
    EXPECT_EQ(page->GetWindow(&dialog), S_OK);
    ShowWindow(dialog, SW_SHOW);  // as the property frame shows its current page
    return dialog;
  }
  static std::string Field(HWND dialog, int32_t id) { return Cp932ToUtf8(GetDlgItemText(dialog, id)); }
  static void SetField(HWND dialog, int32_t id, const std::string& utf8) {
    SetDlgItemText(dialog, id, Utf8ToCp932(utf8));
  }
  static int32_t Selected(HWND dialog, int32_t id) {
    return static_cast<int32_t>(SendDlgItemMessage(dialog, id, CB_GETCURSEL, 0, 0));
  }
  static std::string Item(HWND dialog, int32_t id, int index) {
    char text[64] = {};
    SendDlgItemMessage(dialog, id, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
    return Cp932ToUtf8(text);
  }
};

TEST_F(TeskarPagesTest, ListsHoldTheirItemsAtTheirValues) {
  ComPtr<P1> page;
  HWND d = Open(page);
  struct List {
    int32_t id;
    int count;
    int index;
    const char* item;
  };
  for (List l : {List{P1::kFrameTypeList, 5, 0, "0 - 平面"}, List{P1::kFrameTypeList, 5, 4, "4 - 凸型"},
                 List{P1::kMeterTypeList, 2, 1, "1 - 丸型"}, List{P1::kNeedleTypeList, 2, 1, "1 - 三角"},
                 List{P1::kPanelPictureModeList, 10, 9, "9 - 拡大右下合わせ"},
                 List{P1::kMousePointerList, 17, 3, "3 - I ビーム"},
                 List{P1::kMousePointerList, 17, 15, "15 - ｻｲｽﾞ（全方向）"},
                 List{P1::kMousePointerList, 17, 16, "99 - ﾕｰｻﾞｰ定義"}}) {
    EXPECT_EQ(SendDlgItemMessage(d, l.id, CB_GETCOUNT, 0, 0), l.count) << l.id;
    EXPECT_EQ(Item(d, l.id, l.index), l.item) << l.id;
  }
  std::string caption;
  page->GetCaption(&caption);
  EXPECT_EQ(caption, "全般");
  ComPtr<P2> page2;
  Open(page2);
  page2->GetCaption(&caption);
  EXPECT_EQ(caption, "全般2");
  page->Deactivate();
  page2->Deactivate();
}

TEST_F(TeskarPagesTest, EachPageFillsItsFieldsFromTheControl) {
  struct Setting {
    const char16_t* name;
    Variant value;
  };
  const Setting settings[] = {
      {u"FrameType", Variant(int16_t{3})},     {u"BevelOuterWidth", Variant(int16_t{1000})},
      {u"BevelInnerWidth", Variant(int16_t{200})}, {u"BorderWidth", Variant(int16_t{30})},
      {u"MeterType", Variant(int16_t{1})},     {u"NeedleType", Variant(int16_t{1})},
      {u"NeedleLength", Variant(int16_t{75})}, {u"NeedleWidth", Variant(int16_t{250})},
      {u"MinPosition", Variant(int16_t{200})}, {u"MaxPosition", Variant(int16_t{-20})},
      {u"Level", Variant(2.5)},                {u"Min", Variant(-1.0)},
      {u"Max", Variant(4.0)},                  {u"LoLimit", Variant(0.5)},
      {u"HiLimit", Variant(3.25)},             {u"LessThanLo", Variant(true)},
      {u"JointSize", Variant(int16_t{30})},    {u"JointBevelWidth", Variant(int16_t{900})},
      {u"PanelPictureMode", Variant(int16_t{7})}, {u"MousePointer", Variant(int16_t{99})},
      {u"ScaleDivision", Variant(int16_t{8})}, {u"AuxScaleDivision", Variant(int16_t{4})},
      {u"ScaleLength", Variant(int16_t{12})},  {u"ScaleLineWidth", Variant(int16_t{150})},
      {u"ShowScaleValue", Variant(false)},     {u"IntegerFigure", Variant(int16_t{2})},
      {u"FloatFigure", Variant(int16_t{3})},   {u"MinLabel", Variant(Bstr::FromUtf8("低"))},
      {u"MiddleLabel", Variant(Bstr::FromUtf8("中"))}, {u"MaxLabel", Variant(Bstr::FromUtf8("高"))},
      {u"LoLimitLabel", Variant(Bstr::FromUtf8("L"))}, {u"HiLimitLabel", Variant(Bstr::FromUtf8("H"))},
      {u"TitleLabel", Variant(Bstr::FromUtf8("油温"))}, {u"UnitLabel", Variant(Bstr::FromUtf8("℃"))},
      {u"BeltSize", Variant(int16_t{40})},     {u"ShowMiddleBelt", Variant(false)},
  };
  for (const Setting& p : settings) ASSERT_EQ(Put(p.name, p.value), S_OK);
  ComPtr<P1> page;
  HWND d = Open(page);
  struct Text {
    int32_t id;
    const char* text;
  };
  for (Text t : {Text{P1::kBevelOuterWidthEdit, "1000"}, Text{P1::kBevelInnerWidthEdit, "200"},
                 Text{P1::kBorderWidthEdit, "30"}, Text{P1::kNeedleLengthEdit, "75"}, Text{P1::kNeedleWidthEdit, "250"},
                 Text{P1::kMinPositionEdit, "200"}, Text{P1::kMaxPositionEdit, "-20"}, Text{P1::kLevelEdit, "2.5"},
                 Text{P1::kMinEdit, "-1"}, Text{P1::kMaxEdit, "4"}, Text{P1::kLoLimitEdit, "0.5"},
                 Text{P1::kHiLimitEdit, "3.25"}, Text{P1::kJointSizeEdit, "30"}, Text{P1::kJointBevelWidthEdit, "900"}})
    EXPECT_EQ(Field(d, t.id), t.text) << t.id;
  struct Sel {
    int32_t id;
    int32_t index;
  };
  for (Sel s : {Sel{P1::kFrameTypeList, 3}, Sel{P1::kMeterTypeList, 1}, Sel{P1::kNeedleTypeList, 1},
                Sel{P1::kPanelPictureModeList, 7}, Sel{P1::kMousePointerList, 16}})
    EXPECT_EQ(Selected(d, s.id), s.index) << s.id;
  EXPECT_EQ(IsDlgButtonChecked(d, P1::kLessThanLoCheck), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(d, P1::kGreaterThanHiCheck), BST_UNCHECKED);
  page->Deactivate();

  ComPtr<P2> page2;
  d = Open(page2);
  for (Text t : {Text{P2::kScaleDivisionEdit, "8"}, Text{P2::kAuxScaleDivisionEdit, "4"}, Text{P2::kScaleLengthEdit, "12"},
                 Text{P2::kScaleLineWidthEdit, "150"}, Text{P2::kIntegerFigureEdit, "2"}, Text{P2::kFloatFigureEdit, "3"},
                 Text{P2::kMinLabelEdit, "低"}, Text{P2::kMiddleLabelEdit, "中"}, Text{P2::kMaxLabelEdit, "高"},
                 Text{P2::kLoLimitLabelEdit, "L"}, Text{P2::kHiLimitLabelEdit, "H"}, Text{P2::kTitleLabelEdit, "油温"},
                 Text{P2::kUnitLabelEdit, "℃"}, Text{P2::kBeltSizeEdit, "40"}})
    EXPECT_EQ(Field(d, t.id), t.text) << t.id;
  EXPECT_EQ(IsDlgButtonChecked(d, P2::kShowScaleValueCheck), BST_UNCHECKED);
  EXPECT_EQ(IsDlgButtonChecked(d, P2::kShowLoBeltCheck), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(d, P2::kShowMiddleBeltCheck), BST_UNCHECKED);
  EXPECT_EQ(IsDlgButtonChecked(d, P2::kShowHiBeltCheck), BST_CHECKED);
  page2->Deactivate();
}

TEST_F(TeskarPagesTest, ThePointerListGoesThroughMousePointer2) {
  ComPtr<P1> page;
  HWND d = Open(page);
  EXCEPINFO error;
  struct Choice {
    int index;
    int16_t pointer;
  };
  for (Choice c : {Choice{16, 99}, Choice{15, 15}, Choice{16, 99}, Choice{0, 0}}) {
    SendDlgItemMessage(d, P1::kMousePointerList, CB_SETCURSEL, c.index, 0);
    ASSERT_EQ(page->Apply(&error), S_OK);
    EXPECT_EQ(Get(u"MousePointer").I2(), c.pointer) << c.index;
  }
  page->Deactivate();
}

TEST_F(TeskarPagesTest, AFrameWidthBeyondTheBudgetLeftIsRefusedAndNothingApplied) {
  ComPtr<P1> page;
  HWND d = Open(page);
  struct Case {
    const char* outer;
    const char* inner;
    const char* border;
    bool accepted;
    int32_t refusedField;
    const char* message;
  };
  const Case cases[] = {
      {"6000", "5000", "0", false, P1::kBevelInnerWidthEdit, "Enter an integer between 0 and 4000."},
      {"10001", "0", "0", false, P1::kBevelOuterWidthEdit, "Enter an integer between 0 and 10000."},
      {"6000", "3000", "1001", false, P1::kBorderWidthEdit, "Enter an integer between 0 and 1000."},
      {"6000", "-1", "0", false, P1::kBevelInnerWidthEdit, "Enter an integer between 0 and 4000."},
      {"6000", "4000", "0", true, 0, ""},
  };
  for (const Case& c : cases) {
    SetField(d, P1::kLevelEdit, "0.25");  // changed too: applied only when the widths pass
    SetField(d, P1::kBevelOuterWidthEdit, c.outer);
    SetField(d, P1::kBevelInnerWidthEdit, c.inner);
    SetField(d, P1::kBorderWidthEdit, c.border);
    control->SetModifiedFlag(false);
    EXCEPINFO error;
    HRESULT hr = page->Apply(&error);
    if (c.accepted) {
      ASSERT_EQ(hr, S_OK);
      EXPECT_EQ(Get(u"BevelOuterWidth").I2(), 6000);
      EXPECT_EQ(Get(u"BevelInnerWidth").I2(), 4000);
      EXPECT_EQ(Get(u"BorderWidth").I2(), 0);
      EXPECT_EQ(Get(u"Level").R8(), 0.25);
      continue;
    }
    EXPECT_EQ(hr, DISP_E_EXCEPTION) << c.inner;
    EXPECT_EQ(error.bstrDescription.ToUtf8(), c.message);
    EXPECT_FALSE(control->IsModified());
    EXPECT_EQ(Get(u"Level").R8(), 0.0);
    EXPECT_EQ(Get(u"BevelOuterWidth").I2(), 500);
    EXPECT_EQ(GetFocus(), GetDlgItem(d, c.refusedField));
  }
  page->Deactivate();
}

TEST_F(TeskarPagesTest, AValueTheControlRefusesStaysOnItsFieldWithTheControlsText) {
  ComPtr<P2> page;
  HWND d = Open(page);
  SetField(d, P2::kBeltSizeEdit, "50");
  SetField(d, P2::kScaleDivisionEdit, "0");
  EXCEPINFO error;
  EXPECT_EQ(page->Apply(&error), DISP_E_EXCEPTION);
  EXPECT_EQ(error.scode, CTL_E_INVALIDPROPERTYVALUE);
  EXPECT_EQ(error.bstrDescription.ToUtf8(), "プロパティの値が正しくありません");
  EXPECT_EQ(error.dwHelpContext, 1047u);
  EXPECT_EQ(GetFocus(), GetDlgItem(d, P2::kScaleDivisionEdit));
  EXPECT_EQ(Get(u"ScaleDivision").I2(), 5);
  EXPECT_EQ(Get(u"BeltSize").I2(), 50);  // written before, in exchange order
  page->Deactivate();
}

TEST_F(TeskarPagesTest, LevelValuesPassThroughSinglePrecision) {
  ComPtr<P1> page;
  HWND d = Open(page);
  SetField(d, P1::kLevelEdit, "0.1");
  EXCEPINFO error;
  ASSERT_EQ(page->Apply(&error), S_OK);
  EXPECT_EQ(Get(u"Level").R8(), static_cast<double>(0.1f));
  EXPECT_EQ(Get(u"Level").R8(), 0.10000000149011612);
  page->Deactivate();
}

TEST_F(TeskarPagesTest, HelpOnAFieldOpensTeskarHelpAtItsContext) {
  struct Case {
    bool second;
    int32_t id;
    uint32_t context;
  };
  const Case cases[] = {
      {false, P1::kFrameTypeList, 1024},      {false, P1::kBevelOuterWidthEdit, 1021},
      {false, P1::kBorderWidthEdit, 1021},    {false, P1::kMeterTypeList, 1036},
      {false, P1::kNeedleTypeList, 1041},     {false, P1::kNeedleLengthEdit, 1040},
      {false, P1::kNeedleWidthEdit, 1042},    {false, P1::kMinPositionEdit, 1035},
      {false, P1::kLevelEdit, 1032},          {false, P1::kMaxEdit, 1033},
      {false, P1::kLoLimitEdit, 1027},        {false, P1::kLessThanLoCheck, 1025},
      {false, P1::kGreaterThanHiCheck, 1025}, {false, P1::kJointSizeEdit, 1030},
      {false, P1::kJointBevelWidthEdit, 1028}, {false, P1::kPanelPictureModeList, 1045},
      {false, P1::kMousePointerList, 1038},   {false, -1, 1000},
      {true, P2::kScaleDivisionEdit, 1047},   {true, P2::kScaleLengthEdit, 1048},
      {true, P2::kScaleLineWidthEdit, 1049},  {true, P2::kShowScaleValueCheck, 1052},
      {true, P2::kIntegerFigureEdit, 1023},   {true, P2::kMinLabelEdit, 1034},
      {true, P2::kTitleLabelEdit, 1034},      {true, P2::kUnitLabelEdit, 1034},
      {true, P2::kBeltSizeEdit, 1020},        {true, P2::kShowHiBeltCheck, 1051},
      {true, -1, 1000},                       {true, P1::kLevelEdit, 1000},  // not a field of that page
  };
  ComPtr<P1> page1;
  HWND d1 = Open(page1);
  ComPtr<P2> page2;
  HWND d2 = Open(page2);
  for (const Case& k : cases) {
    ClearHelpRequests();
    HELPINFO info;
    info.iCtrlId = k.id;
    SendMessage(k.second ? d2 : d1, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    ASSERT_EQ(RecordedHelpRequests().size(), 1u) << k.id;
    EXPECT_EQ(RecordedHelpRequests()[0].file, "Teskar.hlp");
    EXPECT_EQ(RecordedHelpRequests()[0].command, HELP_CONTEXT);
    EXPECT_EQ(RecordedHelpRequests()[0].data, k.context) << k.second << " " << k.id;
    EXPECT_EQ(info.dwContextId, k.context);
  }
  page1->Deactivate();
  page2->Deactivate();
}

}  // namespace
