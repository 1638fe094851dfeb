#pragma once
// Every control's own property page is one table of fields: where each
// dialog control sits, its label, the property it is bound to and how its
// value is exchanged, the items of a list and the help context the page
// opens for it. The dialog template, the lists, the exchange and the help
// lookup all come from that table.
#include <cstdint>
#include <span>

#include "user/controls.h"
#include "user/dialog.h"
#include "user/win_types.h"
#include "user/window_styles.h"

namespace ctlmodule {

// What a field shows and how its text is exchanged with its property.
enum class FieldKind : uint8_t {
  List,       // a drop-down list: the selected index is the integer property's value
  IntEdit,    // an edit box holding an integer
  FloatEdit,  // an edit box holding a single-precision number
  TextEdit,   // an edit box holding a string
  Check,      // a check box: checked is TRUE
};

// Where a field and its label sit, in dialog units.
struct FieldPlace {
  RECT label;           // empty: no label of its own (a check box shows its own text)
  int32_t x, y, right;  // the field
  int32_t height;       // a list's with its dropped list; 0: the page look's height
                        // for the field's kind
};

// The usual row: the label from `labelX` to 2 units before the field, 2 units
// below the field's top and 8 high.
constexpr FieldPlace Beside(int32_t labelX, int32_t fieldX, int32_t fieldRight, int32_t y) {
  return FieldPlace{RECT{labelX, y + 2, fieldX - 2, y + 10}, fieldX, y, fieldRight, 0};
}
// A check box, which carries its own text.
constexpr FieldPlace CheckBoxAt(int32_t x, int32_t y, int32_t right) { return FieldPlace{RECT{}, x, y, right, 0}; }
// A label and a field placed one by one, each at x, y with its width and
// height.
struct Box {
  int32_t x, y, cx, cy;
};
constexpr FieldPlace Placed(Box label, Box field) {
  return FieldPlace{RECT{label.x, label.y, label.x + label.cx, label.y + label.cy}, field.x, field.y,
                    field.x + field.cx, field.cy};
}

// What a page's fields share: their styles and their usual heights.
struct PageLook {
  DWORD editStyle = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
  DWORD listStyle = CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP;
  int32_t editHeight = 12;
  int32_t listHeight = 60;  // with the dropped list
  int32_t checkHeight = 10;
};

class PageValues;
// The permitted range of an integer field, judged from the values read before
// it.
struct IntRange {
  int32_t low, high;
};
using RangeCheck = IntRange (*)(const PageValues& values);

struct PageField {
  int32_t id;
  FieldKind kind;
  const char* property;  // the bound property; also the label unless `label`
                         // says otherwise
  FieldPlace at;
  uint32_t helpContext;
  std::span<const char* const> items = {};  // a list's items (UTF-8), index = value
  const char* label = nullptr;              // UTF-8; a check box's own text
  RangeCheck range = nullptr;               // an integer field checked when the page applies
};

// For a field that is not a list, where a later member of its row is given.
inline constexpr std::span<const char* const> kNoItems = {};

struct PageGroup {
  const char* caption;  // UTF-8
  RECT dlu;
};

struct PageTable {
  SIZE dlu;
  std::span<const PageField> fields;  // in tab order
  // The order in which the fields are exchanged, which is the order in which
  // changed properties reach the control: their ids (empty: the tab order).
  std::span<const int32_t> exchangeOrder = {};
  PageLook look = {};
  std::span<const PageGroup> groups = {};
};

// A child dialog without caption in "ＭＳ Ｐゴシック" 9 pt of the table's size:
// each group box, then each field (with its label before it) in table order,
// which is the tab order. Groups go before the first field inside them.
DialogTemplate BuildPageTemplate(const PageTable& table);
// Adds every list's items in their order, so that an item's index is its value.
void FillPageLists(HWND dialog, const PageTable& table);
// The field's help context; `fallback` (the page's own) for any other id.
uint32_t PageFieldHelp(std::span<const PageField> fields, int32_t id, uint32_t fallback);

}  // namespace ctlmodule
