// What the screens show: their frame, labels and hosted label controls.
#include <gtest/gtest.h>

#include "halvor_fixture.h"
#include "user/display.h"
#include "user/focus.h"
#include "user/virtual_keys.h"
#include "user/window.h"

namespace {

using ScreensTest = HalvorTest;

// Reads one pixel of the screen surface; each call fetches the surface again, so it shows whatever
// the last key press drew.
gdi::Pixel At(int x, int y) { return GetScreenSurface().at(x, y); }

// Visits all ten screens by their key sequences. Form16 is the one screen expected to carry its
// own name as caption and to have no icon; the others show the product caption with an icon. Every
// screen must fill the 800 x 600 display from its origin, and each one is saved as a snapshot.
TEST_F(ScreensTest, EachScreenHasItsCaptionAndASnapshot) {
  struct Visit {
    std::vector<WPARAM> keys;
    const char* screen;
  };
  const Visit visits[] = {{{}, "Form6"},
                          {{VK_F1}, "Form3"},
                          {{VK_F4}, "Form2"},
                          {{VK_F1, VK_F1}, "Form13"},
                          {{VK_F1, VK_F2}, "Form7"},
                          {{VK_F1, VK_F2, VK_F4}, "Form16"},
                          {{VK_F1, VK_F3}, "Form15"},
                          {{VK_F1, VK_F4}, "Form9"},
                          {{VK_F2}, "Form1"},
                          {{VK_F3}, "Form10"}};
  for (const Visit& visit : visits) {
    // Restarting before each visit makes every key sequence begin at the top menu, Form6, rather
    // than at the previous screen.
    Start(true);
    PressAll(visit.keys);
    ASSERT_EQ(Active(), visit.screen);
    forms::Form* form = Screen(visit.screen);
    std::string expected = std::string(visit.screen) == "Form16" ? "Form16" : "ORVANE VELTRA  QX4100";
    EXPECT_EQ(GetWindowText(form->hwnd()), expected);
    EXPECT_EQ(form->icon().empty(), std::string(visit.screen) == "Form16") << visit.screen;
    RECT r;
    GetWindowRect(form->hwnd(), &r);
    EXPECT_EQ(r, (RECT{0, 0, 800, 600}));
    SaveScreen(std::string("halvor_") + visit.screen);
  }
}

TEST_F(ScreensTest, TheTopMenusInstructionBoxIsCoveredByItsOpaqueLabel) {
  // Label1 (navy, 208..593 x 416..489) covers the picture's box; its corners show navy.
  EXPECT_EQ(At(209, 417), 0x000080u);
  EXPECT_EQ(At(591, 487), 0x000080u);
  // The F-1 legend at (21, 538): yellow on blue.
  EXPECT_EQ(At(21 + 5, 538 + 40), 0x0000FFu);
  // The F-5 legend at (637, 538): black on grey.
  EXPECT_EQ(At(637 + 5, 538 + 40), 0xC0C0C0u);
}

TEST_F(ScreensTest, LabelControlsAreHostedWindowsAboveTheSurface) {
  Press(VK_F2);
  forms::Form* form1 = Screen("Form1");
  ASSERT_TRUE(form1 && form1->loaded());
  HWND label = form1->ControlWindow("Morlet2", 0);
  ASSERT_TRUE(label);
  EXPECT_EQ(GetParent(label), form1->hwnd());
  RECT r;
  GetWindowRect(label, &r);
  // GetWindowRect gives screen coordinates, which match the form's own coordinates because the
  // form sits at 0, 0.
  EXPECT_EQ(r, (RECT{232, 96, 305, 113}));
  EXPECT_EQ(GetWindowText(label),
            "G\xbe\xdd\xbb"
            "1\x93\x64\x8c\xb9");
  // Red caption on black.
  EXPECT_EQ(At(304, 112), 0u);
  // One red pixel anywhere in the label's rectangle is enough; the caption's exact placement is
  // not checked.
  bool red = false;
  for (int y = 96; y < 113; ++y)
    for (int x = 232; x < 305; ++x) red = red || At(x, y) == 0xFF0000u;
  EXPECT_TRUE(red);
}

// The picture box takes the focus, yet F1 leaves Form7 active and F4 still switches to Form16, so
// the keys keep working while the box holds the focus.
TEST_F(ScreensTest, TheFuelMapsPictureBoxHoldsTheFocusAndTheKeysStillWork) {
  PressAll({VK_F1, VK_F2});
  forms::Form* form7 = Screen("Form7");
  HWND box = form7->ControlWindow("Picture1");
  ASSERT_TRUE(box);
  EXPECT_EQ(GetFocus(), box);
  RECT r;
  GetWindowRect(box, &r);
  EXPECT_EQ(r, (RECT{61, 76, 742, 357}));
  Press(VK_F1);
  EXPECT_EQ(Active(), "Form7");
  Press(VK_F4);
  EXPECT_EQ(Active(), "Form16");
}

}  // namespace
