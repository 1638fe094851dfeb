#pragma once
// DyDigit's page "全般": the frame, the value and its limits, the figures and
// their look, each field bound to its property by name. The page checks
// nothing: the control's Set functions refuse what they must.
#include "panelctl/panel_prop_page.h"

namespace nivaro {

class CDyDigitPropPage final : public CPanelPropPage {
 public:
  CDyDigitPropPage();
};

}  // namespace nivaro
