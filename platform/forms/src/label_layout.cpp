/*
 * Breaks a label's text into lines that fit its box. When the label's own font makes the text too
 * wide or too tall, it retries with fonts condensed sideways. LabelFont selects a font into a
 * device context for its lifetime. A condensed font works in a 16-to-1 logical mapping so widths
 * can be set in sixteenths of a pixel, while Measure, Metrics and TextOut convert to and from
 * whole pixels.
 */
#include "forms/label_layout.h"

#include <algorithm>

#include "base/codepage.h"
#include "base/numeric.h"
#include "forms/twips.h"
#include "forms/word_wrap.h"
#include "gdi/objects.h"

namespace forms {

namespace {

constexpr int32_t kSubpixels = 16;  // logical units per pixel of a condensed label
// The em is taken in by at most this fraction of itself.
constexpr int32_t kMostNarrowingDivisor = 5;

// Also gives the font's metrics, in pixels.
LabelLayout LayOut(gdi::DeviceContext& dc, const Label& label, std::string_view text, int32_t averageWidth16,
                   TEXTMETRIC* metricsOut = nullptr) {
  const RECT box = LabelBox(label);
  const LabelFont font(dc, label.font, averageWidth16);
  LabelLayout layout;
  layout.averageWidth16 = averageWidth16;
  // Wraps at the box width using this font's measure, then measures each line again so it can be
  // aligned.
  layout.lines = WrapText(text, box.Width(), [&font](std::string_view line) { return font.Measure(line); });
  for (const std::string& line : layout.lines) layout.widths.push_back(font.Measure(line));
  const TEXTMETRIC metrics = font.Metrics();
  layout.lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
  layout.ascent = metrics.tmAscent;
  if (metricsOut) *metricsOut = metrics;
  return layout;
}

bool Fits(const LabelLayout& layout, const RECT& box) {
  return layout.WidestLine() <= box.Width() && layout.TextHeight() <= box.Height();
}

}  // namespace

RECT LabelBox(const Label& label) {
  return RECT{TwipsToPixels(label.left), TwipsToPixels(label.top), TwipsToPixels(label.left + label.width),
              TwipsToPixels(label.top + label.height)};
}

// The last line counts only up to its ascent: 3 lines of height 14 with ascent 11 give 2 * 14 + 11
// = 39.
int32_t LabelLayout::TextHeight() const {
  if (lines.empty()) return 0;
  return static_cast<int32_t>(lines.size() - 1) * lineHeight + ascent;
}

int32_t LabelLayout::WidestLine() const { return widths.empty() ? 0 : *std::ranges::max_element(widths); }

LabelLayout LayOutLabel(gdi::DeviceContext& dc, const Label& label) {
  // The text is converted to code page 932 once, since wrapping and measuring work on its bytes.
  const std::string text = Utf8ToCp932(label.text);
  const RECT box = LabelBox(label);
  TEXTMETRIC metrics;
  LabelLayout own = LayOut(dc, label, text, 0, &metrics);
  if (Fits(own, box)) return own;
  // A face n pixels narrower in its em averages that much less, in proportion.
  const int32_t em = metrics.tmHeight - metrics.tmInternalLeading;
  for (int32_t narrower = 1; narrower * kMostNarrowingDivisor <= em; ++narrower) {
    const int32_t averageWidth16 = MulDiv(metrics.tmAveCharWidth * kSubpixels, em - narrower, em);
    if (averageWidth16 <= 0) break;
    LabelLayout condensed = LayOut(dc, label, text, averageWidth16);
    if (Fits(condensed, box)) return condensed;
  }
  return own;
}

LabelFont::LabelFont(gdi::DeviceContext& dc, const ScreenFont& font, int32_t averageWidth16) : dc_(dc) {
  LOGFONT logfont = ToLogFont(font);
  // Zero keeps the stored font and the pixel mapping. Otherwise 16 logical units map to one pixel,
  // with the window origin scaled so drawing lands where it did before. The height is scaled to
  // match and the width takes the requested sixteenths.
  if (averageWidth16 != 0) {
    unit_ = kSubpixels;
    saved_ = dc_.SaveDC();
    const POINT origin = dc_.GetWindowOrg();
    dc_.SetMapMode(MM_ANISOTROPIC);
    dc_.SetWindowExt(unit_, unit_);
    dc_.SetViewportExt(1, 1);
    dc_.SetWindowOrg(origin.x * unit_, origin.y * unit_);
    logfont.lfHeight *= unit_;
    logfont.lfWidth = averageWidth16;
  }
  font_ = CreateFontIndirect(logfont);
  previous_ = dc_.SelectObject(font_);
}

// The font is deselected before it is deleted, and the saved mapping is restored last.
LabelFont::~LabelFont() {
  dc_.SelectObject(previous_);
  DeleteObject(font_);
  if (saved_ != 0) dc_.RestoreDC(saved_);
}

int32_t LabelFont::Measure(std::string_view cp932) const {
  SIZE size;
  dc_.GetTextExtentPoint(cp932, &size);
  // Converts back to whole pixels, truncating.
  return size.cx / unit_;
}

TEXTMETRIC LabelFont::Metrics() const {
  TEXTMETRIC metrics;
  dc_.GetTextMetrics(&metrics);
  for (int32_t* v : {&metrics.tmHeight, &metrics.tmAscent, &metrics.tmDescent, &metrics.tmInternalLeading,
                     &metrics.tmExternalLeading, &metrics.tmAveCharWidth, &metrics.tmMaxCharWidth, &metrics.tmOverhang})
    *v /= unit_;
  return metrics;
}

void LabelFont::TextOut(int32_t x, int32_t y, std::string_view cp932) const {
  dc_.TextOut(x * unit_, y * unit_, cp932);
}

}  // namespace forms
