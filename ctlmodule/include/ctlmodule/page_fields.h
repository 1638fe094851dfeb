#pragma once
// The meter's two pages are each built from one table of fields: where each
// dialog control sits, its kind and label, the items of a list and the help
// context the page opens for it. The template, the lists and the help
// lookup all come from that table.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "user/dialog.h"
#include "user/win_types.h"

enum class FieldKind : uint8_t { List, Edit, Check };

struct PageField {
  int32_t id;
  FieldKind kind;
  const char* label;  // UTF-8; a check box's own text
  int32_t labelX, fieldX, fieldRight, y;  // dialog units
  uint32_t helpContext;
  std::span<const char* const> items = {};  // a list's items, index = value
};

struct PageGroup {
  const char* caption;  // UTF-8
  RECT dlu;
};

// A child dialog without caption in "ＭＳ Ｐゴシック" 9 pt of the given size:
// each group box, then each field (with its label before it) in table order,
// which is the tab order. Groups go before the first field inside them.
DialogTemplate BuildPageTemplate(SIZE dlu, std::span<const PageGroup> groups, std::span<const PageField> fields);
// Adds every list's items in their order, so that an item's index is its value.
void FillPageLists(HWND dialog, std::span<const PageField> fields);
// The field's help context; `fallback` (the page's own) for any other id.
uint32_t PageFieldHelp(std::span<const PageField> fields, int32_t id, uint32_t fallback);
