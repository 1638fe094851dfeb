// The double-buffered paint and the metafile width scaling.
#include <gtest/gtest.h>

#include "canvas.h"
#include "ctlmodule/control_drawing.h"

using ctlmodule::DrawDoubleBuffered;

namespace {

using gdi::testing::Canvas;

TEST(DrawDoubleBuffered, DrawsFromTheOriginAndCopiesOnlyTheInvalidPart) {
  Canvas c(20, 20, RGB(0, 0, 0));
  RECT drawnWith{};
  DrawDoubleBuffered(c.dc, RECT{5, 5, 15, 15}, RECT{5, 5, 10, 15}, [&](gdi::DeviceContext& dc, const RECT& r) {
    drawnWith = r;
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    dc.FillRect(r, red);
    DeleteObject(red);
  });
  EXPECT_EQ(drawnWith, (RECT{0, 0, 10, 10}));
  EXPECT_EQ(c.Count(RGB(255, 0, 0)), 50);  // 5 x 10: only the invalid part
  EXPECT_EQ(c.at(5, 5), RGB(255, 0, 0));
  EXPECT_EQ(c.at(10, 5), RGB(0, 0, 0));
}

TEST(DrawDoubleBuffered, LeavesTheTargetInTextMappingAtTheOrigin) {
  Canvas c(4, 4);
  c.dc.SetViewportOrg(2, 2);
  DrawDoubleBuffered(c.dc, RECT{0, 0, 2, 2}, RECT{0, 0, 2, 2}, [](gdi::DeviceContext&, const RECT&) {});
  EXPECT_EQ(c.dc.GetMapMode(), MM_TEXT);
  EXPECT_EQ(c.dc.GetViewportOrg(), (POINT{0, 0}));
}

// Each row: a width, the target's width, the control's width, the width drawn.
struct MetafileWidthCase {
  int32_t width;
  int32_t targetWidth;
  int32_t controlWidth;
  int16_t drawn;
};

TEST(MetafileWidth, ScalesByTargetOverControlRoundingToNearestAndClamping) {
  const MetafileWidthCase cases[] = {
      {3, 200, 100, 6},  // twice as wide
      {1, 200, 100, 2},
      {3, 150, 100, 5},  // 4.5 rounds away from zero
      {3, 100, 100, 3},  // the control's own size
      {5, 50, 100, 3},   // 2.5 rounds away from zero
      {0, 200, 100, 0},
      {3, 150, 0, -1},              // a control with no width
      {30000, 1000, 1, INT16_MAX},  // clamped, not wrapped
      {-30000, 1000, 1, INT16_MIN},
  };
  for (const MetafileWidthCase& c : cases) {
    EXPECT_EQ(ctlmodule::MetafileWidth(c.width, c.targetWidth, c.controlWidth), c.drawn)
        << c.width << " at " << c.targetWidth << " / " << c.controlWidth;
  }
}

}  // namespace
