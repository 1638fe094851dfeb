/*
 * Lays out a dialog with a label, edit box, drop-down list, group box, check box and default
 * button, pumps its paints onto the screen surface and checks the result by counting pixels.
 * Changing the check, the edit text and the list choice must add black ink. The caption must carry
 * white title ink, and the default button must have a black outer edge. The screen is saved as a
 * PNG only when TEST_OUTPUT_DIR names a folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "dialog_test_fixture.h"
#include "gdi/image_io.h"
#include "user/focus.h"
#include "user/message_loop.h"
#include "user/system_colors.h"

namespace {

// Counts exact matches of `color` over the window's whole rectangle on the screen, frame included,
// whatever covers it.
int CountPixels(HWND hwnd, gdi::Pixel color) {
  RECT r;
  GetWindowRect(hwnd, &r);
  const gdi::Bitmap& screen = GetScreenSurface();
  int count = 0;
  for (int32_t y = r.top; y < r.bottom; ++y)
    for (int32_t x = r.left; x < r.right; ++x) count += screen.at(x, y) == color;
  return count;
}

void SaveScreen(const std::string& name) {
  if (const char* out = std::getenv("TEST_OUTPUT_DIR")) {
    std::filesystem::create_directories(out);
    // Folders are created as needed, and a failed write fails the test.
    EXPECT_TRUE(gdi::WritePng(GetScreenSurface(), std::string(out) + "/" + name).ok());
  }
}

}  // namespace

TEST_F(DialogTest, TheControlsPaintTheirStateAndTheCaptionItsTitle) {
  DialogTemplate t;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
  t.dlu = RECT{10, 10, 10 + 180, 10 + 80};
  t.caption = "About DyLevel Control";
  t.items = {
      {WC_STATIC, "&Value:", 10, SS_LEFT, RECT{7, 9, 47, 17}},
      {WC_EDIT, "", 11, ES_AUTOHSCROLL | WS_TABSTOP | WS_BORDER, RECT{50, 7, 120, 19}},
      {WC_COMBOBOX, "", 12, CBS_DROPDOWNLIST | WS_TABSTOP, RECT{50, 25, 120, 85}},
      {WC_BUTTON, "Options", 13, BS_GROUPBOX, RECT{7, 42, 120, 72}},
      {WC_BUTTON, "&Bold", 14, BS_AUTOCHECKBOX | WS_TABSTOP, RECT{14, 54, 80, 64}},
      {WC_BUTTON, "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, RECT{128, 7, 172, 21}},
  };
  HWND dialog = CreateDialogIndirectParam(t, HWND(), RecordingDialogProc, 0);
  ASSERT_TRUE(dialog);
  HWND check = GetDlgItem(dialog, 14);
  HWND edit = GetDlgItem(dialog, 11);
  HWND list = GetDlgItem(dialog, 12);
  SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("0 - Flat"));
  // One item is added and chosen so the closed list has text to paint.
  SendMessage(list, CB_SETCURSEL, 0, 0);
  PumpWaitingMessages();
  const gdi::Pixel black = 0x000000;
  const gdi::Pixel white = 0xFFFFFF;
  // Counts taken before the changes, so only the ink added afterwards is compared, with a margin
  // of 10 pixels.
  int blackInCheckBefore = CountPixels(check, black);
  int blackInEditBefore = CountPixels(edit, black);  // its border and caret
  SetFocus(check);
  CheckDlgButton(dialog, 14, BST_CHECKED);
  SetWindowText(edit, "123.5");
  PumpWaitingMessages();
  EXPECT_GT(CountPixels(check, black), blackInCheckBefore + 10);  // the tick
  EXPECT_GT(CountPixels(edit, black), blackInEditBefore + 10);    // the digits
  EXPECT_GT(CountPixels(list, black), 10);                        // the chosen item

  // The caption bar carries the title in white.
  RECT frame;
  GetWindowRect(dialog, &frame);
  int titleInk = 0;
  // Scans the first 100 columns and rows 3 to 20 of the frame for white title pixels.
  for (int32_t x = frame.left; x < frame.left + 100; ++x)
    for (int32_t y = frame.top + 3; y < frame.top + 21; ++y) titleInk += GetScreenSurface().at(x, y) == white;
  EXPECT_GT(titleInk, 20);
  // The default button has a black outer frame.
  RECT ok;
  GetWindowRect(GetDlgItem(dialog, IDOK), &ok);
  // A point on the button's left edge, 5 pixels below its top.
  EXPECT_EQ(GetScreenSurface().at(ok.left, ok.top + 5), black);
  SaveScreen("dialog_controls.png");
}
