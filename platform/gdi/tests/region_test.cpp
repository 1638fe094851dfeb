// gdi::Region and the region handle calls.
#include <gtest/gtest.h>

#include <climits>

#include "gdi/gdi.h"

using gdi::Region;

TEST(Region, RectanglesCombineWithEveryOperation) {
  Region a(RECT{0, 0, 10, 10}), b(RECT{5, 5, 15, 15});
  EXPECT_EQ(a.kind(), SIMPLEREGION);
  Region both = a.Combined(b, Region::Op::And);
  EXPECT_EQ(both, Region(RECT{5, 5, 10, 10}));
  Region either = a.Combined(b, Region::Op::Or);
  // The overlapping squares' union has differently wide bands, so it is complex, while two halves
  // meeting at x = 5 merge back into one simple band.
  EXPECT_EQ(either.kind(), COMPLEXREGION);
  EXPECT_EQ(either.bounds(), (RECT{0, 0, 15, 15}));
  EXPECT_TRUE(either.Contains(14, 14));
  EXPECT_FALSE(either.Contains(14, 2));
  Region diff = a.Combined(b, Region::Op::Diff);
  EXPECT_TRUE(diff.Contains(4, 9));
  EXPECT_FALSE(diff.Contains(5, 5));
  Region x = a.Combined(b, Region::Op::Xor);
  EXPECT_TRUE(x.Contains(0, 0));
  EXPECT_TRUE(x.Contains(14, 14));
  EXPECT_FALSE(x.Contains(7, 7));
  // Union of the halves is the whole again, kept as one band.
  Region left(RECT{0, 0, 5, 10}), right(RECT{5, 0, 10, 10});
  EXPECT_EQ(left.Combined(right, Region::Op::Or), a);
  EXPECT_EQ(left.Combined(right, Region::Op::Or).kind(), SIMPLEREGION);
  EXPECT_TRUE(a.Combined(a, Region::Op::Diff).empty());
}

TEST(Region, RectListAndRowSpans) {
  Region r(RECT{0, 0, 4, 2});
  r.Union(Region(RECT{6, 1, 8, 3}));
  // Rects splits the region into horizontal bands: row 0 has only the first box, row 1 has both,
  // and row 2 has only the second, giving four rectangles in band order.
  std::vector<RECT> rects = r.Rects();
  ASSERT_EQ(rects.size(), 4u);
  EXPECT_EQ(rects[0], (RECT{0, 0, 4, 1}));
  EXPECT_EQ(rects[1], (RECT{0, 1, 4, 2}));
  EXPECT_EQ(rects[2], (RECT{6, 1, 8, 2}));
  EXPECT_EQ(rects[3], (RECT{6, 2, 8, 3}));
  EXPECT_EQ(r.RowSpans(1).size(), 2u);
  EXPECT_TRUE(r.RowSpans(3).empty());
}

TEST(Region, OffsetRefusesToLeaveTheIntegerRange) {
  Region r(RECT{0, 0, 10, 10});
  EXPECT_TRUE(r.Offset(5, -5));
  EXPECT_EQ(r.bounds(), (RECT{5, -5, 15, 5}));
  // Moving by INT32_MAX would overflow the coordinates, so Offset fails and the bounds stay as
  // they were.
  EXPECT_FALSE(r.Offset(INT32_MAX, 0));
  EXPECT_EQ(r.bounds(), (RECT{5, -5, 15, 5}));
}

TEST(Region, EllipseIsSymmetricAndGiantShapesAreBounded) {
  Region e = Region::Ellipse(RECT{0, 0, 10, 6});
  EXPECT_EQ(e.bounds(), (RECT{0, 0, 10, 6}));
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 10; ++x) {
      // Right and bottom are exclusive, so the mirror of column x is 9 - x and the mirror of row y
      // is 5 - y in a 10 by 6 box.
      EXPECT_EQ(e.Contains(x, y), e.Contains(9 - x, y));
      EXPECT_EQ(e.Contains(x, y), e.Contains(x, 5 - y));
    }
  EXPECT_FALSE(e.Contains(0, 0));
  Region giant = Region::Ellipse(RECT{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX});
  EXPECT_TRUE(giant.Contains(0, 0));
  // A box spanning the whole int range still yields a region that contains its centre, with its
  // bounds held to kShapeLimit.
  EXPECT_LE(giant.bounds().bottom, Region::kShapeLimit);
}

TEST(Region, HandleCallsRefuseBadHandlesAndCombineInPlace) {
  HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateEllipticRgn(0, 0, 10, 10), d = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(CombineRgn(d, a, b, RGN_DIFF), COMPLEXREGION);
  EXPECT_TRUE(PtInRegion(d, 0, 0));
  EXPECT_FALSE(PtInRegion(d, 5, 5));
  RECT box;
  EXPECT_EQ(GetRgnBox(d, &box), COMPLEXREGION);
  EXPECT_EQ(OffsetRgn(d, 100, 0), COMPLEXREGION);
  EXPECT_TRUE(PtInRegion(d, 100, 0));
  // An unknown combine mode gives ERROR.
  EXPECT_EQ(CombineRgn(d, a, b, 99), ERROR);
  POINT tri[] = {{0, 0}, {10, 0}, {0, 10}};
  HRGN p = CreatePolygonRgn(tri, 3, ALTERNATE);
  EXPECT_TRUE(PtInRegion(p, 1, 1));
  EXPECT_FALSE(PtInRegion(p, 8, 8));
  for (HRGN h : {a, b, d, p}) EXPECT_TRUE(DeleteObject(h));
  // Once deleted, handles are refused: CombineRgn gives ERROR, PtInRegion gives false, and a
  // second DeleteObject fails, as does an empty handle.
  EXPECT_EQ(CombineRgn(d, a, b, RGN_OR), ERROR);
  EXPECT_FALSE(PtInRegion(a, 1, 1));
  EXPECT_FALSE(DeleteObject(a));
  EXPECT_EQ(GetRgnBox(HRGN{}, &box), ERROR);
}
