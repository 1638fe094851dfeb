#include "panelctl/panel_prop_page.h"

#include <string>
#include <utility>

#include "base/codepage.h"
#include "panelctl/nivaro_class.h"
#include "user/controls.h"
#include "user/window_styles.h"

DialogTemplate PanelPageTemplate(const RECT& dlu) {
  DialogTemplate t;
  t.style = WS_CHILD | DS_SETFONT;
  t.dlu = dlu;
  t.fontFace = Utf8ToCp932("ＭＳ Ｐゴシック");
  t.pointSize = 9;
  return t;
}

CPanelPropPage::CPanelPropPage(DialogTemplate dialogTemplate, const CLSID& pageClsid, uint32_t pageHelpContext,
                               HelpContextLookup helpContextOf)
    : CModulePropPage(std::move(dialogTemplate), "全般", pageClsid, kNivaroHelpFile, pageHelpContext, helpContextOf) {}

void CPanelPropPage::FillList(int32_t id, std::span<const char* const> items) {
  for (const char* text : items) {
    std::string cp932 = Utf8ToCp932(text);
    SendDlgItemMessage(GetSafeHwnd(), id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(cp932.c_str()));
  }
}
