#pragma once
// Checks every own property page of a module passes, one table row per page:
// the dialog it builds is the one it has always had (kept in a file of
// expected dialogs), and applying writes exactly the properties whose fields
// changed, in the page's exchange order.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/codepage.h"
#include "ctlmodule/module_prop_page.h"
#include "recording_object.h"
#include "user/controls.h"
#include "user/dialog.h"
#include "user/display.h"
#include "user/headless_display.h"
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

struct PageCase {
  const char* name;
  std::function<ComPtr<CModulePropPage>()> make;
  std::vector<std::string> exchangeOrder;  // property names
};

class PageTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AttachDisplay(std::make_unique<HeadlessDisplay>(SIZE{400, 300}));
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "PageTableTestForm";
    RegisterClass(wc);
    form = CreateWindowEx(0, "PageTableTestForm", "form", WS_VISIBLE, 0, 0, 400, 300, nullptr, 0, nullptr, nullptr);
  }
  void TearDown() override { ShutdownDisplay(); }

  // A child dialog in ＭＳ Ｐゴシック 9 pt with exactly the expected items in
  // order.
  static void ExpectTheDialogItHasAlwaysHad(const PageCase& c, const std::string& expectedDialogs) {
    SCOPED_TRACE(c.name);
    const ExpectedDialog expected = ReadExpectedDialog(expectedDialogs, c.name);
    const DialogTemplate t = BuildPageTemplate(c.make()->Table());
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

  // Opens the page on an object answering 1 to every read, changes the fields
  // (in tab order) that `change` picks and applies; `changed` gets their
  // properties.
  std::vector<std::string> WritesAfterChanging(const PageCase& c, const std::function<bool(size_t)>& change,
                                               std::vector<std::string>* changed) {
    auto page = c.make();
    auto object = MakeComObject<RecordingObject>();
    IDispatch* objects[] = {object.Get()};
    page->SetObjects(1, objects);
    EXPECT_EQ(page->Activate(form, RECT{0, 0, 400, 300}), S_OK);
    HWND dialog;
    EXPECT_EQ(page->GetWindow(&dialog), S_OK);
    const std::span<const PageField> fields = page->Table().fields;
    for (size_t i = 0; i < fields.size(); ++i) {
      if (!change(i)) continue;
      changed->push_back(fields[i].property);
      switch (fields[i].kind) {
        case FieldKind::List:
          SendDlgItemMessage(dialog, fields[i].id, CB_SETCURSEL, 0, 0);
          break;
        case FieldKind::Check:
          CheckDlgButton(dialog, fields[i].id, BST_UNCHECKED);
          break;
        case FieldKind::IntEdit:
        case FieldKind::FloatEdit:
        case FieldKind::TextEdit:
          SetDlgItemText(dialog, fields[i].id, "2");
          break;
      }
    }
    EXCEPINFO error;
    EXPECT_EQ(page->Apply(&error), S_OK) << error.bstrDescription.ToUtf8();
    page->Deactivate();
    return object->writes;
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

  HWND form;
};
