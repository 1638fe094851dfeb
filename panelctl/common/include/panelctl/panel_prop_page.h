#pragma once
// What every panel control's own page shares beside what every module's page
// does: the caption "全般" and help in Nivaro.hlp.
#include <cstdint>

#include "ctlmodule/module_prop_page.h"

namespace nivaro {

class CPanelPropPage : public ctlmodule::CModulePropPage {
 protected:
  CPanelPropPage(const ctlmodule::PageTable& table, const CLSID& pageClsid, uint32_t pageHelpContext);
};

}  // namespace nivaro
