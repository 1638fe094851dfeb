/*
 * Checks a tab control in a dialog built from a template. MakeFrame creates the dialog with a tab
 * strip and three buttons, then appends three tabs, each inserted at the current item count so
 * they keep their order. The test drives the strip with injected clicks and keys. It checks the
 * selection and the notifications recorded by the fixture's dialog procedure, including a change
 * the procedure refuses. When TEST_OUTPUT_DIR is set, the final screen is saved there as a PNG.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "base/codepage.h"
#include "dialog_test_fixture.h"
#include "gdi/image_io.h"
#include "injected_clicks.h"
#include "user/focus.h"
#include "user/message_loop.h"
#include "user/virtual_keys.h"

namespace {

constexpr int kTabs = 300;

HWND MakeFrame() {
  DialogTemplate t;
  t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE;
  t.caption = Utf8ToCp932("DyLevel コントロールのプロパティ");
  t.dlu = RECT{20, 20, 20 + 250, 20 + 150};
  t.items = {
      {WC_TABCONTROL, "", kTabs, WS_TABSTOP, RECT{7, 7, 243, 120}},
      {WC_BUTTON, "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, RECT{83, 128, 133, 142}},
      {WC_BUTTON, Utf8ToCp932("キャンセル"), IDCANCEL, WS_TABSTOP, RECT{138, 128, 188, 142}},
      {WC_BUTTON, Utf8ToCp932("適用(&A)"), 0x3021, WS_TABSTOP | WS_DISABLED, RECT{193, 128, 243, 142}},
  };
  HWND frame = CreateDialogIndirectParam(t, HWND(), RecordingDialogProc, 0);
  HWND tabs = GetDlgItem(frame, kTabs);
  for (const char* name : {"全般", "色", "フォント"}) {
    std::string text = Utf8ToCp932(name);
    TCITEM item;
    // item.pszText points into text, which lives until the insert message has returned.
    item.pszText = text.c_str();
    SendMessage(tabs, TCM_INSERTITEM, static_cast<WPARAM>(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0)),
                reinterpret_cast<LPARAM>(&item));
  }
  return frame;
}

void ClickTab(HWND tabs, int index) {
  InjectTabClick(tabs, index);
  PumpWaitingMessages();
}

}  // namespace

TEST_F(DialogTest, ATabChosenByTheUserIsAskedForAndAnnounced) {
  HWND frame = MakeFrame();
  HWND tabs = GetDlgItem(frame, kTabs);
  EXPECT_EQ(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessage(tabs, TCM_GETCURSEL, 0, 0), 0);

  ClickTab(tabs, 2);
  EXPECT_EQ(SendMessage(tabs, TCM_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(record.notifications, (std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE}));

  record.notifications.clear();
  record.refuseTabChange = true;  // a page with a bad field keeps the focus
  ClickTab(tabs, 1);
  // TCN_SELCHANGING was refused, so the selection stays on tab 2 and no TCN_SELCHANGE follows.
  EXPECT_EQ(SendMessage(tabs, TCM_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(record.notifications, (std::vector<UINT>{TCN_SELCHANGING}));

  record.refuseTabChange = false;
  record.notifications.clear();
  PressKey(VK_LEFT);
  EXPECT_EQ(SendMessage(tabs, TCM_GETCURSEL, 0, 0), 1);
  // TCM_SETCURSEL returns the previous selection, which is 1 after the arrow key.
  EXPECT_EQ(SendMessage(tabs, TCM_SETCURSEL, 0, 0), 1);  // from code: no notification
  // So this pair was recorded for the arrow key alone.
  EXPECT_EQ(record.notifications, (std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE}));

  RECT display{0, 0, 400, 200};
  SendMessage(tabs, TCM_ADJUSTRECT, 0, reinterpret_cast<LPARAM>(&display));
  // With wParam 0 the rectangle shrinks to the display area below the tabs. wParam 1 turns it back
  // into exactly the starting rectangle.
  EXPECT_GT(display.top, 10);
  SendMessage(tabs, TCM_ADJUSTRECT, 1, reinterpret_cast<LPARAM>(&display));
  EXPECT_EQ(display, (RECT{0, 0, 400, 200}));

  PumpWaitingMessages();
  if (const char* out = std::getenv("TEST_OUTPUT_DIR")) {
    std::filesystem::create_directories(out);
    EXPECT_TRUE(gdi::WritePng(GetScreenSurface(), std::string(out) + "/tab_strip.png").ok());
  }
}
