#pragma once
// What a control module's own property page shares: its class identifier,
// help in the module's help file at the page's own context, and F1 on a
// field opening the help context of the property the field edits.
#include <cstdint>
#include <string>
#include <utility>

#include "com/guid.h"
#include "ctl/property_page.h"
#include "help/winhelp.h"

class CModulePropPage : public COlePropertyPage {
 public:
  // The help context of one of the page's dialog controls (the page's own for any other id).
  using HelpContextLookup = uint32_t (*)(int32_t controlId);

  HRESULT GetClassID(CLSID* clsid) final {
    if (!clsid) return E_POINTER;
    *clsid = pageClsid_;
    return S_OK;
  }

  bool OnHelpInfo(HELPINFO* info) final {
    if (info->iContextType != HELPINFO_WINDOW) return COlePropertyPage::OnHelpInfo(info);
    const uint32_t context = helpContextOf_(info->iCtrlId);
    info->dwContextId = context;
    WinHelp(GetSafeOwner(), HelpFile().c_str(), HELP_CONTEXT, context);
    return true;
  }

 protected:
  CModulePropPage(DialogTemplate dialogTemplate, std::string captionUtf8, const CLSID& pageClsid,
                  std::string helpFile, uint32_t pageHelpContext, HelpContextLookup helpContextOf)
      : COlePropertyPage(std::move(dialogTemplate), std::move(captionUtf8)),
        pageClsid_(pageClsid),
        helpContextOf_(helpContextOf) {
    SetHelpInfo("", std::move(helpFile), pageHelpContext);
  }

 private:
  CLSID pageClsid_;
  HelpContextLookup helpContextOf_;
};
