/*
 * Hands the module page the shared caption and help file, together with the page's own table,
 * class id and help context.
 */
#include "panelctl/panel_prop_page.h"

#include "panelctl/nivaro_class.h"

namespace nivaro {

CPanelPropPage::CPanelPropPage(const ctlmodule::PageTable& table, const CLSID& pageClsid, uint32_t pageHelpContext)
    : ctlmodule::CModulePropPage(table, "全般", pageClsid, kNivaroHelpFile, pageHelpContext) {}

}  // namespace nivaro
