/*
 * Finds where the dial's tick characters put ink, so the tick painter can tell which pixels a
 * value may change. InkProbe draws one character in white on a zeroed bitmap with a margin round
 * it and lists the lit pixels relative to the pen point. TickInkOf runs it over every tick
 * character and unites their extents, giving up when any character reaches the bitmap's edge.
 * TickInkBox turns that extent, or a wide margin when it is unknown, into a value's box inside its
 * clip.
 */
#include "tick_ink.h"

#include <algorithm>

#include "dial_support.h"

namespace teskar {

// A margin of widest + 2 on every side leaves room for ink that strays outside the character cell.
InkProbe::InkProbe(HFONT font, const TickFont& metrics)
    : margin_(metrics.widest + 2),
      pixels_(std::make_shared<gdi::Bitmap>(2 * margin_ + metrics.widest, 2 * margin_ + metrics.height, 0)),
      bitmap_(CreateBitmapOver(pixels_)) {
  previous_ = probe_.SelectObject(static_cast<HBITMAP>(bitmap_));
  probe_.SelectObject(font);
  probe_.SetBkMode(TRANSPARENT);
  probe_.SetTextColor(RGB(255, 255, 255));
  probe_.SetTextAlign(TA_TOP | TA_LEFT);
}

bool InkProbe::Measure(char c, std::vector<std::pair<int32_t, int32_t>>& ink) {
  ink.clear();
  // Cleared before each character so that ink from the one probed before is not counted again.
  std::fill(pixels_->pixels().begin(), pixels_->pixels().end(), 0);
  probe_.TextOut(margin_, margin_, std::string_view(&c, 1));
  const int32_t w = pixels_->width(), h = pixels_->height();
  bool inside = true;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      if (pixels_->at(x, y) == 0) continue;
      // Ink on the border row or column may go on past the bitmap, so the measured extent cannot
      // be trusted.
      if (x == 0 || y == 0 || x == w - 1 || y == h - 1) inside = false;
      ink.push_back({x - margin_, y - margin_});
    }
  return inside;
}

std::optional<TickInk> TickInkOf(gdi::DeviceContext& dc, const TickFont& font) {
  const HFONT handle = dc.GetCurrentFont();
  if (!font.additive || !handle || font.height <= 0 || font.height > kLargestProbedHeight) return std::nullopt;
  InkProbe probe(handle, font);
  // Starts inverted so that the first inked pixel sets all four sides.
  TickInk extent{INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN};
  std::vector<std::pair<int32_t, int32_t>> ink;
  for (char c : kTickCharacters) {
    if (!probe.Measure(c, ink)) return std::nullopt;
    if (c == ' ') extent.blankInks = !ink.empty();
    for (const auto& [x, y] : ink) {
      extent.left = std::min(extent.left, x);
      extent.right = std::max(extent.right, x + 1);
      extent.top = std::min(extent.top, y);
      extent.bottom = std::max(extent.bottom, y + 1);
    }
  }
  if (extent.left > extent.right) extent = {.blankInks = false};  // no character inks anything
  return extent;
}

RECT TickInkBox(const TickFont& font, const std::optional<TickInk>& ink, const TickPlacement& placement, uint32_t align,
                const RECT& clip) {
  // Where the text output puts the text's cell.
  int64_t left = placement.at.x, top = placement.at.y;
  if ((align & TA_HORZ_MASK) == TA_CENTER) left -= placement.extent.cx / 2;
  else if ((align & TA_HORZ_MASK) == TA_RIGHT) left -= placement.extent.cx;
  // With TA_BOTTOM the point is the cell's bottom, so the top lies font.height above it.
  if ((align & TA_VERT_MASK) == TA_BOTTOM) top -= font.height;
  int64_t l, r, t, b;
  if (ink) {
    // Every pen lies in [left, left + width - narrowest]; past the blanks
    // when they ink nothing.
    const int64_t firstInked = ink->blankInks ? left : left + int64_t{placement.text.blanks} * font.blank;
    l = firstInked + std::min(ink->left, 0);
    // E.g. extent.cx 30, narrowest 6, ink right 8: the last pen sits at left + 24 and r = left +
    // 32.
    r = left + placement.extent.cx - font.narrowest + std::max(ink->right, font.narrowest);
    t = top + std::min(ink->top, 0);
    b = top + std::max(ink->bottom, font.height);
  } else {
    // E.g. height 12 and widest 8 give a margin of 34 on each side.
    const int64_t margin = 2 * int64_t{font.height} + font.widest + 2;
    l = left - margin, r = left + placement.extent.cx + margin, t = top - margin, b = top + font.height + margin;
  }
  // Computed in 64 bits and clamped, so boxes near the int32 limits cannot wrap.
  const RECT box{static_cast<int32_t>(std::clamp<int64_t>(std::max<int64_t>(l, clip.left), INT32_MIN, INT32_MAX)),
                 static_cast<int32_t>(std::clamp<int64_t>(std::max<int64_t>(t, clip.top), INT32_MIN, INT32_MAX)),
                 static_cast<int32_t>(std::clamp<int64_t>(std::min<int64_t>(r, clip.right), INT32_MIN, INT32_MAX)),
                 static_cast<int32_t>(std::clamp<int64_t>(std::min<int64_t>(b, clip.bottom), INT32_MIN, INT32_MAX))};
  // An empty intersection comes back as the all-zero RECT.
  if (box.left >= box.right || box.top >= box.bottom) return RECT{};
  return box;
}

}  // namespace teskar
