#pragma once
// What every panel control's own page shares beside what every module's page
// does: the caption "全般", help in Nivaro.hlp, and lists filled with their
// items.
#include <cstdint>
#include <span>

#include "ctlmodule/module_prop_page.h"

// A child dialog in the pages' font, ＭＳ Ｐゴシック 9 point, of `dlu` dialog units.
DialogTemplate PanelPageTemplate(const RECT& dlu);

class CPanelPropPage : public CModulePropPage {
 protected:
  CPanelPropPage(DialogTemplate dialogTemplate, const CLSID& pageClsid, uint32_t pageHelpContext,
                 HelpContextLookup helpContextOf);
  // Adds the items (UTF-8) to the list `id`, in the order given.
  void FillList(int32_t id, std::span<const char* const> items);
};
