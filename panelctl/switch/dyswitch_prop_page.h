#pragma once
// DySwitch's own page ("全般"): BevelWidth on the left; SwitchType,
// SwitchLabel and the Value check box on the right. The colours and the
// label font are edited on the standard colour and font pages.
#include <cstdint>

#include "panelctl/panel_prop_page.h"

namespace nivaro {

class CDySwitchPropPage final : public CPanelPropPage {
 public:
  CDySwitchPropPage();

  // Dialog control ids.
  static constexpr int32_t kBevelWidthEdit = 202;
  static constexpr int32_t kValueCheck = 204;
  static constexpr int32_t kSwitchTypeList = 249;
  static constexpr int32_t kSwitchLabelEdit = 251;
};

}  // namespace nivaro
