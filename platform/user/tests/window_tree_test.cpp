/*
 * Checks how windows form a tree and how they live and die. It covers stacking order and lookup by
 * id, the messages sent on creation and moves, and refused creation. It also covers destruction
 * order, stale handles and queued messages for dead windows. The last tests cover window longs
 * with subclassing, windows that destroy themselves or their parents from their own handlers, and
 * owned popups that follow their owner.
 */
#include <gtest/gtest.h>

#include "user/focus.h"
#include "user/input.h"
#include "user/message_loop.h"
#include "user/window.h"
#include "window_test_fixture.h"

using WindowTreeTest = WindowTest;

TEST_F(WindowTreeTest, ChildrenStackInCreationOrderAndAreFoundById) {
  HWND top = MakeWindow(nullptr, {10, 10, 110, 90});
  HWND first = MakeWindow(top, {0, 0, 20, 20}, 101);
  HWND second = MakeWindow(top, {5, 5, 25, 25}, 102);
  EXPECT_EQ(GetWindow(top, GW_CHILD), first);
  EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
  EXPECT_EQ(GetDlgItem(top, 102), second);
  EXPECT_EQ(GetDlgCtrlID(second), 102);
  EXPECT_EQ(GetParent(second), top);
  EXPECT_TRUE(IsChild(top, second));
  // The earlier sibling lies above: the overlap belongs to it.
  EXPECT_EQ(WindowFromPoint(POINT{10 + 7, 10 + 7}), first);
  // 32,32 lies inside second, which spans 15 to 35 on screen, but outside first, which spans 10 to
  // 30.
  EXPECT_EQ(WindowFromPoint(POINT{10 + 22, 10 + 22}), second);
  // 5,5 lies left of and above top, which starts at 10,10, so no window is found there.
  EXPECT_EQ(WindowFromPoint(POINT{5, 5}), HWND());
}

TEST_F(WindowTreeTest, CreationSendsCreateSizeAndMove) {
  HWND top = MakeWindow(nullptr, {0, 0, 100, 100});
  ClearLog();
  HWND child = MakeWindow(top, {7, 9, 47, 29});
  ASSERT_EQ(Logged(WM_CREATE).size(), 1u);
  auto sizes = Logged(WM_SIZE);
  ASSERT_EQ(sizes.size(), 1u);
  // The rect 7,9 to 47,29 gives a 40 by 20 client area, packed into the low and high words.
  EXPECT_EQ(LOWORD(sizes[0].lParam), 40);
  EXPECT_EQ(HIWORD(sizes[0].lParam), 20);
  auto moves = Logged(WM_MOVE);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(GET_X_LPARAM(moves[0].lParam), 7);
  EXPECT_EQ(GET_Y_LPARAM(moves[0].lParam), 9);
  EXPECT_TRUE(IsWindowVisible(child));

  ClearLog();
  // MoveWindow takes x, y, width and height. With top at 0,0, the window covers screen 8,9 to
  // 58,29.
  MoveWindow(child, 8, 9, 50, 20, true);
  EXPECT_EQ(Logged(WM_MOVE).size(), 1u);
  EXPECT_EQ(Logged(WM_SIZE).size(), 1u);
  RECT screen;
  GetWindowRect(child, &screen);
  EXPECT_EQ(screen, (RECT{8, 9, 58, 29}));
  POINT corners[2] = {{0, 0}, {5, 5}};
  ASSERT_TRUE(MapWindowPoints(child, top, corners, 2));
  // Mapping into top adds the child's offset 8,9.
  EXPECT_EQ(corners[0], (POINT{8, 9}));
  EXPECT_EQ(corners[1], (POINT{13, 14}));
}

TEST_F(WindowTreeTest, CreateRefusedByTheProcedureGivesNoWindow) {
  HWND top = MakeWindow(nullptr, {0, 0, 100, 100});
  WNDCLASS wc;
  wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    // Returning -1 from WM_CREATE makes CreateWindowEx return a null handle and leave no child
    // behind.
    return m == WM_CREATE ? -1 : DefWindowProc(h, m, w, l);
  };
  wc.lpszClassName = "Refusing";
  ASSERT_TRUE(RegisterClass(wc));
  EXPECT_EQ(CreateWindowEx(0, "Refusing", "", WS_CHILD, 0, 0, 5, 5, top, 1, nullptr, nullptr), HWND());
  EXPECT_EQ(GetWindow(top, GW_CHILD), HWND());
  // An unregistered class name also yields a null handle.
  EXPECT_EQ(CreateWindowEx(0, "NoSuchClass", "", WS_CHILD, 0, 0, 5, 5, top, 1, nullptr, nullptr), HWND());
  UnregisterClass("Refusing");
}

TEST_F(WindowTreeTest, DestroyReachesParentThenChildrenAndKillsEveryHandle) {
  HWND top = MakeWindow(nullptr, {0, 0, 100, 100});
  HWND child = MakeWindow(top, {0, 0, 50, 50});
  HWND grandchild = MakeWindow(child, {0, 0, 10, 10});
  ClearLog();
  EXPECT_TRUE(DestroyWindow(child));
  auto destroys = Logged(WM_DESTROY);
  // WM_DESTROY reaches the destroyed window first, then its child.
  ASSERT_EQ(destroys.size(), 2u);
  EXPECT_EQ(destroys[0].hwnd, child);
  EXPECT_EQ(destroys[1].hwnd, grandchild);
  auto last = Logged(WM_NCDESTROY);
  ASSERT_EQ(last.size(), 2u);
  // WM_NCDESTROY comes in the opposite order: the grandchild first, the destroyed window last.
  EXPECT_EQ(last[1].hwnd, child);

  EXPECT_FALSE(IsWindow(child));
  EXPECT_FALSE(IsWindow(grandchild));
  EXPECT_EQ(GetWindow(top, GW_CHILD), HWND());
  // A stale handle is refused everywhere, and never handed out again.
  ClearLog();
  EXPECT_EQ(SendMessage(child, WM_USER, 0, 0), 0);
  EXPECT_FALSE(PostMessage(child, WM_USER, 0, 0));
  EXPECT_FALSE(ShowWindow(child, SW_SHOW));
  // None of the three calls reached a window procedure; the check reads the raw log pointer.
  EXPECT_TRUE(log_->empty());
  HWND fresh = MakeWindow(top, {0, 0, 50, 50});
  EXPECT_NE(fresh, child);
  EXPECT_NE(fresh, grandchild);
}

TEST_F(WindowTreeTest, MessagesQueuedForADestroyedWindowAreDropped) {
  HWND top = MakeWindow(nullptr, {0, 0, 100, 100});
  HWND child = MakeWindow(top, {0, 0, 50, 50});
  PostMessage(child, WM_USER, 1, 0);
  PostMessage(top, WM_USER, 2, 0);
  DestroyWindow(child);
  ClearLog();
  PumpWaitingMessages();
  // The message posted to child was dropped when child was destroyed. The one for top still
  // arrives.
  EXPECT_EQ(Receivers(WM_USER), std::vector<HWND>{top});
}

TEST_F(WindowTreeTest, WindowLongsHoldUserDataAndSubclassing) {
  HWND top = MakeWindow(nullptr, {0, 0, 100, 100});
  SetWindowLongPtr(top, GWLP_USERDATA, 1234);
  EXPECT_EQ(GetWindowLongPtr(top, GWLP_USERDATA), 1234);
  // A capture-less procedure reaches its state through statics, set anew on every run.
  static int seen;
  static WNDPROC chained;
  seen = 0;
  // The current procedure is saved so the subclass can chain to it.
  chained = reinterpret_cast<WNDPROC>(GetWindowLongPtr(top, GWLP_WNDPROC));
  auto sub = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (m == WM_USER) ++seen;
    return CallWindowProc(chained, h, m, w, l);
  };
  // The unary plus turns the lambda, which captures nothing, into a plain function pointer.
  SetWindowLongPtr(top, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+sub));
  ClearLog();
  SendMessage(top, WM_USER, 0, 0);
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(Logged(WM_USER).size(), 1u);  // and the original procedure still got it
}

TEST_F(WindowTreeTest, WindowsMayDestroyThemselvesAndTheirParentsFromTheirOwnHandlers) {
  HWND top = MakeWindow(nullptr, {0, 0, 100, 100});
  HWND button = MakeWindow(top, {10, 10, 40, 40});
  HWND field = MakeWindow(top, {50, 10, 90, 40});
  Handle(button, [](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // The button destroys itself while it handles the press. The release is then pumped after the
    // window is gone.
    if (m == WM_LBUTTONDOWN) DestroyWindow(h);
    return std::nullopt;
  });
  Handle(field, [top](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // SetFocus sends WM_SETFOCUS to field, and its handler destroys field's own parent, taking
    // field with it.
    if (m == WM_SETFOCUS) DestroyWindow(top);
    return std::nullopt;
  });
  InjectMouseButton(MouseButton::Left, true, POINT{20, 20});
  InjectMouseButton(MouseButton::Left, false, POINT{20, 20});
  PumpWaitingMessages();
  EXPECT_FALSE(IsWindow(button));
  EXPECT_TRUE(IsWindow(top));

  SetFocus(field);
  EXPECT_FALSE(IsWindow(top));
  EXPECT_FALSE(IsWindow(field));
  // Focus and activation end up empty rather than left on dead handles.
  EXPECT_EQ(GetFocus(), HWND());
  EXPECT_EQ(GetActiveWindow(), HWND());
  PumpWaitingMessages();
}

TEST_F(WindowTreeTest, OwnedWindowsStayAboveTheirOwnerAndDieWithIt) {
  HWND owner = MakeWindow(nullptr, {0, 0, 100, 100});
  HWND ownerChild = MakeWindow(owner, {0, 0, 10, 10});
  // The owner passed is a child window. The expectations show the popup's owner becomes that
  // child's top-level window, owner.
  HWND popup = CreateWindowEx(0, kClass, "", WS_POPUP | WS_VISIBLE, 20, 20, 30, 30, ownerChild, 0, nullptr, nullptr);
  HWND other = MakeWindow(nullptr, {50, 50, 150, 150});
  EXPECT_EQ(GetWindow(popup, GW_OWNER), owner);
  EXPECT_EQ(GetParent(popup), HWND());
  SetActiveWindow(owner);
  // Activating owner puts its owned popup directly above it, with other below both.
  EXPECT_EQ(GetWindow(owner, GW_HWNDFIRST), popup);
  EXPECT_EQ(GetWindow(popup, GW_HWNDNEXT), owner);
  EXPECT_EQ(GetWindow(owner, GW_HWNDNEXT), other);
  // Destroying the owner also destroys the popup it owns, but not the unrelated window.
  DestroyWindow(owner);
  EXPECT_FALSE(IsWindow(popup));
  EXPECT_TRUE(IsWindow(other));
}
