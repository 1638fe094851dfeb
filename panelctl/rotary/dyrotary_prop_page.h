#pragma once
// DyRotary's page "全般": the bevel, the dial's end positions and mode, the
// value range, value and steps, the ticks and the knob, each field bound to
// its property by name. The page checks nothing: the control's Set
// functions refuse what they must; RotationDivision is applied before
// RotationValue, which is judged against it.
#include "panelctl/panel_prop_page.h"

namespace nivaro {

class CDyRotaryPropPage final : public CPanelPropPage {
 public:
  CDyRotaryPropPage();
};

}  // namespace nivaro
