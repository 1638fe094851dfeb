#include "ctlmodule/page_fields.h"

#include "base/codepage.h"
#include "user/controls.h"
#include "user/window_styles.h"

namespace {

bool Inside(const RECT& group, const PageField& f) {
  return f.fieldX >= group.left && f.fieldRight <= group.right && f.y >= group.top && f.y <= group.bottom;
}

}  // namespace

DialogTemplate BuildPageTemplate(SIZE dlu, std::span<const PageGroup> groups, std::span<const PageField> fields) {
  DialogTemplate t;
  t.style = WS_CHILD | DS_SETFONT | DS_CONTROL;
  t.dlu = RECT{0, 0, dlu.cx, dlu.cy};
  t.fontFace = Utf8ToCp932("ＭＳ Ｐゴシック");
  t.pointSize = 9;
  std::vector<bool> placed(groups.size(), false);
  for (const PageField& f : fields) {
    for (size_t g = 0; g < groups.size(); ++g) {
      if (placed[g] || !Inside(groups[g].dlu, f)) continue;
      placed[g] = true;
      t.items.push_back({WC_BUTTON, Utf8ToCp932(groups[g].caption), -1, BS_GROUPBOX, groups[g].dlu, 0});
    }
    switch (f.kind) {
      case FieldKind::Check:
        t.items.push_back({WC_BUTTON, Utf8ToCp932(f.label), f.id, BS_AUTOCHECKBOX | WS_TABSTOP,
                           RECT{f.fieldX, f.y, f.fieldRight, f.y + 10}, 0});
        break;
      case FieldKind::List:
        t.items.push_back({WC_STATIC, Utf8ToCp932(f.label), -1, SS_LEFT, RECT{f.labelX, f.y + 2, f.fieldX - 2, f.y + 10}, 0});
        t.items.push_back({WC_COMBOBOX, "", f.id, CBS_DROPDOWNLIST | WS_TABSTOP,
                           RECT{f.fieldX, f.y, f.fieldRight, f.y + 80}, 0});
        break;
      case FieldKind::Edit:
        t.items.push_back({WC_STATIC, Utf8ToCp932(f.label), -1, SS_LEFT, RECT{f.labelX, f.y + 2, f.fieldX - 2, f.y + 10}, 0});
        t.items.push_back({WC_EDIT, "", f.id, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                           RECT{f.fieldX, f.y, f.fieldRight, f.y + 12}, 0});
        break;
    }
  }
  return t;
}

void FillPageLists(HWND dialog, std::span<const PageField> fields) {
  for (const PageField& f : fields) {
    for (const char* text : f.items) {
      std::string cp932 = Utf8ToCp932(text);
      SendDlgItemMessage(dialog, f.id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(cp932.c_str()));
    }
  }
}

uint32_t PageFieldHelp(std::span<const PageField> fields, int32_t id, uint32_t fallback) {
  for (const PageField& f : fields)
    if (f.id == id) return f.helpContext;
  return fallback;
}
