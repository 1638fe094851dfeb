#pragma once
// What a control module's own property page shares: its class identifier,
// its field table (which lays out the dialog, fills its lists, exchanges its
// fields with the control's properties and answers help), help in the
// module's help file at the page's own context, and F1 on a field opening
// the help context of the property the field edits.
#include <cstdint>
#include <string>
#include <utility>

#include "com/guid.h"
#include "ctl/property_page.h"
#include "ctlmodule/page_exchange.h"
#include "ctlmodule/page_fields.h"
#include "help/winhelp.h"

namespace ctlmodule {

class CModulePropPage : public COlePropertyPage {
 public:
  HRESULT GetClassID(CLSID* clsid) final {
    if (!clsid) return E_POINTER;
    *clsid = pageClsid_;
    return S_OK;
  }

  void OnInitDialog() final { FillPageLists(GetSafeHwnd(), table_); }
  void DoDataExchange(CDataExchange& dx) final { ExchangePageFields(dx, table_, values_); }

  bool OnHelpInfo(HELPINFO* info) final {
    if (info->iContextType != HELPINFO_WINDOW) return COlePropertyPage::OnHelpInfo(info);
    const uint32_t context = PageFieldHelp(table_.fields, info->iCtrlId, HelpContext());
    info->dwContextId = context;
    WinHelp(GetSafeOwner(), HelpFile().c_str(), HELP_CONTEXT, context);
    return true;
  }

  // The table the page is built from.
  const PageTable& Table() const { return table_; }

 protected:
  // `table` outlives the page (a page's table is a constant of its class).
  CModulePropPage(const PageTable& table, std::string captionUtf8, const CLSID& pageClsid, std::string helpFile,
                  uint32_t pageHelpContext)
      : COlePropertyPage(BuildPageTemplate(table), std::move(captionUtf8)),
        pageClsid_(pageClsid),
        table_(table),
        values_(table.fields) {
    SetHelpInfo("", std::move(helpFile), pageHelpContext);
  }

 private:
  CLSID pageClsid_;
  const PageTable& table_;
  PageValues values_;
};

}  // namespace ctlmodule
