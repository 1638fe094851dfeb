/*
 * Describes DyMeter's property page as one table that CPanelPropPage works from. Each field binds
 * a dialog id to a property name, an edit kind, a place in one of three columns and a help
 * context. A separate exchange order lists the same 22 ids, each once, apart from the tab order
 * that kFields keeps. The constructor hands over the table, and HelpContextOf answers from the
 * same field list, so a field's help always matches its row.
 */
#include "dymeter_prop_page.h"

#include "dymeter_identity.h"
#include "panelctl/frame_type.h"

using ctlmodule::Beside;
using ctlmodule::FieldPlace;

namespace nivaro {

namespace {

using P = CDyMeterPropPage;
using enum ctlmodule::FieldKind;

// Each item begins with its value, so the sorted order keeps index = value.
constexpr const char* kMeterTypeItems[] = {"0 - 計器型", "1 - 丸型"};

// The row of a field in one of the three columns (frame and values; dial,
// scale and needle; texts), rows 18 dialog units apart.
constexpr FieldPlace FrameAndValues(int32_t row) { return Beside(7, 50, 96, 8 + 18 * row); }
// The second column. Its last field sits at row 7, with its top at 8 + 18 * 7 = 134, inside the
// page height of 167.
constexpr FieldPlace DialAndNeedle(int32_t row) { return Beside(103, 160, 197, 8 + 18 * row); }
// The texts column uses rows 0 to 5, so its last top is 8 + 18 * 5 = 98.
constexpr FieldPlace Texts(int32_t row) { return Beside(204, 250, 297, 8 + 18 * row); }

// In tab order.
constexpr ctlmodule::PageField kFields[] = {
    {P::kFrameTypeList, List, "FrameType", FrameAndValues(0), kDyMeterHelpFrame, kFrameTypeListItems},
    {P::kBevelWidthEdit, IntEdit, "BevelWidth", FrameAndValues(1), kDyMeterHelpFrame},
    {P::kBorderWidthEdit, IntEdit, "BorderWidth", FrameAndValues(2), kDyMeterHelpFrame},
    {P::kMinEdit, FloatEdit, "Min", FrameAndValues(3), kDyMeterHelpValues},
    {P::kMaxEdit, FloatEdit, "Max", FrameAndValues(4), kDyMeterHelpValues},
    {P::kLoLimitEdit, FloatEdit, "LoLimit", FrameAndValues(5), kDyMeterHelpValues},
    {P::kHiLimitEdit, FloatEdit, "HiLimit", FrameAndValues(6), kDyMeterHelpValues},
    {P::kValueEdit, FloatEdit, "Value", FrameAndValues(7), kDyMeterHelpValues},
    {P::kMeterTypeList, List, "MeterType", DialAndNeedle(0), kDyMeterHelpDial, kMeterTypeItems},
    {P::kScaleDivisionEdit, IntEdit, "ScaleDivision", DialAndNeedle(1), kDyMeterHelpScale},
    {P::kMinPositionEdit, IntEdit, "MinPosition", DialAndNeedle(2), kDyMeterHelpDial},
    {P::kMaxPositionEdit, IntEdit, "MaxPosition", DialAndNeedle(3), kDyMeterHelpDial},
    {P::kScaleSizeEdit, IntEdit, "ScaleSize", DialAndNeedle(4), kDyMeterHelpScale},
    {P::kJointSizeEdit, IntEdit, "JointSize", DialAndNeedle(5), kDyMeterHelpNeedle},
    {P::kNeedleWidthEdit, IntEdit, "NeedleWidth", DialAndNeedle(6), kDyMeterHelpNeedle},
    {P::kScaleLineWidthEdit, IntEdit, "ScaleLineWidth", DialAndNeedle(7), kDyMeterHelpScale},
    {P::kMinLabelEdit, TextEdit, "MinLabel", Texts(0), kDyMeterHelpLabels},
    {P::kMaxLabelEdit, TextEdit, "MaxLabel", Texts(1), kDyMeterHelpLabels},
    {P::kMiddleLabelEdit, TextEdit, "MiddleLabel", Texts(2), kDyMeterHelpLabels},
    {P::kLimitLabelEdit, TextEdit, "LimitLabel", Texts(3), kDyMeterHelpLabels},
    {P::kTitleLabelEdit, TextEdit, "TitleLabel", Texts(4), kDyMeterHelpLabels},
    {P::kUnitLabelEdit, TextEdit, "UnitLabel", Texts(5), kDyMeterHelpLabels},
};

// The generated order: alphabetical up to Value, then the properties the
// control gained later.
constexpr int32_t kExchangeOrder[] = {P::kBevelWidthEdit,  P::kBorderWidthEdit,   P::kFrameTypeList,  P::kHiLimitEdit,
                                      P::kLimitLabelEdit,  P::kLoLimitEdit,       P::kMaxEdit,        P::kMaxLabelEdit,
                                      P::kMaxPositionEdit, P::kMiddleLabelEdit,   P::kMinEdit,        P::kMinLabelEdit,
                                      P::kMinPositionEdit, P::kScaleDivisionEdit, P::kTitleLabelEdit, P::kUnitLabelEdit,
                                      P::kValueEdit,       P::kMeterTypeList,     P::kJointSizeEdit,  P::kScaleSizeEdit,
                                      P::kNeedleWidthEdit, P::kScaleLineWidthEdit};

// The field list fixes both tab order and placement, while kExchangeOrder fixes the exchange
// order. A new property must be added to both arrays.
constexpr ctlmodule::PageTable kPage{SIZE{304, 167}, kFields, kExchangeOrder};

}  // namespace

// The page's class id comes from the same identity that Class registers, so the control and its
// page name one page. kDyMeterHelp is the page's own help context.
CDyMeterPropPage::CDyMeterPropPage() : CPanelPropPage(kPage, kDyMeterIdentity.page.clsid, kDyMeterHelp) {}

// Looks the id up in kFields. For example, kMinEdit gives kDyMeterHelpValues, and an id not in the
// list falls back to kDyMeterHelp.
uint32_t CDyMeterPropPage::HelpContextOf(int32_t id) { return ctlmodule::PageFieldHelp(kFields, id, kDyMeterHelp); }

}  // namespace nivaro
