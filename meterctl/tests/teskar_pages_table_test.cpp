// The meter's two pages, each built from its field table: each builds the
// dialog it has always had, reads its properties and writes exactly those
// whose fields changed, in the page's exchange order, answers help on each
// field at the context of the property it edits, and shows its caption and
// the items of its lists at their values.
#include <gtest/gtest.h>

#include "general2_prop_page.h"
#include "page_table_checks.h"
#include "teskar_prop_page.h"

using namespace teskar;

namespace {

using P1 = CTeskarPropPage;
using P2 = CDyGeneral2PropPage;

template <class Page>
ComPtr<ctlmodule::CModulePropPage> Make() {
  return MakeComObject<Page>();
}

const PageCase kPages[] = {
    {"Teskar",
     Make<CTeskarPropPage>,
     {"FrameType",     "HiLimit",      "JointBevelWidth", "JointSize",       "Level",
      "LoLimit",       "Max",          "MaxPosition",     "MeterType",       "Min",
      "MinPosition",   "NeedleLength", "NeedleType",      "NeedleWidth",     "PanelPictureMode",
      "GreaterThanHi", "LessThanLo",   "MousePointer2",   "BevelOuterWidth", "BevelInnerWidth",
      "BorderWidth"},
     "Teskar.hlp",
     {{P1::kFrameTypeList, 1024},
      {P1::kBevelOuterWidthEdit, 1021},
      {P1::kBorderWidthEdit, 1021},
      {P1::kMeterTypeList, 1036},
      {P1::kNeedleTypeList, 1041},
      {P1::kNeedleLengthEdit, 1040},
      {P1::kNeedleWidthEdit, 1042},
      {P1::kMinPositionEdit, 1035},
      {P1::kLevelEdit, 1032},
      {P1::kMaxEdit, 1033},
      {P1::kLoLimitEdit, 1027},
      {P1::kLessThanLoCheck, 1025},
      {P1::kGreaterThanHiCheck, 1025},
      {P1::kJointSizeEdit, 1030},
      {P1::kJointBevelWidthEdit, 1028},
      {P1::kPanelPictureModeList, 1045},
      {P1::kMousePointerList, 1038},
      {-1, 1000}},
     "全般",
     {{P1::kFrameTypeList, 5, 0, "0 - 平面"},
      {P1::kFrameTypeList, 5, 4, "4 - 凸型"},
      {P1::kMeterTypeList, 2, 1, "1 - 丸型"},
      {P1::kNeedleTypeList, 2, 1, "1 - 三角"},
      {P1::kPanelPictureModeList, 10, 9, "9 - 拡大右下合わせ"},
      {P1::kMousePointerList, 17, 3, "3 - I ビーム"},
      {P1::kMousePointerList, 17, 15, "15 - ｻｲｽﾞ（全方向）"},
      {P1::kMousePointerList, 17, 16, "99 - ﾕｰｻﾞｰ定義"}}},
    {"General2",
     Make<CDyGeneral2PropPage>,
     {"AuxScaleDivision", "BeltSize", "FloatFigure", "HiLimitLabel", "IntegerFigure", "LoLimitLabel", "MaxLabel",
      "MiddleLabel", "MinLabel", "ScaleDivision", "ScaleLength", "ScaleLineWidth", "ShowHiBelt", "ShowLoBelt",
      "ShowMiddleBelt", "ShowScaleValue", "TitleLabel", "UnitLabel"},
     "Teskar.hlp",
     {{P2::kScaleDivisionEdit, 1047},
      {P2::kScaleLengthEdit, 1048},
      {P2::kScaleLineWidthEdit, 1049},
      {P2::kShowScaleValueCheck, 1052},
      {P2::kIntegerFigureEdit, 1023},
      {P2::kMinLabelEdit, 1034},
      {P2::kTitleLabelEdit, 1034},
      {P2::kUnitLabelEdit, 1034},
      {P2::kBeltSizeEdit, 1020},
      {P2::kShowHiBeltCheck, 1051},
      {-1, 1000},
      {P1::kLevelEdit, 1000}},  // not a field of that page
     "全般2",
     {}},
};

TEST_F(PageTableTest, BothTeskarPagesBuildTheDialogTheyHaveAlwaysHad) {
  for (const PageCase& c : kPages) ExpectTheDialogItHasAlwaysHad(c, PAGE_DIALOGS_PATH);
}

TEST_F(PageTableTest, BothTeskarPagesWriteTheChangedPropertiesInTheirExchangeOrder) {
  for (const PageCase& c : kPages) ExpectApplyWritesTheChangedPropertiesInExchangeOrder(c);
}

TEST_F(PageTableTest, BothTeskarPagesAnswerHelpOnAFieldAtItsPropertysContext) {
  for (const PageCase& c : kPages) ExpectHelpOnEachFieldAtItsPropertysContext(c);
}

TEST_F(PageTableTest, BothTeskarPagesShowTheirCaptionAndTheirListItems) {
  for (const PageCase& c : kPages) ExpectItsCaptionAndListItems(c);
}

}  // namespace
