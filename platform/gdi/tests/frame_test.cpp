// The two frame drawings of the panel controls, made with the drawing calls
// exactly as the controls make them: the pixel rules of null-pen rectangles,
// polygons and chords must give these pictures.
#include <gtest/gtest.h>

#include <set>

#include "canvas.h"

using namespace gdi::testing;

namespace {

constexpr COLORREF kFill = RGB(0, 0, 255);
const COLORREF kShadow = GetSysColor(COLOR_BTNSHADOW);

// The rectangular bevel: two null-pen rectangles in tone X (top and left
// bands), two mitred polygons in tone Y (bottom and right bands).
void Bevel(gdi::DeviceContext& dc, RECT& r, int bw, HBRUSH x, HBRUSH y) {
  HBRUSH old = dc.SelectObject(x);
  dc.Rectangle(r.left, r.top, r.right, r.top + bw + 1);
  dc.Rectangle(r.left, r.top, r.left + bw + 1, r.bottom);
  dc.SelectObject(y);
  POINT bottom[] = {{r.right, r.bottom}, {r.left, r.bottom}, {r.left + bw, r.bottom - bw}, {r.right, r.bottom - bw}};
  dc.Polygon(bottom, 4);
  POINT right[] = {{r.right, r.bottom}, {r.right, r.top}, {r.right - bw, r.top + bw}, {r.right - bw, r.bottom}};
  dc.Polygon(right, 4);
  dc.SelectObject(old);
  InflateRect(&r, -bw, -bw);
}

// A sunk frame: fill the whole rectangle (null pen, right and bottom + 1),
// then bevel(shadow, white).
RECT DrawSunkFrame(gdi::DeviceContext& dc, RECT r, int bw) {
  HPEN pen = CreatePen(PS_NULL, 0, 0);
  HBRUSH fill = CreateSolidBrush(kFill), white = CreateSolidBrush(kWhite), shadow = CreateSolidBrush(kShadow);
  HPEN oldPen = dc.SelectObject(pen);
  HBRUSH oldBrush = dc.SelectObject(fill);
  dc.Rectangle(r.left, r.top, r.right + 1, r.bottom + 1);
  Bevel(dc, r, bw, shadow, white);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
  for (HGDIOBJ o : {HGDIOBJ(pen), HGDIOBJ(fill), HGDIOBJ(white), HGDIOBJ(shadow)}) DeleteObject(o);
  return r;
}

const std::map<COLORREF, char> kLegend = {{kBlack, '.'}, {kFill, 'f'}, {kWhite, 'w'}, {kShadow, 's'}};

}  // namespace

TEST(Frame, SunkBevelsCoverTheRectangleAndMitreOnTheDiagonals) {
  struct Bevelled {
    int bevelWidth;
    RECT inner;
    const char* picture;
  };
  const Bevelled cases[] = {
      // Shadow: row 0 columns 0..8 and column 0 rows 0..8 (null-pen rectangles
      // lose their last column and row). White: the bottom polygon covers all of
      // row 9 (its mitre edge passes through the centre of pixel (0, 9), which
      // lies on its left edge and so belongs to it) and the right polygon all of
      // column 9 (likewise (9, 0)). The fill shows exactly in the inner rectangle.
      {1, RECT{1, 1, 9, 9}, R"(
sssssssssw
sffffffffw
sffffffffw
sffffffffw
sffffffffw
sffffffffw
sffffffffw
sffffffffw
sffffffffw
wwwwwwwwww)"},
      // The white polygons are drawn last: pixels whose centres lie on a mitre
      // line go to them.
      {2, RECT{2, 2, 8, 8}, R"(
sssssssssw
ssssssssww
ssffffffww
ssffffffww
ssffffffww
ssffffffww
ssffffffww
ssffffffww
swwwwwwwww
wwwwwwwwww)"},
  };
  for (const Bevelled& k : cases) {
    Canvas c(10, 10);
    RECT inner = DrawSunkFrame(c.dc, RECT{0, 0, 10, 10}, k.bevelWidth);
    EXPECT_EQ(inner, k.inner) << "bevel width " << k.bevelWidth;
    EXPECT_EQ(c.Picture(kLegend), Rows(k.picture)) << "bevel width " << k.bevelWidth;
  }
}

TEST(Frame, RoundFrameSplitsTheDiscOnTheRisingDiagonal) {
  constexpr COLORREF kBack = RGB(0, 128, 0);
  Canvas c(100, 60);
  // The largest centred square of 100 x 60.
  RECT q{20, 0, 80, 60};
  HBRUSH back = CreateSolidBrush(kBack), white = CreateSolidBrush(kWhite), shadow = CreateSolidBrush(kShadow);
  c.dc.FillRect(RECT{0, 0, 100, 60}, back);
  HPEN oldPen = c.dc.SelectObject(HPEN{GetStockObject(NULL_PEN).value});
  POINT a{q.right, q.top}, b{q.left, q.bottom};
  HBRUSH oldBrush = c.dc.SelectObject(shadow);
  c.dc.Chord(q.left, q.top, q.right, q.bottom, a.x, a.y, b.x, b.y);  // upper-left half
  c.dc.SelectObject(white);
  c.dc.Chord(q.left, q.top, q.right, q.bottom, b.x, b.y, a.x, a.y);  // lower-right half
  c.dc.SelectObject(oldBrush);
  c.dc.SelectObject(oldPen);

  // Sample pixels: the halves, and the background outside the disc.
  EXPECT_EQ(c.Misses({{21, 29, kShadow}, {49, 1, kShadow}, {35, 15, kShadow}}), "") << "the upper-left half";
  EXPECT_EQ(c.Misses({{77, 29, kWhite}, {49, 57, kWhite}, {65, 45, kWhite}}), "") << "the lower-right half";
  EXPECT_EQ(
      c.Misses({{19, 29, kBack}, {80, 29, kBack}, {21, 1, kBack}, {78, 58, kBack}, {0, 0, kBack}, {99, 59, kBack}}), "")
      << "outside the disc";

  // Every pixel of the disc belongs to exactly one half, split by the line
  // x + y = 78 through the disc's centre pixel (49, 29).
  std::set<COLORREF> onDiagonal;
  int discPixels = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 100; ++x) {
      COLORREF p = c.at(x, y);
      if (p == kBack) continue;
      ++discPixels;
      EXPECT_GE(x, 20);
      EXPECT_LE(x, 78);
      EXPECT_LE(y, 58);
      if (x + y < 78) EXPECT_EQ(p, kShadow) << x << "," << y;
      else if (x + y > 78) EXPECT_EQ(p, kWhite) << x << "," << y;
      else onDiagonal.insert(p);
    }
  EXPECT_EQ(onDiagonal.size(), 1u);
  // Symmetric halves: the disc is the same as a null-pen ellipse of q.
  Canvas e(100, 60);
  e.dc.SelectObject(HPEN{GetStockObject(NULL_PEN).value});
  e.dc.SelectObject(HBRUSH{GetStockObject(WHITE_BRUSH).value});
  e.dc.Ellipse(q.left, q.top, q.right, q.bottom);
  EXPECT_EQ(discPixels, e.Count(kWhite));
  for (HGDIOBJ o : {HGDIOBJ(back), HGDIOBJ(white), HGDIOBJ(shadow)}) DeleteObject(o);
}
