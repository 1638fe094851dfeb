#include "tick_value.h"

#include <algorithm>
#include <cmath>

#include "base/number_format.h"
#include "dial_support.h"
#include "meterctl/draw/draw_work.h"

namespace dial {

namespace {

// The most characters FormatFixed gives (its cap on width and decimals).
constexpr int32_t kMostFormatted = 32767;
// Every character "%f" can write.
constexpr std::string_view kFormatCharacters = " -.0123456789naif";

// How many decimals the exact value of a finite double has: m * 2^-k with m
// odd has exactly k.
int32_t ExactDecimals(double value) {
  if (value == 0.0 || !std::isfinite(value)) return 0;
  int exponent = 0;
  const double mantissa = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
  const auto bits = static_cast<uint64_t>(std::ldexp(mantissa, 53));
  const int significant = 53 - std::countr_zero(bits);
  return std::max(0, significant - exponent);
}

int32_t Advance(gdi::DeviceContext& dc, std::string_view c) { return TextExtent(dc, c).cx; }

}  // namespace

TickValueText TickValue(double value, const TeskarLook& look) {
  const int32_t decimals = std::min<int32_t>(look.floatFigure, kMostFormatted);
  const int32_t width =
      std::min<int32_t>(int32_t{look.integerFigure} + look.floatFigure + (look.floatFigure > 0 ? 1 : 0), kMostFormatted);
  TickValueText t;
  // Past the value's last exact decimal every further one is a zero, so the
  // number is formatted only that far (with at least one decimal, for the point).
  t.zeros = std::isfinite(value) ? std::max(0, decimals - std::max(ExactDecimals(value), 1)) : 0;
  t.number = FormatFixed(value, 0, decimals - t.zeros);
  t.blanks = std::max<int32_t>(0, width - static_cast<int32_t>(t.number.size()) - t.zeros);
  return t;
}

TickFont TickFontOf(gdi::DeviceContext& dc) {
  TickFont f;
  gdi::DeviceContext& attributes = dc.AttributeDC();
  TEXTMETRIC tm;
  attributes.GetTextMetrics(&tm);
  f.height = tm.tmHeight;
  for (char c : kFormatCharacters) f.widest = std::max(f.widest, Advance(attributes, std::string_view(&c, 1)));
  f.blank = Advance(attributes, " ");
  f.zero = Advance(attributes, "0");
  f.additive = !dc.IsRecording() && dc.GetMapMode() == MM_TEXT && attributes.GetMapMode() == MM_TEXT;
  f.visible = {-kMaxCoordinate, -kMaxCoordinate, kMaxCoordinate, kMaxCoordinate};
  if (!dc.IsRecording()) dc.GetClipBox(&f.visible);
  return f;
}

bool CanMeetClip(const TickFont& font, double value, const TeskarLook& look, POINT anchor, const RECT& clip) {
  // The longest text: the field width, or sign, integer digits (one more for
  // a carry when rounding), point and decimals.
  const int64_t width = std::min<int64_t>(int64_t{look.integerFigure} + look.floatFigure + 1, kMostFormatted);
  const double magnitude = std::fabs(value);
  const int64_t integerDigits = std::isfinite(value) && magnitude >= 1 ? static_cast<int64_t>(std::log10(magnitude)) + 2 : 1;
  const int64_t characters = std::max<int64_t>(width, 4 + integerDigits + std::min<int64_t>(look.floatFigure, kMostFormatted));
  // Glyphs may reach a little past their cells: a margin of two heights.
  const int64_t margin = 2 * int64_t{font.height} + font.widest + 2;
  const int64_t across = characters * font.widest + margin;
  const int64_t up = 2 * int64_t{font.height} + margin;
  const int64_t left = std::max(clip.left, font.visible.left), right = std::min(clip.right, font.visible.right);
  const int64_t top = std::max(clip.top, font.visible.top), bottom = std::min(clip.bottom, font.visible.bottom);
  return anchor.x + across > left && anchor.x - across < right && anchor.y + up > top && anchor.y - up < bottom;
}

SIZE TickTextExtent(gdi::DeviceContext& dc, const TickFont& font, const TickValueText& text) {
  if (!font.additive) return TextExtent(dc, text.Whole());
  const int64_t width = int64_t{text.blanks} * font.blank + TextExtent(dc, text.number).cx + int64_t{text.zeros} * font.zero;
  return {static_cast<int32_t>(std::min<int64_t>(width, INT32_MAX)), font.height};
}

void DrawTickText(gdi::DeviceContext& dc, const TickFont& font, const TickValueText& text, SIZE extent, POINT at,
                  uint32_t align, const RECT& clip) {
  const int64_t length = int64_t{text.blanks} + static_cast<int64_t>(text.number.size()) + text.zeros;
  const int64_t longest = (int64_t{clip.right} - clip.left) / std::max(1, std::min(font.blank, font.zero)) + 64;
  if (!font.additive || length <= longest || font.blank <= 0 || font.zero <= 0) {
    ThreadDrawWork().valueCharacters += length;
    ClippedText(dc, at, clip, text.Whole());
    return;
  }
  // Where the text starts, as the text output places it, and the span of
  // pen positions whose glyphs can reach the clip.
  int64_t left = at.x;
  if ((align & TA_HORZ_MASK) == TA_CENTER) left -= extent.cx / 2;
  else if ((align & TA_HORZ_MASK) == TA_RIGHT) left -= extent.cx;
  const int64_t margin = 2 * int64_t{font.height} + font.widest + 2;
  const int64_t from = std::max<int64_t>(clip.left, font.visible.left) - margin;
  const int64_t to = std::min<int64_t>(clip.right, font.visible.right) + margin;

  // Walk the three runs, keeping the characters whose pen lies in [from, to].
  std::string shown;
  int64_t shownAt = 0;
  int64_t pen = left;
  auto run = [&](int64_t count, char c, int32_t advance) {
    if (count <= 0) return;
    const int64_t end = pen + count * advance;
    if (end >= from && pen <= to) {
      const int64_t first = std::clamp<int64_t>((from - pen) / advance, 0, count);
      const int64_t last = std::clamp<int64_t>((to - pen) / advance + 1, 0, count);
      if (shown.empty()) shownAt = pen + first * advance;
      shown.append(static_cast<size_t>(last - first), c);
    }
    pen = end;
  };
  run(text.blanks, ' ', font.blank);
  for (char c : text.number) {
    const int32_t advance = TextExtent(dc, std::string_view(&c, 1)).cx;
    if (pen + advance >= from && pen <= to) {
      if (shown.empty()) shownAt = pen;
      shown += c;
    }
    pen += advance;
  }
  run(text.zeros, '0', font.zero);
  if (shown.empty()) return;
  ThreadDrawWork().valueCharacters += static_cast<int64_t>(shown.size());
  dc.SetTextAlign((align & ~TA_HORZ_MASK) | TA_LEFT);
  ClippedText(dc, {static_cast<int32_t>(shownAt), at.y}, clip, shown);
  dc.SetTextAlign(align);
}

}  // namespace dial
