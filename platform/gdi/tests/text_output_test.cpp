// Text output through the device context: alignment, background, clipping,
// underline and colour, with the real font engine.
#include <gtest/gtest.h>

#include "canvas.h"
#include "gdi/font_engine.h"

using namespace gdi::testing;

namespace {

// The face name as the byte string the LOGFONT carries with SHIFTJIS_CHARSET; the palette test
// also draws it as text and expects GetTextFace to return exactly these bytes.
const std::string kMsPGothic = "\x82\x6c\x82\x72\x20\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e";

// Only height, character set, underline and face are set; every other field keeps what LOGFONT's
// construction gives it. A negative height such as -12 asks for a 12-pixel em rather than a
// 12-pixel cell.
LOGFONT Font(int32_t height, uint8_t underline = 0) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfCharSet = SHIFTJIS_CHARSET;
  lf.lfUnderline = underline;
  lf.lfFaceName = kMsPGothic;
  return lf;
}

// White text on a transparent background, so the tests find the glyphs' ink as the white pixels
// and any fill by its own colour.
struct TextCanvas : Canvas {
  explicit TextCanvas(LOGFONT lf = Font(-12)) : Canvas(120, 60), font(dc, CreateFontIndirect(lf)) {
    dc.SetTextColor(kWhite);
    dc.SetBkMode(TRANSPARENT);
  }
  Selected<HFONT> font;
};

}  // namespace

TEST(TextOut, AlignmentPlacesTheTextBoxAroundTheReferencePoint) {
  struct Case {
    uint32_t align;
    // Where the cell box lies relative to (60, 30), given width w and height h.
    int dx(int w) const {
      // Horizontal offset only; the loop works out the vertical one. For w = 20, TA_CENTER puts
      // the box's left edge 10 pixels left of x = 60.
      switch (align & TA_HORZ_MASK) {
        case TA_RIGHT: return -w;
        case TA_CENTER: return -w / 2;
        default: return 0;
      }
    }
  };
  for (uint32_t align : {TA_LEFT | TA_TOP, TA_RIGHT | TA_TOP, TA_CENTER | TA_TOP, TA_LEFT | TA_BOTTOM,
                         TA_CENTER | TA_BOTTOM, TA_RIGHT | TA_BOTTOM, TA_LEFT | TA_BASELINE}) {
    TextCanvas c;
    c.dc.SetTextAlign(align);
    SIZE size;
    ASSERT_TRUE(c.dc.GetTextExtentPoint("Hg", &size));
    TEXTMETRIC tm;
    ASSERT_TRUE(c.dc.GetTextMetrics(&tm));
    // The extent's height equals tmHeight, so the cell box's top can be found from the text
    // metrics alone.
    EXPECT_EQ(size.cy, tm.tmHeight);
    c.dc.TextOut(60, 30, "Hg");
    int top = 30;
    // TA_BOTTOM puts the box's bottom on y; TA_BASELINE puts the baseline there, so with tmAscent
    // 10 the top is at 20.
    if ((align & TA_VERT_MASK) == TA_BOTTOM) top = 30 - tm.tmHeight;
    if ((align & TA_VERT_MASK) == TA_BASELINE) top = 30 - tm.tmAscent;
    int left = 60 + Case{align}.dx(size.cx);
    RECT ink = c.BoxOf(kWhite);
    ASSERT_FALSE(IsRectEmpty(ink)) << align;
    // The ink lies inside the cell box, and fills most of its width.
    EXPECT_GE(ink.left, left - 1) << align;
    EXPECT_LE(ink.right, left + size.cx + 1) << align;
    EXPECT_GE(ink.top, top) << align;
    EXPECT_LE(ink.bottom, top + tm.tmHeight) << align;
    EXPECT_GE(ink.Width(), size.cx / 2) << align;
  }
}

TEST(TextOut, OpaqueModeFillsTheCellBoxWithTheBackgroundColour) {
  TextCanvas c;
  c.dc.SetBkMode(OPAQUE);
  c.dc.SetBkColor(kBlue);
  c.dc.TextOut(10, 10, "AB");
  SIZE size;
  c.dc.GetTextExtentPoint("AB", &size);
  RECT both = c.BoxOf(kBlue);
  RECT ink = c.BoxOf(kWhite);
  // Glyph ink covers part of the blue fill, so the union of both colours must be exactly the cell
  // box.
  UnionRect(&both, both, ink);
  EXPECT_EQ(both, (RECT{10, 10, 10 + size.cx, 10 + size.cy}));
  EXPECT_GT(c.Count(kBlue), 0);
}

TEST(ExtTextOut, ClippedToItsRectangleAndOpaqueFillsIt) {
  TextCanvas c;
  RECT clip{20, 10, 30, 40};
  // The text starts at x = 15, left of the clip, so ink must be cut at both of the clip's edges.
  c.dc.ExtTextOut(15, 15, ETO_CLIPPED, &clip, "WWWWWW");
  RECT ink = c.BoxOf(kWhite);
  ASSERT_FALSE(IsRectEmpty(ink));
  EXPECT_GE(ink.left, 20);
  EXPECT_LE(ink.right, 30);

  TextCanvas o;
  o.dc.SetBkColor(kBlue);
  RECT box{5, 5, 50, 25};
  // ETO_OPAQUE fills the rectangle even in TRANSPARENT mode; the union equal to box also shows
  // that no ink falls outside it.
  o.dc.ExtTextOut(10, 8, ETO_OPAQUE, &box, "x");
  RECT both = o.BoxOf(kBlue);
  UnionRect(&both, both, o.BoxOf(kWhite));
  EXPECT_EQ(both, box);
}

TEST(ExtTextOut, SpacingArrayPlacesEachCharacter) {
  TextCanvas c;
  int32_t dx[] = {30, 30};
  // Each dx entry sets the advance after its character, so the second l starts 30 pixels after the
  // first.
  c.dc.ExtTextOut(0, 0, 0, nullptr, "ll", dx);
  RECT ink = c.BoxOf(kWhite);
  EXPECT_GE(ink.Width(), 30);  // the second l stands 30 pixels after the first
}

TEST(TextOut, UnderlineRunsAcrossTheWholeText) {
  TextCanvas c(Font(-12, 1));
  c.dc.TextOut(10, 10, "a b");
  SIZE size;
  c.dc.GetTextExtentPoint("a b", &size);
  auto font = gdi::RealizedFont::Realize(Font(-12, 1));
  // The underline row lies underlinePosition below the baseline, and the baseline is tmAscent
  // below the top at y = 10.
  int row = 10 + font->metrics().tmAscent + font->underlinePosition();
  for (int x = 10; x < 10 + size.cx; ++x) EXPECT_EQ(c.at(x, row), kWhite) << x;
}

TEST(TextOut, UpdateCurrentPositionMovesAlongTheText) {
  TextCanvas c;
  c.dc.SetTextAlign(TA_UPDATECP);
  c.dc.MoveTo(5, 5);
  SIZE size;
  c.dc.GetTextExtentPoint("abc", &size);
  // With TA_UPDATECP the point (100, 100) is ignored. Text starts at the current position, which
  // then advances by the extent's width while y stays 5.
  c.dc.TextOut(100, 100, "abc");
  EXPECT_EQ(c.dc.GetCurrentPosition(), (POINT{5 + size.cx, 5}));
  EXPECT_LT(c.BoxOf(kWhite).bottom, 30);
}

TEST(TextOut, JapaneseTextAndColourThroughThePalette) {
  TextCanvas c;
  // Entry 1 is pure green, so PALETTEINDEX(1) should draw kGreen.
  PALETTEENTRY entries[] = {{0, 0, 0, 0}, {0, 255, 0, 0}};
  HPALETTE pal = CreatePalette(entries);
  c.dc.SelectPalette(pal, false);
  c.dc.RealizePalette();
  c.dc.SetTextColor(PALETTEINDEX(1));
  c.dc.TextOut(2, 2, kMsPGothic);
  EXPECT_GT(c.Count(kGreen), 20);
  EXPECT_EQ(c.dc.GetTextFace(), kMsPGothic);
  // The default palette goes back in before pal is deleted, so the device context never holds a
  // deleted palette.
  c.dc.SelectPalette(HPALETTE{GetStockObject(DEFAULT_PALETTE).value}, false);
  DeleteObject(pal);
}

TEST(TextOut, StockFontsDrawText) {
  for (int stock : {SYSTEM_FONT, DEFAULT_GUI_FONT}) {
    Canvas c(80, 30);
    c.dc.SelectObject(HFONT{GetStockObject(stock).value});
    c.dc.SetTextColor(kWhite);
    c.dc.SetBkMode(TRANSPARENT);
    EXPECT_TRUE(c.dc.TextOut(2, 2, "Ab"));
    EXPECT_GT(c.Count(kWhite), 10) << stock;
    TEXTMETRIC tm;
    EXPECT_TRUE(c.dc.GetTextMetrics(&tm));
    EXPECT_GT(tm.tmHeight, 8);
  }
}

TEST(TextOut, StrikeOutRunsAcrossTheWholeTextAboveTheBaseline) {
  LOGFONT lf = Font(-16);
  lf.lfStrikeOut = 1;
  TextCanvas c(lf);
  c.dc.SetTextAlign(TA_BASELINE);
  c.dc.TextOut(10, 30, "i i");
  SIZE size;
  c.dc.GetTextExtentPoint("i i", &size);
  auto font = gdi::RealizedFont::Realize(lf);
  // With TA_BASELINE, y = 30 is the baseline, and the strikeout row lies strikeoutPosition above
  // it.
  int row = 30 - font->strikeoutPosition();
  EXPECT_LT(row, 30);
  for (int x = 10; x < 10 + size.cx; ++x) EXPECT_EQ(c.at(x, row), kWhite) << x;
}
