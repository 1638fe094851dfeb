#pragma once
// Checks every own property page of a module passes, one table row per page:
// the dialog it builds is the one it has always had (kept in a file of
// expected dialogs), opening it reads the properties in the page's exchange
// order and applying writes exactly those whose fields changed, in that
// order, help on each field opens the module's help file at the context
// of the property it edits (anything else at the page's own context), and
// the page shows its caption and the items of its lists at their values.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/codepage.h"
#include "ctlmodule/module_prop_page.h"
#include "headless_form.h"
#include "help/winhelp.h"
#include "recording_object.h"
#include "user/controls.h"
#include "user/dialog.h"
#include "user/display.h"
#include "user/headless_display.h"
#include "user/message_loop.h"
#include "user/window.h"

// One dialog item as the page has always built it (text in UTF-8).
struct ExpectedDialogItem {
  std::string className, text;
  int32_t id = 0;
  DWORD style = 0;
  RECT dlu;
};

struct ExpectedDialog {
  SIZE dlu{};
  std::vector<ExpectedDialogItem> items;
};

// The dialog of `page` in a file of expected dialogs: a line `dialog PAGE
// WIDTH HEIGHT`, then one line per item, `PAGE CLASS ID STYLE LEFT TOP RIGHT
// BOTTOM TEXT`; '#' starts a comment line.
inline ExpectedDialog ReadExpectedDialog(const std::string& path, const std::string& page) {
  ExpectedDialog dialog;
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string first, second;
    fields >> first >> second;
    if (first == "dialog") {
      if (second == page) fields >> dialog.dlu.cx >> dialog.dlu.cy;
      continue;
    }
    if (first != page) continue;
    ExpectedDialogItem item;
    item.className = second;
    std::string style;
    fields >> item.id >> style >> item.dlu.left >> item.dlu.top >> item.dlu.right >> item.dlu.bottom;
    item.style = static_cast<DWORD>(std::stoul(style, nullptr, 16));
    std::getline(fields >> std::ws, item.text);
    dialog.items.push_back(item);
  }
  EXPECT_FALSE(dialog.items.empty()) << page << " in " << path;
  return dialog;
}

// Help asked on a dialog item (-1 or an id that is no field: the page's own context).
struct FieldHelp {
  int32_t id;
  uint32_t context;
};

// One item of a list: the list holds `count` items, the one at `index` reads `text`.
struct ListItem {
  int32_t list;
  int count;
  int index;
  const char* text;
};

struct PageCase {
  const char* name;
  std::function<ComPtr<ctlmodule::CModulePropPage>()> make;
  std::vector<std::string> exchangeOrder;  // property names
  const char* helpFile;
  std::vector<FieldHelp> help;
  const char* caption;
  std::vector<ListItem> listItems;
};

class PageTableTest : public ::testing::Test {
 protected:
  void SetUp() override { form = OpenHeadlessForm(SIZE{400, 300}, "PageTableTestForm", "form", SIZE{400, 300}).window; }
  void TearDown() override { ShutdownDisplay(); }

  // A child dialog in ＭＳ Ｐゴシック 9 pt with exactly the expected items in
  // order.
  static void ExpectTheDialogItHasAlwaysHad(const PageCase& c, const std::string& expectedDialogs) {
    SCOPED_TRACE(c.name);
    const ExpectedDialog expected = ReadExpectedDialog(expectedDialogs, c.name);
    const DialogTemplate t = ctlmodule::BuildPageTemplate(c.make()->Table());
    EXPECT_EQ(t.style, WS_CHILD | DS_CONTROL | DS_SETFONT);
    EXPECT_EQ(t.exStyle, 0u);
    EXPECT_EQ(t.caption, "");
    EXPECT_EQ(Cp932ToUtf8(t.fontFace), "ＭＳ Ｐゴシック");
    EXPECT_EQ(t.pointSize, 9);
    EXPECT_EQ(t.dlu, (RECT{0, 0, expected.dlu.cx, expected.dlu.cy}));
    ASSERT_EQ(t.items.size(), expected.items.size());
    for (size_t i = 0; i < expected.items.size(); ++i) {
      const DialogItemTemplate& got = t.items[i];
      const ExpectedDialogItem& want = expected.items[i];
      SCOPED_TRACE(i);
      EXPECT_EQ(got.className, want.className);
      EXPECT_EQ(Cp932ToUtf8(got.text), want.text);
      EXPECT_EQ(got.id, want.id);
      EXPECT_EQ(got.style, want.style);
      EXPECT_EQ(got.dlu, want.dlu);
      EXPECT_EQ(got.exStyle, 0u);
    }
  }

  // The case's page open on an object answering 1 to every read (no dialog
  // when it failed to open).
  struct OpenPage {
    ComPtr<ctlmodule::CModulePropPage> page;
    ComPtr<RecordingObject> object;
    HWND dialog{};
  };
  OpenPage Open(const PageCase& c) {
    OpenPage open{c.make(), MakeComObject<RecordingObject>()};
    IDispatch* objects[] = {open.object.Get()};
    open.page->SetObjects(1, objects);
    EXPECT_EQ(open.page->Activate(form, RECT{0, 0, 400, 300}), S_OK);
    EXPECT_EQ(open.page->GetWindow(&open.dialog), S_OK);
    return open;
  }

  // Opens the page on an object answering 1 to every read, changes the fields
  // (in tab order) that `change` picks and applies; `changed` gets their
  // properties.
  std::vector<std::string> WritesAfterChanging(const PageCase& c, const std::function<bool(size_t)>& change,
                                               std::vector<std::string>* changed) {
    OpenPage open = Open(c);
    const ComPtr<ctlmodule::CModulePropPage>& page = open.page;
    const HWND dialog = open.dialog;
    EXPECT_EQ(open.object->reads, c.exchangeOrder) << "what opening the page reads";
    const std::span<const ctlmodule::PageField> fields = page->Table().fields;
    for (size_t i = 0; i < fields.size(); ++i) {
      if (!change(i)) continue;
      changed->push_back(fields[i].property);
      switch (fields[i].kind) {
        case ctlmodule::FieldKind::List: SendDlgItemMessage(dialog, fields[i].id, CB_SETCURSEL, 0, 0); break;
        case ctlmodule::FieldKind::Check: CheckDlgButton(dialog, fields[i].id, BST_UNCHECKED); break;
        case ctlmodule::FieldKind::IntEdit:
        case ctlmodule::FieldKind::FloatEdit:
        case ctlmodule::FieldKind::TextEdit: SetDlgItemText(dialog, fields[i].id, "2"); break;
      }
    }
    EXCEPINFO error;
    EXPECT_EQ(page->Apply(&error), S_OK) << error.bstrDescription.ToUtf8();
    page->Deactivate();
    return open.object->writes;
  }

  // Every field changed, then every other one, then none.
  void ExpectApplyWritesTheChangedPropertiesInExchangeOrder(const PageCase& c) {
    SCOPED_TRACE(c.name);
    const std::function<bool(size_t)> picks[] = {[](size_t) { return true; }, [](size_t i) { return i % 2 == 0; },
                                                 [](size_t i) { return i % 2 == 1; }, [](size_t) { return false; }};
    for (const auto& pick : picks) {
      std::vector<std::string> changed;
      const std::vector<std::string> writes = WritesAfterChanging(c, pick, &changed);
      std::vector<std::string> expected;
      for (const std::string& property : c.exchangeOrder)
        if (std::find(changed.begin(), changed.end(), property) != changed.end()) expected.push_back(property);
      EXPECT_EQ(changed.size(), expected.size()) << "a changed field outside the exchange order";
      EXPECT_EQ(writes, expected);
    }
  }

  // Each row of the case's help table asked as WM_HELP on the open page.
  void ExpectHelpOnEachFieldAtItsPropertysContext(const PageCase& c) {
    SCOPED_TRACE(c.name);
    OpenPage open = Open(c);
    ASSERT_NE(open.dialog, HWND{});
    EXPECT_FALSE(c.help.empty());
    for (const FieldHelp& k : c.help) {
      ClearHelpRequests();
      HELPINFO info;
      info.iCtrlId = k.id;
      SendMessage(open.dialog, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
      ASSERT_EQ(RecordedHelpRequests().size(), 1u) << k.id;
      EXPECT_EQ(RecordedHelpRequests()[0].file, c.helpFile);
      EXPECT_EQ(RecordedHelpRequests()[0].command, HELP_CONTEXT);
      EXPECT_EQ(RecordedHelpRequests()[0].data, k.context) << k.id;
      EXPECT_EQ(info.dwContextId, k.context) << k.id;
    }
    open.page->Deactivate();
  }

  void ExpectItsCaptionAndListItems(const PageCase& c) {
    SCOPED_TRACE(c.name);
    OpenPage open = Open(c);
    std::string caption;
    open.page->GetCaption(&caption);
    EXPECT_EQ(caption, c.caption);
    for (const ListItem& item : c.listItems) {
      EXPECT_EQ(SendDlgItemMessage(open.dialog, item.list, CB_GETCOUNT, 0, 0), item.count) << item.list;
      char text[64] = {};
      SendDlgItemMessage(open.dialog, item.list, CB_GETLBTEXT, item.index, reinterpret_cast<LPARAM>(text));
      EXPECT_EQ(Cp932ToUtf8(text), item.text) << item.list << " " << item.index;
    }
    open.page->Deactivate();
  }

  HWND form;
};
