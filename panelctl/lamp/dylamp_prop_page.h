#pragma once
// DyLamp's own page ("全般"): the frame kind and widths on the left; the
// lamp's shape, corner rounding, label and state on the right. The colours
// are edited on the standard colour page, the label font on the font page.
#include "panelctl/panel_prop_page.h"

namespace nivaro {

class CDyLampPropPage final : public CPanelPropPage {
 public:
  CDyLampPropPage();
};

}  // namespace nivaro
