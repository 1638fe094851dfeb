#pragma once
// DyScale's own page ("全般"): direction, tick shape, label side, tick
// counts and extent on the left; the numbers, their spacing and format, the
// line width and the label margin on the right. The colours are edited on
// the standard colour page, the label font on the font page.
#include "panelctl/panel_prop_page.h"

namespace nivaro {

class CDyScalePropPage final : public CPanelPropPage {
 public:
  CDyScalePropPage();
};

}  // namespace nivaro
