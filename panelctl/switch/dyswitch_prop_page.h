#pragma once
// DySwitch's own page ("全般"): BevelWidth on the left; SwitchType,
// SwitchLabel and the Value check box on the right. The colours and the
// label font are edited on the standard colour and font pages.
#include "panelctl/panel_prop_page.h"

namespace nivaro {

class CDySwitchPropPage final : public CPanelPropPage {
 public:
  CDySwitchPropPage();
};

}  // namespace nivaro
