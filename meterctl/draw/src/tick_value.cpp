#include "tick_value.h"

#include <algorithm>
#include <cmath>

#include "base/number_format.h"
#include "dial_support.h"
#include "meterctl/draw/draw_work.h"

namespace teskar {

namespace {

int32_t Advance(gdi::DeviceContext& dc, std::string_view character) { return ctlmodule::TextExtent(dc, character).cx; }

}  // namespace

TickValueText TickValue(double value, const TeskarLook& look) {
  // Figures are 16-bit and never negative here: the field is at most 65535 wide.
  const int32_t decimals = std::max<int32_t>(look.floatFigure, 0);
  const int32_t width = std::max<int32_t>(look.integerFigure, 0) + decimals + (decimals > 0 ? 1 : 0);
  FixedText formatted = FormatFixedText(value, width, decimals);
  TickValueText text;
  text.blanks = static_cast<int32_t>(formatted.blanks);
  text.number = std::move(formatted.body);
  text.zeros = static_cast<int32_t>(formatted.zeros);
  return text;
}

TickFont TickFontOf(gdi::DeviceContext& dc) {
  TickFont font;
  gdi::DeviceContext& attributes = dc.AttributeDC();
  TEXTMETRIC metrics;
  attributes.GetTextMetrics(&metrics);
  font.height = metrics.tmHeight;
  font.narrowest = INT32_MAX;
  for (char c : kTickCharacters) {
    const int32_t advance = Advance(attributes, std::string_view(&c, 1));
    font.advances[static_cast<unsigned char>(c)] = advance;
    font.widest = std::max(font.widest, advance);
    font.narrowest = std::min(font.narrowest, advance);
  }
  font.blank = font.advances[' '];
  font.zero = font.advances['0'];
  font.extentsAdd = dc.GetMapMode() == MM_TEXT && attributes.GetMapMode() == MM_TEXT;
  font.additive = font.extentsAdd && !dc.IsRecording();
  font.visible = {-kMaxCoordinate, -kMaxCoordinate, kMaxCoordinate, kMaxCoordinate};
  if (!dc.IsRecording()) dc.GetClipBox(&font.visible);
  return font;
}

bool CanMeetClip(const TickFont& font, double value, const TeskarLook& look, POINT anchor, const RECT& clip) {
  // The longest text: the field width, or sign, integer digits (one more for
  // a carry when rounding), point and decimals.
  const int64_t width = int64_t{std::max<int16_t>(look.integerFigure, 0)} + std::max<int16_t>(look.floatFigure, 0) + 1;
  const double magnitude = std::fabs(value);
  const int64_t integerDigits =
      std::isfinite(value) && magnitude >= 1 ? static_cast<int64_t>(std::log10(magnitude)) + 2 : 1;
  const int64_t characters = std::max<int64_t>(width, 4 + integerDigits + std::max<int16_t>(look.floatFigure, 0));
  // Glyphs may reach a little past their cells: a margin of two heights.
  const int64_t margin = 2 * int64_t{font.height} + font.widest + 2;
  const int64_t across = characters * font.widest + margin;
  const int64_t up = 2 * int64_t{font.height} + margin;
  const int64_t left = std::max(clip.left, font.visible.left), right = std::min(clip.right, font.visible.right);
  const int64_t top = std::max(clip.top, font.visible.top), bottom = std::min(clip.bottom, font.visible.bottom);
  return anchor.x + across > left && anchor.x - across < right && anchor.y + up > top && anchor.y - up < bottom;
}

namespace {

// The width of the formatted number on an additive font: the sum of its
// characters' advances (every character "%f" writes is in the table).
int64_t NumberWidth(const TickFont& font, std::string_view number) {
  int64_t width = 0;
  for (char c : number) width += font.advances[static_cast<unsigned char>(c) & 127];
  return width;
}

}  // namespace

SIZE TickTextExtent(gdi::DeviceContext& dc, const TickFont& font, const TickValueText& text) {
  // A recording measures the same way: it keeps the whole text, but its
  // extent need not be laid out glyph by glyph.
  if (!font.extentsAdd) return ctlmodule::TextExtent(dc, text.Whole());
  const int64_t width =
      int64_t{text.blanks} * font.blank + NumberWidth(font, text.number) + int64_t{text.zeros} * font.zero;
  return {static_cast<int32_t>(std::min<int64_t>(width, INT32_MAX)), font.height};
}

ShownTickText ShownPart(const TickFont& font, const TickPlacement& placement, uint32_t align, const RECT& clip) {
  const TickValueText& text = placement.text;
  ShownTickText shown;
  if (!font.additive) return shown;
  // Where the text starts, as the text output places it.
  int64_t left = placement.at.x;
  if ((align & TA_HORZ_MASK) == TA_CENTER) left -= placement.extent.cx / 2;
  else if ((align & TA_HORZ_MASK) == TA_RIGHT) left -= placement.extent.cx;
  const int64_t zerosFrom = left + int64_t{text.blanks} * font.blank + NumberWidth(font, text.number);

  const int64_t length = int64_t{text.blanks} + static_cast<int64_t>(text.number.size()) + text.zeros;
  const int64_t longest = (int64_t{clip.right} - clip.left) / std::max(1, std::min(font.blank, font.zero)) + 64;
  if (length <= longest || font.blank <= 0 || font.zero <= 0) {
    shown.zeros = {zerosFrom, text.zeros};
    return shown;
  }
  // The span of pen positions whose glyphs can reach the clip.
  shown.whole = false;
  const int64_t margin = 2 * int64_t{font.height} + font.widest + 2;
  const int64_t from = std::max<int64_t>(clip.left, font.visible.left) - margin;
  const int64_t to = std::min<int64_t>(clip.right, font.visible.right) + margin;
  if (from > to) return shown;  // the clip and the visible area do not meet: nothing shows

  // Walk the three runs, keeping the characters whose pen lies in [from, to].
  int64_t pen = left;
  auto run = [&](int64_t count, char c, int32_t advance) -> ZeroRun {
    if (count <= 0) return {};
    const int64_t end = pen + count * advance;
    ZeroRun kept;
    const int64_t first = std::clamp<int64_t>((from - pen) / advance, 0, count);
    const int64_t last = std::clamp<int64_t>((to - pen) / advance + 1, 0, count);
    if (end >= from && pen <= to && first < last) {
      if (shown.characters.empty()) shown.left = pen + first * advance;
      shown.characters.append(static_cast<size_t>(last - first), c);
      kept = {pen + first * advance, last - first};
    }
    pen = end;
    return kept;
  };
  run(text.blanks, ' ', font.blank);
  for (char c : text.number) {
    const int32_t advance = font.advances[static_cast<unsigned char>(c) & 127];
    if (pen + advance >= from && pen <= to) {
      if (shown.characters.empty()) shown.left = pen;
      shown.characters += c;
    }
    pen += advance;
  }
  shown.zeros = run(text.zeros, '0', font.zero);
  return shown;
}

void DrawTickText(gdi::DeviceContext& dc, const TickFont& font, const TickPlacement& placement, uint32_t align,
                  const RECT& clip) {
  const ShownTickText shown = ShownPart(font, placement, align, clip);
  if (shown.whole) {
    const TickValueText& text = placement.text;
    ThreadDrawWork().valueCharacters += int64_t{text.blanks} + static_cast<int64_t>(text.number.size()) + text.zeros;
    ctlmodule::ClippedText(dc, placement.at, clip, text.Whole());
    return;
  }
  if (shown.characters.empty()) return;
  ThreadDrawWork().valueCharacters += static_cast<int64_t>(shown.characters.size());
  dc.SetTextAlign((align & ~TA_HORZ_MASK) | TA_LEFT);
  ctlmodule::ClippedText(dc, {static_cast<int32_t>(shown.left), placement.at.y}, clip, shown.characters);
  dc.SetTextAlign(align);
}

}  // namespace teskar
