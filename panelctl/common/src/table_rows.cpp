/*
 * Builds the table rows that every panel control repeats. Each stock name is looked up in the
 * order given. EventsInNumberOrder sorts custom events by the number each control fires them by
 * and checks that the numbers are exactly 1 to n.
 */
#include "panelctl/table_rows.h"

#include <algorithm>
#include <stdexcept>

namespace nivaro {

std::vector<ControlMember> StockProperties(std::initializer_list<Stock> which) {
  std::vector<ControlMember> rows;
  for (Stock stock : which) rows.push_back(StockProperty(stock));
  return rows;
}

std::vector<ControlMember> StockMethods(std::initializer_list<Stock> which) {
  std::vector<ControlMember> rows;
  for (Stock stock : which) rows.push_back(StockMethod(stock));
  return rows;
}

std::vector<ControlEvent> StockEvents(std::initializer_list<Stock> which) {
  std::vector<ControlEvent> rows;
  for (Stock stock : which) rows.push_back(StockEvent(stock));
  return rows;
}

// With the default empty `beforeHwnd`, this yields Appearance, BackColor, BorderStyle, Enabled and
// hWnd.
std::vector<ControlMember> PanelStockProperties(std::initializer_list<Stock> beforeHwnd) {
  return JoinRows({StockProperties({Stock::Appearance, Stock::BackColor, Stock::BorderStyle, Stock::Enabled}),
                   StockProperties(beforeHwnd), StockProperties({Stock::hWnd})});
}

std::vector<ControlMember> PanelStockMethods() {
  return StockMethods({Stock::DoClick, Stock::Refresh, Stock::AboutBox});
}

std::vector<ControlEvent> MouseStockEvents() {
  return StockEvents({Stock::Click, Stock::DblClick, Stock::MouseDown, Stock::MouseMove, Stock::MouseUp});
}

std::vector<ControlEvent> EventsInNumberOrder(std::vector<std::pair<DISPID, ControlEvent>> numbered) {
  // After sorting, row k must carry number k. For example, numbers {3, 1, 2} pass. Numbers {1, 3}
  // throw at the second row, and a duplicate {1, 1} also throws at the second row. An empty list
  // returns an empty table.
  std::ranges::sort(numbered, {}, &std::pair<DISPID, ControlEvent>::first);
  std::vector<ControlEvent> rows;
  for (auto& [id, row] : numbered) {
    if (id != DISPID(rows.size() + 1)) throw std::logic_error("event " + row.name + " is numbered out of order");
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace nivaro
