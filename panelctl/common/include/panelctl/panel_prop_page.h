#pragma once
// What every panel control's own page shares beside what every module's page
// does: the caption "全般", help in Nivaro.hlp and the module's dialog
// control ids.
#include <cstdint>

#include "ctlmodule/module_prop_page.h"
#include "panelctl/page_control_ids.h"

namespace nivaro {

class CPanelPropPage : public ctlmodule::CModulePropPage, public NivaroPageControlIds {
 protected:
  CPanelPropPage(const ctlmodule::PageTable& table, const CLSID& pageClsid, uint32_t pageHelpContext);
};

}  // namespace nivaro
