// Logical-to-device mapping and the HIMETRIC conversions.
#include <gtest/gtest.h>

#include "canvas.h"

using namespace gdi::testing;

// In MM_TEXT a point moves by the viewport origin minus the window origin: (15, 25) becomes (15 -
// 10 + 1, 25 - 20 + 2) = (6, 7).
TEST(Mapping, TextModeOffsetsByTheOrigins) {
  gdi::DeviceContext dc;
  dc.SetWindowOrg(10, 20);
  dc.SetViewportOrg(1, 2);
  POINT p[] = {{10, 20}, {15, 25}};
  dc.LPtoDP(p, 2);
  EXPECT_EQ(p[0], (POINT{1, 2}));
  EXPECT_EQ(p[1], (POINT{6, 7}));
  dc.DPtoLP(p, 2);
  EXPECT_EQ(p[1], (POINT{15, 25}));
  // Extents are ignored in MM_TEXT.
  dc.SetWindowExt(2, 2);
  EXPECT_EQ(dc.GetWindowExt(), (SIZE{1, 1}));
}

TEST(Mapping, AnisotropicScalesShapes) {
  Canvas c(20, 10);
  c.dc.SetMapMode(MM_ANISOTROPIC);
  c.dc.SetWindowExt(100, 100);
  c.dc.SetViewportExt(20, 10);
  POINT p{50, 50};
  c.dc.LPtoDP(&p);
  // The scales are 20 / 100 across and 10 / 100 down, so (50, 50) becomes (10, 5) and the 50 by
  // 100 logical fill covers device 10 by 10, that is 100 pixels.
  EXPECT_EQ(p, (POINT{10, 5}));
  HBRUSH red = CreateSolidBrush(kRed);
  c.dc.FillRect(RECT{0, 0, 50, 100}, red);
  EXPECT_EQ(c.Count(kRed), 100);
  EXPECT_EQ(c.at(9, 9), kRed);
  EXPECT_EQ(c.at(10, 0), kBlack);
  // Isotropic keeps the aspect: the smaller scale wins.
  c.dc.SetMapMode(MM_ISOTROPIC);
  c.dc.SetWindowExt(100, 100);
  c.dc.SetViewportExt(20, 10);
  p = {100, 100};
  c.dc.LPtoDP(&p);
  // Both axes take the smaller 10 / 100 scale, so (100, 100) becomes (10, 10).
  EXPECT_EQ(p, (POINT{10, 10}));
  // An unknown mode is refused and returns 0.
  EXPECT_EQ(c.dc.SetMapMode(12345), 0);
  DeleteObject(red);
}

TEST(Mapping, HimetricAtNinetySixDotsPerInch) {
  gdi::DeviceContext dc;
  SIZE s{2540, 1085};
  dc.HIMETRICtoDP(&s);
  // 2540 HIMETRIC units are one inch, 96 pixels; 1085 * 96 / 2540 is about 41.008 and gives 41,
  // while 137 * 2540 / 96 is about 3624.8 and gives 3625, so the result is rounded rather than
  // truncated.
  EXPECT_EQ(s, (SIZE{96, 41}));
  s = {145, 137};
  dc.DPtoHIMETRIC(&s);
  EXPECT_EQ(s, (SIZE{3836, 3625}));
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(2, 2);
  dc.SetViewportExt(1, 1);
  s = {2540, 2540};
  dc.HIMETRICtoLP(&s);
  // 2540 units give 96 device pixels, and the window-to-viewport ratio of 2 to 1 doubles them to
  // 192 logical units.
  EXPECT_EQ(s, (SIZE{192, 192}));
}
