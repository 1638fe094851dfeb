#include "dylevel_prop_page.h"

#include "base/codepage.h"
#include "dylevel_identity.h"
#include "panelctl/frame_type.h"
#include "user/controls.h"
#include "user/window_styles.h"

namespace {

using P = CDyLevelPropPage;

// Two columns: labels at x 13 with fields at x 54, labels at x 115 with
// fields at x 151; each label is the property's name.
struct FieldLayout {
  int32_t id;
  const char* label;
  bool list;
  int32_t labelX, fieldX, fieldRight, y;
};
constexpr FieldLayout kLayout[] = {
    {P::kFrameTypeList, "FrameType", true, 13, 54, 104, 10},
    {P::kBevelWidthEdit, "BevelWidth", false, 13, 54, 104, 28},
    {P::kBorderWidthEdit, "BorderWidth", false, 13, 54, 104, 46},
    {P::kLevelTypeList, "LevelType", true, 115, 151, 200, 10},
    {P::kMinEdit, "Min", false, 115, 151, 200, 28},
    {P::kMaxEdit, "Max", false, 115, 151, 200, 46},
    {P::kLoLimitEdit, "LoLimit", false, 115, 151, 200, 64},
    {P::kHiLimitEdit, "HiLimit", false, 115, 151, 200, 82},
    {P::kValueEdit, "Value", false, 115, 151, 200, 100},
};

DialogTemplate PageTemplate() {
  DialogTemplate t = PanelPageTemplate(RECT{0, 0, 209, 128});
  for (const FieldLayout& f : kLayout) {
    t.items.push_back({WC_STATIC, f.label, -1, SS_LEFT, RECT{f.labelX, f.y + 2, f.fieldX - 2, f.y + 10}, 0});
    if (f.list)
      t.items.push_back({WC_COMBOBOX, "", f.id, CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP,
                         RECT{f.fieldX, f.y, f.fieldRight, f.y + 60}, 0});
    else
      t.items.push_back({WC_EDIT, "", f.id, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                         RECT{f.fieldX, f.y, f.fieldRight, f.y + 12}, 0});
  }
  return t;
}

// Each item begins with its value, so the sorted order keeps index = value.
constexpr const char* kLevelTypeItems[] = {"0 - 縦", "1 - 横"};

struct FieldHelp {
  int32_t id;
  uint32_t context;
};
constexpr FieldHelp kFieldHelp[] = {
    {P::kFrameTypeList, kDyLevelHelpFrame}, {P::kBevelWidthEdit, kDyLevelHelpFrame},
    {P::kBorderWidthEdit, kDyLevelHelpFrame}, {P::kLevelTypeList, kDyLevelHelpBar},
    {P::kMinEdit, kDyLevelHelpValues},      {P::kMaxEdit, kDyLevelHelpValues},
    {P::kLoLimitEdit, kDyLevelHelpValues},  {P::kHiLimitEdit, kDyLevelHelpValues},
    {P::kValueEdit, kDyLevelHelpValues},
};

}  // namespace

CDyLevelPropPage::CDyLevelPropPage()
    : CPanelPropPage(PageTemplate(), kDyLevelPageClsid, kDyLevelHelp, HelpContextOf) {}

void CDyLevelPropPage::OnInitDialog() {
  FillList(kFrameTypeList, kFrameTypeListItems);
  FillList(kLevelTypeList, kLevelTypeItems);
}

// Alphabetical by property, as the page was generated.
void CDyLevelPropPage::DoDataExchange(CDataExchange& dx) {
  DDP_Text(dx, kBevelWidthEdit, m_bevelWidth, "BevelWidth");
  DDX_Text(dx, kBevelWidthEdit, m_bevelWidth);
  DDP_Text(dx, kBorderWidthEdit, m_borderWidth, "BorderWidth");
  DDX_Text(dx, kBorderWidthEdit, m_borderWidth);
  DDP_Text(dx, kFrameTypeList, m_frameType, "FrameType");
  DDX_CBIndex(dx, kFrameTypeList, m_frameType);
  DDP_Text(dx, kHiLimitEdit, m_hiLimit, "HiLimit");
  DDX_Text(dx, kHiLimitEdit, m_hiLimit);
  DDP_Text(dx, kLevelTypeList, m_levelType, "LevelType");
  DDX_CBIndex(dx, kLevelTypeList, m_levelType);
  DDP_Text(dx, kLoLimitEdit, m_loLimit, "LoLimit");
  DDX_Text(dx, kLoLimitEdit, m_loLimit);
  DDP_Text(dx, kMaxEdit, m_max, "Max");
  DDX_Text(dx, kMaxEdit, m_max);
  DDP_Text(dx, kMinEdit, m_min, "Min");
  DDX_Text(dx, kMinEdit, m_min);
  DDP_Text(dx, kValueEdit, m_value, "Value");
  DDX_Text(dx, kValueEdit, m_value);
  DDP_PostProcessing(dx);
}

uint32_t CDyLevelPropPage::HelpContextOf(int32_t id) {
  for (const FieldHelp& f : kFieldHelp)
    if (f.id == id) return f.context;
  return kDyLevelHelp;
}
