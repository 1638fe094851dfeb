// A logical font's average character width (lfWidth): the face drawn
// horizontally scaled, its height and baseline kept.
#include <gtest/gtest.h>

#include <string>

#include "canvas.h"
#include "gdi/font_engine.h"

using namespace gdi::testing;

namespace {

const std::string kMsPGothic = "\x82\x6c\x82\x72\x20\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e";
const std::string kArial = "Arial";
// "rpm km/h ｲﾝｼﾞｪｸﾀ- 0.8": Latin, digits and half-width katakana with a sound mark.
const std::string kText = "rpm km/h \xb2\xdd\xbc\xde\xaa\xb8\xc0- 0.8";

LOGFONT Font(const std::string& face, int32_t height, int32_t weight, int32_t width = 0) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfWeight = weight;
  lf.lfCharSet = face == kMsPGothic ? SHIFTJIS_CHARSET : ANSI_CHARSET;
  lf.lfFaceName = face;
  return lf;
}

// The text drawn white on black at (2, 2) in `lf`, selected into a fresh canvas.
struct Drawn {
  explicit Drawn(const LOGFONT& lf) : canvas(260, 24) {
    Selected<HFONT> font(canvas.dc, CreateFontIndirect(lf));
    canvas.dc.SetTextColor(kWhite);
    canvas.dc.SetBkMode(TRANSPARENT);
    canvas.dc.TextOut(2, 2, kText);
    canvas.dc.GetTextExtentPoint(kText, &extent);
    canvas.dc.GetTextMetrics(&metrics);
    SIZE x;
    canvas.dc.GetTextExtentPoint("x", &x);
    xAdvance = x.cx;
    ink = canvas.BoxOf(kWhite);
  }
  Canvas canvas;
  SIZE extent{};
  TEXTMETRIC metrics;
  int32_t xAdvance = 0;
  RECT ink{};
};

struct FaceCase {
  const std::string* face;
  int32_t height;
  int32_t weight;
};
// The Japanese UI face regular and with its made-up bold, and a Latin face.
const FaceCase kFaces[] = {{&kMsPGothic, -12, FW_NORMAL}, {&kMsPGothic, -15, FW_BOLD}, {&kArial, -13, FW_NORMAL}};

TEST(TextAverageWidth, NoneAndTheFacesOwnWidthDrawTheSamePixels) {
  for (const FaceCase& f : kFaces) {
    const Drawn own(Font(*f.face, f.height, f.weight));
    const Drawn asked(Font(*f.face, f.height, f.weight, own.metrics.tmAveCharWidth));
    EXPECT_TRUE(*asked.canvas.pixels == *own.canvas.pixels) << f.height;
    EXPECT_EQ(asked.extent, own.extent) << f.height;
    EXPECT_EQ(asked.metrics.tmAveCharWidth, own.metrics.tmAveCharWidth) << f.height;
    EXPECT_EQ(asked.metrics.tmMaxCharWidth, own.metrics.tmMaxCharWidth) << f.height;
  }
}

TEST(TextAverageWidth, ANarrowerOrWiderWidthScalesTheTextAcrossOnly) {
  for (const FaceCase& f : kFaces) {
    const Drawn own(Font(*f.face, f.height, f.weight));
    const int32_t average = own.metrics.tmAveCharWidth;
    for (int32_t width : {average - 2, average - 1, average + 2}) {
      const Drawn scaled(Font(*f.face, f.height, f.weight, width));
      const std::string where = std::to_string(f.height) + " at width " + std::to_string(width);
      const bool narrower = width < average;
      // Measured and drawn narrower (or wider) ...
      EXPECT_EQ(scaled.extent.cx < own.extent.cx, narrower) << where;
      EXPECT_NE(scaled.extent.cx, own.extent.cx) << where;
      EXPECT_EQ(scaled.ink.Width() < own.ink.Width(), narrower) << where;
      EXPECT_EQ(scaled.metrics.tmMaxCharWidth < own.metrics.tmMaxCharWidth, narrower) << where;
      // The average is the scaled face's own: hinted, it comes near the width asked for.
      EXPECT_EQ(scaled.metrics.tmAveCharWidth, scaled.xAdvance) << where;
      EXPECT_EQ(narrower ? scaled.metrics.tmAveCharWidth <= average : scaled.metrics.tmAveCharWidth >= average, true)
          << where << ": " << scaled.metrics.tmAveCharWidth;
      // ... with the same cell, the baseline where it was and the descenders
      // ending on the same row; the hinting of the tallest letters may move
      // their tops by a row.
      EXPECT_EQ(scaled.extent.cy, own.extent.cy) << where;
      EXPECT_EQ(scaled.metrics.tmHeight, own.metrics.tmHeight) << where;
      EXPECT_EQ(scaled.metrics.tmAscent, own.metrics.tmAscent) << where;
      EXPECT_EQ(scaled.metrics.tmDescent, own.metrics.tmDescent) << where;
      EXPECT_EQ(scaled.metrics.tmInternalLeading, own.metrics.tmInternalLeading) << where;
      EXPECT_EQ(scaled.ink.bottom, own.ink.bottom) << where;
      EXPECT_LE(std::abs(scaled.ink.top - own.ink.top), 1) << where;
    }
  }
}

TEST(TextAverageWidth, FinerLogicalUnitsAskForAWidthBetweenWholePixels) {
  // Half a pixel narrower than its own 8 pixels, the bold UI face at 15
  // pixels is narrower than at 8 and wider than at 7.
  const LOGFONT face = Font(kMsPGothic, -15, FW_BOLD);
  ASSERT_EQ(Drawn(face).metrics.tmAveCharWidth, 8);
  const int32_t wholePixels[] = {Drawn(Font(kMsPGothic, -15, FW_BOLD, 7)).extent.cx,
                                 Drawn(Font(kMsPGothic, -15, FW_BOLD, 8)).extent.cx};
  // Sixteen logical units to the pixel.
  Canvas canvas(10, 10);
  canvas.dc.SetMapMode(MM_ANISOTROPIC);
  canvas.dc.SetWindowExt(16, 16);
  canvas.dc.SetViewportExt(1, 1);
  Selected<HFONT> font(canvas.dc, CreateFontIndirect(Font(kMsPGothic, -15 * 16, FW_BOLD, 7 * 16 + 8)));
  SIZE extent;
  ASSERT_TRUE(canvas.dc.GetTextExtentPoint(kText, &extent));
  TEXTMETRIC metrics;
  ASSERT_TRUE(canvas.dc.GetTextMetrics(&metrics));
  EXPECT_EQ(extent.cx % 16, 0);  // whole pixels, in logical units
  EXPECT_GT(extent.cx / 16, wholePixels[0]);
  EXPECT_LT(extent.cx / 16, wholePixels[1]);
  EXPECT_EQ(metrics.tmHeight, 15 * 16);
}

TEST(TextAverageWidth, ItsSignIsIgnoredAndEachWidthIsOneCachedFont) {
  const auto seven = gdi::RealizedFont::Realize(Font(kMsPGothic, -15, FW_BOLD, 7));
  EXPECT_EQ(gdi::RealizedFont::Realize(Font(kMsPGothic, -15, FW_BOLD, -7)), seven);
  EXPECT_EQ(gdi::RealizedFont::Realize(Font(kMsPGothic, -15, FW_BOLD, 3), 7 * 64), seven);
  EXPECT_NE(gdi::RealizedFont::Realize(Font(kMsPGothic, -15, FW_BOLD, 7), 7 * 64 + 1), seven);
}

}  // namespace
