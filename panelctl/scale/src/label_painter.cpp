#include "label_painter.h"

#include <algorithm>
#include <cmath>

#include "base/number_format.h"
#include "gdi/objects.h"

namespace {

// Every character a label can hold: blanks, sign, digits, point, "nan", "inf".
constexpr std::string_view kLabelCharacters = " -.0123456789naif";
// Integer digits of the widest float (3.4e38) after rounding up, with its sign.
constexpr size_t kMostIntegerPart = 41;

}  // namespace

LabelPainter::LabelPainter(gdi::DeviceContext& dc, const RECT& clip, const RECT& ticks, ScaleWork* work)
    : dc_(dc), clip_(clip), work_(work) {
  ticks_ = {ticks.left, ticks.top, int64_t{ticks.right} + 1, int64_t{ticks.bottom} + 1};
  LOGFONT lf;
  if (dc.IsRecording() || dc.GetMapMode() != MM_TEXT || !GetObject(dc.GetCurrentFont(), &lf)) return;
  font_ = gdi::RealizedFont::Realize(lf);
  if (!font_) return;
  RECT box{};
  dc.GetClipBox(&box);
  visible_ = {std::max<int64_t>({box.left, std::min(clip.left, clip.right)}),
              std::max<int64_t>({box.top, std::min(clip.top, clip.bottom)}),
              std::min<int64_t>({box.right, std::max(clip.left, clip.right)}),
              std::min<int64_t>({box.bottom, std::max(clip.top, clip.bottom)})};
  const TEXTMETRIC& tm = font_->metrics();
  // Where any label character's ink may lie, from its pen position on the baseline.
  inkTop_ = 0, inkBottom_ = tm.tmHeight;
  std::vector<const gdi::GlyphPlacement*> placed;
  for (char c : kLabelCharacters) {
    font_->Place(std::string_view(&c, 1), placed);
    if (placed.size() != 1) return;
    const gdi::GlyphPlacement& g = *placed[0];
    advance_[static_cast<unsigned char>(c)] = std::max(g.advance, 0);
    mostAdvance_ = std::max<int64_t>(mostAdvance_, g.advance);
    if (g.boundWidth > 0 && g.boundHeight > 0) {
      inkLeft_ = std::min<int64_t>(inkLeft_, g.boundLeft);
      inkRight_ = std::max<int64_t>(inkRight_, int64_t{g.boundLeft} + g.boundWidth - std::max(g.advance, 0));
      inkTop_ = std::min<int64_t>(inkTop_, int64_t{tm.tmAscent} - g.boundTop);
      inkBottom_ = std::max<int64_t>(inkBottom_, int64_t{tm.tmAscent} - g.boundTop + g.boundHeight);
    }
  }
  const int64_t lines = std::max(1, font_->lineThickness());
  inkTop_ = std::min<int64_t>(inkTop_, tm.tmAscent - font_->strikeoutPosition());
  inkBottom_ = std::max<int64_t>(inkBottom_, tm.tmAscent + font_->underlinePosition() + lines);
  align_ = dc.GetTextAlign();
  bounded_ = (align_ & TA_UPDATECP) == 0;
}

int64_t LabelPainter::Advance(char c) const { return advance_[static_cast<unsigned char>(c) & 127]; }

bool LabelPainter::Meets(const Box& a, const Box& b) const {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The box that holds a label of at most `characters` characters anchored at (x, y).
LabelPainter::Box LabelPainter::MostBox(int64_t x, int64_t y, size_t characters) const {
  const int64_t most = static_cast<int64_t>(characters) * mostAdvance_;
  int64_t left = x;
  if ((align_ & TA_HORZ_MASK) == TA_RIGHT) left = x - most;
  else if ((align_ & TA_HORZ_MASK) == TA_CENTER) left = x - most / 2 - 1;
  int64_t top = y;
  if ((align_ & TA_VERT_MASK) == TA_BOTTOM) top = y - font_->metrics().tmHeight;
  else if ((align_ & TA_VERT_MASK) == TA_BASELINE) top = y - font_->metrics().tmAscent;
  const int64_t right = ((align_ & TA_HORZ_MASK) == TA_RIGHT) ? x : x + most + 1;
  return {left + inkLeft_, top + inkTop_, right + inkRight_ + 1, top + inkBottom_};
}

bool LabelPainter::DrawWhole(int32_t x, int32_t y, double number, int width, int decimals) {
  const std::string text = FormatFixed(number, width, decimals);
  if (work_) ++work_->labelsFormatted, ++work_->labelsDrawn, work_->labelCharacters += static_cast<int64_t>(text.size());
  dc_.ExtTextOut(x, y, ETO_CLIPPED, &clip_, text);
  return true;
}

bool LabelPainter::Draw(int32_t x, int32_t y, double number, int width, int decimals) {
  if (!bounded_) return DrawWhole(x, y, number, width, decimals);
  const int clampedDecimals = std::clamp(decimals, 0, 32767);
  const size_t body = kMostIntegerPart + (clampedDecimals > 0 ? 1 + static_cast<size_t>(clampedDecimals) : 0);
  const size_t most = std::max<size_t>(static_cast<size_t>(std::clamp(width, 0, 32767)), body);
  const Box bound = MostBox(x, y, most);
  if (!Meets(bound, visible_)) return false;
  const bool nearTicks = Meets(bound, ticks_);

  const FixedText text = FormatFixedText(number, width, decimals);
  if (work_) ++work_->labelsFormatted;
  // Pen positions: blanks, then the body, then zeros, each glyph advancing the pen.
  std::vector<int64_t> bodyPen(text.body.size() + 1, 0);
  for (size_t i = 0; i < text.body.size(); ++i) bodyPen[i + 1] = bodyPen[i] + Advance(text.body[i]);
  const int64_t blank = Advance(' '), zero = Advance('0');
  const int64_t blanksEnd = static_cast<int64_t>(text.blanks) * blank, bodyEnd = blanksEnd + bodyPen.back();
  const int64_t widthPx = bodyEnd + static_cast<int64_t>(text.zeros) * zero;
  const size_t n = text.size();
  int64_t left = x;
  if ((align_ & TA_HORZ_MASK) == TA_RIGHT) left = x - widthPx;
  else if ((align_ & TA_HORZ_MASK) == TA_CENTER) left = x - widthPx / 2;
  auto pen = [&](size_t i) {  // the pen before glyph i
    if (i <= text.blanks) return left + static_cast<int64_t>(i) * blank;
    i -= text.blanks;
    if (i <= text.body.size()) return left + blanksEnd + bodyPen[i];
    return left + bodyEnd + static_cast<int64_t>(i - text.body.size()) * zero;
  };
  // The glyphs before `from` and from `to` on lie wholly outside the visible
  // columns, and so do the parts of an underline they would carry.
  auto firstWhere = [&](auto&& holds) {  // holds is false, then true, along the text
    size_t low = 0, high = n;
    while (low < high) {
      const size_t mid = low + (high - low) / 2;
      if (holds(mid)) high = mid;
      else low = mid + 1;
    }
    return low;
  };
  const size_t from = firstWhere([&](size_t i) { return pen(i) + inkRight_ + mostAdvance_ > visible_.left || pen(i + 1) > visible_.left; });
  const size_t to = std::max(from, firstWhere([&](size_t i) { return pen(i) + inkLeft_ >= visible_.right && pen(i) >= visible_.right; }));
  const std::string shown = text.Slice(from, to);
  const int64_t at = pen(from);
  if (!nearTicks) {
    std::string key = std::to_string(at) + ',' + std::to_string(y) + ',' + shown;
    if (!drawn_.insert(std::move(key)).second) return false;
  }
  if (work_) ++work_->labelsDrawn, work_->labelCharacters += static_cast<int64_t>(shown.size());
  dc_.SetTextAlign((align_ & ~TA_HORZ_MASK) | TA_LEFT);
  dc_.ExtTextOut(static_cast<int32_t>(at), y, ETO_CLIPPED, &clip_, shown);
  dc_.SetTextAlign(align_);
  return nearTicks;
}
