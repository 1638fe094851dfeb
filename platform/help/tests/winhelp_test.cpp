/*
 * Checks that WinHelp records accepted calls in order, refuses a missing file unless help is being
 * closed, and passes each request to an installed presenter.
 */
#include "help/winhelp.h"

#include <gtest/gtest.h>

class WinHelpTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearHelpRequests(); }
  // The record and presenter are process-wide and outlive a test, so each test starts empty and
  // removes its presenter.
  void TearDown() override {
    SetHelpPresenter(nullptr);
    ClearHelpRequests();
  }
};

TEST_F(WinHelpTest, EveryCallIsRecordedWithItsFileCommandAndContext) {
  EXPECT_TRUE(WinHelpA(HWND(), "Nivaro.hlp", HELP_CONTEXT, 1500));
  EXPECT_TRUE(WinHelp(HWND(0x10005u), "teskar.hlp", HELP_CONTEXT, 1038));
  EXPECT_TRUE(WinHelp(HWND(), nullptr, HELP_QUIT, 0));
  // Refused and not recorded, which is why three requests remain from four calls.
  EXPECT_FALSE(WinHelp(HWND(), nullptr, HELP_CONTEXT, 1));
  ASSERT_EQ(RecordedHelpRequests().size(), 3u);
  EXPECT_EQ(RecordedHelpRequests()[0], (HelpRequest{HWND(), "Nivaro.hlp", HELP_CONTEXT, 1500}));
  EXPECT_EQ(RecordedHelpRequests()[1], (HelpRequest{HWND(0x10005u), "teskar.hlp", HELP_CONTEXT, 1038}));
  EXPECT_EQ(RecordedHelpRequests()[2].command, HELP_QUIT);
}

TEST_F(WinHelpTest, ThePresenterSeesEachRequestAndDescribesIt) {
  std::vector<std::string> notes;
  SetHelpPresenter([&](const HelpRequest& r) { notes.push_back(DescribeHelpRequest(r)); });
  WinHelp(HWND(), "Nivaro.hlp", HELP_CONTEXT, 1500);
  // HELP_FINDER falls to the default description, so no context number appears.
  WinHelp(HWND(), "Nivaro.hlp", HELP_FINDER, 0);
  EXPECT_EQ(notes, (std::vector<std::string>{"Help: Nivaro.hlp, context 1500", "Help: Nivaro.hlp"}));
}
