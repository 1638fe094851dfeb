// Every label of the ten screens shows its whole text inside its own box, as
// its box was made to hold it: no wrapped line wider than the box and no line
// cut at the bottom; the few the stand-in face draws too wide are condensed,
// and every other label draws as plain text in its face.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <variant>

#include "base/codepage.h"
#include "forms/label_layout.h"
#include "forms/surface_painter.h"
#include "forms/word_wrap.h"
#include "gdi/device_context.h"
#include "gdi/objects.h"
#include "screens.h"

namespace {

// Texts the Japanese UI face (with its made-up bold) draws wider than their
// boxes, with the average width they are condensed to (sixteenths of a pixel;
// the em taken in by whole pixels) and the width their line takes then: a
// change of face or bold shows here.
struct Condensed {
  std::string_view screen, label, text;
  int32_t averageWidth16;
  int32_t width;
};
constexpr Condensed kCondensed[] = {
    // 16-pixel em, 9 pixels on average: 15/16 (one line of 270 pixels in 273; 284 in its own width wraps)
    {"Form6", "Label16", "Product No. OVT KRM 3150 ｻﾝﾌﾟﾙ", 135, 270},
    // 12-pixel em, 6 on average: 11/12
    {"Form2", "Label2", "5850rpm", 88, 49},
    {"Form2", "Label2", "4.72V", 88, 31},
    {"Form2", "Label2", "4.94V", 88, 31},
    {"Form2", "Label2", "13.8V", 88, 31},
    {"Form2", "Label2", "3.68V", 88, 31},
    // 13-pixel em, 7 on average: 12/13
    {"Form2", "Label1", "BOOST", 103, 47},
    // 15-pixel em, 8 on average: 12/15 (31 pixels in its own width, 25 in the box) and 14/15
    {"Form15", "Label8", "rpm", 102, 24},
    {"Form15", "Label8", "km/h", 119, 39},
    {"Form15", "Label7", "ｲﾝｼﾞｪｸﾀ-", 119, 62},
    {"Form15", "Label8", "kg/cm", 119, 47},
};

// A placeholder label whose box was never meant to show its text: the
// narrow strips and the marks hidden under the level bars.
bool IsPlaceholder(const forms::Label& label) { return label.text == label.name; }

// The label drawn the plain way, as every label was before condensing: its
// face's own font, its text wrapped and drawn line by line, clipped to its box.
void DrawPlainly(gdi::DeviceContext& dc, const forms::Label& label) {
  const RECT box = forms::LabelBox(label);
  if (label.backColor) {
    HBRUSH brush = CreateSolidBrush(forms::ResolveColor(*label.backColor));
    dc.FillRect(box, brush);
    DeleteObject(brush);
  }
  HFONT font = CreateFontIndirect(forms::ToLogFont(label.font));
  HFONT old = dc.SelectObject(font);
  dc.SetTextColor(forms::ResolveColor(label.foreColor));
  dc.SetBkMode(TRANSPARENT);
  auto measure = [&dc](std::string_view text) {
    SIZE size;
    dc.GetTextExtentPoint(text, &size);
    return size.cx;
  };
  TEXTMETRIC metrics;
  dc.GetTextMetrics(&metrics);
  const int32_t saved = dc.SaveDC();
  dc.IntersectClipRect(box.left, box.top, box.right, box.bottom);
  int32_t y = box.top;
  for (const std::string& line : forms::WrapText(Utf8ToCp932(label.text), box.Width(), measure)) {
    if (y >= box.bottom) break;
    const int32_t width = measure(line);
    int32_t x = box.left;
    if (label.alignment == forms::Alignment::Right) x = box.right - width;
    if (label.alignment == forms::Alignment::Centre) x = box.left + (box.Width() - width) / 2;
    dc.TextOut(x, y, line);
    y += metrics.tmHeight + metrics.tmExternalLeading;
  }
  dc.RestoreDC(saved);
  dc.SelectObject(old);
  DeleteObject(font);
}

// An 800 x 600 surface in grey, with a context drawing on it.
struct Surface {
  Surface() : pixels(std::make_shared<gdi::Bitmap>(800, 600, 0x808080)), bitmap(CreateBitmapOver(pixels)) {
    previous = dc.SelectObject(bitmap);
  }
  ~Surface() {
    dc.SelectObject(previous);
    DeleteObject(bitmap);
  }
  std::shared_ptr<gdi::Bitmap> pixels;
  gdi::DeviceContext dc;
  HBITMAP bitmap, previous;
};

template <class Screen>
void CheckScreen(int* condensedSeen) {
  Screen screen;
  for (const forms::Item& item : screen.definition().items) {
    const auto* label = std::get_if<forms::Label>(&item);
    if (!label) continue;
    const RECT box = forms::LabelBox(*label);
    gdi::DeviceContext dc;
    const forms::LabelLayout layout = forms::LayOutLabel(dc, *label);
    std::string where = screen.name() + " " + std::string(label->name) + "(" + std::to_string(label->index) + ") \"" +
                        std::string(label->text) + "\"";
    if (std::getenv("LABEL_FIT_PRINT"))
      std::printf("%s|%d|%d|%zu|%d|%d|%d\n", where.c_str(), layout.WidestLine(), box.Width(), layout.lines.size(),
                  layout.TextHeight(), box.Height(), layout.averageWidth16);
    auto condensed = std::ranges::find_if(kCondensed, [&](const Condensed& c) {
      return c.screen == screen.name() && c.label == label->name && c.text == label->text;
    });
    if (condensed != std::end(kCondensed)) {
      ++*condensedSeen;
      EXPECT_EQ(layout.averageWidth16, condensed->averageWidth16) << where;
      EXPECT_EQ(layout.WidestLine(), condensed->width) << where;
      EXPECT_EQ(layout.lines.size(), 1u) << where;
    } else {
      EXPECT_EQ(layout.averageWidth16, 0) << where << ": drawn condensed";
      // Drawn as it always was: plain text in its face.
      Surface drawn, plain;
      forms::DrawLabel(drawn.dc.handle(), *label);
      DrawPlainly(plain.dc, *label);
      EXPECT_TRUE(*drawn.pixels == *plain.pixels) << where << ": its pixels changed";
    }
    if (IsPlaceholder(*label)) continue;
    EXPECT_LE(layout.WidestLine(), box.Width()) << where << ": its widest line is cut";
    EXPECT_LE(layout.TextHeight(), box.Height()) << where << ": " << layout.lines.size() << " lines do not fit";
  }
}

TEST(LabelFit, EveryLabelOfEveryScreenShowsItsWholeText) {
  int condensed = 0;
  CheckScreen<scandemo::Form6>(&condensed);
  CheckScreen<scandemo::Form3>(&condensed);
  CheckScreen<scandemo::Form2>(&condensed);
  CheckScreen<scandemo::Form13>(&condensed);
  CheckScreen<scandemo::Form7>(&condensed);
  CheckScreen<scandemo::Form16>(&condensed);
  CheckScreen<scandemo::Form15>(&condensed);
  CheckScreen<scandemo::Form9>(&condensed);
  CheckScreen<scandemo::Form1>(&condensed);
  CheckScreen<scandemo::Form10>(&condensed);
  EXPECT_EQ(condensed, static_cast<int>(std::size(kCondensed)));
}

}  // namespace
