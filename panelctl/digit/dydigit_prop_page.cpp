#include "dydigit_prop_page.h"

#include "dydigit_identity.h"
#include "panelctl/frame_type.h"

using ctlmodule::Beside;

namespace nivaro {

namespace {

using P = CDyDigitPropPage;
using enum ctlmodule::FieldKind;

// In tab order, in two columns of six rows 16 dialog units apart: labels at
// x 8 with fields at x 62, labels at x 128 with fields at x 182. The label of
// LedWidth reads "LedWdith": the page has always shown it so.
constexpr ctlmodule::PageField kFields[] = {
    {P::kFrameTypeList, List, "FrameType", Beside(8, 62, 120, 8), kDyDigitHelpFrame, kFrameTypeListItems},
    {P::kBevelWidthEdit, IntEdit, "BevelWidth", Beside(8, 62, 120, 24), kDyDigitHelpFrame},
    {P::kBorderWidthEdit, IntEdit, "BorderWidth", Beside(8, 62, 120, 40), kDyDigitHelpFrame},
    {P::kValueEdit, FloatEdit, "Value", Beside(8, 62, 120, 56), kDyDigitHelpValue},
    {P::kLoLimitEdit, FloatEdit, "LoLimit", Beside(8, 62, 120, 72), kDyDigitHelpValue},
    {P::kHiLimitEdit, FloatEdit, "HiLimit", Beside(8, 62, 120, 88), kDyDigitHelpValue},
    {P::kFrameMarginEdit, IntEdit, "FrameMargin", Beside(128, 182, 240, 8), kDyDigitHelpLook},
    {P::kSegmentMarginEdit, IntEdit, "SegmentMargin", Beside(128, 182, 240, 24), kDyDigitHelpLook},
    {P::kFigureEdit, IntEdit, "Figure", Beside(128, 182, 240, 40), kDyDigitHelpFigure},
    {P::kFloatFigureEdit, IntEdit, "FloatFigure", Beside(128, 182, 240, 56), kDyDigitHelpFigure},
    {P::kSlantEdit, IntEdit, "Slant", Beside(128, 182, 240, 72), kDyDigitHelpLook},
    {P::kLedWidthEdit, IntEdit, "LedWidth", Beside(128, 182, 240, 88), kDyDigitHelpLook, ctlmodule::kNoItems,
     "LedWdith"},
};

// Figure before FloatFigure: the control judges each against the other.
constexpr int32_t kExchangeOrder[] = {P::kBevelWidthEdit,  P::kBorderWidthEdit, P::kFigureEdit,   P::kFloatFigureEdit,
                                      P::kFrameMarginEdit, P::kFrameTypeList,   P::kLedWidthEdit, P::kSegmentMarginEdit,
                                      P::kSlantEdit,       P::kHiLimitEdit,     P::kLoLimitEdit,  P::kValueEdit};

// Its edit boxes have no border.
constexpr ctlmodule::PageTable kPage{SIZE{250, 110}, kFields, kExchangeOrder,
                                     ctlmodule::PageLook{.editStyle = ES_AUTOHSCROLL | WS_TABSTOP, .listHeight = 70}};

}  // namespace

CDyDigitPropPage::CDyDigitPropPage() : CPanelPropPage(kPage, kDyDigitIdentity.page.clsid, kDyDigitHelp) {}

}  // namespace nivaro
