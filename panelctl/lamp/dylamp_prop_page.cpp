#include "dylamp_prop_page.h"

#include "base/codepage.h"
#include "dylamp_identity.h"
#include "panelctl/frame_type.h"
#include "user/controls.h"
#include "user/window_styles.h"

namespace {

using P = CDyLampPropPage;

enum class Kind : uint8_t { Label, List, Edit, Check };

// Dialog 102 in tab order; x, y, width, height in dialog units.
struct Item {
  Kind kind;
  int32_t id;
  const char* text;  // UTF-8
  int32_t x, y, cx, cy;
};
constexpr Item kItems[] = {
    {Kind::Label, -1, "FrameType", 15, 16, 34, 8},
    {Kind::List, P::kFrameTypeList, "", 56, 14, 48, 73},
    {Kind::Label, -1, "BevelWidth", 15, 35, 34, 8},
    {Kind::Edit, P::kBevelWidthEdit, "", 56, 32, 35, 14},
    {Kind::Label, -1, "BorderWidth", 15, 53, 36, 8},
    {Kind::Edit, P::kBorderWidthEdit, "", 56, 50, 35, 14},
    {Kind::Label, -1, "LampType", 120, 16, 31, 8},
    {Kind::List, P::kLampTypeList, "", 157, 14, 48, 77},
    {Kind::Label, -1, "RoundRate", 120, 35, 33, 8},
    {Kind::Edit, P::kRoundRateEdit, "", 157, 32, 35, 14},
    {Kind::Label, -1, "LampLabel", 120, 53, 32, 8},
    {Kind::Edit, P::kLampLabelEdit, "", 157, 50, 61, 14},
    {Kind::Check, P::kValueCheck, "Value（On/Off）", 157, 70, 60, 10},
};

DialogTemplate PageTemplate() {
  DialogTemplate t = PanelPageTemplate(RECT{0, 0, 234, 98});
  for (const Item& item : kItems) {
    const RECT at{item.x, item.y, item.x + item.cx, item.y + item.cy};
    const std::string text = Utf8ToCp932(item.text);
    switch (item.kind) {
      case Kind::Label: t.items.push_back({WC_STATIC, text, item.id, SS_LEFT, at, 0}); break;
      case Kind::List:
        t.items.push_back({WC_COMBOBOX, text, item.id, CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP, at, 0});
        break;
      case Kind::Edit:
        t.items.push_back({WC_EDIT, text, item.id, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, at, 0});
        break;
      case Kind::Check: t.items.push_back({WC_BUTTON, text, item.id, BS_AUTOCHECKBOX | WS_TABSTOP, at, 0}); break;
    }
  }
  return t;
}

// Each item begins with its value, so the sorted order keeps index = value.
constexpr const char* kLampTypeItems[] = {"0 - 四角", "1 - 丸型"};

struct FieldHelp {
  int32_t id;
  uint32_t context;
};
constexpr FieldHelp kFieldHelp[] = {
    {P::kFrameTypeList, kDyLampHelpFrame}, {P::kBevelWidthEdit, kDyLampHelpFrame},
    {P::kBorderWidthEdit, kDyLampHelpFrame}, {P::kValueCheck, kDyLampHelpValue},
    {P::kLampTypeList, kDyLampHelpLamp},   {P::kRoundRateEdit, kDyLampHelpLamp},
    {P::kLampLabelEdit, kDyLampHelpLamp},
};

}  // namespace

CDyLampPropPage::CDyLampPropPage()
    : CPanelPropPage(PageTemplate(), kDyLampPageClsid, kDyLampHelp, HelpContextOf) {}

void CDyLampPropPage::OnInitDialog() {
  FillList(kFrameTypeList, kFrameTypeListItems);
  FillList(kLampTypeList, kLampTypeItems);
}

// Alphabetical by property, as the page was generated.
void CDyLampPropPage::DoDataExchange(CDataExchange& dx) {
  DDP_Text(dx, kBevelWidthEdit, m_bevelWidth, "BevelWidth");
  DDX_Text(dx, kBevelWidthEdit, m_bevelWidth);
  DDP_Text(dx, kBorderWidthEdit, m_borderWidth, "BorderWidth");
  DDX_Text(dx, kBorderWidthEdit, m_borderWidth);
  DDP_Text(dx, kFrameTypeList, m_frameType, "FrameType");
  DDX_CBIndex(dx, kFrameTypeList, m_frameType);
  DDP_Text(dx, kLampLabelEdit, m_lampLabel, "LampLabel");
  DDX_Text(dx, kLampLabelEdit, m_lampLabel);
  DDP_Text(dx, kLampTypeList, m_lampType, "LampType");
  DDX_CBIndex(dx, kLampTypeList, m_lampType);
  DDP_Text(dx, kRoundRateEdit, m_roundRate, "RoundRate");
  DDX_Text(dx, kRoundRateEdit, m_roundRate);
  DDP_Check(dx, kValueCheck, m_value, "Value");
  DDX_Check(dx, kValueCheck, m_value);
  DDP_PostProcessing(dx);
}

uint32_t CDyLampPropPage::HelpContextOf(int32_t id) {
  for (const FieldHelp& f : kFieldHelp)
    if (f.id == id) return f.context;
  return kDyLampHelp;
}
