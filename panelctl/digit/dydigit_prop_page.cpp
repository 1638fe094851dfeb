#include "dydigit_prop_page.h"

#include "base/codepage.h"
#include "dydigit_identity.h"
#include "panelctl/frame_type.h"
#include "user/controls.h"
#include "user/window_styles.h"

namespace {

using P = CDyDigitPropPage;

// One field of the page, in tab order: its label, its control and the help
// context of the property it edits.
struct Field {
  const char* label;
  int32_t id;
  uint32_t help;
};
// The label of LedWidth reads "LedWdith": the page has always shown it so.
constexpr Field kFields[] = {
    {"FrameType", P::kFrameTypeList, kDyDigitHelpFrame},       {"BevelWidth", P::kBevelWidthEdit, kDyDigitHelpFrame},
    {"BorderWidth", P::kBorderWidthEdit, kDyDigitHelpFrame},   {"Value", P::kValueEdit, kDyDigitHelpValue},
    {"LoLimit", P::kLoLimitEdit, kDyDigitHelpValue},           {"HiLimit", P::kHiLimitEdit, kDyDigitHelpValue},
    {"FrameMargin", P::kFrameMarginEdit, kDyDigitHelpLook},    {"SegmentMargin", P::kSegmentMarginEdit, kDyDigitHelpLook},
    {"Figure", P::kFigureEdit, kDyDigitHelpFigure},            {"FloatFigure", P::kFloatFigureEdit, kDyDigitHelpFigure},
    {"Slant", P::kSlantEdit, kDyDigitHelpLook},                {"LedWdith", P::kLedWidthEdit, kDyDigitHelpLook},
};

// Two columns of six label/field rows.
DialogTemplate PageTemplate() {
  DialogTemplate t;
  t.style = DS_SETFONT;
  t.dlu = RECT{0, 0, 250, 110};
  int row = 0;
  for (const Field& f : kFields) {
    const int32_t x = row < 6 ? 8 : 128;
    const int32_t y = 8 + (row % 6) * 16;
    t.items.push_back(DialogItemTemplate{WC_STATIC, f.label, -1, SS_LEFT, RECT{x, y + 2, x + 52, y + 10}, 0});
    if (f.id == P::kFrameTypeList)
      t.items.push_back(DialogItemTemplate{WC_COMBOBOX, "", f.id, CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP,
                                           RECT{x + 54, y, x + 112, y + 70}, 0});
    else
      t.items.push_back(DialogItemTemplate{WC_EDIT, "", f.id, ES_AUTOHSCROLL | WS_TABSTOP,
                                           RECT{x + 54, y, x + 112, y + 12}, 0});
    ++row;
  }
  return t;
}

}  // namespace

CDyDigitPropPage::CDyDigitPropPage()
    : CPanelPropPage(PageTemplate(), kDyDigitPageClsid, kDyDigitHelp, HelpContextOf) {}

void CDyDigitPropPage::OnInitDialog() { FillList(kFrameTypeList, kFrameTypeListItems); }

// Figure before FloatFigure: the control judges each against the other.
void CDyDigitPropPage::DoDataExchange(CDataExchange& dx) {
  DDP_Text(dx, kBevelWidthEdit, m_bevelWidth, "BevelWidth");
  DDX_Text(dx, kBevelWidthEdit, m_bevelWidth);
  DDP_Text(dx, kBorderWidthEdit, m_borderWidth, "BorderWidth");
  DDX_Text(dx, kBorderWidthEdit, m_borderWidth);
  DDP_Text(dx, kFigureEdit, m_figure, "Figure");
  DDX_Text(dx, kFigureEdit, m_figure);
  DDP_Text(dx, kFloatFigureEdit, m_floatFigure, "FloatFigure");
  DDX_Text(dx, kFloatFigureEdit, m_floatFigure);
  DDP_Text(dx, kFrameMarginEdit, m_frameMargin, "FrameMargin");
  DDX_Text(dx, kFrameMarginEdit, m_frameMargin);
  DDP_Text(dx, kFrameTypeList, m_frameType, "FrameType");
  DDX_CBIndex(dx, kFrameTypeList, m_frameType);
  DDP_Text(dx, kLedWidthEdit, m_ledWidth, "LedWidth");
  DDX_Text(dx, kLedWidthEdit, m_ledWidth);
  DDP_Text(dx, kSegmentMarginEdit, m_segmentMargin, "SegmentMargin");
  DDX_Text(dx, kSegmentMarginEdit, m_segmentMargin);
  DDP_Text(dx, kSlantEdit, m_slant, "Slant");
  DDX_Text(dx, kSlantEdit, m_slant);
  DDP_Text(dx, kHiLimitEdit, m_hiLimit, "HiLimit");
  DDX_Text(dx, kHiLimitEdit, m_hiLimit);
  DDP_Text(dx, kLoLimitEdit, m_loLimit, "LoLimit");
  DDX_Text(dx, kLoLimitEdit, m_loLimit);
  DDP_Text(dx, kValueEdit, m_value, "Value");
  DDX_Text(dx, kValueEdit, m_value);
  DDP_PostProcessing(dx);
}

uint32_t CDyDigitPropPage::HelpContextOf(int32_t controlId) {
  for (const Field& f : kFields)
    if (f.id == controlId) return f.help;
  return kDyDigitHelp;
}
