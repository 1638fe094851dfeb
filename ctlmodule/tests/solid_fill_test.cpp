// Shapes filled in one colour without an outline, on a small bitmap.
#include <gtest/gtest.h>

#include "canvas.h"
#include "ctlmodule/solid_fill.h"

namespace {

using gdi::testing::Canvas;

// The wide pen and the grey brush are selected first, so an outline would show as 9,9,9 pixels and
// putting them back can be checked afterwards.
TEST(FillWithoutOutline, FillsInTheColourWithNoOutlineAndPutsThePenAndBrushBack) {
  Canvas c(12, 12, RGB(0, 0, 0));
  const OwnedObject<HPEN> widePen(CreatePen(PS_SOLID, 3, RGB(9, 9, 9)));
  const OwnedObject<HBRUSH> brush(CreateSolidBrush(RGB(8, 8, 8)));
  c.dc.SelectObject(static_cast<HPEN>(widePen));
  c.dc.SelectObject(static_cast<HBRUSH>(brush));
  int calls = 0;
  ctlmodule::FillWithoutOutline(c.dc, RGB(0, 255, 0), [&] {
    c.dc.Rectangle(2, 2, 10, 10);
    ++calls;
  });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(c.Count(RGB(9, 9, 9)), 0);  // no outline
  // Point 5,5 lies inside the 2,2 to 10,10 rectangle and 1,1 outside it, so the fill covers the
  // inside and nothing beyond.
  EXPECT_EQ(c.at(5, 5), RGB(0, 255, 0));
  EXPECT_EQ(c.at(1, 1), RGB(0, 0, 0));
  EXPECT_EQ(c.dc.GetCurrentPen(), static_cast<HPEN>(widePen));
  EXPECT_EQ(c.dc.GetCurrentBrush(), static_cast<HBRUSH>(brush));
}

}  // namespace
