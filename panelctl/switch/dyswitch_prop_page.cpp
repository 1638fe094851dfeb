#include "dyswitch_prop_page.h"

#include "base/codepage.h"
#include "dyswitch_identity.h"
#include "user/controls.h"
#include "user/window_styles.h"

namespace {

using P = CDySwitchPropPage;

// Dialog units: x, y, width, height.
RECT At(int32_t x, int32_t y, int32_t cx, int32_t cy) { return RECT{x, y, x + cx, y + cy}; }

DialogTemplate PageTemplate() {
  DialogTemplate t = PanelPageTemplate(RECT{0, 0, 233, 82});
  // In tab order.
  t.items = {
      {WC_STATIC, "BevelWidth", -1, SS_LEFT, At(13, 16, 34, 8), 0},
      {WC_EDIT, "", P::kBevelWidthEdit, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, At(50, 13, 40, 14), 0},
      {WC_STATIC, "SwitchType", -1, SS_LEFT, At(107, 16, 35, 8), 0},
      {WC_COMBOBOX, "", P::kSwitchTypeList, CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP, At(147, 14, 71, 55), 0},
      {WC_STATIC, "SwitchLabel", -1, SS_LEFT, At(107, 36, 36, 8), 0},
      {WC_EDIT, "", P::kSwitchLabelEdit, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, At(147, 33, 58, 14), 0},
      {WC_BUTTON, Utf8ToCp932("Value（On/Off）"), P::kValueCheck, BS_AUTOCHECKBOX | WS_TABSTOP, At(147, 55, 60, 10), 0},
  };
  return t;
}

// Each item begins with its value, so the sorted order keeps index = value.
constexpr const char* kSwitchTypeItems[] = {"0 - 角型プッシュ", "1 - 丸型プッシュ", "2 - 縦形スライド", "3 - 横形スライド"};

struct FieldHelp {
  int32_t id;
  uint32_t context;
};
constexpr FieldHelp kFieldHelp[] = {
    {P::kBevelWidthEdit, kDySwitchHelpFrame},
    {P::kSwitchTypeList, kDySwitchHelpShape},
    {P::kSwitchLabelEdit, kDySwitchHelpShape},
    {P::kValueCheck, kDySwitchHelpValue},
};

}  // namespace

CDySwitchPropPage::CDySwitchPropPage()
    : CPanelPropPage(PageTemplate(), kDySwitchPageClsid, kDySwitchHelp, HelpContextOf) {}

void CDySwitchPropPage::OnInitDialog() { FillList(kSwitchTypeList, kSwitchTypeItems); }

void CDySwitchPropPage::DoDataExchange(CDataExchange& dx) {
  DDP_Text(dx, kBevelWidthEdit, m_bevelWidth, "BevelWidth");
  DDX_Text(dx, kBevelWidthEdit, m_bevelWidth);
  DDP_Text(dx, kSwitchTypeList, m_switchType, "SwitchType");
  DDX_CBIndex(dx, kSwitchTypeList, m_switchType);
  DDP_Check(dx, kValueCheck, m_value, "Value");
  DDX_Check(dx, kValueCheck, m_value);
  DDP_Text(dx, kSwitchLabelEdit, m_switchLabel, "SwitchLabel");
  DDX_Text(dx, kSwitchLabelEdit, m_switchLabel);
  DDP_PostProcessing(dx);
}

uint32_t CDySwitchPropPage::HelpContextOf(int32_t id) {
  for (const FieldHelp& f : kFieldHelp)
    if (f.id == id) return f.context;
  return kDySwitchHelp;
}
