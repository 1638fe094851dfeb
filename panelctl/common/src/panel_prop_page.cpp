#include "panelctl/panel_prop_page.h"

#include "panelctl/nivaro_class.h"

namespace nivaro {

CPanelPropPage::CPanelPropPage(const PageTable& table, const CLSID& pageClsid, uint32_t pageHelpContext)
    : CModulePropPage(table, "全般", pageClsid, kNivaroHelpFile, pageHelpContext) {}

}  // namespace nivaro
