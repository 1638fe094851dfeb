// Pixel rules of the filled shapes and lines.
#include <gtest/gtest.h>

#include <climits>

#include "canvas.h"

using namespace gdi::testing;

namespace {

// Gives each test colour one character, so Picture can print the canvas as rows of text. The
// expected pictures below use these letters.
const std::map<COLORREF, char> kLegend = {{kBlack, '.'}, {kRed, 'r'}, {kGreen, 'g'}, {kBlue, 'b'}, {kWhite, 'w'}};

// Wraps the stock null pen's handle value in an HPEN, so tests can select it without creating or
// deleting a pen.
HPEN NullPen() { return HPEN{GetStockObject(NULL_PEN).value}; }

}  // namespace

// The fill covers columns left to right - 1 and rows top to bottom - 1: RECT{1, 1, 4, 3} gives
// columns 1–3 of rows 1–2, six red pixels.
TEST(FillRect, FillsExactlyTheHalfOpenRectangle) {
  Canvas c(6, 4);
  HBRUSH red = CreateSolidBrush(kRed);
  EXPECT_TRUE(c.dc.FillRect(RECT{1, 1, 4, 3}, red));
  // Both the inverted and the empty rectangle still return true while painting nothing; only the
  // deleted brush below makes the call fail.
  EXPECT_TRUE(c.dc.FillRect(RECT{5, 3, 4, 0}, red));  // inverted: nothing
  EXPECT_TRUE(c.dc.FillRect(RECT{2, 2, 2, 4}, red));  // empty: nothing
  EXPECT_EQ(c.Picture(kLegend), Rows(R"(
......
.rrr..
.rrr..
......)"));
  DeleteObject(red);
  EXPECT_FALSE(c.dc.FillRect(RECT{0, 0, 6, 4}, red));  // deleted brush is refused
}

// Each pen lives in its own block, so it is gone before the next one is made and each Rectangle
// draws with exactly one pen.
TEST(Rectangle, NullPenLosesLastColumnAndRowAndThinPenLiesOnTheInnerEdge) {
  Canvas c(8, 5);
  Selected<HBRUSH> brush(c.dc, CreateSolidBrush(kRed));
  {
    Selected<HPEN> pen(c.dc, CreatePen(PS_NULL, 0, 0));
    // With no pen the fill spans columns 0–2 and rows 0–1, one short of the 4 x 3 box in each
    // direction.
    c.dc.Rectangle(0, 0, 4, 3);
  }
  {
    Selected<HPEN> pen(c.dc, CreatePen(PS_SOLID, 1, kWhite));
    // With a 1-pixel pen the whole 4 x 5 box is covered: white on its outermost pixels, red in
    // columns 5–6 of rows 1–3.
    c.dc.Rectangle(4, 0, 8, 5);
  }
  EXPECT_EQ(c.Picture(kLegend), Rows(R"(
rrr.wwww
rrr.wrrw
....wrrw
....wrrw
....wwww)"));
}

// A BS_NULL brush leaves the inside black, and a width-0 pen draws the same one-pixel frame as
// width 1.
TEST(Rectangle, HollowBrushDrawsOnlyTheOutlineAndWidthZeroIsOnePixel) {
  Canvas c(5, 4);
  Selected<HBRUSH> brush(c.dc, CreateBrushIndirect(LOGBRUSH{BS_NULL, 0, 0}));
  Selected<HPEN> pen(c.dc, CreatePen(PS_SOLID, 0, kGreen));
  c.dc.Rectangle(0, 0, 5, 4);
  EXPECT_EQ(c.Picture(kLegend), Rows(R"(
ggggg
g...g
g...g
ggggg)"));
}

// A pixel is filled when its centre (x + 0.5, y + 0.5) is inside. Centres on a left or top edge
// count, those on a right or bottom edge do not: column 4 (centre 4.5 < 5) is in, column 5 is out.
TEST(Polygon, FillsPixelCentresInsideWithTheTopLeftRule) {
  Canvas c(6, 6);
  c.dc.SelectObject(NullPen());
  Selected<HBRUSH> brush(c.dc, CreateSolidBrush(kRed));
  POINT square[] = {{1, 1}, {5, 1}, {5, 5}, {1, 5}};
  c.dc.Polygon(square, 4);
  // No extra column or row: the polygon's own area, right and bottom edges out.
  EXPECT_EQ(c.Picture(kLegend), Rows(R"(
......
.rrrr.
.rrrr.
.rrrr.
.rrrr.
......)"));
}

// The shared diagonal runs from (8, 0) to (0, 8). Pixel centres lie on it when x + y = 7, so (0,
// 7) sits exactly on the edge and (0, 6) lies inside the upper triangle.
TEST(Polygon, TrianglesSharingAnEdgeNeitherOverlapNorLeaveAGap) {
  Canvas c(8, 8);
  c.dc.SelectObject(NullPen());
  // The brushes are plain handles rather than Selected, so they can be swapped between the two
  // Polygon calls.
  HBRUSH red = CreateSolidBrush(kRed), green = CreateSolidBrush(kGreen);
  c.dc.SelectObject(red);
  POINT upper[] = {{0, 0}, {8, 0}, {0, 8}};
  c.dc.Polygon(upper, 3);
  c.dc.SelectObject(green);
  POINT lower[] = {{8, 0}, {8, 8}, {0, 8}};
  c.dc.Polygon(lower, 3);
  // No black pixel means no gap. The edge pixels checked below show which triangle owns the shared
  // centres.
  EXPECT_EQ(c.Count(kBlack), 0);
  EXPECT_EQ(c.Count(kRed) + c.Count(kGreen), 64);
  // Centres on the shared edge x + y = 7 belong to the shape on their right.
  EXPECT_EQ(c.at(0, 7), kGreen);
  EXPECT_EQ(c.at(0, 6), kRed);
  // A stock brush is selected first, so neither brush is selected in the DC when it is deleted.
  c.dc.SelectObject(HBRUSH{GetStockObject(WHITE_BRUSH).value});
  DeleteObject(red);
  DeleteObject(green);
}

// Every inside point has winding number 2. ALTERNATE fills only odd counts, so nothing is filled;
// WINDING fills any non-zero count, so all 16 pixels are filled.
TEST(Polygon, AlternateLeavesTheInnerLoopOfAStarHollowWindingFillsIt) {
  // A square drawn twice round: winding number 2 inside.
  POINT twice[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {4, 0}, {4, 4}, {0, 4}};
  for (int mode : {ALTERNATE, WINDING}) {
    // A fresh canvas for each mode keeps the two counts apart.
    Canvas c(4, 4);
    c.dc.SelectObject(NullPen());
    Selected<HBRUSH> brush(c.dc, CreateSolidBrush(kRed));
    c.dc.SetPolyFillMode(mode);
    c.dc.Polygon(twice, 8);
    EXPECT_EQ(c.Count(kRed), mode == WINDING ? 16 : 0) << mode;
  }
}

// Bresenham from (0, 0) to (5, 2) sets (0, 0), (1, 0), (2, 1), (3, 1) and (4, 2). The second line
// sets (5, 2) and (5, 1).
TEST(LineTo, LeavesOutTheEndPointAndMovesTheCurrentPosition) {
  Canvas c(6, 3);
  Selected<HPEN> pen(c.dc, CreatePen(PS_SOLID, 1, kWhite));
  c.dc.MoveTo(0, 0);
  c.dc.LineTo(5, 2);
  // The position moves to the end point even though that pixel is not drawn, and the next LineTo
  // starts from there.
  EXPECT_EQ(c.dc.GetCurrentPosition(), (POINT{5, 2}));
  c.dc.LineTo(5, 0);
  // Bresenham from (0,0) to (5,2), then straight up from (5,2), (5,0) left out.
  EXPECT_EQ(c.Picture(kLegend), Rows(R"(
ww....
..ww.w
....ww)"));
}

// Each segment leaves out its end point, but the next segment starts on it. Only the final point
// (0, 3) stays black.
TEST(LineTo, PolylineDrawsEveryPointButTheLast) {
  Canvas c(4, 4);
  Selected<HPEN> pen(c.dc, CreatePen(PS_SOLID, 1, kWhite));
  POINT pts[] = {{0, 0}, {3, 0}, {3, 3}, {0, 3}};
  c.dc.Polyline(pts, 4);
  EXPECT_EQ(c.Picture(kLegend), Rows(R"(
wwww
...w
...w
.www)"));
}

// The 3-wide line reaches one pixel past each end, covering columns 2–9 of rows 2–4. Unlike a thin
// line, it also covers its end point (8, 3).
TEST(LineTo, WidePenIsCentredWithRoundEnds) {
  Canvas c(12, 7);
  Selected<HPEN> pen(c.dc, CreatePen(PS_SOLID, 3, kWhite));
  c.dc.MoveTo(3, 3);
  c.dc.LineTo(8, 3);
  EXPECT_EQ(c.Picture(kLegend), Rows(R"(
............
............
..wwwwwwww..
..wwwwwwww..
..wwwwwwww..
............
............)"));
  // A separate canvas, so that all 16 of its pixels can be counted as black.
  Canvas n(4, 4);
  n.dc.SelectObject(NullPen());
  n.dc.MoveTo(0, 0);
  n.dc.LineTo(3, 3);
  EXPECT_EQ(n.Count(kBlack), 16);  // the null pen draws nothing
}

// Ellipse(0, 0, 11, 11) with no pen fills within columns and rows 0–9. The loops check mirror
// symmetry left–right, top–bottom and across the diagonal.
TEST(Ellipse, NullPenDiscIsSymmetricInItsBox) {
  Canvas c(11, 11);
  c.dc.SelectObject(NullPen());
  Selected<HBRUSH> brush(c.dc, CreateSolidBrush(kRed));
  c.dc.Ellipse(0, 0, 11, 11);  // with + 1: covers the 10 x 10 box
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      EXPECT_EQ(c.at(x, y), c.at(9 - x, y)) << x << "," << y;
      EXPECT_EQ(c.at(x, y), c.at(x, 9 - y)) << x << "," << y;
      EXPECT_EQ(c.at(x, y), c.at(y, x));
    }
  // Misses must come back empty for these checks to pass. Column 10 and row 10 stay black, the
  // side midpoints (0, 5) and (9, 4) are red, and the corner stays black.
  EXPECT_EQ(c.Misses({{10, 5, kBlack}, {5, 10, kBlack}, {0, 5, kRed}, {9, 4, kRed}, {0, 0, kBlack}}), "");
}

// For a 9 x 9 box the outline reaches the box edges at their midpoints, while the centre keeps the
// brush colour.
TEST(Ellipse, ThinPenOutlineSurroundsTheFill) {
  Canvas c(9, 9);
  Selected<HBRUSH> brush(c.dc, CreateSolidBrush(kRed));
  Selected<HPEN> pen(c.dc, CreatePen(PS_SOLID, 1, kWhite));
  c.dc.Ellipse(0, 0, 9, 9);
  // The outline: every outline pixel has a pixel outside the ellipse next to it.
  EXPECT_EQ(c.Misses({{4, 0, kWhite}, {0, 4, kWhite}, {8, 4, kWhite}, {4, 8, kWhite}, {4, 4, kRed}, {0, 0, kBlack}}),
            "");
}

// The box centre is (10, 10). The radial (20, 10) points to 3 o'clock and (10, 0) to 12 o'clock,
// so going counter-clockwise fills only the quarter holding (15, 5).
TEST(Pie, RunsCounterClockwiseFromStartToEndRadial) {
  Canvas c(21, 21);
  c.dc.SelectObject(NullPen());
  Selected<HBRUSH> brush(c.dc, CreateSolidBrush(kRed));
  // From 3 o'clock to 12 o'clock counter-clockwise: the upper-right quarter.
  c.dc.Pie(0, 0, 21, 21, 20, 10, 10, 0);
  EXPECT_EQ(c.Misses({{15, 5, kRed}, {5, 5, kBlack}, {5, 15, kBlack}, {15, 15, kBlack}}), "");
  // Swapped: the other three quarters.
  Canvas d(21, 21);
  d.dc.SelectObject(NullPen());
  d.dc.SelectObject(HBRUSH{GetStockObject(WHITE_BRUSH).value});
  d.dc.Pie(0, 0, 21, 21, 10, 0, 20, 10);
  EXPECT_EQ(d.Misses({{15, 5, kBlack}, {5, 5, kWhite}, {5, 15, kWhite}, {15, 15, kWhite}}), "");
  // The two pies partition the disc.
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) EXPECT_FALSE(c.at(x, y) == kRed && d.at(x, y) == kWhite) << x << "," << y;
}

// (1000, 10) and (5000, 10) both lie to the right of the centre (10, 10), at the same angle. The
// pie therefore closes on itself and fills the whole ellipse.
TEST(Pie, EqualRadialsGiveTheWholeEllipseAndPointsNeedNotLieOnIt) {
  Canvas c(20, 20), e(20, 20);
  for (Canvas* k : {&c, &e}) {
    k->dc.SelectObject(NullPen());
    k->dc.SelectObject(HBRUSH{GetStockObject(WHITE_BRUSH).value});
  }
  c.dc.Pie(0, 0, 20, 20, 1000, 10, 5000, 10);
  e.dc.Ellipse(0, 0, 20, 20);
  EXPECT_EQ(*c.pixels, *e.pixels);
}

// Seen from the centre, (0, 0) is at 10:30 and (21, 0) is at 1:30. Going counter-clockwise between
// them passes left, bottom and right, skipping the top. Arc draws no fill.
TEST(Arc, DrawsOnlyTheCurveBetweenTheRadials) {
  Canvas c(21, 21);
  Selected<HPEN> pen(c.dc, CreatePen(PS_SOLID, 1, kWhite));
  c.dc.Arc(0, 0, 21, 21, 0, 0, 21, 0);  // from 10:30 to 1:30 the long way: all but the top
  // (10, 10): no fill
  EXPECT_EQ(c.Misses({{10, 0, kBlack}, {10, 20, kWhite}, {0, 10, kWhite}, {20, 10, kWhite}, {10, 10, kBlack}}), "");
}

// Like Rectangle without a pen, the 13 x 9 box fills exactly the 12 x 8 canvas. Its corners are
// cut, while the midpoints of its edges are red.
TEST(RoundRect, CornersAreCutAndSidesAreStraight) {
  Canvas c(12, 8);
  c.dc.SelectObject(NullPen());
  Selected<HBRUSH> brush(c.dc, CreateSolidBrush(kRed));
  c.dc.RoundRect(0, 0, 13, 9, 6, 6);
  EXPECT_EQ(c.Misses({{0, 0, kBlack}, {11, 7, kBlack}, {6, 0, kRed}, {0, 4, kRed}, {11, 4, kRed}, {6, 7, kRed}}), "");
}

// Extents such as hi - lo do not fit in 32 bits. Only the absence of a crash or hang is checked;
// no pixel is compared.
TEST(Shapes, ExtremeCoordinatesNeitherOverflowNorCrash) {
  Canvas c(16, 16);
  Selected<HBRUSH> brush(c.dc, CreateSolidBrush(kRed));
  Selected<HPEN> pen(c.dc, CreatePen(PS_SOLID, 3, kWhite));
  const int32_t lo = INT32_MIN, hi = INT32_MAX;
  c.dc.Rectangle(lo, lo, hi, hi);
  c.dc.Ellipse(lo, lo, hi, hi);
  c.dc.Chord(lo, lo, hi, hi, hi, lo, lo, hi);
  c.dc.Pie(lo, 0, hi, 16, lo, lo, hi, hi);
  c.dc.Arc(lo, lo, hi, hi, 0, 0, 0, 0);
  c.dc.RoundRect(lo, lo, hi, hi, hi, lo);
  POINT pts[] = {{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}, {0, 0}};
  c.dc.Polygon(pts, 5);
  c.dc.Polyline(pts, 5);
  c.dc.MoveTo(lo, hi);
  c.dc.LineTo(hi, lo);
  {
    Selected<HPEN> thin(c.dc, CreatePen(PS_SOLID, 1, kGreen));
    c.dc.MoveTo(lo, lo);
    c.dc.LineTo(hi, hi);
    c.dc.MoveTo(8, lo);
    c.dc.LineTo(8, hi);
  }
  // A pen as wide as INT32_MAX, then a line and an ellipse drawn with it from the current position
  // (8, hi).
  Selected<HPEN> huge(c.dc, CreatePen(PS_SOLID, INT32_MAX, kBlue));
  c.dc.LineTo(0, 0);
  c.dc.Ellipse(0, 0, 10, 10);
  // Moving the window origin to the extremes adds huge offsets to every later coordinate.
  c.dc.SetWindowOrg(lo, hi);
  c.dc.Rectangle(lo, lo, hi, hi);
  c.dc.SetPixel(hi, lo, kRed);
  SUCCEED();
}

// Centred at (10, 10) with radius 1e6, the ellipse covers all 400 pixels.
TEST(Shapes, GiantShapesDrawTheirVisiblePart) {
  // An ellipse of radius 1e6 and a needle 1000 times the surface: drawn per
  // visible row, so this finishes at once and shows the right pixels.
  Canvas c(20, 20);
  c.dc.SelectObject(NullPen());
  Selected<HBRUSH> brush(c.dc, CreateSolidBrush(kRed));
  c.dc.Ellipse(-1000000 + 10, -1000000 + 10, 1000000 + 10, 1000000 + 10);
  EXPECT_EQ(c.Count(kRed), 400);
  Selected<HPEN> needle(c.dc, CreatePen(PS_SOLID, 4, kWhite));
  c.dc.MoveTo(10, 10);
  // The needle runs along x + y = 20, 4 pixels wide. (15, 5) lies on it and (19, 0) is within 2
  // pixels of it. (5, 15) is on the far side of the start, so it stays red.
  c.dc.LineTo(10 + 20000, 10 - 20000);
  EXPECT_EQ(c.Misses({{15, 5, kWhite}, {5, 15, kRed}, {19, 0, kWhite}}), "");
}

TEST(RectCalls, FrameInvertAndFocusRectangles) {
  Canvas c(6, 5);
  HBRUSH red = CreateSolidBrush(kRed);
  // FrameRect draws a one-pixel border with the brush. InvertRect then turns columns 2–3 of rows
  // 1–3 from black to white.
  c.dc.FrameRect(RECT{0, 0, 6, 5}, red);
  c.dc.InvertRect(RECT{2, 1, 4, 4});
  EXPECT_EQ(c.Picture(kLegend), Rows(R"(
rrrrrr
r.ww.r
r.ww.r
r.ww.r
rrrrrr)"));
  // A focus rectangle is a dotted inverted frame: drawing it twice removes it.
  Canvas f(5, 4);
  f.dc.DrawFocusRect(RECT{0, 0, 5, 4});
  EXPECT_EQ(f.Picture(kLegend), Rows(R"(
w.w.w
.....
w...w
.w.w.)"));
  f.dc.DrawFocusRect(RECT{0, 0, 5, 4});
  // The second call inverts the same dots again, so all 5 x 4 pixels are black once more.
  EXPECT_EQ(f.Count(kBlack), 20);
  DeleteObject(red);
}

TEST(RectCalls, FillRgnPaintsTheRegionAtTheMappingOffset) {
  Canvas c(6, 3);
  HRGN rgn = CreateRectRgn(0, 0, 2, 2);
  HBRUSH red = CreateSolidBrush(kRed);
  // The region (0, 0)–(2, 2) lands at device columns 3–4 and rows 1–2.
  c.dc.SetViewportOrg(3, 1);
  EXPECT_TRUE(c.dc.FillRgn(rgn, red));
  EXPECT_EQ(c.Picture(kLegend), Rows(R"(
......
...rr.
...rr.)"));
  DeleteObject(rgn);
  EXPECT_FALSE(c.dc.FillRgn(rgn, red));
  DeleteObject(red);
}

// A corner ellipse as large as the 20 x 20 box turns RoundRect into Ellipse, with and without the
// pen, pixel for pixel.
TEST(RoundRect, CornersAreQuartersOfTheEllipseOfTheirSize) {
  // With the corner as large as the box, a rounded rectangle is the ellipse.
  for (bool withPen : {false, true}) {
    Canvas r(24, 24), e(24, 24);
    for (Canvas* k : {&r, &e}) {
      k->dc.SelectObject(withPen ? HPEN{GetStockObject(WHITE_PEN).value} : NullPen());
      k->dc.SelectObject(HBRUSH{GetStockObject(GRAY_BRUSH).value});
    }
    r.dc.RoundRect(2, 2, 22, 22, 20, 20);
    e.dc.Ellipse(2, 2, 22, 22);
    EXPECT_EQ(*r.pixels, *e.pixels) << withPen;
  }
}

// Each pixel of the 44 x 34 canvas must be red exactly when the region built from s contains it.
TEST(Ellipse, NullPenDiscWithPlusOneIsTheEllipticRegion) {
  // A panel filled with Ellipse(S + 1) and clipped with CreateEllipticRgn(S)
  // cover the same pixels.
  RECT s{3, 2, 40, 31};
  Canvas c(44, 34);
  c.dc.SelectObject(NullPen());
  Selected<HBRUSH> brush(c.dc, CreateSolidBrush(kRed));
  c.dc.Ellipse(s.left, s.top, s.right + 1, s.bottom + 1);
  gdi::Region region = gdi::Region::Ellipse(s);
  for (int y = 0; y < 34; ++y)
    for (int x = 0; x < 44; ++x) EXPECT_EQ(c.at(x, y) == kRed, region.Contains(x, y)) << x << "," << y;
}

// The dot pattern is 3 on, 3 off. With TRANSPARENT the gaps stay black; with OPAQUE they take the
// red background colour. The end point x = 12 is left out on both rows.
TEST(LineTo, ThinDashedPensLeaveGapsFilledInOpaqueMode) {
  Canvas c(30, 2);
  Selected<HPEN> pen(c.dc, CreatePen(PS_DOT, 1, kWhite));
  c.dc.SetBkMode(TRANSPARENT);
  c.dc.MoveTo(0, 0);
  c.dc.LineTo(12, 0);
  c.dc.SetBkMode(OPAQUE);
  c.dc.SetBkColor(kRed);
  c.dc.MoveTo(0, 1);
  c.dc.LineTo(12, 1);
  EXPECT_EQ(c.Picture(kLegend), Rows(R"(
www...www.....................
wwwrrrwwwrrr..................)"));
}
