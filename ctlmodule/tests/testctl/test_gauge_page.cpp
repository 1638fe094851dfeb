#include "test_gauge_page.h"

#include "base/codepage.h"
#include "identity.h"
#include "user/controls.h"
#include "user/window_styles.h"

namespace {

constexpr uint32_t kPageHelp = 1300;

DialogTemplate PageTemplate() {
  DialogTemplate t;
  t.style = DS_SETFONT;
  t.dlu = RECT{0, 0, 209, 128};
  auto item = [](const char* cls, int32_t id, DWORD style, RECT dlu) {
    return DialogItemTemplate{cls, "", id, style, dlu, 0};
  };
  t.items = {
      DialogItemTemplate{WC_STATIC, "FrameType", -1, SS_LEFT, RECT{13, 10, 50, 18}, 0},
      item(WC_COMBOBOX, CTestGaugePropPage::kFrameTypeList, CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP, RECT{54, 8, 104, 80}),
      DialogItemTemplate{WC_STATIC, "BevelWidth", -1, SS_LEFT, RECT{13, 28, 50, 36}, 0},
      item(WC_EDIT, CTestGaugePropPage::kBevelWidthEdit, ES_AUTOHSCROLL | WS_TABSTOP, RECT{54, 26, 104, 38}),
      DialogItemTemplate{WC_STATIC, "Value", -1, SS_LEFT, RECT{115, 10, 150, 18}, 0},
      item(WC_EDIT, CTestGaugePropPage::kValueEdit, ES_AUTOHSCROLL | WS_TABSTOP, RECT{151, 8, 200, 20}),
      DialogItemTemplate{WC_STATIC, "Caption", -1, SS_LEFT, RECT{115, 28, 150, 36}, 0},
      item(WC_EDIT, CTestGaugePropPage::kCaptionEdit, ES_AUTOHSCROLL | WS_TABSTOP, RECT{151, 26, 200, 38}),
      item(WC_BUTTON, CTestGaugePropPage::kFlagCheck, BS_AUTOCHECKBOX | WS_TABSTOP, RECT{115, 46, 200, 56}),
  };
  t.items.back().text = "Flag";
  return t;
}

// Dialog control -> the help context of the property it edits.
struct FieldHelp {
  int32_t id;
  uint32_t context;
};
constexpr FieldHelp kFieldHelp[] = {
    {CTestGaugePropPage::kFrameTypeList, kHelpFrame}, {CTestGaugePropPage::kBevelWidthEdit, kHelpFrame},
    {CTestGaugePropPage::kValueEdit, kHelpValue},     {CTestGaugePropPage::kCaptionEdit, 1306},
    {CTestGaugePropPage::kFlagCheck, 1307},
};

uint32_t FieldHelpContext(int32_t id) {
  uint32_t context = kPageHelp;
  for (const FieldHelp& f : kFieldHelp)
    if (f.id == id) context = f.context;
  return context;
}

}  // namespace

CTestGaugePropPage::CTestGaugePropPage()
    : CModulePropPage(PageTemplate(), "全般", kTestGaugePageClsid, "TestCtl.hlp", kPageHelp, FieldHelpContext) {}

void CTestGaugePropPage::OnInitDialog() {
  // Each item begins with its value, so the sorted order keeps index = value.
  for (const char* text : {"0 - なし", "1 - 窪み", "2 - 浮き", "3 - 凹型", "4 - 凸型"}) {
    std::string cp932 = Utf8ToCp932(text);
    SendDlgItemMessage(GetSafeHwnd(), kFrameTypeList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(cp932.c_str()));
  }
}

void CTestGaugePropPage::DoDataExchange(CDataExchange& dx) {
  DDP_Text(dx, kBevelWidthEdit, m_bevelWidth, "BevelWidth");
  DDX_Text(dx, kBevelWidthEdit, m_bevelWidth);
  DDP_Text(dx, kCaptionEdit, m_caption, "Caption");
  DDX_Text(dx, kCaptionEdit, m_caption);
  DDP_Check(dx, kFlagCheck, m_flag, "Flag");
  DDX_Check(dx, kFlagCheck, m_flag);
  DDP_Text(dx, kFrameTypeList, m_frameType, "FrameType");
  DDX_CBIndex(dx, kFrameTypeList, m_frameType);
  DDP_Text(dx, kValueEdit, m_value, "Value");
  DDX_Text(dx, kValueEdit, m_value);
  DDP_PostProcessing(dx);
}
