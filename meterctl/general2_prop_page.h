#pragma once
// The meter's second page ("全般2"): scale, labels and belts. It validates
// nothing itself: the control refuses what it does not accept.
#include "ctlmodule/module_prop_page.h"
#include "teskar_page_control_ids.h"

namespace teskar {

class CDyGeneral2PropPage final : public ctlmodule::CModulePropPage, public TeskarPageControlIds {
 public:
  CDyGeneral2PropPage();
};

}  // namespace teskar
