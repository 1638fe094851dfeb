// The meter's two pages on a control: the fields filled from it, the
// frame-width checks and refusals kept on their field (their captions, list
// items, exchange order and help per field are rows of teskar_pages_table_test).
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "base/codepage.h"
#include "general2_prop_page.h"
#include "teskar_fixture.h"
#include "teskar_prop_page.h"
#include "user/controls.h"
#include "user/dialog.h"
#include "user/focus.h"

using namespace teskar;

namespace {

using P1 = CTeskarPropPage;
using P2 = CDyGeneral2PropPage;

class TeskarPagesTest : public TeskarTest {
 protected:
  // Opens one page on the fixture's control, the only object it is given, active in the form at
  // 400 x 300, and returns its dialog. The caller's pointer keeps the page, and each test
  // deactivates it before it ends. EXPECT is used here, not ASSERT, because gtest's ASSERT macros
  // only work in functions that return void.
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
  // The dialog holds code page 932 text. Field and SetField convert to and from UTF-8 so the tests
  // can compare against UTF-8 literals such as the Japanese labels.
  static std::string Field(HWND dialog, int32_t id) { return Cp932ToUtf8(GetDlgItemText(dialog, id)); }
  static void SetField(HWND dialog, int32_t id, const std::string& utf8) {
    SetDlgItemText(dialog, id, Utf8ToCp932(utf8));
  }
  // This is the list's CB_GETCURSEL index, which is -1 (CB_ERR) when nothing is selected.
  static int32_t Selected(HWND dialog, int32_t id) {
    return static_cast<int32_t>(SendDlgItemMessage(dialog, id, CB_GETCURSEL, 0, 0));
  }
};

TEST_F(TeskarPagesTest, EachPageFillsItsFieldsFromTheControl) {
  struct Setting {
    const char16_t* name;
    Variant value;
  };
  const Setting settings[] = {
      {u"FrameType", Variant(int16_t{3})},
      {u"BevelOuterWidth", Variant(int16_t{1000})},
      {u"BevelInnerWidth", Variant(int16_t{200})},
      {u"BorderWidth", Variant(int16_t{30})},
      {u"MeterType", Variant(int16_t{1})},
      {u"NeedleType", Variant(int16_t{1})},
      {u"NeedleLength", Variant(int16_t{75})},
      {u"NeedleWidth", Variant(int16_t{250})},
      {u"MinPosition", Variant(int16_t{200})},
      {u"MaxPosition", Variant(int16_t{-20})},
      {u"Level", Variant(2.5)},
      {u"Min", Variant(-1.0)},
      {u"Max", Variant(4.0)},
      {u"LoLimit", Variant(0.5)},
      {u"HiLimit", Variant(3.25)},
      {u"LessThanLo", Variant(true)},
      {u"JointSize", Variant(int16_t{30})},
      {u"JointBevelWidth", Variant(int16_t{900})},
      {u"PanelPictureMode", Variant(int16_t{7})},
      {u"MousePointer", Variant(int16_t{99})},
      {u"ScaleDivision", Variant(int16_t{8})},
      {u"AuxScaleDivision", Variant(int16_t{4})},
      {u"ScaleLength", Variant(int16_t{12})},
      {u"ScaleLineWidth", Variant(int16_t{150})},
      {u"ShowScaleValue", Variant(false)},
      {u"IntegerFigure", Variant(int16_t{2})},
      {u"FloatFigure", Variant(int16_t{3})},
      {u"MinLabel", Variant(Bstr::FromUtf8("低"))},
      {u"MiddleLabel", Variant(Bstr::FromUtf8("中"))},
      {u"MaxLabel", Variant(Bstr::FromUtf8("高"))},
      {u"LoLimitLabel", Variant(Bstr::FromUtf8("L"))},
      {u"HiLimitLabel", Variant(Bstr::FromUtf8("H"))},
      {u"TitleLabel", Variant(Bstr::FromUtf8("油温"))},
      {u"UnitLabel", Variant(Bstr::FromUtf8("℃"))},
      {u"BeltSize", Variant(int16_t{40})},
      {u"ShowMiddleBelt", Variant(false)},
  };
  // Each put is asserted so that a refused setting stops the test before the page reads a value
  // the control never took.
  for (const Setting& p : settings) ASSERT_EQ(Put(p.name, p.value), S_OK);
  ComPtr<P1> page;
  HWND d = Open(page);
  struct Text {
    int32_t id;
    const char* text;
  };
  // Doubles show in their shortest form: -1.0 reads "-1" and 4.0 reads "4", while 2.5 and 3.25
  // keep their fractions.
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
  // Lists show a position, not the stored value: MousePointer 99 shows as index 16, while the
  // other four lists here show the value itself.
  for (Sel s : {Sel{P1::kFrameTypeList, 3}, Sel{P1::kMeterTypeList, 1}, Sel{P1::kNeedleTypeList, 1},
                Sel{P1::kPanelPictureModeList, 7}, Sel{P1::kMousePointerList, 16}})
    EXPECT_EQ(Selected(d, s.id), s.index) << s.id;
  // Only LessThanLo was set. GreaterThanHi keeps its default, so it stays unchecked.
  EXPECT_EQ(IsDlgButtonChecked(d, P1::kLessThanLoCheck), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(d, P1::kGreaterThanHiCheck), BST_UNCHECKED);
  // The first page is deactivated before the second opens, so only one page dialog is live in the
  // form at a time.
  page->Deactivate();

  ComPtr<P2> page2;
  d = Open(page2);
  for (Text t :
       {Text{P2::kScaleDivisionEdit, "8"}, Text{P2::kAuxScaleDivisionEdit, "4"}, Text{P2::kScaleLengthEdit, "12"},
        Text{P2::kScaleLineWidthEdit, "150"}, Text{P2::kIntegerFigureEdit, "2"}, Text{P2::kFloatFigureEdit, "3"},
        Text{P2::kMinLabelEdit, "低"}, Text{P2::kMiddleLabelEdit, "中"}, Text{P2::kMaxLabelEdit, "高"},
        Text{P2::kLoLimitLabelEdit, "L"}, Text{P2::kHiLimitLabelEdit, "H"}, Text{P2::kTitleLabelEdit, "油温"},
        Text{P2::kUnitLabelEdit, "℃"}, Text{P2::kBeltSizeEdit, "40"}})
    EXPECT_EQ(Field(d, t.id), t.text) << t.id;
  EXPECT_EQ(IsDlgButtonChecked(d, P2::kShowScaleValueCheck), BST_UNCHECKED);
  // ShowLoBelt and ShowHiBelt were never put, so these checked boxes come from the control's
  // defaults.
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
  // Custom, a standard pointer, custom again, then default, each applied through the list. Index
  // 15 gives pointer 15, but index 16 gives 99. This also shows that leaving custom and returning
  // to it both apply.
  for (Choice c : {Choice{16, 99}, Choice{15, 15}, Choice{16, 99}, Choice{0, 0}}) {
    SendDlgItemMessage(d, P1::kMousePointerList, CB_SETCURSEL, c.index, 0);
    ASSERT_EQ(page->Apply(&error), S_OK);
    EXPECT_EQ(Get(u"MousePointer").I2(), c.pointer) << c.index;
  }
  page->Deactivate();
}

// The three frame widths share a budget of 10000. Each field's range is what the fields before it
// leave. For example, outer 6000 and inner 3000 leave 1000 for the border, so 1001 is refused on
// the border field.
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
  // The accepted case must come last. Once it applies, BevelOuterWidth is 6000, and the refused
  // cases' check for the initial 500 would then fail.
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
    // The flag is cleared just before Apply, so a refused case can show that Apply wrote nothing
    // at all.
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
    // Level is still its initial 0.0 even though its field changed, because a refused width stops
    // the whole apply.
    EXPECT_EQ(Get(u"Level").R8(), 0.0);
    EXPECT_EQ(Get(u"BevelOuterWidth").I2(), 500);
    // The refusal moves focus to the offending field, so the user lands on the value to correct.
    EXPECT_EQ(GetFocus(), GetDlgItem(d, c.refusedField));
  }
  page->Deactivate();
}

// Here the control itself refuses the value, not the page. The error carries the control's own
// code, text and help context.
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
  // ScaleDivision keeps the value it had before, 5, because the put of 0 failed.
  EXPECT_EQ(Get(u"ScaleDivision").I2(), 5);
  EXPECT_EQ(Get(u"BeltSize").I2(), 50);  // written before, in exchange order
  page->Deactivate();
}

// The page carries Level as single precision. So "0.1" arrives as 0.1f widened to double, which is
// 0.10000000149011612, not the double 0.1.
TEST_F(TeskarPagesTest, LevelValuesPassThroughSinglePrecision) {
  ComPtr<P1> page;
  HWND d = Open(page);
  SetField(d, P1::kLevelEdit, "0.1");
  EXCEPINFO error;
  ASSERT_EQ(page->Apply(&error), S_OK);
  EXPECT_EQ(Get(u"Level").R8(), static_cast<double>(0.1f));
  // The same value spelled out, so the test does not rest only on the cast above.
  EXPECT_EQ(Get(u"Level").R8(), 0.10000000149011612);
  page->Deactivate();
}

}  // namespace
