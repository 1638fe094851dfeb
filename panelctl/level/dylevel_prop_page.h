#pragma once
// DyLevel's own page ("全般"): the frame kind and widths on the left, the
// bar's direction, range, limits and value on the right. The colours are
// edited on the standard colour page.
#include "panelctl/panel_prop_page.h"

namespace nivaro {

class CDyLevelPropPage final : public CPanelPropPage {
 public:
  CDyLevelPropPage();
};

}  // namespace nivaro
