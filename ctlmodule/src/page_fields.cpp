/*
 * Turns a page's field table into a dialog template and fills the page's lists. BuildPageTemplate
 * walks the fields in order. For each field it emits any group box not yet placed that the field
 * lies inside, then a static label if the field has one, then the field's own control. Check boxes
 * carry their text on the button, so they get no label. FillPageLists adds each field's items once
 * the dialog exists. Text goes through Utf8ToCp932 before it reaches a control.
 */
#include "ctlmodule/page_fields.h"

#include <string>
#include <vector>

#include "base/codepage.h"

namespace ctlmodule {

namespace {

// A field is inside a group when its left edge, right edge and top lie within the group rectangle;
// the field's bottom is not tested.
bool Inside(const RECT& group, const PageField& f) {
  return f.at.x >= group.left && f.at.right <= group.right && f.at.y >= group.top && f.at.y <= group.bottom;
}

int32_t HeightOf(const PageField& f, const PageLook& look) {
  if (f.at.height != 0) return f.at.height;
  if (f.kind == FieldKind::List) return look.listHeight;
  if (f.kind == FieldKind::Check) return look.checkHeight;
  return look.editHeight;
}

DialogItemTemplate FieldItem(const PageField& f, const PageLook& look) {
  const RECT at{f.at.x, f.at.y, f.at.right, f.at.y + HeightOf(f, look)};
  switch (f.kind) {
    case FieldKind::List: return {WC_COMBOBOX, "", f.id, look.listStyle, at, 0};
    case FieldKind::Check:
      return {WC_BUTTON, Utf8ToCp932(f.label ? f.label : f.property), f.id, BS_AUTOCHECKBOX | WS_TABSTOP, at, 0};
    case FieldKind::IntEdit:
    case FieldKind::FloatEdit:
    case FieldKind::TextEdit: break;
  }
  return {WC_EDIT, "", f.id, look.editStyle, at, 0};
}

// An empty or inverted label rectangle means there is no label: for example, left 40 and right 40.
bool HasLabel(const FieldPlace& at) { return at.label.right > at.label.left; }

}  // namespace

DialogTemplate BuildPageTemplate(const PageTable& table) {
  DialogTemplate t;
  t.style = WS_CHILD | DS_SETFONT | DS_CONTROL;
  t.dlu = RECT{0, 0, table.dlu.cx, table.dlu.cy};
  t.fontFace = Utf8ToCp932("ＭＳ Ｐゴシック");
  t.pointSize = 9;
  std::vector<bool> placed(table.groups.size(), false);
  for (const PageField& f : table.fields) {
    for (size_t g = 0; g < table.groups.size(); ++g) {
      if (placed[g] || !Inside(table.groups[g].dlu, f)) continue;
      placed[g] = true;
      t.items.push_back({WC_BUTTON, Utf8ToCp932(table.groups[g].caption), -1, BS_GROUPBOX, table.groups[g].dlu, 0});
    }
    if (f.kind != FieldKind::Check && HasLabel(f.at))
      t.items.push_back({WC_STATIC, Utf8ToCp932(f.label ? f.label : f.property), -1, SS_LEFT, f.at.label, 0});
    t.items.push_back(FieldItem(f, table.look));
  }
  return t;
}

void FillPageLists(HWND dialog, const PageTable& table) {
  for (const PageField& f : table.fields) {
    for (const char* text : f.items) {
      std::string cp932 = Utf8ToCp932(text);
      SendDlgItemMessage(dialog, f.id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(cp932.c_str()));
    }
  }
}

// Returns the first matching field's help context even when it is zero; only an unknown id gets
// the fallback.
uint32_t PageFieldHelp(std::span<const PageField> fields, int32_t id, uint32_t fallback) {
  for (const PageField& f : fields)
    if (f.id == id) return f.helpContext;
  return fallback;
}

}  // namespace ctlmodule
