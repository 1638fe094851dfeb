/*
 * Drives dialogs built from templates through the fixture's injected keys and clicks, with
 * RecordingDialogProc collecting the WM_COMMAND notifications and help requests in `record`. The
 * tests cover unit-to-pixel layout, tab and button keys, editing including double-byte characters,
 * scrolling and clipping, combo box choice, check box toggling and mnemonics, the modal loop with
 * its owner disabled, and a child page that joins its frame's tab order.
 */
#include <gtest/gtest.h>

#include "base/codepage.h"
#include "dialog_test_fixture.h"
#include "user/focus.h"
#include "user/input.h"
#include "user/message_loop.h"
#include "user/virtual_keys.h"

namespace {

// Control ids kept apart from IDOK and IDCANCEL.
constexpr int kEdit = 201, kList = 202, kCheck = 203, kGroup = 204, kLabel = 205, kNarrow = 206;

// A page-like dialog: a labelled edit box, a drop-down list, a check box in
// a group box, OK and Cancel.
DialogTemplate SampleDialog() {
  // kNarrow is disabled so tabbing must skip it; OK starts a new group with WS_GROUP.
  DialogTemplate t;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  t.dlu = RECT{10, 10, 10 + 200, 10 + 100};
  t.caption = "Sample";
  t.items = {
      {WC_STATIC, "&Value:", kLabel, SS_LEFT, RECT{7, 9, 47, 17}},
      {WC_EDIT, "", kEdit, ES_AUTOHSCROLL | WS_TABSTOP | WS_BORDER, RECT{50, 7, 150, 19}},
      {WC_COMBOBOX, "", kList, CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP, RECT{50, 25, 150, 85}},
      {WC_BUTTON, "&Options", kGroup, BS_GROUPBOX, RECT{7, 42, 150, 70}},
      {WC_BUTTON, "&Bold", kCheck, BS_AUTOCHECKBOX | WS_TABSTOP, RECT{14, 53, 80, 63}},
      {WC_EDIT, "", kNarrow, WS_TABSTOP | WS_DISABLED, RECT{90, 53, 110, 63}},
      {WC_BUTTON, "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, RECT{155, 7, 195, 21}},
      {WC_BUTTON, "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, RECT{155, 25, 195, 39}},
  };
  return t;
}

}  // namespace

TEST_F(DialogTest, ATemplateIsLaidOutInPixelsThroughTheDialogFont) {
  // IPA P Gothic stands in for the dialog font: its letters average 7 pixels
  // across at 9 points, and it is 12 pixels high.
  EXPECT_EQ(DialogBaseUnits("", 9), (SIZE{7, 12}));
  HWND dialog = CreateDialogIndirectParam(SampleDialog(), HWND(), RecordingDialogProc, 0);
  ASSERT_TRUE(dialog);
  RECT client;
  GetClientRect(dialog, &client);
  // Units become pixels as x * 7 / 4 and y * 12 / 8: 200 x 100 units give 350 x 150.
  EXPECT_EQ(client, (RECT{0, 0, 350, 150}));  // 200 x 100 units
  struct Case {
    int id;
    RECT pixels;  // client coordinates of the dialog
  } cases[] = {
      {kEdit, {88, 11, 263, 29}},  // x 50 * 7 / 4 = 87.5 rounds to 88
      {kList, {88, 38, 263, 58}},  // one line high: the template's height is for the dropped list
      {kCheck, {25, 80, 140, 95}},
      {IDOK, {271, 11, 341, 32}},
  };
  for (const Case& c : cases) {
    RECT r;
    GetWindowRect(GetDlgItem(dialog, c.id), &r);
    POINT origin{0, 0};
    ClientToScreen(dialog, &origin);
    OffsetRect(&r, -origin.x, -origin.y);
    EXPECT_EQ(r, c.pixels) << "control " << c.id;
  }
  // Traced: 4 * 7 / 4 = 7, 8 * 12 / 8 = 12, 260 * 7 / 4 = 455, 55 * 12 / 8 = 82.5 rounds to 83.
  RECT mapped{4, 8, 260, 55};
  MapDialogRect(dialog, &mapped);
  EXPECT_EQ(mapped, (RECT{7, 12, 455, 83}));  // the about box is 260 x 55 units
  DestroyWindow(dialog);
}

TEST_F(DialogTest, TabMovesThroughTheTabStopsAndEnterAndEscapePressTheButtons) {
  HWND dialog = CreateDialogIndirectParam(SampleDialog(), HWND(), RecordingDialogProc, 0);
  ShowWindow(dialog, SW_SHOW);
  SetFocus(GetDlgItem(dialog, kEdit));
  std::vector<int> visited;
  for (int i = 0; i < 5; ++i) {
    PressKey(VK_TAB);
    visited.push_back(GetDlgCtrlID(GetFocus()));
  }
  // The disabled edit box and the labels are skipped; the order wraps around.
  EXPECT_EQ(visited, (std::vector<int>{kList, kCheck, IDOK, IDCANCEL, kEdit}));
  // Shift+Tab from the edit box wraps backwards to Cancel.
  InjectKeyDown(VK_SHIFT);
  PressKey(VK_TAB);
  InjectKeyUp(VK_SHIFT);
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDCANCEL);

  record.commands.clear();
  SetFocus(GetDlgItem(dialog, kEdit));
  // Enter on the edit box clicks the default OK; on the focused Cancel it clicks Cancel; Escape
  // clicks Cancel as well.
  PressKey(VK_RETURN);  // the default button
  SetFocus(GetDlgItem(dialog, IDCANCEL));
  PressKey(VK_RETURN);  // a focused push button presses itself
  PressKey(VK_ESCAPE);
  std::vector<std::pair<int, int>> expected{{IDOK, BN_CLICKED}, {IDCANCEL, BN_CLICKED}, {IDCANCEL, BN_CLICKED}};
  std::vector<std::pair<int, int>> clicks;
  // Only BN_CLICKED is compared, since the focus moves may record other notifications.
  for (auto c : record.commands)
    if (c.second == BN_CLICKED) clicks.push_back(c);
  EXPECT_EQ(clicks, expected);
}

TEST_F(DialogTest, TypingIntoAnEditBoxEditsItsTextAndTellsTheDialog) {
  HWND dialog = CreateDialogIndirectParam(SampleDialog(), HWND(), RecordingDialogProc, 0);
  ShowWindow(dialog, SW_SHOW);
  HWND edit = GetDlgItem(dialog, kEdit);
  SetFocus(edit);
  TypeKeys("12");
  // The caret moves between 1 and 2, so the 5 goes in there; End then Backspace removes the final
  // 2.
  PressKey(VK_LEFT);
  TypeKeys("5");
  EXPECT_EQ(GetWindowText(edit), "152");
  PressKey(VK_END);
  PressKey(VK_BACK);
  EXPECT_EQ(GetWindowText(edit), "15");
  // A double-byte character arrives in two messages and is edited whole.
  std::string a = Utf8ToCp932("あ");
  InjectChar(static_cast<unsigned char>(a[0]));
  InjectChar(static_cast<unsigned char>(a[1]));
  PumpWaitingMessages();
  EXPECT_EQ(GetWindowText(edit), "15" + a);
  PressKey(VK_LEFT);
  DWORD from = 0, to = 0;
  SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
  EXPECT_EQ(from, 2u);
  PressKey(VK_DELETE);
  EXPECT_EQ(GetWindowText(edit), "15");
  int changes = 0;
  for (auto c : record.commands) changes += (c.first == kEdit && c.second == EN_CHANGE);
  EXPECT_EQ(changes, 6);  // 1, 2, 5, backspace, the character, delete

  // Tabbing into the box selects its text, so typing replaces it.
  PressKey(VK_TAB);
  InjectKeyDown(VK_SHIFT);
  PressKey(VK_TAB);
  InjectKeyUp(VK_SHIFT);
  TypeKeys("7");
  EXPECT_EQ(GetWindowText(edit), "7");
}

TEST_F(DialogTest, AnEditBoxScrollsToKeepTheCaretInViewOrRefusesWhatDoesNotFit) {
  DialogTemplate t = SampleDialog();
  // A box 23 units wide without ES_AUTOHSCROLL.
  t.items.push_back({WC_EDIT, "", 301, WS_TABSTOP, RECT{7, 80, 30, 92}});  // no auto-scroll
  HWND dialog = CreateDialogIndirectParam(t, HWND(), RecordingDialogProc, 0);
  ShowWindow(dialog, SW_SHOW);
  HWND edit = GetDlgItem(dialog, kEdit);
  SetFocus(edit);
  TypeKeys("12345678901234567890123456789012345");
  EXPECT_EQ(GetWindowText(edit).size(), 35u);
  // For a single-line box this is the first visible character, so typing past the width must have
  // scrolled.
  LRESULT first = SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0);
  EXPECT_GT(first, 0);
  PressKey(VK_HOME);
  EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);

  // Dragging from the left edge to the right selects what lies between.
  RECT box;
  GetClientRect(edit, &box);
  // Drags from x 1 to half the box width on row 5, converting client points to screen points.
  POINT from{1, 5}, to{box.right / 2, 5};
  ClientToScreen(edit, &from);
  ClientToScreen(edit, &to);
  InjectMouseButton(MouseButton::Left, true, from);
  InjectMouseMove(to);
  InjectMouseButton(MouseButton::Left, false, to);
  PumpWaitingMessages();
  // selFrom starts at 99 so the test sees it written.
  DWORD selFrom = 99, selTo = 0;
  SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&selFrom), reinterpret_cast<LPARAM>(&selTo));
  EXPECT_EQ(selFrom, 0u);
  EXPECT_GT(selTo, 5u);
  EXPECT_LT(selTo, 35u);

  HWND fixed = GetDlgItem(dialog, 301);
  SetFocus(fixed);
  TypeKeys("1234567890");
  std::string kept = GetWindowText(fixed);
  // The fixed box keeps some of the ten characters, but not all of them.
  EXPECT_LT(kept.size(), 10u);
  EXPECT_GT(kept.size(), 0u);
}

TEST_F(DialogTest, ChoosingAListItemByMouseAndKeyboard) {
  HWND dialog = CreateDialogIndirectParam(SampleDialog(), HWND(), RecordingDialogProc, 0);
  ShowWindow(dialog, SW_SHOW);
  HWND list = GetDlgItem(dialog, kList);
  // Added out of order; CBS_SORT puts "1 - One" at index 1.
  for (const char* item : {"2 - Two", "0 - None", "1 - One"})
    SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  char text[32];
  SendMessage(list, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, "1 - One");  // sorted
  record.commands.clear();
  SendMessage(list, CB_SETCURSEL, 0, 0);
  EXPECT_EQ(GetWindowText(list), "0 - None");
  EXPECT_TRUE(record.commands.empty());  // setting it from code tells nobody

  // A click on the closed box drops its list.
  ClickAt(list, POINT{5, 5});
  ASSERT_EQ(SendMessage(list, CB_GETDROPPEDSTATE, 0, 0), 1);
  RECT box;
  GetWindowRect(list, &box);
  // Items are 14 pixels high in the dropped list: the third is at 28..42.
  POINT third{10, box.Height() + 1 + 2 * 14 + 5};
  ClickAt(list, third);
  EXPECT_EQ(SendMessage(list, CB_GETDROPPEDSTATE, 0, 0), 0);
  EXPECT_EQ(SendMessage(list, CB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(GetWindowText(list), "2 - Two");

  PressKey(VK_UP);
  EXPECT_EQ(SendMessage(list, CB_GETCURSEL, 0, 0), 1);
  int changes = 0;
  for (auto c : record.commands) changes += (c.first == kList && c.second == CBN_SELCHANGE);
  // One CBN_SELCHANGE for the click and one for the Up key.
  EXPECT_EQ(changes, 2);
  // An index past the end returns CB_ERR and leaves nothing selected.
  EXPECT_EQ(SendMessage(list, CB_SETCURSEL, 7, 0), CB_ERR);
  EXPECT_EQ(SendMessage(list, CB_GETCURSEL, 0, 0), -1);
}

TEST_F(DialogTest, ACheckBoxTogglesByClickSpaceAndMnemonic) {
  HWND dialog = CreateDialogIndirectParam(SampleDialog(), HWND(), RecordingDialogProc, 0);
  ShowWindow(dialog, SW_SHOW);
  HWND check = GetDlgItem(dialog, kCheck);
  ClickAt(check, POINT{5, 5});  // inside the group box: the click reaches the check box
  EXPECT_EQ(IsDlgButtonChecked(dialog, kCheck), BST_CHECKED);
  EXPECT_EQ(GetFocus(), check);
  // Space toggles it off; Alt+B, the &Bold mnemonic, toggles it on again from the edit box, making
  // three clicks in all.
  PressKey(VK_SPACE);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kCheck), BST_UNCHECKED);
  SetFocus(GetDlgItem(dialog, kEdit));
  InjectKeyDown(VK_MENU);
  PressKey('B');
  InjectKeyUp(VK_MENU);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kCheck), BST_CHECKED);
  int clicks = 0;
  for (auto c : record.commands) clicks += (c.first == kCheck && c.second == BN_CLICKED);
  EXPECT_EQ(clicks, 3);

  // A label's mnemonic moves to the control after it.
  SetFocus(GetDlgItem(dialog, IDOK));
  InjectKeyDown(VK_MENU);
  PressKey('V');
  InjectKeyUp(VK_MENU);
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), kEdit);
}

TEST_F(DialogTest, AModalDialogRunsItsOwnLoopWithItsOwnerDisabled) {
  HWND owner = CreateDialogIndirectParam(SampleDialog(), HWND(), RecordingDialogProc, 0);
  ShowWindow(owner, SW_SHOW);
  record.endOnOk = 42;
  bool ownerEnabledInside = true;
  // The queued input runs inside the modal loop: it records whether the owner is enabled, then
  // presses Enter, and endOnOk makes that end the dialog with 42.
  display().QueueInput([&] {
    ownerEnabledInside = IsWindowEnabled(owner);
    InjectKeyDown(VK_RETURN);
  });
  DialogTemplate about = SampleDialog();
  about.style |= DS_CENTER;
  EXPECT_EQ(DialogBoxIndirectParam(about, owner, RecordingDialogProc, 0), 42);
  EXPECT_FALSE(ownerEnabledInside);
  // Once the loop ends the owner is enabled and active again.
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(GetActiveWindow(), owner);

  // With nobody to press anything the loop gives up instead of hanging.
  EXPECT_EQ(DialogBoxIndirectParam(about, owner, RecordingDialogProc, 0), -1);
  EXPECT_TRUE(IsWindowEnabled(owner));
}

// A DS_CONTROL child page joins its frame's tab order: from its check box, Tab reaches the frame's
// OK, then Cancel, then the page's edit box. F1 on the edit box brings the page one help request
// carrying the control's id.
TEST_F(DialogTest, AHostedPageSharesTheFramesTabOrderAndGetsHelpForItsField) {
  DialogTemplate frame;
  frame.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
  frame.dlu = RECT{0, 0, 220, 140};
  frame.items = {
      {WC_BUTTON, "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, RECT{100, 120, 150, 134}},
      {WC_BUTTON, "Cancel", IDCANCEL, WS_TABSTOP, RECT{160, 120, 210, 134}},
  };
  HWND frameWindow = CreateDialogIndirectParam(frame, HWND(), RecordingDialogProc, 0);
  ShowWindow(frameWindow, SW_SHOW);
  DialogTemplate page;
  page.style = WS_CHILD | DS_CONTROL | WS_VISIBLE;
  page.dlu = RECT{5, 5, 215, 115};
  page.items = {
      {WC_EDIT, "", kEdit, WS_TABSTOP, RECT{10, 10, 100, 22}},
      {WC_BUTTON, "&Bold", kCheck, BS_AUTOCHECKBOX | WS_TABSTOP, RECT{10, 30, 100, 40}},
  };
  HWND pageWindow = CreateDialogIndirectParam(page, frameWindow, RecordingDialogProc, 0);
  ASSERT_TRUE(pageWindow);
  SetFocus(GetDlgItem(pageWindow, kCheck));
  PressKey(VK_TAB);
  EXPECT_EQ(GetFocus(), GetDlgItem(frameWindow, IDOK));
  PressKey(VK_TAB);
  PressKey(VK_TAB);
  EXPECT_EQ(GetFocus(), GetDlgItem(pageWindow, kEdit));

  record.helps.clear();
  PressKey(VK_F1);
  ASSERT_EQ(record.helps.size(), 1u);  // the page took it; it went no further
  EXPECT_EQ(record.helps[0].iCtrlId, kEdit);
  EXPECT_EQ(record.helps[0].iContextType, HELPINFO_WINDOW);
}
