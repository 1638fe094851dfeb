// The control's own drawing entries: the metafile scales the five pixel
// widths for the call and restores them.
#include <gtest/gtest.h>

#include <algorithm>

#include "canvas.h"
#include "ctl/about_box.h"
#include "dydigit_fixture.h"
#include "user/dialog.h"
#include "user/focus.h"
#include "user/input.h"
#include "user/virtual_keys.h"

using namespace nivaro;

namespace {

using gdi::testing::Canvas;

TEST_F(DyDigitTest, MetafileDrawsWithTheWidthsScaledToTheBounds) {
  ASSERT_NO_FATAL_FAILURE(PutEach({
      {u"Value", Variant(8.5f)},
      {u"SegmentMargin", Variant(int16_t{2})},
      {u"FrameMargin", Variant(int16_t{3})},
  }));
  const DigitLook before = control->Look();

  Canvas metafile(300, 120);
  // Scaling by 300 / 100 = 3 gives bevel 1→3, border 1→3, FrameMargin 3→9, LedWidth 2→6 and
  // SegmentMargin 2→6.
  control->OnDrawMetafile(metafile.dc, RECT{0, 0, 300, 120});  // three times the control's 100 pixels

  DigitLook scaled = before;
  scaled.bevelWidth = 3;
  scaled.borderWidth = 3;
  scaled.frameMargin = 9;
  scaled.ledWidth = 6;
  scaled.segmentMargin = 6;
  Canvas expected(300, 120);
  DrawDigits(expected.dc, RECT{0, 0, 300, 120}, scaled);
  auto a = metafile.pixels->pixels();
  auto b = expected.pixels->pixels();
  // Drawing to the metafile must match DrawDigits with the scaled look pixel for pixel.
  EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));
  EXPECT_GT(expected.Count(RGB(0, 255, 0)), 500);

  // After the call the control's own widths are back to their set values.
  const DigitLook after = control->Look();
  EXPECT_EQ(after.ledWidth, 2);
  EXPECT_EQ(after.segmentMargin, 2);
  EXPECT_EQ(after.frameMargin, 3);
  EXPECT_EQ(after.bevelWidth, 1);
  EXPECT_EQ(after.slant, 10);  // never scaled
}

}  // namespace
