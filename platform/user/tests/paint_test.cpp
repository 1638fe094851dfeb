/*
 * Checks painting on the headless screen: which areas get WM_PAINT and erasing, how children and
 * windows in front clip, and where the desktop shows. Most tests let the first paint finish,
 * blacken the screen, make one change and pump. They then compare every pixel against rectangles
 * expected to be white, white being the fixture class's background. Handlers installed through the
 * fixture replace the default painting, to show what the paint context and a window context let
 * through.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "gdi/device_context.h"
#include "gdi/objects.h"
#include "user/focus.h"
#include "user/message_loop.h"
#include "user/paint.h"
#include "user/system_colors.h"
#include "user/window.h"
#include "window_test_fixture.h"

namespace {

constexpr gdi::Pixel kBlack = 0x000000;
// A pixel painted with the fixture class background; the class background is white.
const gdi::Pixel kWhite = gdi::PixelFromColor(WindowTest::kBackground);

void BlackenScreen() {
  // The screen is only exposed as const. It is written directly so that any later painting stands
  // out against black.
  auto& screen = const_cast<gdi::Bitmap&>(GetScreenSurface());
  std::fill(screen.pixels().begin(), screen.pixels().end(), kBlack);
}

// Every screen pixel inside `expectedPainted` is white, every other one black.
void ExpectPaintedExactly(const std::vector<RECT>& expectedPainted) {
  const gdi::Bitmap& screen = GetScreenSurface();
  // Only the first five wrong pixels are reported, because wrong is only incremented on a
  // mismatch. This keeps a failing run short.
  int wrong = 0;
  for (int32_t y = 0; y < screen.height(); ++y) {
    for (int32_t x = 0; x < screen.width(); ++x) {
      bool inside = std::any_of(expectedPainted.begin(), expectedPainted.end(), [&](const RECT& r) {
        return PtInRect(r, POINT{x, y});
      });
      if (screen.at(x, y) != (inside ? kWhite : kBlack) && wrong++ < 5)
        ADD_FAILURE() << "pixel " << x << "," << y << (inside ? " should be painted" : " should be untouched");
    }
  }
}

}  // namespace

using PaintTest = WindowTest;

TEST_F(PaintTest, OnlyTheInvalidatedAreaIsPaintedAndChildrenAreClippedOut) {
  HWND top = MakeWindow(nullptr, {20, 10, 120, 90});
  HWND child = MakeWindow(top, {30, 30, 60, 50});  // screen 50,40 - 80,60
  PumpWaitingMessages();
  EXPECT_EQ(ScreenPixel(25, 15), kWhite);
  BlackenScreen();
  ClearLog();

  // Adding the top window's origin 20,10 turns this into screen 40,30 to 90,55.
  RECT area{20, 20, 70, 45};  // client coordinates of the top window; overlaps the child
  InvalidateRect(top, &area, true);
  PumpWaitingMessages();

  // Only the top window is repainted. The child overlaps the area but was not invalidated itself.
  EXPECT_EQ(Receivers(WM_PAINT), std::vector<HWND>{top});
  // Screen: the invalidated rectangle (40,30)-(90,55) minus the child's (50,40)-(80,60).
  ExpectPaintedExactly({{40, 30, 90, 40}, {40, 40, 50, 55}, {80, 40, 90, 55}});
  (void)child;
}

TEST_F(PaintTest, BeginPaintReportsTheUpdateBoundsAndValidates) {
  HWND top = MakeWindow(nullptr, {0, 0, 100, 100});
  PumpWaitingMessages();
  RECT a{10, 10, 20, 20}, b{30, 5, 40, 15};
  InvalidateRect(top, &a, false);
  InvalidateRect(top, &b, false);
  RECT bounds;
  ASSERT_TRUE(GetUpdateRect(top, &bounds));
  // The bounds are the union of both rectangles: 10 to 40 across and 5 to 20 down.
  EXPECT_EQ(bounds, (RECT{10, 5, 40, 20}));

  RECT painted{};
  Handle(top, [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m != WM_PAINT) return std::nullopt;
    PAINTSTRUCT ps;
    BeginPaint(h, &ps);
    painted = ps.rcPaint;
    EndPaint(h, &ps);
    return 0;
  });
  // The check right after this relies on UpdateWindow having delivered the paint before it
  // returns.
  UpdateWindow(top);
  EXPECT_EQ(painted, (RECT{10, 5, 40, 20}));
  // EndPaint has validated the region, so nothing is pending and the pump sends no further
  // WM_PAINT.
  EXPECT_FALSE(GetUpdateRect(top, nullptr));
  ClearLog();
  PumpWaitingMessages();
  EXPECT_TRUE(Logged(WM_PAINT).empty());
}

TEST_F(PaintTest, EraseOnlyWhenAskedAndValidatedAreasStayUnpainted) {
  HWND top = MakeWindow(nullptr, {0, 0, 100, 100});
  PumpWaitingMessages();
  ClearLog();
  RECT a{0, 0, 10, 10};
  // With the erase flag false, the paint comes without WM_ERASEBKGND.
  InvalidateRect(top, &a, false);
  PumpWaitingMessages();
  EXPECT_EQ(Logged(WM_PAINT).size(), 1u);
  EXPECT_TRUE(Logged(WM_ERASEBKGND).empty());

  ClearLog();
  InvalidateRect(top, nullptr, true);
  // Validating the whole window drops the pending update, and its erase request, before the pump
  // runs.
  ValidateRect(top, nullptr);
  PumpWaitingMessages();
  EXPECT_TRUE(Logged(WM_PAINT).empty());
}

TEST_F(PaintTest, HidingAWindowRepaintsWhatItCovered) {
  HWND top = MakeWindow(nullptr, {0, 0, 100, 100});
  HWND child = MakeWindow(top, {10, 10, 30, 30});
  PumpWaitingMessages();
  BlackenScreen();
  ShowWindow(child, SW_HIDE);
  PumpWaitingMessages();
  // Only the area the child covered is repainted, with the parent's background.
  ExpectPaintedExactly({{10, 10, 30, 30}});
  EXPECT_FALSE(IsWindowVisible(child));
}

TEST_F(PaintTest, AWindowAboveClipsTheOneBelow) {
  HWND below = MakeWindow(nullptr, {0, 0, 60, 60});
  HWND above = MakeWindow(nullptr, {40, 40, 100, 100});  // created later: in front
  PumpWaitingMessages();
  BlackenScreen();
  InvalidateRect(below, nullptr, true);
  PumpWaitingMessages();
  // below's 0,0 to 60,60 minus above's 40,40 to 100,100 leaves an L shape, given here as two
  // rectangles.
  ExpectPaintedExactly({{0, 0, 60, 40}, {0, 40, 40, 60}});
  (void)above;
}

TEST_F(PaintTest, TheDesktopShowsWhereNoWindowIs) {
  PumpWaitingMessages();
  // No window exists, so 5,5 shows the desktop colour after the pump has painted and presented at
  // least once.
  EXPECT_EQ(ScreenPixel(5, 5), gdi::PixelFromColor(kDesktopColor));
  EXPECT_GE(display().presentCount(), 1);
}

TEST_F(PaintTest, CaptionedWindowsGetAFrameAndACaptionShowingActivation) {
  HWND first =
      CreateWindowEx(0, kClass, "", WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 10, 80, 60, HWND(), 0, nullptr, nullptr);
  PumpWaitingMessages();
  RECT client;
  GetClientRect(first, &client);
  // The caption style takes 3 pixels of frame on each side and an 18-pixel caption: 80 - 6 wide
  // and 60 - 6 - 18 high.
  EXPECT_EQ(client, (RECT{0, 0, 80 - 6, 60 - 6 - 18}));
  POINT origin{0, 0};
  ClientToScreen(first, &origin);
  // The client origin is the window's 10,10 plus 3 for the frame, and vertically also 18 for the
  // caption: 13,31.
  EXPECT_EQ(origin, (POINT{13, 31}));
  // Screen y 20 lies in the caption band, between the frame at 13 and the client at 31.
  EXPECT_EQ(ScreenPixel(40, 20), gdi::PixelFromColor(GetSysColor(COLOR_ACTIVECAPTION)));
  EXPECT_EQ(ScreenPixel(40, 40), kWhite);

  HWND second = MakeWindow(nullptr, {120, 10, 180, 60});
  PumpWaitingMessages();
  EXPECT_EQ(GetActiveWindow(), second);
  // Making a new top-level window activates it, so the first window's caption is redrawn in the
  // inactive colour.
  EXPECT_EQ(ScreenPixel(40, 20), gdi::PixelFromColor(GetSysColor(COLOR_INACTIVECAPTION)));
}

TEST_F(PaintTest, DrawingThroughThePaintContextReachesOnlyTheInvalidatedAreaOutsideChildren) {
  HWND top = MakeWindow(nullptr, {20, 10, 120, 90});
  MakeWindow(top, {30, 30, 60, 50});  // child at screen 50,40 - 80,60
  PumpWaitingMessages();
  BlackenScreen();
  // The procedure fills its whole client area; the context keeps it in bounds.
  Handle(top, [](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_ERASEBKGND) return 1;  // nothing erased: all that shows comes from the fill below
    if (m != WM_PAINT) return std::nullopt;
    PAINTSTRUCT ps;
    BeginPaint(h, &ps);
    RECT client;
    GetClientRect(h, &client);
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    // The fill covers the whole client area, yet the expected pixels equal those of the first
    // test. The paint context clips to the update region minus the child.
    gdi::DeviceContextFromHandle(ps.hdc)->FillRect(client, white);
    DeleteObject(white);
    EndPaint(h, &ps);
    return 0;
  });
  RECT area{20, 20, 70, 45};
  InvalidateRect(top, &area, true);
  PumpWaitingMessages();
  ExpectPaintedExactly({{40, 30, 90, 40}, {40, 40, 50, 55}, {80, 40, 90, 55}});
}

TEST_F(PaintTest, GetDCDrawsOnlyWhereTheWindowShows) {
  HWND below = MakeWindow(nullptr, {0, 0, 60, 60});
  MakeWindow(nullptr, {40, 40, 100, 100});
  PumpWaitingMessages();
  BlackenScreen();
  HDC dc = GetDC(below);
  ASSERT_TRUE(dc);
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  // The fill reaches far past the window. The window context clips it to the part of below that
  // the later window does not cover.
  gdi::DeviceContextFromHandle(dc)->FillRect(RECT{-10, -10, 200, 200}, white);
  DeleteObject(white);
  EXPECT_TRUE(ReleaseDC(below, dc));
  // A second release of the same context fails.
  EXPECT_FALSE(ReleaseDC(below, dc));
  ExpectPaintedExactly({{0, 0, 60, 40}, {0, 40, 40, 60}});
}

TEST_F(PaintTest, AHandlerThatNeverBeginsPaintingIsNotAskedForever) {
  HWND top = MakeWindow(nullptr, {0, 0, 50, 50});
  Handle(top, [](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // The handler never calls BeginPaint. The checks below show the region is still cleared after
    // one WM_PAINT, so the message is not sent again.
    if (m == WM_PAINT) return 0;
    return std::nullopt;
  });
  ClearLog();
  InvalidateRect(top, nullptr, true);
  PumpWaitingMessages();
  EXPECT_EQ(Logged(WM_PAINT).size(), 1u);
  EXPECT_FALSE(GetUpdateRect(top, nullptr));
}
