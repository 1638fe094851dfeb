// The double-buffered paint and the metafile width scaling.
#include <gtest/gtest.h>

#include "canvas.h"
#include "gdi/metafile.h"
#include "ctlmodule/control_drawing.h"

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

TEST(DrawMetafileScaled, DoublesTheWidthsForTheCallAndRestoresThem) {
  int16_t bevelWidth = 3;
  int16_t borderWidth = 1;
  int16_t seenBevel = 0, seenBorder = 0;
  RECT seenBounds{};
  gdi::MetafileDC metafile;
  // A control 100 pixels wide drawn into bounds 200 units wide.
  DrawMetafileScaled(metafile, RECT{10, 0, 210, 50}, 100, {&bevelWidth, &borderWidth},
                     [&](gdi::DeviceContext&, const RECT& r) {
                       seenBevel = bevelWidth;
                       seenBorder = borderWidth;
                       seenBounds = r;
                     });
  EXPECT_EQ(seenBevel, 6);
  EXPECT_EQ(seenBorder, 2);
  EXPECT_EQ(seenBounds, (RECT{10, 0, 210, 50}));
  EXPECT_EQ(bevelWidth, 3);
  EXPECT_EQ(borderWidth, 1);
}

TEST(ScaledWidths, RoundsToNearestAndGivesMinusOneForAZeroWidthControl) {
  int16_t w = 3;
  {
    ScaledWidths scaled(150, 100, {&w});
    EXPECT_EQ(w, 5);  // 4.5 rounds away from zero
  }
  EXPECT_EQ(w, 3);
  {
    ScaledWidths scaled(150, 0, {&w});
    EXPECT_EQ(w, -1);
  }
  int16_t big = 30000;
  {
    ScaledWidths scaled(1000, 1, {&big});
    EXPECT_EQ(big, INT16_MAX);  // clamped, not wrapped
  }
  EXPECT_EQ(big, 30000);
}

}  // namespace
