#pragma once
// The exchange of a page's fields with the properties of the controls it
// edits, driven by the page's field table: each field's value lives in the
// page's values, one per field, and is exchanged as its kind says (a list as
// an integer and the selected index, an edit as an integer, single-precision
// or string property and its text, a check box as a BOOL property and its
// check state), in the table's exchange order.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "ctl/data_exchange.h"
#include "ctlmodule/page_fields.h"

namespace ctlmodule {

class PageValues {
 public:
  // One value per field, as a page's members start: a list's index -1, a
  // number 0, a string empty, a check box FALSE.
  explicit PageValues(std::span<const PageField> fields);
  PageValues(const PageValues&) = delete;  // the exchange keeps pointers to the values
  PageValues& operator=(const PageValues&) = delete;

  // The integer value of the field `id` (a list's index, an integer edit's
  // number).
  int32_t Int(int32_t id) const;

 private:
  friend void ExchangePageFields(CDataExchange& dx, const PageTable& table, PageValues& values);
  struct CheckState {  // BOOL is an int: a type of its own keeps it apart from
                       // the integers
    BOOL checked = FALSE;
  };
  using Value = std::variant<int32_t, float, std::string, CheckState>;
  size_t IndexOf(int32_t id) const;

  std::span<const PageField> fields_;
  std::vector<Value> values_;
};

// Exchanges every field in the table's exchange order (DDP_ then DDX_, then
// the field's range check when the page applies), then ends the exchange
// with DDP_PostProcessing.
void ExchangePageFields(CDataExchange& dx, const PageTable& table, PageValues& values);

}  // namespace ctlmodule
