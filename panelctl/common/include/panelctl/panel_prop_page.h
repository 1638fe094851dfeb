#pragma once
// What every panel control's own page shares: the caption "全般", help in
// Nivaro.hlp at the page's own context, its class identifier, lists filled
// with their items, and F1 on a field opening the help context of the
// property the field edits.
#include <cstdint>
#include <span>

#include "com/guid.h"
#include "ctl/property_page.h"

// A child dialog in the pages' font, ＭＳ Ｐゴシック 9 point, of `dlu` dialog units.
DialogTemplate PanelPageTemplate(const RECT& dlu);

class CPanelPropPage : public COlePropertyPage {
 public:
  // The help context of one of the page's dialog controls (the page's own for any other id).
  using HelpContextLookup = uint32_t (*)(int32_t controlId);

  HRESULT GetClassID(CLSID* clsid) final;
  bool OnHelpInfo(HELPINFO* info) final;

 protected:
  CPanelPropPage(DialogTemplate dialogTemplate, const CLSID& pageClsid, uint32_t pageHelpContext,
                 HelpContextLookup helpContextOf);
  // Adds the items (UTF-8) to the list `id`, in the order given.
  void FillList(int32_t id, std::span<const char* const> items);

 private:
  CLSID pageClsid_;
  HelpContextLookup helpContextOf_;
};
