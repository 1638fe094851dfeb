/*
 * Checks that RECT helpers treat right and bottom as exclusive and handle empty, reversed and
 * disjoint rectangles, and that new bitmaps are zero, colours convert both ways, and negative
 * sizes throw.
 */
#include <gtest/gtest.h>

#include "gdi/bitmap.h"
#include "gdi/types.h"

TEST(Rect, RightAndBottomAreExclusive) {
  RECT r{0, 0, 11, 20};
  EXPECT_TRUE(PtInRect(r, {10, 19}));
  EXPECT_FALSE(PtInRect(r, {11, 5}));
  EXPECT_FALSE(PtInRect(r, {5, 20}));
  EXPECT_TRUE(IsRectEmpty(RECT{5, 5, 5, 9}));
  EXPECT_TRUE(IsRectEmpty(RECT{6, 5, 5, 9}));
}

TEST(Rect, InflateIntersectUnion) {
  RECT r{10, 10, 20, 20};
  InflateRect(&r, -1, -1);
  EXPECT_EQ(r, (RECT{11, 11, 19, 19}));
  RECT out;
  EXPECT_TRUE(IntersectRect(&out, r, RECT{0, 0, 15, 30}));
  EXPECT_EQ(out, (RECT{11, 11, 15, 19}));
  // The boxes only touch at x = 19, so there is no overlap: the call fails and zeroes out. An
  // empty first argument to UnionRect gives the other rectangle unchanged.
  EXPECT_FALSE(IntersectRect(&out, r, RECT{19, 0, 30, 30}));
  EXPECT_EQ(out, RECT{});
  EXPECT_TRUE(UnionRect(&out, RECT{}, r));
  EXPECT_EQ(out, r);
}

TEST(Bitmap, NewContentIsZeroAndColoursConvert) {
  gdi::Bitmap b(3, 2);
  for (gdi::Pixel p : b.pixels()) EXPECT_EQ(p, 0u);
  EXPECT_EQ(gdi::PixelFromColor(RGB(0x12, 0x34, 0x56)), 0x123456u);
  EXPECT_EQ(gdi::ColorFromPixel(0x123456u), RGB(0x12, 0x34, 0x56));
  EXPECT_THROW(gdi::Bitmap(-1, 2), std::invalid_argument);
}
