// The shared rows of the panel controls' tables: custom events land on the
// numbers the controls fire them by, whatever order those numbers give them,
// and numbers a table cannot give are refused when the table is built.
#include "panelctl/table_rows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "panelctl/limit_events.h"
#include "panelctl/on_off_events.h"

using namespace nivaro;

namespace {

using ::testing::ElementsAre;

// Collects the event names in row order, so that ElementsAre can check the order.
std::vector<std::string> Names(const std::vector<ControlEvent>& rows) {
  std::vector<std::string> names;
  for (const ControlEvent& row : rows) names.push_back(row.name);
  return names;
}

struct LimitNumbering {
  const char* what;
  LimitEventIds ids;
};

// Each numbering is a permutation of 1 to 5: Change last, Change first, and one with no pattern. A
// table that numbered events by their position would fail at least two of them.
const LimitNumbering kLimitNumberings[] = {
    {"Change last", {.change = 5, .insideLimit = 1, .overLimit = 2, .underLimit = 3, .passLimit = 4}},
    {"Change first", {.change = 1, .insideLimit = 2, .overLimit = 3, .underLimit = 4, .passLimit = 5}},
    {"shuffled", {.change = 3, .insideLimit = 5, .overLimit = 1, .underLimit = 4, .passLimit = 2}},
};

TEST(LimitEventRows, ATableBuiltFromThemNumbersEachEventAsItIsFired) {
  for (const LimitNumbering& n : kLimitNumberings) {
    SCOPED_TRACE(n.what);
    // Stock events before them take no custom numbers.
    ControlTable table({}, JoinRows<ControlEvent>({MouseStockEvents(), LimitEventRows(n.ids, 11, 12)}));
    EXPECT_EQ(table.EventDispid("Change"), n.ids.change);
    EXPECT_EQ(table.EventDispid("InsideLimit"), n.ids.insideLimit);
    EXPECT_EQ(table.EventDispid("OverLimit"), n.ids.overLimit);
    EXPECT_EQ(table.EventDispid("UnderLimit"), n.ids.underLimit);
    EXPECT_EQ(table.EventDispid("PassLimit"), n.ids.passLimit);
    // Click must keep its stock DISPID_CLICK even though it sits among rows given custom numbers.
    EXPECT_EQ(table.EventDispid("Click"), DISPID_CLICK);
  }
}

TEST(LimitEventRows, EveryEventPassesPrevValueByReferenceAndPassLimitItsFlag) {
  // The positional ids follow the field order change, insideLimit, overLimit, underLimit,
  // passLimit, giving 1 to 5. The Change row takes the first help context (11), and every other
  // row takes the second (12).
  for (const ControlEvent& row : LimitEventRows({1, 2, 3, 4, 5}, 11, 12)) {
    SCOPED_TRACE(row.name);
    ASSERT_FALSE(row.params.empty());
    EXPECT_EQ(row.params[0].name, "PrevValue");
    EXPECT_EQ(row.params[0].type, VT_BYREF | VT_R4);
    EXPECT_EQ(row.params.size(), row.name == "PassLimit" ? 2u : 1u);
    EXPECT_EQ(row.helpContext, row.name == "Change" ? 11u : 12u);
  }
  // The loop above allowed a second param only on PassLimit, so reading params[1] of rows[4]
  // relies on PassLimit being the fifth row.
  std::vector<ControlEvent> rows = LimitEventRows({1, 2, 3, 4, 5}, 11, 12);
  EXPECT_EQ(rows[4].params[1].name, "PassFlag");
  EXPECT_EQ(rows[4].params[1].type, VT_BYREF | VT_I2);
}

TEST(EventsInNumberOrder, NumbersATableCannotGiveAreRefused) {
  // An accepted numbering uses each number from 1 to N once. Each case breaks that in one way: 6
  // leaves 5 unused, 1 is given twice, 0 is below the range, and -600 is a negative stock number.
  // Each must throw std::logic_error while the rows are built.
  const LimitEventIds kBad[] = {
      {.change = 1, .insideLimit = 2, .overLimit = 3, .underLimit = 4, .passLimit = 6},     // a gap
      {.change = 1, .insideLimit = 1, .overLimit = 2, .underLimit = 3, .passLimit = 4},     // twice
      {.change = 0, .insideLimit = 1, .overLimit = 2, .underLimit = 3, .passLimit = 4},     // from 0
      {.change = -600, .insideLimit = 1, .overLimit = 2, .underLimit = 3, .passLimit = 4},  // a stock number
  };
  for (const LimitEventIds& ids : kBad) EXPECT_THROW(LimitEventRows(ids, 0, 0), std::logic_error);
  // For three on/off events, numbering with 4 leaves 3 unused, which is the gap case again.
  EXPECT_THROW(OnOffEventRows({.change = 1, .on = 2, .off = 4}, 0), std::logic_error);
}

TEST(OnOffEventRows, ATableBuiltFromThemNumbersEachEventAsItIsFired) {
  const OnOffEventIds kNumberings[] = {{.change = 1, .on = 2, .off = 3}, {.change = 3, .on = 1, .off = 2}};
  for (const OnOffEventIds& ids : kNumberings) {
    // Here the custom rows come first and a stock row follows, the reverse of the limit test.
    // Neither position changes any event's number.
    ControlTable table({}, JoinRows<ControlEvent>({OnOffEventRows(ids, 7), StockEvents({Stock::KeyUp})}));
    EXPECT_EQ(table.EventDispid("Change"), ids.change);
    EXPECT_EQ(table.EventDispid("On"), ids.on);
    EXPECT_EQ(table.EventDispid("Off"), ids.off);
    EXPECT_EQ(table.EventDispid("KeyUp"), DISPID_KEYUP);
  }
  // With default ids the rows still come as Change, On, Off, so row order does not follow the
  // numbers.
  EXPECT_THAT(Names(OnOffEventRows({}, 7)), ElementsAre("Change", "On", "Off"));
}

TEST(PanelStockRows, ExtrasStandBeforeHwndAndEveryRowIsTheStockMember) {
  // The extras Font and ForeColor land after the four default stock properties and before hWnd.
  // The stock methods follow all of the properties.
  ControlTable table(
      JoinRows<ControlMember>({PanelStockProperties({Stock::Font, Stock::ForeColor}), PanelStockMethods()}),
      MouseStockEvents());
  std::vector<std::string> names;
  for (const ControlMember& row : table.members()) names.push_back(row.name);
  EXPECT_THAT(names, ElementsAre("Appearance", "BackColor", "BorderStyle", "Enabled", "Font", "ForeColor", "hWnd",
                                 "DoClick", "Refresh", "AboutBox"));
  // HasStock is checked by stock identity, not by name, on samples of properties, methods and an
  // event.
  for (Stock s : {Stock::Appearance, Stock::Font, Stock::hWnd, Stock::DoClick, Stock::AboutBox, Stock::MouseUp})
    EXPECT_TRUE(table.HasStock(s)) << StockName(s);
  EXPECT_THAT(Names(MouseStockEvents()), ElementsAre("Click", "DblClick", "MouseDown", "MouseMove", "MouseUp"));
}

}  // namespace
