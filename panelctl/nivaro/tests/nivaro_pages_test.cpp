// The seven controls' own pages, each built from its field table: each
// builds the dialog it has always had, reads its properties and writes
// exactly those whose fields changed, in the page's exchange order, answers
// help on each field at the context of the property it edits, and shows its
// caption and the items of its lists at their values.
#include <gtest/gtest.h>

#include "dydigit_prop_page.h"
#include "dylamp_prop_page.h"
#include "dylevel_prop_page.h"
#include "dymeter_prop_page.h"
#include "dyrotary_prop_page.h"
#include "dyscale_prop_page.h"
#include "dyswitch_prop_page.h"
#include "page_table_checks.h"

using namespace nivaro;

namespace {

// Each row stores one instance of this factory as a function pointer, so every check can create
// its page through MakeComObject as a module property page.
template <class Page>
ComPtr<ctlmodule::CModulePropPage> Make() {
  return MakeComObject<Page>();
}

// One row per page: the control, its factory, the properties it edits, its help file,
// field-to-help-context pairs, its caption, and list rows of list id, item count, index and the
// text expected at that index. Ids that are not fields, such as -1 and 999, expect the page's
// general context. For DyLevel that is 1300, below the field contexts 1302 to 1304. DyDigit lists
// no list items, so only its caption is checked by the list test. Every row expects the same help
// file and the same caption, and each list text begins with its own index.
const PageCase kPages[] = {
    {"DyLevel",
     Make<CDyLevelPropPage>,
     {"BevelWidth", "BorderWidth", "FrameType", "HiLimit", "LevelType", "LoLimit", "Max", "Min", "Value"},
     "Nivaro.hlp",
     {{CDyLevelPropPage::kFrameTypeList, 1302},
      {CDyLevelPropPage::kBevelWidthEdit, 1302},
      {CDyLevelPropPage::kBorderWidthEdit, 1302},
      {CDyLevelPropPage::kLevelTypeList, 1304},
      {CDyLevelPropPage::kMinEdit, 1303},
      {CDyLevelPropPage::kMaxEdit, 1303},
      {CDyLevelPropPage::kLoLimitEdit, 1303},
      {CDyLevelPropPage::kHiLimitEdit, 1303},
      {CDyLevelPropPage::kValueEdit, 1303},
      {-1, 1300},
      {999, 1300}},
     "全般",
     {{CDyLevelPropPage::kFrameTypeList, 5, 0, "0 - なし"},
      {CDyLevelPropPage::kFrameTypeList, 5, 4, "4 - 凸型"},
      {CDyLevelPropPage::kLevelTypeList, 2, 0, "0 - 縦"},
      {CDyLevelPropPage::kLevelTypeList, 2, 1, "1 - 横"}}},
    {"DyDigit",
     Make<CDyDigitPropPage>,
     {"BevelWidth", "BorderWidth", "Figure", "FloatFigure", "FrameMargin", "FrameType", "LedWidth", "SegmentMargin",
      "Slant", "HiLimit", "LoLimit", "Value"},
     "Nivaro.hlp",
     {{CDyDigitPropPage::kFrameTypeList, 1102},
      {CDyDigitPropPage::kBevelWidthEdit, 1102},
      {CDyDigitPropPage::kBorderWidthEdit, 1102},
      {CDyDigitPropPage::kValueEdit, 1103},
      {CDyDigitPropPage::kLoLimitEdit, 1103},
      {CDyDigitPropPage::kHiLimitEdit, 1103},
      {CDyDigitPropPage::kFrameMarginEdit, 1105},
      {CDyDigitPropPage::kSegmentMarginEdit, 1105},
      {CDyDigitPropPage::kLedWidthEdit, 1105},
      {CDyDigitPropPage::kFigureEdit, 1104},
      {CDyDigitPropPage::kFloatFigureEdit, 1104},
      {CDyDigitPropPage::kSlantEdit, 1105},
      {-1, 1100},
      {200, 1100},
      {213, 1100}},
     "全般",
     {}},
    {"DyRotary",
     Make<CDyRotaryPropPage>,
     {"AuxScaleDivision", "BevelWidth", "Max", "Min", "MinPosition", "MaxPosition", "RotationDivision", "RotationValue",
      "ScaleDivision", "Value", "ScaleLength", "KnobSize", "ScaleLineWidth", "KnobType", "VolumeType"},
     "Nivaro.hlp",
     {{CDyRotaryPropPage::kBevelWidthEdit, 1502},
      {CDyRotaryPropPage::kMinPositionEdit, 1503},
      {CDyRotaryPropPage::kMaxPositionEdit, 1503},
      {CDyRotaryPropPage::kVolumeTypeList, 1503},
      {CDyRotaryPropPage::kMinEdit, 1504},
      {CDyRotaryPropPage::kMaxEdit, 1504},
      {CDyRotaryPropPage::kValueEdit, 1504},
      {CDyRotaryPropPage::kRotationDivisionEdit, 1504},
      {CDyRotaryPropPage::kRotationValueEdit, 1504},
      {CDyRotaryPropPage::kScaleDivisionEdit, 1505},
      {CDyRotaryPropPage::kAuxScaleDivisionEdit, 1505},
      {CDyRotaryPropPage::kScaleLengthEdit, 1505},
      {CDyRotaryPropPage::kScaleLineWidthEdit, 1505},
      {CDyRotaryPropPage::kKnobTypeList, 1506},
      {CDyRotaryPropPage::kKnobSizeEdit, 1506},
      {-1, 1500},
      {203, 1500}},
     "全般",
     {{CDyRotaryPropPage::kVolumeTypeList, 2, 0, "0 - フリー"},
      {CDyRotaryPropPage::kVolumeTypeList, 2, 1, "1 - 段階付き"},
      {CDyRotaryPropPage::kKnobTypeList, 2, 0, "0 - まる"},
      {CDyRotaryPropPage::kKnobTypeList, 2, 1, "1 - 三角"}}},
    {"DyMeter",
     Make<CDyMeterPropPage>,
     {"BevelWidth",  "BorderWidth", "FrameType", "HiLimit",   "LimitLabel",  "LoLimit",       "Max",        "MaxLabel",
      "MaxPosition", "MiddleLabel", "Min",       "MinLabel",  "MinPosition", "ScaleDivision", "TitleLabel", "UnitLabel",
      "Value",       "MeterType",   "JointSize", "ScaleSize", "NeedleWidth", "ScaleLineWidth"},
     "Nivaro.hlp",
     {{CDyMeterPropPage::kFrameTypeList, 1402},
      {CDyMeterPropPage::kBevelWidthEdit, 1402},
      {CDyMeterPropPage::kBorderWidthEdit, 1402},
      {CDyMeterPropPage::kMinEdit, 1403},
      {CDyMeterPropPage::kMaxEdit, 1403},
      {CDyMeterPropPage::kLoLimitEdit, 1403},
      {CDyMeterPropPage::kHiLimitEdit, 1403},
      {CDyMeterPropPage::kValueEdit, 1403},
      {CDyMeterPropPage::kMeterTypeList, 1406},
      {CDyMeterPropPage::kScaleDivisionEdit, 1407},
      {CDyMeterPropPage::kMinPositionEdit, 1406},
      {CDyMeterPropPage::kMaxPositionEdit, 1406},
      {CDyMeterPropPage::kScaleSizeEdit, 1407},
      {CDyMeterPropPage::kJointSizeEdit, 1404},
      {CDyMeterPropPage::kNeedleWidthEdit, 1404},
      {CDyMeterPropPage::kScaleLineWidthEdit, 1407},
      {CDyMeterPropPage::kMinLabelEdit, 1405},
      {CDyMeterPropPage::kMaxLabelEdit, 1405},
      {CDyMeterPropPage::kMiddleLabelEdit, 1405},
      {CDyMeterPropPage::kLimitLabelEdit, 1405},
      {CDyMeterPropPage::kTitleLabelEdit, 1405},
      {CDyMeterPropPage::kUnitLabelEdit, 1405},
      {-1, 1400},
      {999, 1400}},
     "全般",
     {{CDyMeterPropPage::kFrameTypeList, 5, 3, "3 - 凹型"},
      {CDyMeterPropPage::kMeterTypeList, 2, 0, "0 - 計器型"},
      {CDyMeterPropPage::kMeterTypeList, 2, 1, "1 - 丸型"}}},
    {"DySwitch",
     Make<CDySwitchPropPage>,
     {"BevelWidth", "SwitchType", "Value", "SwitchLabel"},
     "Nivaro.hlp",
     {{CDySwitchPropPage::kBevelWidthEdit, 1602},
      {CDySwitchPropPage::kSwitchTypeList, 1604},
      {CDySwitchPropPage::kSwitchLabelEdit, 1604},
      {CDySwitchPropPage::kValueCheck, 1603},
      {-1, 1600},
      {999, 1600}},
     "全般",
     {{CDySwitchPropPage::kSwitchTypeList, 4, 0, "0 - 角型プッシュ"},
      {CDySwitchPropPage::kSwitchTypeList, 4, 1, "1 - 丸型プッシュ"},
      {CDySwitchPropPage::kSwitchTypeList, 4, 2, "2 - 縦形スライド"},
      {CDySwitchPropPage::kSwitchTypeList, 4, 3, "3 - 横形スライド"}}},
    {"DyScale",
     Make<CDyScalePropPage>,
     {"AuxScaleNum", "BaseValue", "FloatFigure", "IntegerFigure", "ScaleDirection", "ScaleNum", "ScaleType",
      "ScaleWidth", "ShowPosition", "ShowStep", "ValueInc", "ScaleLength", "ScaleLineWidth", "ShowMargin"},
     "Nivaro.hlp",
     {{CDyScalePropPage::kScaleDirectionList, 1702},
      {CDyScalePropPage::kScaleTypeList, 1702},
      {CDyScalePropPage::kShowPositionList, 1702},
      {CDyScalePropPage::kScaleNumEdit, 1703},
      {CDyScalePropPage::kAuxScaleNumEdit, 1703},
      {CDyScalePropPage::kScaleLengthEdit, 1704},
      {CDyScalePropPage::kScaleWidthEdit, 1704},
      {CDyScalePropPage::kBaseValueEdit, 1705},
      {CDyScalePropPage::kValueIncEdit, 1705},
      {CDyScalePropPage::kShowStepEdit, 1705},
      {CDyScalePropPage::kIntegerFigureEdit, 1705},
      {CDyScalePropPage::kFloatFigureEdit, 1705},
      {CDyScalePropPage::kScaleLineWidthEdit, 1706},
      {CDyScalePropPage::kShowMarginEdit, 1706},
      {-1, 1700},
      {999, 1700}},
     "全般",
     {{CDyScalePropPage::kScaleDirectionList, 2, 0, "0 - 縦方向"},
      {CDyScalePropPage::kScaleDirectionList, 2, 1, "1 - 横方向"},
      {CDyScalePropPage::kScaleTypeList, 3, 0, "0 - 線目盛りのみ"},
      {CDyScalePropPage::kScaleTypeList, 3, 1, "1 - 線目盛り＋ベースライン"},
      {CDyScalePropPage::kScaleTypeList, 3, 2, "2 - 丸目盛りのみ"},
      {CDyScalePropPage::kShowPositionList, 2, 0, "0 - 目盛りの左／上側"},
      {CDyScalePropPage::kShowPositionList, 2, 1, "1 - 目盛りの右／下側"}}},
    {"DyLamp",
     Make<CDyLampPropPage>,
     {"BevelWidth", "BorderWidth", "FrameType", "LampLabel", "LampType", "RoundRate", "Value"},
     "Nivaro.hlp",
     {{CDyLampPropPage::kFrameTypeList, 1202},
      {CDyLampPropPage::kBevelWidthEdit, 1202},
      {CDyLampPropPage::kBorderWidthEdit, 1202},
      {CDyLampPropPage::kValueCheck, 1203},
      {CDyLampPropPage::kLampTypeList, 1204},
      {CDyLampPropPage::kRoundRateEdit, 1204},
      {CDyLampPropPage::kLampLabelEdit, 1204},
      {-1, 1200},
      {999, 1200}},
     "全般",
     {{CDyLampPropPage::kFrameTypeList, 5, 0, "0 - なし"},
      {CDyLampPropPage::kFrameTypeList, 5, 4, "4 - 凸型"},
      {CDyLampPropPage::kLampTypeList, 2, 0, "0 - 四角"},
      {CDyLampPropPage::kLampTypeList, 2, 1, "1 - 丸型"}}},
};

// Runs the dialog check for each of the seven rows in turn.
TEST_F(PageTableTest, EveryNivaroPageBuildsTheDialogItHasAlwaysHad) {
  // The helper is given PAGE_DIALOGS_PATH, a macro defined outside this file, together with each
  // row.
  for (const PageCase& c : kPages) ExpectTheDialogItHasAlwaysHad(c, PAGE_DIALOGS_PATH);
}

// Runs the apply check for every page, using each row's property list.
TEST_F(PageTableTest, EveryNivaroPageWritesTheChangedPropertiesInItsExchangeOrder) {
  // Each row is checked against its own property list and the factory that row names.
  for (const PageCase& c : kPages) ExpectApplyWritesTheChangedPropertiesInExchangeOrder(c);
}

// Uses each row's pairs of field id and help context, including the ids that are not fields.
TEST_F(PageTableTest, EveryNivaroPageAnswersHelpOnAFieldAtItsPropertysContext) {
  // Each row's help file is passed to the helper along with its pairs.
  for (const PageCase& c : kPages) ExpectHelpOnEachFieldAtItsPropertysContext(c);
}

// Checks the caption, and then each list row's count and text at its index.
TEST_F(PageTableTest, EveryNivaroPageShowsItsCaptionAndItsListItems) {
  // A row with no list items, such as DyDigit, has only its caption checked.
  for (const PageCase& c : kPages) ExpectItsCaptionAndListItems(c);
}

}  // namespace
