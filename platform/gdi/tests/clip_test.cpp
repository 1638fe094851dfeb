// Clipping: clip regions, clip rectangles, SaveDC/RestoreDC, and contexts
// over a shared surface with an origin and a visible region.
#include <gtest/gtest.h>

#include "canvas.h"

using namespace gdi::testing;

namespace {
// Maps each colour the tests expect to one character, so Picture can turn the canvas into rows of
// text to compare with Rows.
const std::map<COLORREF, char> kLegend = {{kBlack, '.'}, {kRed, 'r'}, {kWhite, 'w'}};
}

TEST(Clip, EveryCallStaysInsideTheClipRegion) {
  Canvas c(10, 10);
  HRGN disc = CreateEllipticRgn(0, 0, 10, 10);
  // An elliptic region is not a single rectangle, so selecting it reports COMPLEXREGION rather
  // than SIMPLEREGION.
  EXPECT_EQ(c.dc.SelectClipRgn(disc), COMPLEXREGION);
  DeleteObject(disc);  // the context keeps its own copy
  HBRUSH red = CreateSolidBrush(kRed);
  c.dc.FillRect(RECT{0, 0, 10, 10}, red);
  Selected<HPEN> pen(c.dc, CreatePen(PS_SOLID, 1, kWhite));
  c.dc.MoveTo(0, 0);
  c.dc.LineTo(10, 10);
  c.dc.SetPixel(0, 9, kWhite);
  EXPECT_EQ(c.dc.GetPixel(0, 9), CLR_INVALID);  // outside the clip
  gdi::Region expected = gdi::Region::Ellipse(RECT{0, 0, 10, 10});
  // The red fill covers the whole canvas, so a pixel is painted exactly when some call reached it;
  // it must be painted if and only if the ellipse region contains it.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_EQ(c.at(x, y) != kBlack, expected.Contains(x, y)) << x << "," << y;
  DeleteObject(red);
}

TEST(Clip, IntersectClipRectSaveAndRestore) {
  Canvas c(6, 4);
  HBRUSH red = CreateSolidBrush(kRed), white = CreateSolidBrush(kWhite);
  // The level returned here is the one RestoreDC takes below, which undoes both clip changes made
  // after it.
  int level = c.dc.SaveDC();
  EXPECT_EQ(c.dc.IntersectClipRect(1, 1, 5, 3), SIMPLEREGION);
  // Cutting column 2 out of the box {1,1,5,3} leaves two pieces, {1,1,2,3} and {3,1,5,3}, so the
  // clip becomes complex while its bounding box stays {1,1,5,3}.
  EXPECT_EQ(c.dc.ExcludeClipRect(2, 1, 3, 3), COMPLEXREGION);
  RECT box;
  EXPECT_EQ(c.dc.GetClipBox(&box), COMPLEXREGION);
  EXPECT_EQ(box, (RECT{1, 1, 5, 3}));
  // Only columns 1, 3 and 4 of rows 1 and 2 take red, as the picture shows.
  c.dc.FillRect(RECT{0, 0, 6, 4}, red);
  EXPECT_TRUE(c.dc.RestoreDC(level));
  EXPECT_FALSE(c.dc.RestoreDC(-1));  // nothing left to restore
  // The clip has been restored to none, so the white fill reaches all six columns of row 3.
  c.dc.FillRect(RECT{0, 3, 6, 4}, white);
  EXPECT_EQ(c.Picture(kLegend), Rows(R"(
......
.r.rr.
.r.rr.
wwwwww)"));
  DeleteObject(red);
  DeleteObject(white);
}

TEST(Clip, SaveDCKeepsObjectsColoursAndMapping) {
  gdi::DeviceContext dc;
  HPEN pen = CreatePen(PS_SOLID, 2, kRed);
  dc.SaveDC();
  dc.SelectObject(pen);
  dc.SetTextColor(kRed);
  dc.SetWindowOrg(5, 5);
  dc.SaveDC();
  dc.SetTextColor(kWhite);
  // Level 1 is the first save, made before the pen, colour and origin changed, so restoring it
  // also discards the second save; text colour returns to black, not red or white.
  EXPECT_TRUE(dc.RestoreDC(1));
  EXPECT_EQ(dc.GetTextColor(), kBlack);
  EXPECT_EQ(dc.GetCurrentPen(), HPEN{GetStockObject(BLACK_PEN).value});
  EXPECT_EQ(dc.GetWindowOrg(), (POINT{0, 0}));
  DeleteObject(pen);
}

TEST(SurfaceContext, DrawsAtItsOriginWithinItsVisibleRegion) {
  // A child window at (4, 2) on an 12 x 6 screen, partly covered on its right.
  auto screen = std::make_shared<gdi::Bitmap>(12, 6);
  gdi::Region visible(RECT{4, 2, 10, 6});
  visible.Subtract(gdi::Region(RECT{8, 2, 10, 4}));
  // The context draws at origin (4,2), limited to the visible region in screen coordinates: rows 2
  // and 3 keep columns 4 to 7, and rows 4 and 5 keep columns 4 to 9.
  gdi::DeviceContext dc(screen, POINT{4, 2}, visible);
  HBRUSH red = CreateSolidBrush(kRed);
  dc.FillRect(RECT{-10, -10, 100, 100}, red);
  dc.SetPixel(0, 0, kWhite);
  POINT p{1, 1};
  dc.LPtoDP(&p);
  EXPECT_EQ(p, (POINT{1, 1}));  // device units are the window's own
  RECT box;
  dc.GetClipBox(&box);
  // The clip box is in window units: the screen box {4,2,10,6} shifted back by the origin gives
  // {0,0,6,4}.
  EXPECT_EQ(box, (RECT{0, 0, 6, 4}));
  Canvas view(1, 1);
  *view.pixels = *screen;
  EXPECT_EQ(view.Picture(kLegend), Rows(R"(
............
............
....wrrr....
....rrrr....
....rrrrrr..
....rrrrrr..)"));
  // The window layer moves and re-clips it.
  dc.SetSystemClip(POINT{0, 0}, gdi::Region(RECT{0, 0, 2, 1}));
  // After the move the origin is (0,0) and only {0,0,2,1} is visible, so (1,0) lands on screen
  // (1,0) and (3,0) is dropped.
  dc.SetPixel(1, 0, kWhite);
  dc.SetPixel(3, 0, kWhite);
  EXPECT_EQ(gdi::ColorFromPixel(screen->at(1, 0)), kWhite);
  EXPECT_EQ(gdi::ColorFromPixel(screen->at(3, 0)), kBlack);
  DeleteObject(red);
}

TEST(SurfaceContext, OverASurfaceOwnedElsewhere) {
  gdi::Bitmap screen(4, 2);
  RECT parts[] = {{0, 0, 2, 2}, {1, 0, 3, 1}};
  // Banded, the union of the two overlapping rectangles is {0,0,3,1} over {0,1,2,2}, which gives
  // two rectangles.
  gdi::Region visible = gdi::Region::FromRects(parts);
  EXPECT_EQ(visible.Rects().size(), 2u);
  gdi::DeviceContext dc(screen, POINT{1, 0}, visible);
  EXPECT_EQ(dc.Origin(), (POINT{1, 0}));
  HBRUSH red = CreateSolidBrush(kRed);
  // With origin (1,0), logical x 0 lands on screen column 1, so visible column 0 stays black: row
  // 0 takes columns 1 and 2, and row 1 takes column 1.
  dc.FillRect(RECT{0, 0, 10, 10}, red);
  DeleteObject(red);
  Canvas view(1, 1);
  *view.pixels = screen;
  EXPECT_EQ(view.Picture(kLegend), Rows(R"(
.rr.
.r..)"));
}

TEST(SurfaceContext, FollowsASurfaceThatChangesSize) {
  gdi::Bitmap screen(8, 8);
  gdi::DeviceContext dc(screen, POINT{0, 0}, gdi::Region(RECT{0, 0, 100, 100}));
  HBRUSH red = CreateSolidBrush(kRed);
  dc.FillRect(RECT{0, 0, 100, 100}, red);
  // The bitmap object is replaced in place, and the second fill is expected to reach all six
  // pixels of the new 3 x 2 surface, kept within its size although the visible region is 100 x
  // 100.
  screen = gdi::Bitmap(3, 2);  // a smaller screen in the same place
  dc.FillRect(RECT{0, 0, 100, 100}, red);
  for (gdi::Pixel p : screen.pixels()) EXPECT_EQ(gdi::ColorFromPixel(p), kRed);
  DeleteObject(red);
}
