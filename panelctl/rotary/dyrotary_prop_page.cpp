/*
 * Describes the page as data and hands it to CPanelPropPage. kFields gives each field's id, kind,
 * bound property name, position and help context, in tab order. kExchangeOrder gives the order in
 * which the fields are applied to the control, which is separate from tab order. kPage joins both
 * with the page size and the look of its lists.
 */
#include "dyrotary_prop_page.h"

#include "dyrotary_identity.h"

using ctlmodule::Beside;

namespace nivaro {

namespace {

using P = CDyRotaryPropPage;
using enum ctlmodule::FieldKind;

// Each item begins with its value, so the sorted order keeps index = value.
constexpr const char* kVolumeTypeItems[] = {"0 - フリー", "1 - 段階付き"};
// The knob's two shapes follow ktEllipse then ktTriangle, just as the volume items follow vtVolume
// then vtSwitch.
constexpr const char* kKnobTypeItems[] = {"0 - まる", "1 - 三角"};

// In tab order, down the left column first: eight rows 16 dialog units
// apart, labels at x 8 with fields at x 72, labels at x 134 with fields at x
// 198.
constexpr ctlmodule::PageField kFields[] = {
    {P::kBevelWidthEdit, IntEdit, "BevelWidth", Beside(8, 72, 126, 8), kDyRotaryHelpBevel},
    {P::kMinPositionEdit, IntEdit, "MinPosition", Beside(8, 72, 126, 24), kDyRotaryHelpDial},
    {P::kMaxPositionEdit, IntEdit, "MaxPosition", Beside(8, 72, 126, 40), kDyRotaryHelpDial},
    {P::kVolumeTypeList, List, "VolumeType", Beside(8, 72, 126, 56), kDyRotaryHelpDial, kVolumeTypeItems},
    {P::kMinEdit, FloatEdit, "Min", Beside(8, 72, 126, 72), kDyRotaryHelpValues},
    {P::kMaxEdit, FloatEdit, "Max", Beside(8, 72, 126, 88), kDyRotaryHelpValues},
    {P::kValueEdit, FloatEdit, "Value", Beside(8, 72, 126, 104), kDyRotaryHelpValues},
    {P::kRotationDivisionEdit, IntEdit, "RotationDivision", Beside(8, 72, 126, 120), kDyRotaryHelpValues},
    {P::kRotationValueEdit, IntEdit, "RotationValue", Beside(134, 198, 252, 8), kDyRotaryHelpValues},
    {P::kScaleDivisionEdit, IntEdit, "ScaleDivision", Beside(134, 198, 252, 24), kDyRotaryHelpScale},
    {P::kAuxScaleDivisionEdit, IntEdit, "AuxScaleDivision", Beside(134, 198, 252, 40), kDyRotaryHelpScale},
    {P::kScaleLengthEdit, IntEdit, "ScaleLength", Beside(134, 198, 252, 56), kDyRotaryHelpScale},
    {P::kScaleLineWidthEdit, IntEdit, "ScaleLineWidth", Beside(134, 198, 252, 72), kDyRotaryHelpScale},
    {P::kKnobTypeList, List, "KnobType", Beside(134, 198, 252, 88), kDyRotaryHelpKnob, kKnobTypeItems},
    {P::kKnobSizeEdit, IntEdit, "KnobSize", Beside(134, 198, 252, 104), kDyRotaryHelpKnob},
};

// RotationDivision goes before RotationValue: a new step is judged against
// the new division.
constexpr int32_t kExchangeOrder[] = {P::kAuxScaleDivisionEdit,
                                      P::kBevelWidthEdit,
                                      P::kMaxEdit,
                                      P::kMinEdit,
                                      P::kMinPositionEdit,
                                      P::kMaxPositionEdit,
                                      P::kRotationDivisionEdit,
                                      P::kRotationValueEdit,
                                      P::kScaleDivisionEdit,
                                      P::kValueEdit,
                                      P::kScaleLengthEdit,
                                      P::kKnobSizeEdit,
                                      P::kScaleLineWidthEdit,
                                      P::kKnobTypeList,
                                      P::kVolumeTypeList};

// The 260 x 140 page holds both columns: the furthest Beside coordinate is 252 and the last row
// starts at y 120. listHeight 50 goes to the page's two List fields.
constexpr ctlmodule::PageTable kPage{SIZE{260, 140}, kFields, kExchangeOrder, ctlmodule::PageLook{.listHeight = 50}};

}  // namespace

// The page's class id comes from the control's identity. kDyRotaryHelp is the help context of the
// page as a whole, while each field keeps its own.
CDyRotaryPropPage::CDyRotaryPropPage() : CPanelPropPage(kPage, kDyRotaryIdentity.page.clsid, kDyRotaryHelp) {}

}  // namespace nivaro
