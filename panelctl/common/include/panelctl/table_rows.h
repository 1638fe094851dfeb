#pragma once
// The rows every panel control's table repeats, built in one place: the stock
// members, in the order a control's type library lists them, and a way to
// join a table from its parts. The value controls' own event rows stand
// beside their firing: LimitEventRows (limit_events.h), OnOffEventRows
// (on_off_events.h).
#include <initializer_list>
#include <utility>
#include <vector>

#include "ctl/control_members.h"

namespace nivaro {

// The parts of a table, joined in the order given.
template <class Row>
std::vector<Row> JoinRows(std::initializer_list<std::vector<Row>> parts) {
  std::vector<Row> rows;
  for (const std::vector<Row>& part : parts) rows.insert(rows.end(), part.begin(), part.end());
  return rows;
}

// The stock members named, in the order named.
std::vector<ControlMember> StockProperties(std::initializer_list<Stock> which);
std::vector<ControlMember> StockMethods(std::initializer_list<Stock> which);
std::vector<ControlEvent> StockEvents(std::initializer_list<Stock> which);

// Appearance, BackColor, BorderStyle, Enabled, then `beforeHwnd` (Font,
// ForeColor) as given, then hWnd: the stock properties of a panel control.
std::vector<ControlMember> PanelStockProperties(std::initializer_list<Stock> beforeHwnd = {});
// DoClick, Refresh, AboutBox.
std::vector<ControlMember> PanelStockMethods();
// Click, DblClick, MouseDown, MouseMove, MouseUp: the stock events of a
// control the user only looks at.
std::vector<ControlEvent> MouseStockEvents();

// Custom events given with the numbers the control fires them by, put in the
// order that gives them those numbers: a table numbers its custom events 1,
// 2, ... as listed, so these rows come first among them. Throws
// std::logic_error unless the numbers are 1 to n.
std::vector<ControlEvent> EventsInNumberOrder(std::vector<std::pair<DISPID, ControlEvent>> numbered);

}  // namespace nivaro
