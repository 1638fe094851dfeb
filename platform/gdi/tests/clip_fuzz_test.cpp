// Random shapes with random (often extreme) coordinates: nothing crashes and
// no pixel outside the clip region ever changes.
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "canvas.h"

using namespace gdi::testing;

TEST(ClipFuzz, NoCallPaintsOutsideTheClipRegion) {
  // A fixed seed gives the same 3000 calls on every run, so a failure reproduces.
  std::mt19937 rng(12345);
  const int32_t extremes[] = {INT32_MIN, INT32_MIN + 1, -1000000,      -1,       0, 1, 15, 31,
                              32,        1000000,       INT32_MAX - 1, INT32_MAX};
  // One coordinate in three comes from the extremes; the rest lie in -8 to 39, straddling the
  // edges of the 32 x 32 canvas.
  auto coord = [&]() -> int32_t {
    switch (rng() % 3) {
      case 0: return extremes[rng() % std::size(extremes)];
      default: return static_cast<int32_t>(rng() % 48) - 8;
    }
  };
  Canvas c(32, 32);
  // A ring-shaped clip: an ellipse minus a smaller rectangle.
  gdi::Region clip = gdi::Region::Ellipse(RECT{2, 2, 30, 30});
  clip.Subtract(gdi::Region(RECT{12, 12, 20, 20}));
  c.dc.SelectClipRegion(&clip);
  // The pens run from no pen at all up to one INT32_MAX wide, in solid and inside-frame styles.
  HPEN pens[] = {CreatePen(PS_SOLID, 1, kRed), CreatePen(PS_SOLID, 5, kGreen), CreatePen(PS_NULL, 0, 0),
                 CreatePen(PS_INSIDEFRAME, 3, kBlue), CreatePen(PS_SOLID, INT32_MAX, kRed)};
  HBRUSH brushes[] = {CreateSolidBrush(kWhite), CreateBrushIndirect(LOGBRUSH{BS_NULL, 0, 0})};
  for (int i = 0; i < 3000; ++i) {
    c.dc.SelectObject(pens[rng() % std::size(pens)]);
    c.dc.SelectObject(brushes[rng() % std::size(brushes)]);
    int32_t v[8];
    for (int32_t& x : v) x = coord();
    POINT pts[5];
    for (POINT& p : pts) p = {coord(), coord()};
    switch (rng() % 12) {
      case 0: c.dc.Rectangle(v[0], v[1], v[2], v[3]); break;
      case 1: c.dc.Ellipse(v[0], v[1], v[2], v[3]); break;
      case 2: c.dc.RoundRect(v[0], v[1], v[2], v[3], v[4], v[5]); break;
      case 3: c.dc.Chord(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); break;
      case 4: c.dc.Pie(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); break;
      case 5: c.dc.Arc(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); break;
      // Uses 2 to 5 of the 5 points, so two-point polygons and polylines are drawn too.
      case 6: c.dc.Polygon(pts, 2 + static_cast<int32_t>(rng() % 4)); break;
      case 7: c.dc.Polyline(pts, 2 + static_cast<int32_t>(rng() % 4)); break;
      case 8:
        c.dc.MoveTo(v[0], v[1]);
        c.dc.LineTo(v[2], v[3]);
        break;
      case 9: c.dc.FillRect(RECT{v[0], v[1], v[2], v[3]}, brushes[0]); break;
      case 10: c.dc.InvertRect(RECT{v[0], v[1], v[2], v[3]}); break;
      case 11: c.dc.SetPixel(v[0], v[1], kRed); break;
    }
  }
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // The canvas started black, so any pixel outside the clip that is no longer black was
      // painted through it.
      if (!clip.Contains(x, y)) {
        EXPECT_EQ(c.at(x, y), kBlack) << x << "," << y;
      }
    }
  }
  // Some black always remains outside the clip. The second check shows the calls did paint inside
  // it, so the first check was not passed by drawing nothing.
  EXPECT_GT(c.Count(kBlack), 0);
  EXPECT_LT(c.Count(kBlack), 32 * 32);
  // Stock objects are selected first, so no pen or brush is deleted while it is still selected.
  c.dc.SelectObject(HPEN{GetStockObject(BLACK_PEN).value});
  c.dc.SelectObject(HBRUSH{GetStockObject(WHITE_BRUSH).value});
  for (HPEN p : pens) DeleteObject(p);
  for (HBRUSH b : brushes) DeleteObject(b);
}

TEST(ClipFuzz, ExtremeMappingsNeitherOverflowNorCrash) {
  const int32_t values[] = {INT32_MIN, -7, 1, 3, INT32_MAX};
  Canvas c(16, 16);
  HPEN pen = CreatePen(PS_SOLID, 2, kRed);
  HPEN oldPen = c.dc.SelectObject(pen);
  int32_t dx[] = {INT32_MAX, INT32_MIN, 5};
  for (int32_t we : values)
    for (int32_t ve : values) {
      c.dc.SetMapMode(MM_ANISOTROPIC);
      c.dc.SetWindowExt(we, we);
      // The y extent is negated to flip that axis. INT32_MIN cannot be negated in int32, so
      // INT32_MAX is used for it instead.
      c.dc.SetViewportExt(ve, ve == INT32_MIN ? INT32_MAX : -ve);
      c.dc.SetWindowOrg(we, ve);
      c.dc.SetViewportOrg(ve, we);
      c.dc.Rectangle(INT32_MIN, 0, INT32_MAX, 9);
      c.dc.Ellipse(0, 0, ve, we);
      c.dc.Pie(0, 0, we, ve, 1, 2, 3, 4);
      c.dc.MoveTo(INT32_MIN, INT32_MAX);
      c.dc.LineTo(INT32_MAX, INT32_MIN);
      // `dx` gives the advances of the three characters, two of them at the int32 extremes.
      c.dc.ExtTextOut(INT32_MAX, INT32_MIN, 0, nullptr, "abc", dx);
      c.dc.BitBlt(0, 0, we, ve, &c.dc, ve, we, SRCCOPY);
      c.dc.IntersectClipRect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
      RECT box;
      c.dc.GetClipBox(&box);
      POINT p{INT32_MAX, INT32_MIN};
      c.dc.LPtoDP(&p);
      c.dc.DPtoLP(&p);
      SIZE s{INT32_MAX, INT32_MIN};
      c.dc.HIMETRICtoLP(&s);
      c.dc.LPtoHIMETRIC(&s);
      c.dc.SelectClipRgn(HRGN{});
    }
  c.dc.SelectObject(oldPen);
  DeleteObject(pen);
  // Passing means only that all 25 pairs of extents ran without crashing.
  SUCCEED();
}
