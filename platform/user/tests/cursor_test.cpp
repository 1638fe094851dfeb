/*
 * Tests cursor handles and how the pointer is chosen. Stock cursors are loaded once, shared and
 * never destroyed. Cursors made from an image or from an icon get a centred hot spot and die with
 * their image or icon, after which SetCursor refuses them. Mouse moves are pumped through the
 * queue so that WM_SETCURSOR decides the cursor: a class cursor by default, a handler's own, or a
 * parent that claims the decision for its children.
 */
#include <gtest/gtest.h>

#include "gdi/objects.h"
#include "user/cursor.h"
#include "user/input.h"
#include "user/message_loop.h"
#include "user/window.h"
#include "window_test_fixture.h"

using CursorTest = WindowTest;

namespace {

// The test window class again under `name`, with `cursor` as its class cursor.
bool RegisterClassWithCursor(const char* name, HCURSOR cursor) {
  // Copies the fixture's class info, so the new class differs only in name and cursor.
  WNDCLASS wc;
  GetClassInfo(WindowTest::kClass, &wc);
  wc.lpszClassName = name;
  wc.hCursor = cursor;
  return RegisterClass(wc);
}

}  // namespace

TEST_F(CursorTest, StockCursorsAreSharedAndNeverDestroyed) {
  // For each id: a second load gives the same handle, DestroyCursor refuses it, and its shape
  // records the id with a non-empty image.
  const int ids[] = {IDC_ARROW,    IDC_CROSS,    IDC_IBEAM,       IDC_ICON,   IDC_SIZEALL,
                     IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZEWE,      IDC_SIZENS, IDC_UPARROW,
                     IDC_WAIT,     IDC_NO,       IDC_APPSTARTING, IDC_HELP,   IDC_SIZE};
  for (int id : ids) {
    HCURSOR cursor = LoadCursor(nullptr, id);
    ASSERT_TRUE(cursor) << id;
    EXPECT_EQ(LoadCursor(nullptr, id), cursor);
    EXPECT_FALSE(DestroyCursor(cursor));
    CursorShape shape;
    ASSERT_TRUE(GetCursorShape(cursor, &shape));
    EXPECT_EQ(shape.stockId, id);
    EXPECT_FALSE(shape.image->empty());
  }
  // The two diagonal resize cursors are distinct handles, and an unknown id gives a null handle.
  EXPECT_NE(LoadCursor(nullptr, IDC_SIZENWSE), LoadCursor(nullptr, IDC_SIZENESW));
  EXPECT_FALSE(LoadCursor(nullptr, 12345));
}

TEST_F(CursorTest, AnIconAsCursorHasItsHotSpotInTheCentreAndDiesForGood) {
  gdi::Bitmap image(32, 32, 0x123456);
  HCURSOR icon = CreateCursorFromIconImage(image, {});
  ASSERT_TRUE(icon);
  CursorShape shape;
  ASSERT_TRUE(GetCursorShape(icon, &shape));
  // The hot spot is half the image size: 32 x 32 gives (16, 16).
  EXPECT_EQ(shape.hotSpot, (POINT{16, 16}));
  EXPECT_EQ(shape.stockId, 0);

  SetCursor(icon);
  EXPECT_EQ(display().shownCursor(), icon);
  EXPECT_TRUE(DestroyCursor(icon));
  // Destroying the shown cursor leaves no current cursor.
  EXPECT_EQ(GetCursor(), HCURSOR());  // the destroyed cursor is shown no longer
  EXPECT_FALSE(GetCursorShape(icon, &shape));
  EXPECT_FALSE(DestroyCursor(icon));
  HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  SetCursor(arrow);
  // A destroyed handle is refused: SetCursor returns the current cursor and keeps it.
  EXPECT_EQ(SetCursor(icon), arrow);  // refused: the pointer stays
  EXPECT_EQ(GetCursor(), arrow);
  // A new cursor gets a fresh handle, never the dead one.
  HCURSOR another = CreateCursorFromIconImage(image, {});
  EXPECT_NE(another, icon);
  DestroyCursor(another);

  // A 5-byte mask does not fit a 32 x 32 image, so creation fails.
  EXPECT_FALSE(CreateCursorFromIconImage(image, std::vector<uint8_t>(5)));  // mask of the wrong size
}

TEST_F(CursorTest, ASetCursorReplyThatSetsNoCursorLeavesThePointer) {
  HWND top = MakeWindow(nullptr, {0, 0, 100, 100});
  HWND control = MakeWindow(top, {10, 10, 50, 50});
  HCURSOR cross = LoadCursor(nullptr, IDC_CROSS);
  SetCursor(cross);
  // The control has no cursor of its own to show and says it handled the message.
  Handle(control, [](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_SETCURSOR) return 0;
    return std::nullopt;
  });
  ClearLog();
  InjectMouseMove(POINT{20, 20});
  PumpWaitingMessages();
  auto asked = Logged(WM_SETCURSOR);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].hwnd, control);
  // The low word of lParam is the hit-test code and the high word is the message that caused the
  // query.
  EXPECT_EQ(LOWORD(static_cast<uintptr_t>(asked[0].lParam)), HTCLIENT);
  EXPECT_EQ(HIWORD(static_cast<uintptr_t>(asked[0].lParam)), WM_MOUSEMOVE);
  EXPECT_EQ(GetCursor(), cross);
  EXPECT_EQ(display().shownCursor(), cross);
}

TEST_F(CursorTest, TheDefaultReplyShowsTheClassCursorAndAHandlerMaySetItsOwn) {
  HCURSOR ibeam = LoadCursor(nullptr, IDC_IBEAM);
  ASSERT_TRUE(RegisterClassWithCursor("WithCursor", ibeam));
  HWND top = MakeWindow(nullptr, {0, 0, 100, 100});
  // The edit's class has the I-beam as its cursor, which the default reply shows; the meter's
  // handler sets the wait cursor itself.
  HWND edit = CreateWindowEx(0, "WithCursor", "", WS_CHILD | WS_VISIBLE, 0, 0, 40, 40, top, 1, nullptr, nullptr);
  HWND meter = MakeWindow(top, {50, 50, 90, 90});
  HCURSOR wait = LoadCursor(nullptr, IDC_WAIT);
  Handle(meter, [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m != WM_SETCURSOR) return std::nullopt;
    SetCursor(wait);
    return 0;
  });
  InjectMouseMove(POINT{10, 10});
  PumpWaitingMessages();
  EXPECT_EQ(GetCursor(), ibeam);
  InjectMouseMove(POINT{60, 60});
  PumpWaitingMessages();
  EXPECT_EQ(GetCursor(), wait);
  EXPECT_EQ(display().shownCursor(), wait);
  // The class's window is destroyed before its class is unregistered.
  DestroyWindow(edit);
  UnregisterClass("WithCursor");
}

TEST_F(CursorTest, ADrawingLayerIconIsACursorUntilTheIconIsDestroyed) {
  gdi::Bitmap color(16, 16, 0xFF0000);
  gdi::Bitmap mask(16, 16, 0);
  // A white mask pixel lets the background through, so transparency flag 0 is set while flag 1
  // stays clear; the other pixels keep the red colour image.
  mask.set(0, 0, 0xFFFFFF);  // the top-left pixel lets the background through
  color.set(0, 0, 0);
  HICON icon = CreateIconFromImages(color, mask);
  ASSERT_TRUE(icon);
  HCURSOR cursor = CursorFromIcon(icon);
  ASSERT_TRUE(cursor);
  EXPECT_EQ(CursorFromIcon(icon), cursor);  // one cursor per icon
  CursorShape shape;
  ASSERT_TRUE(GetCursorShape(cursor, &shape));
  // 16 x 16 gives a hot spot of (8, 8).
  EXPECT_EQ(shape.hotSpot, (POINT{8, 8}));
  EXPECT_EQ(shape.image->at(5, 5), 0xFF0000u);
  EXPECT_EQ((*shape.transparent)[0], 1);
  EXPECT_EQ((*shape.transparent)[1], 0);
  EXPECT_FALSE(DestroyCursor(cursor));  // the icon's owner destroys it

  HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  SetCursor(arrow);
  SetCursor(cursor);
  EXPECT_EQ(display().shownCursor(), cursor);
  DestroyIcon(icon);
  // The refused call reports the current cursor, still this dead handle. The arrow then replaces
  // it and returns it, and setting the dead handle again is refused, returning the arrow.
  EXPECT_EQ(SetCursor(cursor), cursor);  // refused: the pointer stays as it was
  EXPECT_EQ(SetCursor(arrow), cursor);
  EXPECT_EQ(SetCursor(cursor), arrow);
  EXPECT_EQ(GetCursor(), arrow);
  EXPECT_FALSE(GetCursorShape(cursor, &shape));
  EXPECT_FALSE(CursorFromIcon(icon));
}

// Over the child the child's class cursor wins; elsewhere the parent's class cursor shows. Once
// the parent's handler sets its own cursor and replies 1, it decides over the child too.
TEST_F(CursorTest, AChildsClassCursorWinsOverItsParentsUnlessTheParentDecides) {
  ASSERT_TRUE(RegisterClassWithCursor("ArrowParent", LoadCursor(nullptr, IDC_ARROW)));
  ASSERT_TRUE(RegisterClassWithCursor("CrossChild", LoadCursor(nullptr, IDC_CROSS)));
  HWND top = CreateWindowEx(0, "ArrowParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, HWND(), 0, nullptr, nullptr);
  CreateWindowEx(0, "CrossChild", "", WS_CHILD | WS_VISIBLE, 10, 10, 30, 30, top, 1, nullptr, nullptr);
  InjectMouseMove(POINT{20, 20});
  PumpWaitingMessages();
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_CROSS));
  InjectMouseMove(POINT{60, 60});
  PumpWaitingMessages();
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));

  HCURSOR help = LoadCursor(nullptr, IDC_HELP);
  Handle(top, [help](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m != WM_SETCURSOR) return std::nullopt;
    SetCursor(help);  // the parent takes over for all its children
    return 1;
  });
  InjectMouseMove(POINT{20, 20});
  PumpWaitingMessages();
  EXPECT_EQ(GetCursor(), help);
  ShutdownDisplay();
  UnregisterClass("ArrowParent");
  UnregisterClass("CrossChild");
}
