// The seven controls' own pages, each built from its field table: each
// builds the dialog it has always had, and applying writes exactly the
// properties whose fields changed, in the page's exchange order.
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

template <class Page>
ComPtr<CModulePropPage> Make() {
  return MakeComObject<Page>();
}

const PageCase kPages[] = {
    {"DyLevel",
     Make<CDyLevelPropPage>,
     {"BevelWidth", "BorderWidth", "FrameType", "HiLimit", "LevelType", "LoLimit", "Max", "Min", "Value"}},
    {"DyDigit",
     Make<CDyDigitPropPage>,
     {"BevelWidth", "BorderWidth", "Figure", "FloatFigure", "FrameMargin", "FrameType", "LedWidth", "SegmentMargin",
      "Slant", "HiLimit", "LoLimit", "Value"}},
    {"DyRotary",
     Make<CDyRotaryPropPage>,
     {"AuxScaleDivision", "BevelWidth", "Max", "Min", "MinPosition", "MaxPosition", "RotationDivision", "RotationValue",
      "ScaleDivision", "Value", "ScaleLength", "KnobSize", "ScaleLineWidth", "KnobType", "VolumeType"}},
    {"DyMeter",
     Make<CDyMeterPropPage>,
     {"BevelWidth",  "BorderWidth", "FrameType", "HiLimit",   "LimitLabel",  "LoLimit",       "Max",        "MaxLabel",
      "MaxPosition", "MiddleLabel", "Min",       "MinLabel",  "MinPosition", "ScaleDivision", "TitleLabel", "UnitLabel",
      "Value",       "MeterType",   "JointSize", "ScaleSize", "NeedleWidth", "ScaleLineWidth"}},
    {"DySwitch", Make<CDySwitchPropPage>, {"BevelWidth", "SwitchType", "Value", "SwitchLabel"}},
    {"DyScale",
     Make<CDyScalePropPage>,
     {"AuxScaleNum", "BaseValue", "FloatFigure", "IntegerFigure", "ScaleDirection", "ScaleNum", "ScaleType",
      "ScaleWidth", "ShowPosition", "ShowStep", "ValueInc", "ScaleLength", "ScaleLineWidth", "ShowMargin"}},
    {"DyLamp",
     Make<CDyLampPropPage>,
     {"BevelWidth", "BorderWidth", "FrameType", "LampLabel", "LampType", "RoundRate", "Value"}},
};

TEST_F(PageTableTest, EveryNivaroPageBuildsTheDialogItHasAlwaysHad) {
  for (const PageCase& c : kPages) ExpectTheDialogItHasAlwaysHad(c, PAGE_DIALOGS_PATH);
}

TEST_F(PageTableTest, EveryNivaroPageWritesTheChangedPropertiesInItsExchangeOrder) {
  for (const PageCase& c : kPages) ExpectApplyWritesTheChangedPropertiesInExchangeOrder(c);
}

}  // namespace
