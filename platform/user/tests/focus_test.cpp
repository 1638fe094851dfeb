/*
 * Tests keyboard focus on the WindowTest fixture. They check what SetFocus returns and which
 * messages it sends. They also check how disabling, hiding or destroying a window, or focusing a
 * child of another top-level window, changes the focus and the active window.
 */
#include <gtest/gtest.h>

#include "user/focus.h"
#include "user/input.h"
#include "user/message_loop.h"
#include "user/virtual_keys.h"
#include "user/window.h"
#include "window_test_fixture.h"

using FocusTest = WindowTest;

TEST_F(FocusTest, FocusMovesWithKillThenSetNamingEachOther) {
  auto [top, a, b] = MakeTwoSiblings();
  SetFocus(a);
  ClearLog();
  EXPECT_EQ(SetFocus(b), a);
  ASSERT_EQ(log_->size(), 2u);
  EXPECT_EQ((*log_)[0].hwnd, a);
  EXPECT_EQ((*log_)[0].message, WM_KILLFOCUS);
  // WM_KILLFOCUS carries the window gaining focus, and WM_SETFOCUS carries the one losing it.
  EXPECT_EQ((*log_)[0].wParam, b.id);
  EXPECT_EQ((*log_)[1].hwnd, b);
  EXPECT_EQ((*log_)[1].message, WM_SETFOCUS);
  EXPECT_EQ((*log_)[1].wParam, a.id);
  EXPECT_EQ(GetFocus(), b);

  ClearLog();
  InjectKeyDown(VK_UP);
  PumpWaitingMessages();
  EXPECT_EQ(Receivers(WM_KEYDOWN), std::vector<HWND>{b});
}

TEST_F(FocusTest, DisabledHiddenAndDeadWindowsAreRefusedAndLoseTheFocus) {
  auto [top, a, b] = MakeTwoSiblings();
  SetFocus(a);
  EnableWindow(b, false);
  // A refused SetFocus returns null and leaves the focus where it was.
  EXPECT_EQ(SetFocus(b), HWND());
  EXPECT_EQ(GetFocus(), a);

  EnableWindow(a, false);  // disabling the focus window takes the focus away
  EXPECT_EQ(GetFocus(), HWND());
  EnableWindow(a, true);
  EnableWindow(b, true);

  SetFocus(b);
  ShowWindow(b, SW_HIDE);
  EXPECT_EQ(GetFocus(), HWND());
  EXPECT_EQ(SetFocus(b), HWND());

  SetFocus(a);
  ClearLog();
  DestroyWindow(a);
  EXPECT_EQ(GetFocus(), HWND());
  // Destruction still tells the focused window it lost focus, exactly once.
  EXPECT_EQ(Logged(WM_KILLFOCUS).size(), 1u);
  EXPECT_EQ(SetFocus(a), HWND());
}

TEST_F(FocusTest, FocusInAnotherTopLevelWindowActivatesIt) {
  HWND first = MakeWindow(nullptr, {0, 0, 50, 50});
  HWND firstChild = MakeWindow(first, {0, 0, 10, 10});
  HWND second = MakeWindow(nullptr, {60, 0, 110, 50});
  // The top-level window created last starts as the active one.
  EXPECT_EQ(GetActiveWindow(), second);
  SetFocus(firstChild);
  EXPECT_EQ(GetActiveWindow(), first);
  EXPECT_EQ(GetFocus(), firstChild);
  EXPECT_EQ(GetWindow(first, GW_HWNDFIRST), first);  // brought to the front

  ShowWindow(first, SW_HIDE);  // the next window takes over
  EXPECT_EQ(GetActiveWindow(), second);
  EXPECT_EQ(GetFocus(), second);
}
