/*
 * Defines one property page entirely as constant tables and passes them to the shared page base
 * class. Three group boxes frame the scale, label and belt fields. Each field entry gives its
 * control id, its kind, the property it edits, its placement and its help topic. The constructor
 * does nothing but hand these tables over, so any change to what the page shows or applies is a
 * change to the tables.
 */
#include "general2_prop_page.h"

#include "teskar_identity.h"

using ctlmodule::Beside;
using ctlmodule::CheckBoxAt;

namespace teskar {

namespace {

using P = CDyGeneral2PropPage;
using enum ctlmodule::FieldKind;

// Each group's rectangle encloses the rows of the fields it frames: scale rows 16 to 72 lie within
// 4..88, label rows 104 to 146 within 92..162, and belt rows 178 and 196 within 166..212. A field
// moved across a boundary shows inside a different group.
constexpr ctlmodule::PageGroup kGroups[] = {
    {"目盛り(&S)", RECT{7, 4, 210, 88}},
    {"ラベル(&L)", RECT{7, 92, 210, 162}},
    {"ベルト(&B)", RECT{7, 166, 210, 212}},
};

// In tab order. Left column: labels at 13, fields from 62 or 70 to 116;
// right column: labels at 122, fields 170..204. Every label field opens the
// labels' help, the title and unit fields too.
constexpr ctlmodule::PageField kFields[] = {
    {P::kScaleDivisionEdit, IntEdit, "ScaleDivision", Beside(13, 70, 116, 16), kHelpScaleDivision},
    {P::kAuxScaleDivisionEdit, IntEdit, "AuxScaleDivision", Beside(13, 70, 116, 30), kHelpScaleDivision},
    {P::kScaleLengthEdit, IntEdit, "ScaleLength", Beside(13, 70, 116, 44), kHelpScaleLength},
    {P::kScaleLineWidthEdit, IntEdit, "ScaleLineWidth", Beside(13, 70, 116, 58), kHelpScaleLineWidth},
    {P::kShowScaleValueCheck, Check, "ShowScaleValue", CheckBoxAt(13, 72, 116), kHelpShowScaleValue},
    {P::kIntegerFigureEdit, IntEdit, "IntegerFigure", Beside(122, 170, 204, 16), kHelpFigures},
    {P::kFloatFigureEdit, IntEdit, "FloatFigure", Beside(122, 170, 204, 30), kHelpFigures},
    {P::kMinLabelEdit, TextEdit, "MinLabel", Beside(13, 62, 116, 104), kHelpLabels},
    {P::kMiddleLabelEdit, TextEdit, "MiddleLabel", Beside(13, 62, 116, 118), kHelpLabels},
    {P::kMaxLabelEdit, TextEdit, "MaxLabel", Beside(13, 62, 116, 132), kHelpLabels},
    {P::kLoLimitLabelEdit, TextEdit, "LoLimitLabel", Beside(13, 62, 116, 146), kHelpLabels},
    {P::kHiLimitLabelEdit, TextEdit, "HiLimitLabel", Beside(122, 170, 204, 104), kHelpLabels},
    {P::kTitleLabelEdit, TextEdit, "TitleLabel", Beside(122, 170, 204, 118), kHelpLabels},
    {P::kUnitLabelEdit, TextEdit, "UnitLabel", Beside(122, 170, 204, 132), kHelpLabels},
    {P::kBeltSizeEdit, IntEdit, "BeltSize", Beside(13, 70, 116, 178), kHelpBeltSize},
    {P::kShowLoBeltCheck, Check, "ShowLoBelt", CheckBoxAt(13, 196, 70), kHelpShowBelts},
    {P::kShowMiddleBeltCheck, Check, "ShowMiddleBelt", CheckBoxAt(72, 196, 138), kHelpShowBelts},
    {P::kShowHiBeltCheck, Check, "ShowHiBelt", CheckBoxAt(140, 196, 204), kHelpShowBelts},
};

// The order in which changed properties reach the control when the page
// applies.
constexpr int32_t kExchangeOrder[] = {P::kAuxScaleDivisionEdit, P::kBeltSizeEdit,      P::kFloatFigureEdit,
                                      P::kHiLimitLabelEdit,     P::kIntegerFigureEdit, P::kLoLimitLabelEdit,
                                      P::kMaxLabelEdit,         P::kMiddleLabelEdit,   P::kMinLabelEdit,
                                      P::kScaleDivisionEdit,    P::kScaleLengthEdit,   P::kScaleLineWidthEdit,
                                      P::kShowHiBeltCheck,      P::kShowLoBeltCheck,   P::kShowMiddleBeltCheck,
                                      P::kShowScaleValueCheck,  P::kTitleLabelEdit,    P::kUnitLabelEdit};

// The size 217 x 219 leaves a margin past the groups' right edge of 210 and bottom edge of 212.
// kExchangeOrder holds the same 18 ids as kFields, each once, sorted by property name rather than
// by tab order.
constexpr ctlmodule::PageTable kPage{SIZE{217, 219}, kFields, kExchangeOrder, ctlmodule::PageLook{}, kGroups};

}  // namespace

// Passes the page table together with the page caption, the class id from the page identity, the
// help file name and the help context.
CDyGeneral2PropPage::CDyGeneral2PropPage()
    : ctlmodule::CModulePropPage(kPage, "全般2", kTeskarPage2.clsid, "Teskar.hlp", kTeskarHelp) {}

}  // namespace teskar
