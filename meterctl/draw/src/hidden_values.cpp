/*
 * Decides which of a dial's tick values can still change a pixel, so that values painted over
 * entirely by later ones are skipped. RowCover probes the ink of the zero and of every tick
 * character. It then keeps a mask per clip row of the zero's columns, modulo its advance, that
 * later zero runs have already painted. VisibleValues walks the values from last to first and asks
 * RowCover which rows each value can still change. It records the values that can, each clipped to
 * those rows, and adds their zero runs to the cover. Take then hands the recorded values out in
 * ascending order by popping them from the back of the list.
 */
#include "hidden_values.h"

#include <algorithm>
#include <memory>

#include "tick_ink.h"

namespace teskar {

namespace {

// Fewer values than this are drawn without planning.
constexpr int32_t kFewValues = 64;
// Placements kept from the plan to the drawing, in characters of their
// numbers; beyond that a value is formatted again when it is drawn.
constexpr int64_t kKeptCharacters = int64_t{1} << 20;
// Rotates the mask left by `by` within `advance` bits: with advance 8 and by 3, bit 0 moves to bit
// 3 and bit 7 wraps to bit 2. by 0 returns early because it would need a right shift by advance,
// which is 64 bits when advance is 64.
uint64_t Rotated(uint64_t columns, int32_t by, int32_t advance, uint64_t full) {
  if (by == 0) return columns;
  return ((columns << by) & full) | (columns >> (advance - by));
}

// Gives a remainder in [0, m): Modulo(-3, 8) is 5 where % gives -3, so pens left of column 0 land
// in the right residue.
int32_t Modulo(int64_t v, int32_t m) {
  const int64_t r = v % m;
  return static_cast<int32_t>(r < 0 ? r + m : r);
}

}  // namespace

RowCover::RowCover(gdi::DeviceContext& dc, const TickFont& font, const RECT& clip) {
  const HFONT handle = dc.GetCurrentFont();
  // Any early return leaves rows_ empty, so Usable() is false and nothing is planned. The advance
  // must fit the 64 bits of one mask.
  if (!font.additive || !handle || font.zero <= 0 || font.zero > 64 || font.height <= 0 ||
      font.height > kLargestProbedHeight)
    return;
  left_ = std::max(clip.left, font.visible.left);
  right_ = std::min(clip.right, font.visible.right);
  top_ = std::max(clip.top, font.visible.top);
  const int64_t bottom = std::min(clip.bottom, font.visible.bottom);
  // Refusing more than 65536 rows bounds the size of rows_.
  if (left_ >= right_ || top_ >= bottom || bottom - top_ > (int64_t{1} << 16)) return;

  InkProbe probe(handle, font);
  std::vector<std::pair<int32_t, int32_t>> zero, ink;
  if (!probe.Measure('0', zero) || zero.empty()) return;
  inkTop_ = INT64_MAX;
  inkBottom_ = INT64_MIN;
  inkRight_ = INT64_MIN;
  // The ink bounds span every tick character, so Uncovered(top) covers whatever part of a value
  // could be drawn.
  for (char c : kTickCharacters) {
    if (!probe.Measure(c, ink)) return;
    for (const auto& [x, y] : ink) {
      inkTop_ = std::min<int64_t>(inkTop_, y);
      inkBottom_ = std::max<int64_t>(inkBottom_, y + 1);
      inkRight_ = std::max<int64_t>(inkRight_, x + 1);
    }
  }
  advance_ = font.zero;
  // Each mask has advance bits: advance 8 gives 0xFF, the value of a row painted in every residue.
  full_ = advance_ == 64 ? ~uint64_t{0} : (uint64_t{1} << advance_) - 1;
  zeroTop_ = INT64_MAX;
  int64_t zeroBottom = INT64_MIN;
  zeroLeft_ = INT64_MAX;
  zeroRight_ = INT64_MIN;
  for (const auto& [x, y] : zero) {
    zeroTop_ = std::min<int64_t>(zeroTop_, y);
    zeroBottom = std::max<int64_t>(zeroBottom, y + 1);
    zeroLeft_ = std::min<int64_t>(zeroLeft_, x);
    zeroRight_ = std::max<int64_t>(zeroRight_, x + 1);
  }
  zeroColumns_.assign(static_cast<size_t>(zeroBottom - zeroTop_), 0);
  // A zero at pen p + k*advance inks column p + k*advance + x, whose residue depends only on x and
  // p. One mask per row therefore serves every zero of a run once it is rotated by p modulo
  // advance.
  for (const auto& [x, y] : zero) zeroColumns_[y - zeroTop_] |= uint64_t{1} << Modulo(x, advance_);
  rows_.assign(static_cast<size_t>(bottom - top_), 0);
}

RowCover::Rows RowCover::Uncovered(int64_t top) const {
  const int64_t from = std::max(top + inkTop_, top_);
  const int64_t to = std::min(top + inkBottom_, top_ + static_cast<int64_t>(rows_.size()));
  // The result starts empty at from; when from >= to, the text lies wholly above or below the clip
  // and stays empty.
  Rows rows{from, from};
  for (int64_t y = from; y < to; ++y)
    if (rows_[y - top_] != full_) {
      if (rows.empty()) rows.first = y;
      rows.last = y + 1;
    }
  return rows;
}

RowCover::Rows RowCover::Uncovered(int64_t top, const ZeroRun& zeros, Rows rows) const {
  // Only when nothing but the run's zeros can ink the clip.
  if (rows.empty() || zeros.count <= 0 || zeros.firstPen + inkRight_ > left_) return rows;
  const int32_t shift = Modulo(zeros.firstPen, advance_);
  Rows left{rows.first, rows.first};
  for (int64_t y = rows.first; y < rows.last; ++y) {
    const int64_t r = y - top - zeroTop_;
    if (r < 0 || r >= static_cast<int64_t>(zeroColumns_.size())) continue;
    const uint64_t inked = Rotated(zeroColumns_[r], shift, advance_, full_);
    // Rows whose zero pixels are all painted already drop out.
    if ((inked & ~rows_[y - top_]) == 0) continue;
    if (left.empty()) left.first = y;
    left.last = y + 1;
  }
  return left;
}

void RowCover::Add(int64_t top, const ZeroRun& zeros) {
  if (!Usable() || zeros.count <= 0) return;
  // Only a run whose zeros ink every clip column of their rows, the same
  // way as an endless run would.
  if (zeros.firstPen + zeroRight_ > left_ || zeros.firstPen + zeros.count * advance_ + zeroLeft_ < right_) return;
  const int32_t shift = Modulo(zeros.firstPen, advance_);
  for (size_t r = 0; r < zeroColumns_.size(); ++r) {
    const int64_t y = top + zeroTop_ + static_cast<int64_t>(r);
    if (y < top_ || y >= top_ + static_cast<int64_t>(rows_.size())) continue;
    rows_[y - top_] |= Rotated(zeroColumns_[r], shift, advance_, full_);
  }
}

VisibleValues::VisibleValues(gdi::DeviceContext& dc, const TickFont& font, const RECT& clip, uint32_t align,
                             const TeskarLook& look, int32_t last, TickValueSource source)
    : source_(std::move(source)), clip_(clip) {
  const uint32_t vertical = align & TA_VERT_MASK;
  const int64_t characters = int64_t{look.integerFigure} + look.floatFigure + 1;
  const int64_t clipWidth = int64_t{std::min(clip.right, font.visible.right)} - std::max(clip.left, font.visible.left);
  // Planning only pays off, and only holds, with many values and when even the narrowest number is
  // as wide as the clip.
  if (last < kFewValues || !font.additive || (vertical != TA_TOP && vertical != TA_BOTTOM) ||
      characters * font.narrowest < clipWidth)
    return;
  RowCover cover(dc, font, clip);
  if (!cover.Usable()) return;
  // With bottom alignment the anchor row is the text's bottom, so the height is subtracted.
  auto topOf = [&](int64_t y) { return vertical == TA_BOTTOM ? y - font.height : y; };

  planned_ = true;
  drawn_.assign(static_cast<size_t>(last) + 1, false);
  int64_t keptCharacters = 0;
  // Going from last to first means the cover holds exactly what later values paint when each value
  // is judged.
  for (int32_t i = last; i >= 0; --i) {
    const std::optional<int64_t> y = source_.top(i);
    if (!y) continue;
    // The cheap row check runs before place(), which formats the number.
    RowCover::Rows rows = cover.Uncovered(topOf(*y));
    if (rows.empty()) continue;
    std::optional<TickPlacement> p = source_.place(i);
    if (!p) continue;
    const ZeroRun zeros = ShownPart(font, *p, align, clip).zeros;
    const int64_t top = topOf(p->at.y);
    rows = cover.Uncovered(top, zeros, rows);
    if (rows.empty()) continue;
    cover.Add(top, zeros);
    // The rows outside are painted again by later values.
    const RECT rowsOnly{clip.left, static_cast<int32_t>(rows.first), clip.right, static_cast<int32_t>(rows.last)};
    const auto kept = static_cast<int64_t>(p->text.number.size());
    // Once 2^20 characters have been kept in total, later placements are dropped and Take formats
    // them again.
    if (keptCharacters + kept > kKeptCharacters) p.reset();
    else keptCharacters += kept;
    drawn_[i] = true;
    // Values are pushed in descending i, so the back holds the smallest drawn index, the next one
    // Take is asked for.
    drawnValues_.push_back({std::move(p), rowsOnly});
  }
}

std::optional<VisibleValue> VisibleValues::Take(int32_t i) {
  if (!planned_) {
    std::optional<TickPlacement> p = source_.place(i);
    if (!p) return std::nullopt;
    return VisibleValue{std::move(*p), clip_};
  }
  if (i < 0 || static_cast<size_t>(i) >= drawn_.size() || !drawn_[i]) return std::nullopt;
  // Relies on calls in ascending i; the drawn_ check keeps skipped values from popping an entry.
  Drawn d = std::move(drawnValues_.back());
  drawnValues_.pop_back();
  if (!d.placement) d.placement = source_.place(i);
  if (!d.placement) return std::nullopt;
  return VisibleValue{std::move(*d.placement), d.clip};
}

}  // namespace teskar
