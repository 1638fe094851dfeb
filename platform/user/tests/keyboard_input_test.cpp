/*
 * Tests keyboard input on the WindowTest fixture. Keys are injected, PumpWaitingMessages delivers
 * them, and the message log is checked. The cases cover translation into WM_CHAR under the shift
 * state, and the order of key-downs and characters. They also cover keys swallowed by a
 * pre-translate hook, auto-repeat flags, routing when nothing has focus, F1 help climbing from a
 * control to its parent, and routing each queued key at its own turn.
 */
#include <gtest/gtest.h>

#include "user/focus.h"
#include "user/input.h"
#include "user/keyboard.h"
#include "user/message_loop.h"
#include "user/virtual_keys.h"
#include "user/window.h"
#include "window_test_fixture.h"

using KeyboardInputTest = WindowTest;

TEST_F(KeyboardInputTest, TranslationMakesCharactersFromKeysWithTheShiftState) {
  HWND top = MakeWindow(nullptr, {0, 0, 100, 100});
  SetFocus(top);
  ClearLog();
  InjectKeyDown('A');
  InjectKeyUp('A');
  InjectKeyDown(VK_SHIFT);
  InjectKeyDown('A');
  InjectKeyDown('1');
  InjectKeyUp(VK_SHIFT);
  InjectKeyDown(VK_RETURN);
  InjectKeyDown(VK_F1 + 1);  // F2: no character
  InjectKeyDown(VK_SPACE);
  PumpWaitingMessages();
  std::string typed;
  for (const LoggedMessage& m : Logged(WM_CHAR)) typed += static_cast<char>(m.wParam);
  // Traced: unshifted 'A' gives 'a'. Shifted 'A' and '1' give 'A' and '!'. After shift is
  // released, Return gives '\r', F2 gives nothing and Space gives ' '.
  EXPECT_EQ(typed, "aA!\r ");
}

TEST_F(KeyboardInputTest, ACharacterComesStraightAfterItsKeyDown) {
  HWND top = MakeWindow(nullptr, {0, 0, 100, 100});
  SetFocus(top);
  ClearLog();
  InjectKeyDown('X');
  InjectKeyDown('Y');
  PumpWaitingMessages();
  std::vector<UINT> order;
  for (const LoggedMessage& m : *log_)
    if (m.message == WM_KEYDOWN || m.message == WM_CHAR) order.push_back(m.message);
  // Each character is posted right behind its own key-down rather than after all the key-downs.
  EXPECT_EQ(order, (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYDOWN, WM_CHAR}));
}

TEST_F(KeyboardInputTest, APreTranslatedKeyMakesNoCharacter) {
  HWND top = MakeWindow(nullptr, {0, 0, 100, 100});
  HWND control = MakeWindow(top, {0, 0, 50, 50});
  SetFocus(control);
  int taken = 0;
  // The focused control takes Space before translation, as a switch does.
  SetPreTranslateHook([&](MSG& msg) {
    if (msg.message == WM_KEYDOWN && msg.hwnd == control && msg.wParam == VK_SPACE) {
      ++taken;
      return true;
    }
    return false;
  });
  ClearLog();
  InjectKeyDown(VK_SPACE);
  InjectKeyUp(VK_SPACE);
  InjectKeyDown('B');
  PumpWaitingMessages();
  EXPECT_EQ(taken, 1);
  auto chars = Logged(WM_CHAR);
  ASSERT_EQ(chars.size(), 1u);
  EXPECT_EQ(chars[0].wParam, static_cast<WPARAM>('b'));
  auto downs = Logged(WM_KEYDOWN);
  // A hook that returns true drops the message whole. The Space key-down is neither translated nor
  // dispatched, but its key-up still arrives, so one WM_KEYUP is logged.
  ASSERT_EQ(downs.size(), 1u);  // the taken key was not dispatched either
  EXPECT_EQ(downs[0].wParam, static_cast<WPARAM>('B'));
  EXPECT_EQ(Logged(WM_KEYUP).size(), 1u);
  // The hook captures `taken` and `control` by reference, so it must be removed before they go out
  // of scope.
  SetPreTranslateHook(nullptr);
}

TEST_F(KeyboardInputTest, AutoRepeatDeliversRepeatedKeyDownsMarkedAsRepeats) {
  HWND top = MakeWindow(nullptr, {0, 0, 100, 100});
  SetFocus(top);
  ClearLog();
  InjectKeyDown(VK_F1 + 0);
  InjectKeyDown(VK_F1 + 0);
  InjectKeyDown(VK_F1 + 0);
  InjectKeyUp(VK_F1 + 0);
  PumpWaitingMessages();
  auto downs = Logged(WM_KEYDOWN);
  ASSERT_EQ(downs.size(), 3u);
  // Bit 30 of lParam is the previous key state. It is clear on the first press and set on each
  // repeat.
  EXPECT_EQ(downs[0].lParam & (1 << 30), 0);
  EXPECT_NE(downs[1].lParam & (1 << 30), 0);
  EXPECT_NE(downs[2].lParam & (1 << 30), 0);
  EXPECT_EQ(LOWORD(static_cast<uintptr_t>(downs[1].lParam)), 1);  // repeat count of each message
  // After the key-up, the sign bit of GetKeyState is clear, meaning F1 is no longer down.
  EXPECT_GE(GetKeyState(static_cast<int>(VK_F1)), 0);
}

TEST_F(KeyboardInputTest, KeysGoToTheActiveWindowWhenNothingHasTheFocus) {
  HWND first = MakeWindow(nullptr, {0, 0, 50, 50});
  HWND second = MakeWindow(nullptr, {60, 0, 110, 50});
  EXPECT_EQ(GetActiveWindow(), second);
  // With no focus window, key messages fall to the active top-level window.
  SetFocus(nullptr);
  ClearLog();
  InjectKeyDown(VK_F1 + 4);
  PumpWaitingMessages();
  EXPECT_EQ(Receivers(WM_KEYDOWN), std::vector<HWND>{second});
  (void)first;
}

TEST_F(KeyboardInputTest, HelpKeyAsksTheFocusedControlAndClimbsToItsParent) {
  HWND page = MakeWindow(nullptr, {0, 0, 100, 100});
  HWND field = MakeWindow(page, {10, 10, 60, 30}, 201);
  SetWindowContextHelpId(field, 1500);
  SetFocus(field);
  HELPINFO received;
  Handle(page, [&](HWND, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
    if (m != WM_HELP) return std::nullopt;
    received = *reinterpret_cast<const HELPINFO*>(l);
    return 1;
  });
  ClearLog();
  InjectKeyDown(VK_F1);
  PumpWaitingMessages();
  // The field leaves WM_HELP unhandled, so it climbs to the page. The page records a HELPINFO that
  // still describes the field: id 201, context id 1500.
  ASSERT_EQ(Logged(WM_HELP).size(), 2u);  // the field, then the page
  EXPECT_EQ(received.iContextType, HELPINFO_WINDOW);
  EXPECT_EQ(received.iCtrlId, 201);
  EXPECT_EQ(received.hItemHandle, field);
  EXPECT_EQ(received.dwContextId, 1500u);
}

TEST_F(KeyboardInputTest, EachQueuedKeyGoesWhereTheFocusIsWhenItsTurnComes) {
  // Two screens: F1 on the first shows the second and hides the first, so a
  // held F1 that repeats reaches the second screen with its next key-down.
  HWND first = MakeWindow(nullptr, {0, 0, 50, 50});
  // Created without WS_VISIBLE, so only the first screen is showing at the start.
  HWND second = CreateWindowEx(0, kClass, "", WS_POPUP, 60, 0, 50, 50, HWND(), 0, nullptr, nullptr);
  SetActiveWindow(first);
  Handle(first, [second](HWND h, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_KEYDOWN && w == VK_F1) {
      ShowWindow(second, SW_SHOW);
      ShowWindow(h, SW_HIDE);
    }
    return std::nullopt;
  });
  ClearLog();
  InjectKeyDown(VK_F1);
  InjectKeyDown(VK_F1);  // the repeat, already waiting when the first is handled
  InjectKeyUp(VK_F1);
  PumpWaitingMessages();
  auto downs = Logged(WM_KEYDOWN);
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_EQ(downs[0].hwnd, first);
  // Routing is decided when each key is taken from the queue, not when it was injected. By then
  // the first handler has shown the second window.
  EXPECT_EQ(downs[1].hwnd, second);
  EXPECT_EQ(Logged(WM_KEYUP)[0].hwnd, second);
}
