#pragma once
// DyMeter's own page ("全般") in three columns: the frame and the values;
// the dial type, scale and needle; the texts. Colours are edited on the
// standard colour page, the font on the standard font page.
#include <cstdint>

#include "panelctl/panel_prop_page.h"

namespace nivaro {

class CDyMeterPropPage final : public CPanelPropPage {
 public:
  CDyMeterPropPage();

  // The help context of a dialog control (the page's own for any other id).
  static uint32_t HelpContextOf(int32_t id);
};

}  // namespace nivaro
