/*
 * Holds one typed value per property-page field and moves each between the page's dialog controls
 * and the control's properties through the DDP and DDX calls. PageValues makes a slot per field in
 * table order: lists start at index -1, integer and float edits at zero, text empty, checks
 * default. ExchangePageFields visits the fields in table order, or in the table's exchangeOrder,
 * and ends with DDP_PostProcessing. IndexOf is the only link from a field id to its slot, and it
 * aborts on an id the fields do not have.
 */
#include "ctlmodule/page_exchange.h"

#include <cstdlib>

namespace ctlmodule {

namespace {

bool IsInteger(FieldKind kind) { return kind == FieldKind::List || kind == FieldKind::IntEdit; }

}  // namespace

PageValues::PageValues(std::span<const PageField> fields) : fields_(fields) {
  values_.reserve(fields.size());
  for (const PageField& f : fields) {
    switch (f.kind) {
      case FieldKind::List: values_.emplace_back(int32_t{-1}); break;
      case FieldKind::IntEdit: values_.emplace_back(int32_t{0}); break;
      case FieldKind::FloatEdit: values_.emplace_back(0.0f); break;
      case FieldKind::TextEdit: values_.emplace_back(std::string()); break;
      case FieldKind::Check: values_.emplace_back(CheckState{}); break;
    }
  }
}

// A linear search; if two fields share an id, the first one wins.
size_t PageValues::IndexOf(int32_t id) const {
  for (size_t i = 0; i < fields_.size(); ++i)
    if (fields_[i].id == id) return i;
  std::abort();  // a page's table names a field it does not have: a fault in the
                 // page, found by its first test
}

int32_t PageValues::Int(int32_t id) const {
  const size_t i = IndexOf(id);
  // Only List and IntEdit slots hold int32_t, so any other kind aborts here instead of reaching
  // std::get, which would throw.
  if (!IsInteger(fields_[i].kind)) std::abort();
  return std::get<int32_t>(values_[i]);
}

void ExchangePageFields(CDataExchange& dx, const PageTable& table, PageValues& values) {
  auto exchange = [&](size_t i) {
    const PageField& f = table.fields[i];
    PageValues::Value& value = values.values_[i];
    switch (f.kind) {
      case FieldKind::List:
        // A list's slot is the combo box's selected index, not its text, and the property is
        // exchanged as that same index.
        DDP_Text(dx, f.id, std::get<int32_t>(value), f.property);
        DDX_CBIndex(dx, f.id, std::get<int32_t>(value));
        break;
      case FieldKind::IntEdit:
        DDP_Text(dx, f.id, std::get<int32_t>(value), f.property);
        DDX_Text(dx, f.id, std::get<int32_t>(value));
        break;
      case FieldKind::FloatEdit:
        DDP_Text(dx, f.id, std::get<float>(value), f.property);
        DDX_Text(dx, f.id, std::get<float>(value));
        break;
      case FieldKind::TextEdit:
        DDP_Text(dx, f.id, std::get<std::string>(value), f.property);
        DDX_Text(dx, f.id, std::get<std::string>(value));
        break;
      case FieldKind::Check:
        DDP_Check(dx, f.id, std::get<PageValues::CheckState>(value).checked, f.property);
        DDX_Check(dx, f.id, std::get<PageValues::CheckState>(value).checked);
        break;
    }
    // Judged only when applying, and only from values read without fault.
    if (f.range && dx.IsSaving() && !dx.failed()) {
      // The range is computed from the whole PageValues at this moment, so one bound can depend on
      // another field; with an exchangeOrder, that other field must come earlier to hold its
      // applied value.
      const IntRange range = f.range(values);
      DDV_MinMaxInt(dx, f.id, std::get<int32_t>(value), range.low, range.high);
    }
  };
  if (table.exchangeOrder.empty()) {
    for (size_t i = 0; i < table.fields.size(); ++i) exchange(i);
  } else {
    for (int32_t id : table.exchangeOrder) exchange(values.IndexOf(id));
  }
  DDP_PostProcessing(dx);
}

}  // namespace ctlmodule
