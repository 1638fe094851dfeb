// The meter's two pages, each built from its field table: each builds the
// dialog it has always had, and applying writes exactly the properties whose
// fields changed, in the page's exchange order.
#include <gtest/gtest.h>

#include "general2_prop_page.h"
#include "page_table_checks.h"
#include "teskar_prop_page.h"

using namespace teskar;

namespace {

template <class Page>
ComPtr<CModulePropPage> Make() {
  return MakeComObject<Page>();
}

const PageCase kPages[] = {
    {"Teskar",
     Make<CTeskarPropPage>,
     {"FrameType",     "HiLimit",      "JointBevelWidth", "JointSize",       "Level",
      "LoLimit",       "Max",          "MaxPosition",     "MeterType",       "Min",
      "MinPosition",   "NeedleLength", "NeedleType",      "NeedleWidth",     "PanelPictureMode",
      "GreaterThanHi", "LessThanLo",   "MousePointer2",   "BevelOuterWidth", "BevelInnerWidth",
      "BorderWidth"}},
    {"General2",
     Make<CDyGeneral2PropPage>,
     {"AuxScaleDivision", "BeltSize", "FloatFigure", "HiLimitLabel", "IntegerFigure", "LoLimitLabel", "MaxLabel",
      "MiddleLabel", "MinLabel", "ScaleDivision", "ScaleLength", "ScaleLineWidth", "ShowHiBelt", "ShowLoBelt",
      "ShowMiddleBelt", "ShowScaleValue", "TitleLabel", "UnitLabel"}},
};

TEST_F(PageTableTest, BothTeskarPagesBuildTheDialogTheyHaveAlwaysHad) {
  for (const PageCase& c : kPages) ExpectTheDialogItHasAlwaysHad(c, PAGE_DIALOGS_PATH);
}

TEST_F(PageTableTest, BothTeskarPagesWriteTheChangedPropertiesInTheirExchangeOrder) {
  for (const PageCase& c : kPages) ExpectApplyWritesTheChangedPropertiesInExchangeOrder(c);
}

}  // namespace
