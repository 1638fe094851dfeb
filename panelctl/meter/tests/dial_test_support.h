#pragma once
// What the dial tests share: the font the fixed-layout dials assume (tmHeight
// 12, no external leading), labels of a known width, a fixture that draws one
// dial, and a comparison of two pictures that reports where they differ.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "canvas.h"
#include "gdi/gdi.h"
#include "gdi/owned_object.h"
#include "panelctl/meter/meter_look.h"
#include "twelve_pixel_font.h"

using namespace nivaro;

namespace dial_testing {

using gdi::testing::Canvas;
using gdi::testing::kBlack;
using gdi::testing::kRed;
using gdi::testing::kWhite;
// The colour of the joint over the pivot.
inline constexpr COLORREF kGrey = RGB(128, 128, 128);

// Texts of one digit and an "h" measure 15 x 12 pixels in the twelve-pixel font.
using ::TwelvePixelFont;

inline SIZE Extent(HFONT font, const std::string& text) {
  gdi::DeviceContext dc;
  HFONT old = dc.SelectObject(font);
  SIZE size{};
  dc.GetTextExtentPoint(text, &size);
  dc.SelectObject(old);
  return size;
}

// Pixels where the two canvases differ, with the first few named.
inline ::testing::AssertionResult SamePicture(const Canvas& actual, const Canvas& expected) {
  int differ = 0;
  std::string where;
  for (int32_t y = 0; y < actual.pixels->height(); ++y)
    for (int32_t x = 0; x < actual.pixels->width(); ++x)
      if (actual.at(x, y) != expected.at(x, y)) {
        if (++differ <= 8) where += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
      }
  if (differ == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differ << " pixels differ, first at" << where;
}

// The bounding box of the pixels that differ (empty when none do).
inline RECT DifferenceBox(const Canvas& a, const Canvas& b) {
  RECT box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (int32_t y = 0; y < a.pixels->height(); ++y)
    for (int32_t x = 0; x < a.pixels->width(); ++x)
      if (a.at(x, y) != b.at(x, y)) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x + 1);
        box.bottom = std::max(box.bottom, y + 1);
      }
  return box.left == INT32_MAX ? RECT{0, 0, 0, 0} : box;
}

// The angle (true degrees, counter-clockwise, y up) of the pixel of `colour`
// farthest from (cx, cy): where a needle points.
inline double FarthestAngle(const Canvas& c, COLORREF colour, int32_t cx, int32_t cy) {
  double best = -1, angle = 0;
  for (int32_t y = 0; y < c.pixels->height(); ++y)
    for (int32_t x = 0; x < c.pixels->width(); ++x)
      if (c.at(x, y) == colour) {
        double d = std::hypot(x - cx, y - cy);
        if (d > best) best = d, angle = std::atan2(double(cy - y), double(x - cx)) * 180 / 3.141592653589793;
      }
  return angle < 0 ? angle + 360 : angle;
}

// A dial's drawing function (the instrument dial or the round one).
using DialDrawing = void (*)(gdi::DeviceContext& dc, const RECT& r, const MeterLook& look);

// The brushes and pens an expected face is painted with: the black panel, the
// red zone and the grey joint; white scale lines, red lines (the needle and
// red ticks) and no outline.
struct FaceTools {
  OwnedObject<HBRUSH> panel{CreateSolidBrush(kBlack)};
  OwnedObject<HBRUSH> red{CreateSolidBrush(kRed)};
  OwnedObject<HBRUSH> joint{CreateSolidBrush(kGrey)};
  OwnedObject<HPEN> scale{CreatePen(PS_SOLID, 1, kWhite)};
  OwnedObject<HPEN> redLine{CreatePen(PS_SOLID, 1, kRed)};
  OwnedObject<HPEN> none{CreatePen(PS_NULL, 0, 0)};
};

// The value shown, and where the needle of a face with the defaults ends.
struct NeedleEnd {
  float value;
  POINT end;
};

// One dial drawn on canvases: its look (the defaults with labels of a known
// width, in the twelve-pixel font) on the face it is laid out for.
class DialTest : public ::testing::Test {
 protected:
  DialTest(DialDrawing drawing, const RECT& face, const MeterLook& labelled)
      : drawing_(drawing), face_(face), labelled_(labelled) {}

  MeterLook Look() const {
    MeterLook look = labelled_;
    look.font = font.handle;
    return look;
  }
  void Draw(Canvas& c, const MeterLook& look) { drawing_(c.dc, face_, look); }
  void Draw(Canvas& c, const MeterLook& look, const RECT& r) { drawing_(c.dc, r, look); }

  // For each value, `look` showing it draws, pixel for pixel, what
  // drawExpected paints with the needle ending where the row says.
  void ExpectTheFaceAtEachValue(const MeterLook& look, std::initializer_list<NeedleEnd> rows,
                                void (*drawExpected)(gdi::DeviceContext& dc, HFONT font, POINT needleEnd)) {
    ASSERT_EQ(Extent(font.handle, "0h").cx, 15);
    for (const NeedleEnd& row : rows) {
      Canvas actual(face_.right, face_.bottom, RGB(1, 2, 3)), expected(face_.right, face_.bottom, RGB(1, 2, 3));
      MeterLook showing = look;
      showing.value = row.value;
      Draw(actual, showing);
      drawExpected(expected.dc, font.handle, row.end);
      EXPECT_TRUE(SamePicture(actual, expected)) << "Value " << row.value;
    }
  }

  TwelvePixelFont font;

 private:
  DialDrawing drawing_;
  RECT face_;
  MeterLook labelled_;
};

// The fixture of one dial: its drawing, the face it is laid out for and its labelled look.
template <DialDrawing drawing, const RECT& face, MeterLook (*labelled)()>
class DialOf : public DialTest {
 protected:
  DialOf() : DialTest(drawing, face, labelled()) {}
};

inline bool Contains(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom && inner.right > inner.left;
}

}  // namespace dial_testing
