// Pies, chords and ellipses filled without an outline, checked against a
// small reference that decides every pixel from the call's coordinates:
//
// - the curve: the pixel's centre lies strictly inside the ellipse inscribed
//   in the box without its last column and row;
// - the straight edges: the radials from the centre of the box as given (a
//   pie), or the line joining the points where they meet the ellipse through
//   the centres of the box's edge pixels (a chord): the lines a one-pixel pen
//   would draw. A centre exactly on a straight edge goes with a point just to
//   its right (just below, on a horizontal edge), as a polygon's does.
//
// So a pie or chord meets a band that shares its straight edge without a gap
// or an overlap.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "canvas.h"
#include "fast_paths.h"

using namespace gdi::testing;

namespace {

struct ArcCall {
  const char* what;
  bool pie;  // else a chord
  int32_t l, t, r, b, xs, ys, xe, ye;
};

// Screen vectors in half pixels; y grows downwards.
struct Vec {
  int64_t x, y;
};

// The side of direction d that w lies on: > 0 counter-clockwise on the
// screen, < 0 clockwise. A w on the line through d is decided by a point an
// infinitesimal step to its right, then an even smaller step down.
int Side(Vec d, Vec w) {
  const int64_t cross = d.y * w.x - d.x * w.y;  // counter-clockwise on the screen is positive
  if (cross != 0) return cross > 0 ? 1 : -1;
  if (d.y != 0) return d.y > 0 ? 1 : -1;  // the step right
  return d.x < 0 ? 1 : -1;                // the step down
}

bool WholeTurn(Vec u, Vec v) {
  return (u.x == 0 && u.y == 0) || (v.x == 0 && v.y == 0) || (u.y * v.x - u.x * v.y == 0 && u.x * v.x + u.y * v.y >= 0);
}

// Whether the counter-clockwise sweep from u to v holds w.
bool InSweep(Vec u, Vec v, Vec w) {
  if (WholeTurn(u, v)) return true;
  if (u.y * v.x - u.x * v.y >= 0) return Side(u, w) > 0 && Side(v, w) < 0;  // up to half a turn
  return Side(u, w) > 0 || Side(v, w) < 0;
}

bool Expected(const ArcCall& k, int32_t x, int32_t y) {
  // The curve, in half pixels: centre (l + r - 1, t + b - 1), radii r - l - 1 and b - t - 1.
  const int64_t w = int64_t{k.r} - k.l - 1, h = int64_t{k.b} - k.t - 1;
  if (w <= 0 || h <= 0) return false;
  const int64_t ex = 2 * int64_t{x} + 1 - (int64_t{k.l} + k.r - 1), ey = 2 * int64_t{y} + 1 - (int64_t{k.t} + k.b - 1);
  if (!(ex * ex * h * h + ey * ey * w * w < w * w * h * h)) return false;
  // The straight edges, from the centre of the box as given.
  const int64_t cx = int64_t{k.l} + k.r, cy = int64_t{k.t} + k.b;
  const Vec from{2 * int64_t{k.xs} - cx, 2 * int64_t{k.ys} - cy}, to{2 * int64_t{k.xe} - cx, 2 * int64_t{k.ye} - cy};
  const Vec pixel{2 * int64_t{x} + 1 - cx, 2 * int64_t{y} + 1 - cy};
  if (k.pie) return InSweep(from, to, pixel);
  if (WholeTurn(from, to)) return true;
  // The chord's ends on the ellipse through the edge pixels' centres (radii w / 2 and h / 2 pixels).
  auto onPath = [&](Vec d) {
    const double s = 1.0 / std::hypot(d.x / static_cast<double>(w), d.y / static_cast<double>(h));
    return std::pair<double, double>{d.x * s, d.y * s};  // in half pixels from the centre
  };
  const auto [ax, ay] = onPath(from);
  const auto [ex2, ey2] = onPath(to);
  // Walking from the start end to the other, the arc and so the chord lie on the right (clockwise) hand.
  const double dx = ex2 - ax, dy = ey2 - ay, cross = dy * (pixel.x - ax) - dx * (pixel.y - ay);
  if (cross != 0) return cross < 0;
  if (dy != 0) return dy < 0;  // the step right
  return dx > 0;               // the step down
}

struct FastPathsOff {
  FastPathsOff() { gdi::FastPathsEnabled() = false; }
  ~FastPathsOff() { gdi::FastPathsEnabled() = true; }
};

void DrawNullPen(Canvas& c, const ArcCall& k) {
  HPEN oldPen = c.dc.SelectObject(HPEN{GetStockObject(NULL_PEN).value});
  HBRUSH oldBrush = c.dc.SelectObject(HBRUSH{GetStockObject(WHITE_BRUSH).value});
  if (k.pie) c.dc.Pie(k.l, k.t, k.r, k.b, k.xs, k.ys, k.xe, k.ye);
  else c.dc.Chord(k.l, k.t, k.r, k.b, k.xs, k.ys, k.xe, k.ye);
  c.dc.SelectObject(oldPen);
  c.dc.SelectObject(oldBrush);
}

const ArcCall kCalls[] = {
    {"bottom-left corner from its diagonal down", true, 0, 30, 30, 60, 4, 56, 15, 60},
    {"bottom-right quarter", true, 70, 30, 100, 60, 85, 60, 100, 45},
    {"top-right corner from its right to its diagonal", true, 70, 0, 100, 30, 100, 15, 96, 4},
    {"upper half of an odd box: edge through pixel centres", true, 3, 2, 24, 23, 24, 12, 3, 12},
    {"left half of an odd box", true, 3, 2, 24, 23, 13, 2, 13, 23},
    {"three quarters", true, 0, 0, 32, 24, 16, 0, 32, 12},
    {"a thin wedge", true, 1, 1, 31, 31, 31, 12, 31, 20},
    {"over half a turn, apex on a pixel centre", true, 2, 2, 29, 27, 0, 0, 29, 0},
    {"whole pie", true, 4, 4, 26, 20, 30, 12, 40, 12},
    {"upper half with its ends a row below the centre", false, 2, 2, 30, 30, 30, 17, 2, 17},
    {"upper half chord", false, 2, 2, 30, 30, 30, 16, 2, 16},
    {"lower half chord of an odd box", false, 1, 3, 28, 26, 1, 14, 28, 14},
    {"upper-left half on the rising diagonal", false, 2, 0, 32, 30, 32, 0, 2, 30},
    {"lower-right half on the rising diagonal", false, 2, 0, 32, 30, 2, 30, 32, 0},
    {"an off-centre chord", false, 0, 1, 31, 29, 31, 5, 3, 29},
    {"a chord over most of the ellipse", false, 0, 0, 30, 30, 0, 25, 30, 25},
};

// White fills with no outline on every canvas given.
void WhiteWithoutOutline(std::initializer_list<Canvas*> canvases) {
  for (Canvas* c : canvases) {
    c->dc.SelectObject(HPEN{GetStockObject(NULL_PEN).value});
    c->dc.SelectObject(HBRUSH{GetStockObject(WHITE_BRUSH).value});
  }
}

}  // namespace

TEST(NullPenEdges, PiesAndChordsFillThePixelsTheirCoordinatesName) {
  for (bool fast : {true, false})
    for (const ArcCall& k : kCalls) {
      Canvas c(100, 60);
      if (fast) {
        DrawNullPen(c, k);
      } else {
        FastPathsOff off;
        DrawNullPen(c, k);
      }
      int wrong = 0;
      for (int32_t y = 0; y < 60; ++y)
        for (int32_t x = 0; x < 100; ++x)
          if ((c.at(x, y) == kWhite) != Expected(k, x, y)) {
            if (++wrong <= 4) ADD_FAILURE() << k.what << (fast ? "" : " (general path)") << ": pixel " << x << "," << y;
          }
      EXPECT_EQ(wrong, 0) << k.what << (fast ? "" : " (general path)");
    }
}

TEST(NullPenEdges, ACornerPieMeetsTheBandBesideIt) {
  struct CornerAndBand {
    RECT pieBox;
    POINT start, end;
    RECT band;
    POINT lastOfPie, firstOfBand;
    const char* what;
  };
  const CornerAndBand cases[] = {
      {{0, 30, 30, 60},
       {4, 56},
       {15, 60},
       {15, 58, 86, 60},
       {14, 58},
       {15, 58},
       "a rounded corner's lower part and the band along the bottom edge, from the corner's centre column 15"},
      {{70, 0, 100, 30},
       {100, 15},
       {96, 4},
       {98, 15, 100, 46},
       {98, 14},
       {98, 15},
       "the top-right corner's upper part and the right band below it, from row 15"},
  };
  for (const CornerAndBand& k : cases) {
    Canvas pie(100, 60), band(100, 60);
    WhiteWithoutOutline({&pie, &band});
    pie.dc.Pie(k.pieBox.left, k.pieBox.top, k.pieBox.right, k.pieBox.bottom, k.start.x, k.start.y, k.end.x, k.end.y);
    band.dc.Rectangle(k.band.left, k.band.top, k.band.right, k.band.bottom);
    EXPECT_EQ(pie.Misses({{k.lastOfPie.x, k.lastOfPie.y, kWhite}, {k.firstOfBand.x, k.firstOfBand.y, kBlack}}), "")
        << k.what;
    EXPECT_EQ(band.at(k.firstOfBand.x, k.firstOfBand.y), kWhite) << k.what;
    for (int32_t y = 0; y < 60; ++y)
      for (int32_t x = 0; x < 100; ++x)
        EXPECT_FALSE(pie.at(x, y) == kWhite && band.at(x, y) == kWhite) << k.what << ": " << x << "," << y;
  }
}

TEST(NullPenEdges, AnUpperHalfChordBelowTheCentreKeepsTheCentreRow) {
  // The box's centre is (100, 119); the chord's ends lie just below that row.
  Canvas c(200, 140);
  WhiteWithoutOutline({&c});
  c.dc.Chord(79, 98, 121, 140, 121, 120, 79, 120);
  for (int32_t x = 79; x <= 119; ++x) EXPECT_EQ(c.at(x, 119), kWhite) << x;
  EXPECT_EQ(c.at(78, 119), kBlack);
  EXPECT_EQ(c.at(120, 119), kBlack);
  for (int32_t x = 0; x < 200; ++x) EXPECT_EQ(c.at(x, 120), kBlack) << x;
}
