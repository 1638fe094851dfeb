/*
 * Checks how injected mouse input turns into window messages: which window a press reaches, how
 * capture redirects it, when a second press counts as a double-click, and how disabled windows are
 * passed over. Each test injects button or move events at screen points and pumps the queue. It
 * then reads the fixture's log, whose lParam holds client coordinates of the receiving window.
 */
#include <gtest/gtest.h>

#include "user/capture.h"
#include "user/input.h"
#include "user/message_loop.h"
#include "user/window.h"
#include "window_test_fixture.h"

using MouseInputTest = WindowTest;

TEST_F(MouseInputTest, ClicksGoToTheWindowUnderThePointerInClientCoordinates) {
  HWND top = MakeWindow(nullptr, {10, 10, 110, 110});
  HWND child = MakeWindow(top, {20, 20, 50, 50}, 7);
  ClearLog();
  InjectMouseButton(MouseButton::Left, true, POINT{35, 36});
  InjectMouseButton(MouseButton::Left, false, POINT{35, 36});
  PumpWaitingMessages();
  auto downs = Logged(WM_LBUTTONDOWN);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].hwnd, child);
  // The child's screen origin is top's 10,10 plus its own 20,20, which is 30,30. So screen point
  // 35,36 becomes client 5,6.
  EXPECT_EQ(GET_X_LPARAM(downs[0].lParam), 5);
  EXPECT_EQ(GET_Y_LPARAM(downs[0].lParam), 6);
  EXPECT_EQ(downs[0].wParam & MK_LBUTTON, MK_LBUTTON);
  auto ups = Logged(WM_LBUTTONUP);
  ASSERT_EQ(ups.size(), 1u);
  // The release reports the buttons still down after it, so the left-button flag is clear.
  EXPECT_EQ(ups[0].wParam & MK_LBUTTON, 0u);
}

TEST_F(MouseInputTest, CaptureKeepsDeliveringToTheCapturingWindowOutsideIt) {
  HWND top = MakeWindow(nullptr, {0, 0, 150, 150});
  HWND knob = MakeWindow(top, {40, 40, 60, 60});
  HWND other = MakeWindow(top, {100, 100, 140, 140});
  Handle(knob, [](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_LBUTTONDOWN) SetCapture(h);
    if (m == WM_LBUTTONUP) ReleaseCapture();
    return std::nullopt;
  });
  InjectMouseButton(MouseButton::Left, true, POINT{50, 50});
  PumpWaitingMessages();
  ASSERT_EQ(GetCapture(), knob);
  ClearLog();

  InjectMouseMove(POINT{120, 120});  // over `other`
  InjectMouseMove(POINT{5, 7});      // left of and above the knob
  InjectMouseButton(MouseButton::Left, false, POINT{120, 130});
  PumpWaitingMessages();

  auto moves = Logged(WM_MOUSEMOVE);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].hwnd, knob);
  // The knob starts at screen 40,40. Screen x 120 therefore becomes client 80, even though the
  // pointer is over other.
  EXPECT_EQ(GET_X_LPARAM(moves[0].lParam), 80);
  EXPECT_EQ(moves[1].hwnd, knob);
  // Points left of and above the captured window give negative coordinates: 5 - 40 = -35 and 7 -
  // 40 = -33.
  EXPECT_EQ(GET_X_LPARAM(moves[1].lParam), -35);
  EXPECT_EQ(GET_Y_LPARAM(moves[1].lParam), -33);
  EXPECT_EQ(Receivers(WM_LBUTTONUP), std::vector<HWND>{knob});
  // No cursor questions while captured.
  EXPECT_TRUE(Logged(WM_SETCURSOR).empty());
  // The knob's handler released capture on the button-up, and that sent exactly one
  // WM_CAPTURECHANGED.
  EXPECT_EQ(GetCapture(), HWND());
  EXPECT_EQ(Logged(WM_CAPTURECHANGED).size(), 1u);

  ClearLog();
  InjectMouseMove(POINT{120, 120});
  PumpWaitingMessages();
  // With capture gone, the same point reaches the window that is really under it.
  EXPECT_EQ(Receivers(WM_MOUSEMOVE), std::vector<HWND>{other});
}

TEST_F(MouseInputTest, CaptureTakenByAnotherWindowTellsTheFirst) {
  auto [top, a, b] = MakeTwoSiblings();
  SetCapture(a);
  ClearLog();
  // SetCapture returns the window that held capture before, and only that window is told it lost
  // it.
  EXPECT_EQ(SetCapture(b), a);
  EXPECT_EQ(Receivers(WM_CAPTURECHANGED), std::vector<HWND>{a});
  // Destroying the capturing window leaves no capture behind.
  DestroyWindow(b);
  EXPECT_EQ(GetCapture(), HWND());
}

// The fixture registers its class with CS_DBLCLKS, which the test name ties to getting
// WM_LBUTTONDBLCLK at all.
TEST_F(MouseInputTest, DoubleClickNeedsTheClassStyleTimeAndPlace) {
  MakeWindow(nullptr, {0, 0, 100, 100});
  struct Case {
    DWORD secondTime;
    POINT secondPoint;
    UINT expected;
  } cases[] = {
      {1300, {50, 50}, WM_LBUTTONDBLCLK},  // 300 ms later, same place
      {1300, {52, 48}, WM_LBUTTONDBLCLK},  // within the double-click square
      {1300, {54, 50}, WM_LBUTTONDOWN},    // moved too far
      {1600, {50, 50}, WM_LBUTTONDOWN},    // too late
  };
  DWORD base = 10000;
  for (const Case& c : cases) {
    // Each case starts 10000 ms after the last. So the previous case's clicks are far too old to
    // pair with this one.
    base += 10000;
    InjectMouseButton(MouseButton::Left, true, POINT{50, 50}, base + 1000);
    InjectMouseButton(MouseButton::Left, false, POINT{50, 50}, base + 1100);
    PumpWaitingMessages();
    ClearLog();
    // The second press is timed against the first press at base + 1000, so 1300 is 300 ms later
    // and 1600 is 600 ms later. A 2-pixel step on each axis stays inside the square; 4 pixels in x
    // leaves it.
    InjectMouseButton(MouseButton::Left, true, c.secondPoint, base + c.secondTime);
    InjectMouseButton(MouseButton::Left, false, c.secondPoint, base + c.secondTime + 50);
    PumpWaitingMessages();
    EXPECT_EQ(Logged(c.expected).size(), 1u) << "second press at " << c.secondTime;
  }
}

TEST_F(MouseInputTest, ADisabledChildPassesTheClickToItsParentAndADisabledTopLevelTakesNone) {
  HWND top = MakeWindow(nullptr, {0, 0, 100, 100});
  HWND child = MakeWindow(top, {10, 10, 30, 30});
  EnableWindow(child, false);
  ClearLog();
  InjectMouseButton(MouseButton::Left, true, POINT{15, 15});
  PumpWaitingMessages();
  // The disabled child is skipped, and its enabled parent gets the press.
  EXPECT_EQ(Receivers(WM_LBUTTONDOWN), std::vector<HWND>{top});

  EnableWindow(top, false);
  ClearLog();
  // The release balances the press left down above, so the next press starts fresh. With top
  // disabled as well, no window takes it.
  InjectMouseButton(MouseButton::Left, false, POINT{15, 15});
  InjectMouseButton(MouseButton::Left, true, POINT{15, 15});
  PumpWaitingMessages();
  EXPECT_TRUE(Logged(WM_LBUTTONDOWN).empty());
}

TEST_F(MouseInputTest, ADragQueuedAllAtOnceFollowsTheCaptureTakenOnThePress) {
  HWND top = MakeWindow(nullptr, {0, 0, 150, 150});
  HWND knob = MakeWindow(top, {40, 40, 60, 60});
  MakeWindow(top, {100, 100, 140, 140});
  Handle(knob, [](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_LBUTTONDOWN) SetCapture(h);
    if (m == WM_LBUTTONUP) ReleaseCapture();
    return std::nullopt;
  });
  ClearLog();
  // A display delivers a fast drag in one go, before any of it is handled.
  InjectMouseButton(MouseButton::Left, true, POINT{50, 50});
  InjectMouseMove(POINT{120, 120});
  InjectMouseButton(MouseButton::Left, false, POINT{120, 120});
  PumpWaitingMessages();
  // All three events were queued before the knob's handler ran. The move and the release still
  // reach the knob, so each event is routed when it is taken from the queue, after the press has
  // set capture.
  for (UINT message : {WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP}) {
    EXPECT_EQ(Receivers(message), std::vector<HWND>{knob}) << message;
  }
}
