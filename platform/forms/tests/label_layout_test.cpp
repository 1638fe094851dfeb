// How a label's caption is laid out in its rectangle: in the face's own width
// when it fits, else condensed by whole pixels of its em, at most a fifth.
#include "forms/label_layout.h"

#include <gtest/gtest.h>

#include "base/codepage.h"
#include "base/numeric.h"
#include "forms/surface_painter.h"
#include "forms/word_wrap.h"
#include "gdi/objects.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr gdi::Pixel kWhitePixel = 0xFFFFFF, kBlackPixel = 0;
// The bold UI face at 11.25 points: a 15-pixel em, 8 pixels on average.
constexpr forms::ScreenFont kFont{"ＭＳ Ｐゴシック", 11.25, FW_BOLD, SHIFTJIS_CHARSET};

forms::Label MakeLabel(std::string_view text, RECT px, forms::Alignment alignment = forms::Alignment::Left) {
  forms::Label label;
  label.name = "Label1";
  label.text = text;
  label.left = px.left * 15;
  label.top = px.top * 15;
  label.width = px.Width() * 15;
  label.height = px.Height() * 15;
  label.font = kFont;
  label.foreColor = kWhite;
  label.backColor = std::nullopt;
  label.alignment = alignment;
  return label;
}

// A black bitmap with a context drawing on it.
struct Surface {
  Surface() : pixels(std::make_shared<gdi::Bitmap>(120, 40, kBlackPixel)), bitmap(CreateBitmapOver(pixels)) {
    previous = dc.SelectObject(bitmap);
    dc.SetTextColor(kWhite);
    dc.SetBkMode(TRANSPARENT);
  }
  ~Surface() {
    dc.SelectObject(previous);
    DeleteObject(bitmap);
  }
  std::shared_ptr<gdi::Bitmap> pixels;
  gdi::DeviceContext dc;
  HBITMAP bitmap, previous;
};

// The width of the caption in the face with its em `narrower` pixels narrower.
int32_t WidthNarrowerBy(std::string_view text, int32_t narrower) {
  gdi::DeviceContext dc;
  TEXTMETRIC metrics;
  {
    const forms::LabelFont own(dc, kFont, 0);
    metrics = own.Metrics();
    if (narrower == 0) return own.Measure(Utf8ToCp932(text));
  }
  const int32_t em = metrics.tmHeight - metrics.tmInternalLeading;
  const forms::LabelFont font(dc, kFont, MulDiv(metrics.tmAveCharWidth * 16, em - narrower, em));
  return font.Measure(Utf8ToCp932(text));
}

TEST(LabelLayout, ACaptionIsCondensedByTheFewestPixelsOfItsEmThatFitItUpToAFifth) {
  const int32_t own = WidthNarrowerBy("rpm", 0);
  ASSERT_EQ(own, 31);  // the bold face's made-up bold widens each letter by a pixel
  struct Case {
    int32_t boxWidth;
    int32_t narrower;  // the em's pixels taken in; 0: the face's own width
  };
  // With its 15-pixel em, the face is taken in by up to 3 pixels.
  const Case cases[] = {{40, 0}, {31, 0}, {30, 1}, {29, 1}, {28, 2}, {27, 2}, {25, 3}, {24, 3}, {23, 0}, {10, 0}};
  for (const Case& c : cases) {
    gdi::DeviceContext dc;
    const forms::LabelLayout layout = forms::LayOutLabel(dc, MakeLabel("rpm", RECT{0, 0, c.boxWidth, 17}));
    const std::string where = "in " + std::to_string(c.boxWidth);
    ASSERT_EQ(layout.lines.size(), 1u) << where;
    EXPECT_EQ(layout.widths[0], WidthNarrowerBy("rpm", c.narrower)) << where;
    EXPECT_EQ(layout.averageWidth16 == 0, c.narrower == 0) << where;
    if (c.narrower > 0) {
      EXPECT_LE(layout.widths[0], c.boxWidth) << where;
      EXPECT_GT(WidthNarrowerBy("rpm", c.narrower - 1), c.boxWidth) << where << ": a wider face fits";
    }
    // The cell keeps its height.
    EXPECT_EQ(layout.lineHeight, 15) << where;
    EXPECT_EQ(layout.ascent, 13) << where;
  }
}

TEST(LabelLayout, ACaptionThatWouldWrapOntoAHiddenLineKeepsToItsOneLineCondensed) {
  const std::string_view text = "Product No. 3150 ｻﾝﾌﾟﾙ";
  const int32_t own = WidthNarrowerBy(text, 0);
  gdi::DeviceContext dc;
  const forms::Label oneLine = MakeLabel(text, RECT{0, 0, own - 4, 17});
  const std::vector<std::string> ownLines = forms::WrapText(Utf8ToCp932(text), own - 4, [](std::string_view s) {
    gdi::DeviceContext measuring;
    return forms::LabelFont(measuring, kFont, 0).Measure(s);
  });
  ASSERT_EQ(ownLines.size(), 2u);  // in its own width the katakana go to a second line
  const forms::LabelLayout layout = forms::LayOutLabel(dc, oneLine);
  EXPECT_NE(layout.averageWidth16, 0);
  ASSERT_EQ(layout.lines.size(), 1u);
  EXPECT_EQ(layout.lines[0], Utf8ToCp932(text));
  EXPECT_LE(layout.TextHeight(), 17);
  // With room for both lines, it wraps in its own width as it always did.
  const forms::LabelLayout twoLines = forms::LayOutLabel(dc, MakeLabel(text, RECT{0, 0, own - 4, 34}));
  EXPECT_EQ(twoLines.averageWidth16, 0);
  EXPECT_EQ(twoLines.lines, ownLines);
}

TEST(LabelLayout, ACondensedCaptionIsDrawnWholeInsideItsRectangleWithItsBaseline) {
  for (forms::Alignment alignment : {forms::Alignment::Left, forms::Alignment::Centre, forms::Alignment::Right}) {
    const RECT box{40, 10, 65, 27};  // 25 pixels for "rpm", 31 pixels wide in its own face
    const forms::Label label = MakeLabel("rpm", box, alignment);
    Surface drawn;
    forms::DrawLabel(drawn.dc.handle(), label);
    // The same letters with nothing to clip them, where the label puts them.
    Surface whole;
    const forms::LabelLayout layout = forms::LayOutLabel(whole.dc, label);
    ASSERT_EQ(layout.lines.size(), 1u);
    {
      const forms::LabelFont font(whole.dc, label.font, layout.averageWidth16);
      const int32_t x = alignment == forms::Alignment::Left     ? box.left
                        : alignment == forms::Alignment::Centre ? box.left + (box.Width() - layout.widths[0]) / 2
                                                                : box.right - layout.widths[0];
      font.TextOut(x, box.top, layout.lines[0]);
    }
    EXPECT_TRUE(*drawn.pixels == *whole.pixels) << static_cast<int>(alignment);
    // Its ink reaches the rectangle's sides as far as the letters do, and
    // stands on the baseline of its own face: rows 13 and 14 are the descent.
    int32_t left = box.right, right = box.left, bottom = box.top;
    for (int32_t y = 0; y < 40; ++y)
      for (int32_t x = 0; x < 120; ++x)
        if (drawn.pixels->at(x, y) == kWhitePixel) {
          left = std::min(left, x);
          right = std::max(right, x);
          if (x < box.left + 5) bottom = std::max(bottom, y);  // the "r"
        }
    EXPECT_GE(left, box.left);
    EXPECT_LT(right, box.right);
    EXPECT_GE(right - left + 1, 21);
    EXPECT_EQ(bottom, box.top + 12);
  }
}

TEST(LabelLayout, ACaptionThatFitsIsDrawnAsPlainTextInItsFace) {
  const char* texts[] = {"rpm", "ｲﾝｼﾞｪｸﾀ-", "aaaa bbbb cccc", "燃料噴射量"};
  for (const char* text : texts) {
    for (forms::Alignment alignment : {forms::Alignment::Left, forms::Alignment::Centre, forms::Alignment::Right}) {
      const RECT box{3, 2, 110, 38};
      const forms::Label label = MakeLabel(text, box, alignment);
      Surface drawn;
      forms::DrawLabel(drawn.dc.handle(), label);
      Surface plain;
      HFONT font = CreateFontIndirect(forms::ToLogFont(kFont));
      HFONT old = plain.dc.SelectObject(font);
      auto measure = [&plain](std::string_view s) {
        SIZE size;
        plain.dc.GetTextExtentPoint(s, &size);
        return size.cx;
      };
      int32_t y = box.top;
      for (const std::string& line : forms::WrapText(Utf8ToCp932(text), box.Width(), measure)) {
        const int32_t width = measure(line);
        const int32_t x = alignment == forms::Alignment::Left     ? box.left
                          : alignment == forms::Alignment::Centre ? box.left + (box.Width() - width) / 2
                                                                  : box.right - width;
        plain.dc.TextOut(x, y, line);
        y += 15;
      }
      plain.dc.SelectObject(old);
      DeleteObject(font);
      EXPECT_TRUE(*drawn.pixels == *plain.pixels) << text << " " << static_cast<int>(alignment);
    }
  }
}

}  // namespace
