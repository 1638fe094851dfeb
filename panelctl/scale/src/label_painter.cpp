#include "label_painter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

#include "base/number_format.h"
#include "gdi/bitmap.h"
#include "gdi/objects.h"
#include "gdi/owned_object.h"
#include "shifted_ink.h"

namespace nivaro {

namespace {

// Every character a label can hold: blanks, sign, digits, point, "nan", "inf".
constexpr std::string_view kLabelCharacters = " -.0123456789naif";
// Integer digits of the widest float (3.4e38) after rounding up, with its sign.
constexpr size_t kMostIntegerPart = 41;
// The most decimals a float's exact value has (2^-149): past them a text ends in zeros.
constexpr int kMostFloatDecimals = 149;

// The most different pieces of labels (each at most a body and a few dozen blanks or zeros) held before they are drawn.
constexpr size_t kMostKeptTexts = 8192;

}  // namespace

LabelPainter::LabelPainter(gdi::DeviceContext& dc, const RECT& clip, const RECT& ticks, LabelFormat format,
                           ScaleWork* work)
    : dc_(dc),
      clip_(clip),
      // As the formatter reads them: the whole field width, up to the widest it prints.
      format_{std::clamp(format.width, 0, kMostFixedWidth), std::clamp(format.decimals, 0, kMostFixedDecimals)},
      work_(work) {
  mostCharacters_ = std::max<size_t>(static_cast<size_t>(format_.width), LongestBody());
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
      const int64_t top = int64_t{tm.tmAscent} - g.boundTop;
      glyphInk_[static_cast<unsigned char>(c)] = {g.boundLeft, top, int64_t{g.boundLeft} + g.boundWidth,
                                                  top + g.boundHeight};
      inkLeft_ = std::min<int64_t>(inkLeft_, g.boundLeft);
      inkRight_ = std::max<int64_t>(inkRight_, int64_t{g.boundLeft} + g.boundWidth - std::max(g.advance, 0));
      inkTop_ = std::min<int64_t>(inkTop_, int64_t{tm.tmAscent} - g.boundTop);
      inkBottom_ = std::max<int64_t>(inkBottom_, int64_t{tm.tmAscent} - g.boundTop + g.boundHeight);
    }
  }
  const int64_t lines = std::max(1, font_->lineThickness());
  inkTop_ = std::min<int64_t>(inkTop_, tm.tmAscent - font_->strikeoutPosition());
  inkBottom_ = std::max<int64_t>(inkBottom_, tm.tmAscent + font_->underlinePosition() + lines);
  textHasLines_ = tm.tmUnderlined || tm.tmStruckOut;
  tabular_ = std::all_of(kLabelCharacters.begin(), kLabelCharacters.end(),
                         [&](char c) { return c < '0' || c > '9' || Advance(c) == Advance('0'); });
  align_ = dc.GetTextAlign();
  bounded_ = (align_ & TA_UPDATECP) == 0;
}

// The longest number a label prints without its padding: sign, integer digits, point and decimals.
size_t LabelPainter::LongestBody() const {
  return kMostIntegerPart + (format_.decimals > 0 ? 1 + static_cast<size_t>(format_.decimals) : 0);
}

int64_t LabelPainter::Advance(char c) const { return advance_[static_cast<unsigned char>(c) & 127]; }

bool LabelPainter::Meets(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The box that holds any label anchored at (x, y).
LabelPainter::Box LabelPainter::MostBox(int64_t x, int64_t y) const {
  const int64_t most = static_cast<int64_t>(mostCharacters_) * mostAdvance_;
  int64_t left = x;
  if ((align_ & TA_HORZ_MASK) == TA_RIGHT) left = x - most;
  else if ((align_ & TA_HORZ_MASK) == TA_CENTER) left = x - most / 2 - 1;
  int64_t top = y;
  if ((align_ & TA_VERT_MASK) == TA_BOTTOM) top = y - font_->metrics().tmHeight;
  else if ((align_ & TA_VERT_MASK) == TA_BASELINE) top = y - font_->metrics().tmAscent;
  const int64_t right = ((align_ & TA_HORZ_MASK) == TA_RIGHT) ? x : x + most + 1;
  return {left + inkLeft_, top + inkTop_, right + inkRight_ + 1, top + inkBottom_};
}

bool LabelPainter::DrawWhole(POINT anchor, double number) {
  const std::string text = FormatFixed(number, format_.width, format_.decimals);
  if (work_)
    ++work_->labelsFormatted, ++work_->labelsDrawn, work_->labelCharacters += static_cast<int64_t>(text.size());
  dc_.ExtTextOut(anchor.x, anchor.y, ETO_CLIPPED, &clip_, text);
  return true;
}

std::pair<int64_t, int64_t> LabelPainter::AnchorsShowing(bool byY) const {
  if (!bounded_) return {INT64_MIN, INT64_MAX};
  // MostBox moves with its anchor: it meets the visible area from one anchor to another.
  const Box box = MostBox(0, 0);
  if (byY) return {visible_.top - box.bottom + 1, visible_.bottom - 1 - box.top};
  return {visible_.left - box.right + 1, visible_.right - 1 - box.left};
}

LabelPainter::Reach LabelPainter::ReachAt(POINT anchor) const {
  if (!bounded_) return Reach::NearTicks;
  const Box bound = MostBox(anchor.x, anchor.y);
  if (!Meets(bound, visible_)) return Reach::Hidden;
  return Meets(bound, ticks_) ? Reach::NearTicks : Reach::Clear;
}

// Whether every finite number's label at the anchor shows the same characters
// at the same place: right-aligned, only the text's last characters can show,
// and they are zeros for every finite number when the decimals run long enough
// past a float's own; left-aligned, only its first, blanks when the field is
// wide enough past the longest number.
bool LabelPainter::FiniteLabelsLookAlike(POINT anchor) const {
  const uint32_t horizontal = align_ & TA_HORZ_MASK;
  if (horizontal == TA_RIGHT) {
    const int64_t zero = Advance('0');
    if (zero <= 0) return false;
    // The glyph k characters from the end (pen at x - k * zero) and every one
    // before it lie left of the visible columns once both of these hold.
    const int64_t reach = std::max<int64_t>(int64_t{anchor.x} + inkRight_ + mostAdvance_ - visible_.left,
                                            int64_t{anchor.x} - visible_.left + zero);
    const int64_t hidden = std::max<int64_t>(1, (reach + zero - 1) / zero);
    return format_.decimals - kMostFloatDecimals >= hidden;
  }
  if (horizontal == TA_LEFT) {
    const int64_t blank = Advance(' ');
    if (blank <= 0) return false;
    // The glyph k characters from the start (pen at x + k * blank) and every
    // one after it lie right of the visible columns once this holds.
    const int64_t reach = visible_.right - inkLeft_ - int64_t{anchor.x};
    const int64_t hidden = std::max<int64_t>(0, (reach + blank - 1) / blank);
    return format_.width - static_cast<int64_t>(LongestBody()) >= hidden;
  }
  return false;
}

void LabelPainter::DrawGroup(POINT anchor, int64_t count, LabelNumbers& numbers) {
  if (count <= 0) return;
  const Reach reach = ReachAt(anchor);
  if (reach == Reach::Hidden) return numbers.Skip(count);
  if (reach == Reach::Clear && FiniteLabelsLookAlike(anchor)) {
    // A finite number's label shows what one at the same column showed, only on this row.
    auto drawFinite = [&](float number) {
      if (alike_ && alikeColumn_ == anchor.x) {
        for (Kept* piece : *alike_) piece->rows.push_back(anchor.y);
        return;
      }
      Draw(anchor, number);
      alike_ = lastKept_, alikeColumn_ = anchor.x;
    };
    // The finite numbers come first; of the others, one label of each kind (a number that is not finite stays so).
    if (const int64_t finite = numbers.FiniteAhead(count); finite > 0) {
      drawFinite(numbers.Next());
      numbers.Skip(finite - 1);
      count -= finite;
    }
    unsigned drawnKinds = 0;
    while (count > 0) {
      const LabelNumbers::Stretch same = numbers.Ahead(count);
      const int kind = NumberKindOf(same.number);
      if (!(drawnKinds & (1u << kind))) Draw(anchor, same.number);
      drawnKinds |= 1u << kind;
      numbers.Skip(same.length);
      count -= same.length;
    }
    return;
  }
  DrawMany(anchor, count, numbers);
}

bool LabelPainter::Draw(POINT anchor, double number) {
  lastKept_.reset();
  if (!bounded_) return DrawWhole(anchor, number);
  const Box bound = MostBox(anchor.x, anchor.y);
  if (!Meets(bound, visible_)) return false;
  const std::vector<Piece> pieces = PiecesFor(anchor.x, number);
  return Place(pieces, InkOfPieces(pieces, anchor.y), anchor.y, bound);
}

bool LabelPainter::DrawMany(POINT anchor, int64_t count, LabelNumbers& numbers, const PieceKeys& drawnLater) {
  if (count <= 0) return false;
  lastKept_.reset();
  if (!bounded_) {
    for (int64_t i = 0; i < count; ++i) DrawWhole(anchor, numbers.Next());
    return true;
  }
  const Box bound = MostBox(anchor.x, anchor.y);
  if (!Meets(bound, visible_)) {
    numbers.Skip(count);
    return false;
  }
  std::vector<Piece> pieces = SpreadOf(anchor.x, count, numbers);
  // A piece drawn again later, with the same pixels in the same colour, leaves the pixels of that drawing alone.
  std::erase_if(pieces, [&](const Piece& p) { return drawnLater.contains({p.left, p.shown}); });
  if (pieces.empty()) return false;
  return Place(pieces, InkOfPieces(pieces, anchor.y), anchor.y, bound);
}

LabelPainter::PieceKeys LabelPainter::ShowsOf(POINT anchor, int64_t count, LabelNumbers numbers) {
  PieceKeys keys;
  if (!bounded_ || count <= 0 || !Meets(MostBox(anchor.x, anchor.y), visible_)) return keys;
  for (const Piece& p : SpreadOf(anchor.x, count, numbers)) keys.insert({p.left, p.shown});
  return keys;
}

std::vector<LabelPainter::Piece> LabelPainter::PiecesFor(int64_t x, double number) {
  if (!std::isfinite(number) || !FiniteLabelsLookAlike(POINT{static_cast<int32_t>(x), 0})) {
    // The same number at the same column again (one that stays as it is, row after row) shows the same pieces.
    const auto bits = std::bit_cast<uint64_t>(number);
    if (!lastPieces_ || lastPieces_->column != x || lastPieces_->bits != bits)
      lastPieces_ = LastPieces{x, bits, PiecesOf(PlaceAt(x, number))};
    return lastPieces_->pieces;
  }
  // Every finite number's label at this column shows the same pieces.
  if (!alikePieces_ || alikePieces_->first != x) alikePieces_.emplace(x, PiecesOf(PlaceAt(x, number)));
  return alikePieces_->second;
}

LabelPainter::Box LabelPainter::InkOfPieces(const std::vector<Piece>& pieces, int64_t y) const {
  Box ink{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
  for (const Piece& piece : pieces) {
    const Box b = InkOfText(piece.left, y + AnchorToTop(), piece.shown);
    ink = {std::min(ink.left, b.left), std::min(ink.top, b.top), std::max(ink.right, b.right),
           std::max(ink.bottom, b.bottom)};
  }
  return ink;
}

// A label (or many at one place) that lies clear of the ticks is kept with the clear labels; one that may lie on
// them is held till the next tick. A large one's pixels off the ticks' box are kept with the clear labels (drawn
// with that box left out): only those on it are held, to keep their order among the ticks.
bool LabelPainter::Place(const std::vector<Piece>& pieces, const Box& ink, int64_t y, const Box& bound) {
  if (!Meets(bound, ticks_) || !Meets(ink, ticks_)) {
    Keep(pieces, y);
    return false;
  }
  constexpr int64_t kMostPixelsOffTheTicks = 4096;
  const Box onTicks = Within(Within(ink, visible_), ticks_);
  if (Area(Within(ink, visible_)) - Area(onTicks) > kMostPixelsOffTheTicks) {
    Keep(pieces, y);
    keptBesideTicks_ = true;
    Hold(onTicks_, pieces, y);
    return true;
  }
  Hold(whole_, pieces, y);
  return true;
}

LabelPainter::Box LabelPainter::Within(const Box& a, const Box& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::max(std::min(a.right, b.right), a.left),
          std::max(std::min(a.bottom, b.bottom), a.top)};
}

int64_t LabelPainter::Area(const Box& a) {
  return std::max<int64_t>(0, a.right - a.left) * std::max<int64_t>(0, a.bottom - a.top);
}

RECT LabelPainter::RectOf(const Box& a) {
  auto clamp = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  return RECT{clamp(a.left), clamp(a.top), clamp(a.right), clamp(a.bottom)};
}

// The box the characters of `p` that show, drawn at row y, can ink.
LabelPainter::Box LabelPainter::InkOf(const Placed& p, int64_t y) const {
  return InkOfText(p.Pen(p.from), y + AnchorToTop(), p.text.Slice(p.from, p.to));
}

// The box text with its pen at `left` and its top at `top` can ink.
LabelPainter::Box LabelPainter::InkOfText(int64_t left, int64_t top, std::string_view shown) const {
  Box ink{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
  int64_t pen = left;
  for (char c : shown) {
    const Box& g = glyphInk_[static_cast<unsigned char>(c) & 127];
    if (g.left < g.right && g.top < g.bottom) {
      ink.left = std::min(ink.left, pen + g.left), ink.right = std::max(ink.right, pen + g.right);
      ink.top = std::min(ink.top, top + g.top), ink.bottom = std::max(ink.bottom, top + g.bottom);
    }
    pen += Advance(c);
  }
  if (textHasLines_) return {left + inkLeft_, top + inkTop_, pen + inkRight_ + 1, top + inkBottom_};
  return ink;
}

int64_t LabelPainter::Placed::Pen(size_t i) const {
  if (i <= text.blanks) return left + static_cast<int64_t>(i) * blank;
  i -= text.blanks;
  if (i <= text.body.size()) return left + static_cast<int64_t>(text.blanks) * blank + bodyPen[i];
  return left + static_cast<int64_t>(text.blanks) * blank + bodyPen.back() +
         static_cast<int64_t>(i - text.body.size()) * zero;
}

LabelPainter::Placed LabelPainter::PlaceAt(int64_t x, double number) {
  Placed p;
  p.text = FormatFixedText(number, format_.width, format_.decimals);
  if (work_) ++work_->labelsFormatted;
  // Pen positions: blanks, then the body, then zeros, each glyph advancing the pen.
  const FixedText& text = p.text;
  p.bodyPen.assign(text.body.size() + 1, 0);
  for (size_t i = 0; i < text.body.size(); ++i) p.bodyPen[i + 1] = p.bodyPen[i] + Advance(text.body[i]);
  p.blank = Advance(' '), p.zero = Advance('0');
  const size_t n = text.size();
  p.left = 0;
  const int64_t widthPx = p.Pen(n);  // the pen after the last character, from a left edge at 0
  p.left = x;
  if ((align_ & TA_HORZ_MASK) == TA_RIGHT) p.left = x - widthPx;
  else if ((align_ & TA_HORZ_MASK) == TA_CENTER) p.left = x - widthPx / 2;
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
  p.from = firstWhere(
      [&](size_t i) { return p.Pen(i) + inkRight_ + mostAdvance_ > visible_.left || p.Pen(i + 1) > visible_.left; });
  p.to = std::max(p.from, firstWhere([&](size_t i) {
                    return p.Pen(i) + inkLeft_ >= visible_.right && p.Pen(i) >= visible_.right;
                  }));
  return p;
}

void LabelPainter::Keep(const std::vector<Piece>& pieces, int64_t y) {
  lastKept_ = KeepIn(kept_, pieces, y);
  // Clear labels may be drawn at any moment: many different ones are drawn rather than held.
  if (kept_.size() > kMostKeptTexts) Finish();
}

std::vector<LabelPainter::Piece> LabelPainter::PiecesOf(const Placed& p) const {
  // The body with the blanks and zeros beside it up to a multiple of kBodyAlign is one piece; the rest of the
  // runs are cut at multiples of kRunPiece: the same characters at the same pens in every label of one layout.
  constexpr size_t kBodyAlign = 8;
  const size_t bodyFrom = p.text.blanks / kBodyAlign * kBodyAlign;
  const size_t bodyTo = (p.text.blanks + p.text.body.size() + kBodyAlign - 1) / kBodyAlign * kBodyAlign;
  auto nextCut = [&](size_t i) {
    if (i < bodyFrom) return std::min(bodyFrom, (i / kRunPiece + 1) * kRunPiece);
    if (i < bodyTo) return bodyTo;
    return (i / kRunPiece + 1) * kRunPiece;
  };
  std::vector<Piece> pieces;
  for (size_t from = p.from; from < p.to;) {
    const size_t to = std::min(p.to, nextCut(from));
    pieces.push_back(Piece{p.Pen(from), p.text.Slice(from, to)});
    from = to;
  }
  return pieces;
}

std::vector<LabelPainter::Kept*> LabelPainter::KeepIn(KeptPieces& into, const std::vector<Piece>& pieces, int64_t y) {
  std::vector<Kept*> kept;
  for (const Piece& piece : pieces) {
    Kept& k = into[std::to_string(piece.left) + ',' + piece.shown];
    if (k.rows.empty()) k.left = piece.left, k.shown = piece.shown;
    k.rows.push_back(y);
    kept.push_back(&k);
  }
  return kept;
}

void LabelPainter::DrawText(int64_t left, int64_t y, const std::string& shown, const RECT& clip) {
  if (work_) {
    ++work_->labelsDrawn, work_->labelCharacters += static_cast<int64_t>(shown.size());
    const Box ink = InkOfText(left, y + AnchorToTop(), shown);
    work_->labelPixels += Area(Within(Within(ink, visible_), Box{clip.left, clip.top, clip.right, clip.bottom}));
  }
  dc_.SetTextAlign((align_ & ~TA_HORZ_MASK) | TA_LEFT);
  dc_.ExtTextOut(static_cast<int32_t>(left), static_cast<int32_t>(y), ETO_CLIPPED, &clip, shown);
  dc_.SetTextAlign(align_);
}

void LabelPainter::DrawCharacters(CharacterRows& rowsOf, const Box& area, const RECT& clip) {
  // A character on one row only is drawn with the same character on that row at other places.
  CharacterRows lefts;
  for (auto& [place, rows] : rowsOf) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.size() > 1) DrawShifted(place.first, rows.front(), rows, Shift::Down, std::string(1, place.second), area);
    else lefts[{rows.front(), place.second}].push_back(place.first);
  }
  for (auto& [place, at] : lefts) {
    std::sort(at.begin(), at.end());
    const std::string character(1, place.second);
    if (at.size() > 1) DrawShifted(at.front(), place.first, at, Shift::Right, character, area);
    else DrawText(at.front(), place.first, character, clip);
  }
}

void LabelPainter::Hold(KeptPieces& held, const std::vector<Piece>& pieces, int64_t y) {
  KeepIn(held, pieces, y);
  // Labels held may be drawn at any moment before the next tick: many different ones are drawn rather than held.
  if (held.size() > kMostKeptTexts) DrawHeldLabels();
}

void LabelPainter::DrawHeldLabels() {
  if (beforeHeld_ && !(onTicks_.empty() && whole_.empty())) beforeHeld_();
  DrawHeld(onTicks_, Within(ticks_, visible_), RectOf(Within(ticks_, visible_)));
  DrawHeld(whole_, visible_, clip_);
}

std::optional<RECT> LabelPainter::HeldInk() const {
  if (onTicks_.empty() && whole_.empty()) return std::nullopt;
  Box all{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
  for (const KeptPieces* held : {&onTicks_, &whole_}) {
    for (const auto& [key, kept] : *held) {
      if (kept.rows.empty()) continue;
      const auto [low, high] = std::minmax_element(kept.rows.begin(), kept.rows.end());
      for (int64_t row : {*low, *high}) {
        const Box ink = Within(InkOfText(kept.left, row + AnchorToTop(), kept.shown), visible_);
        if (ink.left >= ink.right || ink.top >= ink.bottom) continue;
        all = {std::min(all.left, ink.left), std::min(all.top, ink.top), std::max(all.right, ink.right),
               std::max(all.bottom, ink.bottom)};
      }
    }
  }
  if (all.left >= all.right) return RECT{0, 0, -1, -1};  // nothing visible
  return RECT{static_cast<int32_t>(all.left), static_cast<int32_t>(all.top), static_cast<int32_t>(all.right - 1),
              static_cast<int32_t>(all.bottom - 1)};
}

void LabelPainter::DropHeldLabels() {
  onTicks_.clear();
  whole_.clear();
}

void LabelPainter::DrawHeld(KeptPieces& held, const Box& area, const RECT& clip) {
  // Pieces at fewer places than this are drawn as they are, each at each of its rows.
  constexpr size_t kFewestPlacesToJoin = 8;
  if (held.empty()) return;
  size_t places = 0;
  for (auto& [key, kept] : held) places += kept.rows.size();
  if (places < kFewestPlacesToJoin) {
    for (auto& [key, kept] : held)
      for (int64_t row : kept.rows) DrawText(kept.left, row, kept.shown, clip);
  } else {
    // Many: each character once for all its places.
    CharacterRows rowsOf;
    for (auto& [key, kept] : held) {
      int64_t pen = kept.left;
      for (char c : kept.shown) {
        std::vector<int64_t>& at = rowsOf[{pen, c}];
        at.insert(at.end(), kept.rows.begin(), kept.rows.end());
        pen += Advance(c);
      }
    }
    DrawCharacters(rowsOf, area, clip);
  }
  held.clear();
}

void LabelPainter::Finish() {
  DrawHeldLabels();
  // Rows closer than this are drawn one by one.
  constexpr size_t kFewestRowsToJoin = 4;
  // Large labels on the ticks drew their pixels there already: the clear labels never reach them.
  int32_t saved = 0;
  if (keptBesideTicks_ && !kept_.empty()) {
    saved = dc_.SaveDC();
    const RECT box = RectOf(Within(ticks_, visible_));
    dc_.ExcludeClipRect(box.left, box.top, box.right, box.bottom);
  }
  // Characters too large to cover, by pen and character: their rows.
  CharacterRows rowsOf;
  for (auto& [key, kept] : kept_) {
    std::vector<int64_t>& rows = kept.rows;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Glyphs too large to cover are drawn character by character, each with the same character at the same
    // place on other rows or at other places on the same row (a piece on rows in one run is drawn whole).
    const bool oneRun = static_cast<size_t>(rows.back() - rows.front()) + 1 == rows.size();
    if (!(oneRun && rows.size() >= kFewestRowsToJoin) && !kept.shown.empty() && !Cover().Usable()) {
      int64_t pen = kept.left;
      for (char c : kept.shown) {
        std::vector<int64_t>& at = rowsOf[{pen, c}];
        at.insert(at.end(), rows.begin(), rows.end());
        pen += Advance(c);
      }
      continue;
    }
    for (size_t from = 0; from < rows.size();) {
      size_t to = from + 1;  // rows[from, to) follow one another
      while (to < rows.size() && rows[to] == rows[to - 1] + 1) ++to;
      if (to - from >= kFewestRowsToJoin && !kept.shown.empty()) {
        DrawShifted(kept.left, rows[from], std::span(rows).subspan(from, to - from), Shift::Down, kept.shown, visible_);
      } else {
        for (size_t i = from; i < to; ++i) DrawUncovered(kept.left, rows[i], kept.shown);
      }
      from = to;
    }
  }
  DrawCharacters(rowsOf, visible_, clip_);
  if (saved) dc_.RestoreDC(saved);
  kept_.clear();
  lastKept_.reset();
  alike_.reset();
  keptBesideTicks_ = false;
}

// The rows of a text's top below its anchor.
int64_t LabelPainter::AnchorToTop() const {
  if ((align_ & TA_VERT_MASK) == TA_BOTTOM) return -font_->metrics().tmHeight;
  if ((align_ & TA_VERT_MASK) == TA_BASELINE) return -font_->metrics().tmAscent;
  return 0;
}

InkCover& LabelPainter::Cover() {
  if (!cover_) {
    const RECT area{static_cast<int32_t>(std::max<int64_t>(visible_.left, clip_.left)),
                    static_cast<int32_t>(std::max<int64_t>(visible_.top, clip_.top)),
                    static_cast<int32_t>(std::min<int64_t>(visible_.right, clip_.right)),
                    static_cast<int32_t>(std::min<int64_t>(visible_.bottom, clip_.bottom))};
    cover_.emplace(dc_, area, kLabelCharacters, inkLeft_, mostAdvance_ + inkRight_, inkTop_, inkBottom_);
  }
  return *cover_;
}

// Only the characters that ink a pixel no clear label inked before, in runs
// of neighbours: the others change nothing.
void LabelPainter::DrawUncovered(int64_t left, int64_t y, const std::string& shown) {
  if (!Cover().Usable()) return DrawText(left, y, shown, clip_);
  // A few covered characters between two that ink are drawn with them (changing nothing): fewer outputs.
  constexpr size_t kMostJoinedGap = 6;
  const int64_t top = y + AnchorToTop();
  int64_t pen = left, runPen = 0;
  size_t runFrom = std::string::npos, runTo = 0;  // the characters [runFrom, runTo) to draw
  for (size_t i = 0; i < shown.size(); pen += Advance(shown[i]), ++i) {
    if (!cover_->Ink(shown[i], pen, top)) continue;
    if (runFrom != std::string::npos && i - runTo > kMostJoinedGap) {
      DrawText(runPen, y, shown.substr(runFrom, runTo - runFrom), clip_);
      runFrom = std::string::npos;
    }
    if (runFrom == std::string::npos) runFrom = i, runPen = pen;
    runTo = i + 1;
  }
  if (runFrom != std::string::npos) DrawText(runPen, y, shown.substr(runFrom, runTo - runFrom), clip_);
}

// The text drawn at each of `places` (ascending rows, or columns, from
// (left, y)) colours, line by line across the shift, the union of its ink
// shifted by each of them: rendered once into a scratch bitmap over the ink
// that can reach the visible area, then filled as spans along the shift,
// neighbouring lines with the same spans as one rectangle.
void LabelPainter::DrawShifted(int64_t left, int64_t y, std::span<const int64_t> places, Shift shift,
                               const std::string& shown, const Box& area) {
  if (work_) ++work_->labelsDrawn, work_->labelCharacters += static_cast<int64_t>(shown.size());
  const bool down = shift == Shift::Down;
  // The text's ink at (left, y) (its glyphs and lines), cut to what lands in the area at some place.
  const int64_t reach = places.back() - places.front();
  const Box ink = InkOfText(left, y + AnchorToTop(), shown);
  const Box reached{area.left - (down ? 0 : reach), area.top - (down ? reach : 0), area.right, area.bottom};
  const Box scratchBox = Within(ink, reached);
  const int64_t width = scratchBox.right - scratchBox.left, height = scratchBox.bottom - scratchBox.top;
  if (width <= 0 || height <= 0 || width > (int64_t{1} << 16) || height > (int64_t{1} << 16)) return;
  if (work_) work_->labelPixels += width * height;

  constexpr COLORREF kGround = RGB(0, 0, 0), kInk = RGB(255, 255, 255);
  auto pixels = std::make_shared<gdi::Bitmap>(static_cast<int32_t>(width), static_cast<int32_t>(height));
  {
    gdi::DeviceContext scratch;
    OwnedObject<HBITMAP> bitmap(CreateBitmapOver(pixels));
    const HBITMAP previous = scratch.SelectObject(HBITMAP(bitmap));
    OwnedObject<HBRUSH> ground(CreateSolidBrush(kGround));
    scratch.FillRect(RECT{0, 0, static_cast<int32_t>(width), static_cast<int32_t>(height)}, ground);
    const HFONT font = scratch.SelectObject(dc_.GetCurrentFont());
    scratch.SetBkMode(TRANSPARENT);
    scratch.SetTextColor(kInk);
    scratch.SetTextAlign((align_ & ~TA_HORZ_MASK) | TA_LEFT);
    scratch.ExtTextOut(static_cast<int32_t>(left - scratchBox.left), static_cast<int32_t>(y - scratchBox.top), 0,
                       nullptr, shown);
    scratch.SelectObject(font);
    scratch.SelectObject(previous);
  }
  std::vector<int64_t> offsets(places.size());
  for (size_t i = 0; i < places.size(); ++i) offsets[i] = places[i] - places.front();
  ShiftedInk shifted(offsets);
  // Each line's spans (a column's rows, or a row's columns), inside the area.
  const int64_t lineCount = down ? width : height;
  const int64_t lineStart = down ? scratchBox.left : scratchBox.top,
                alongStart = down ? scratchBox.top : scratchBox.left;
  const int64_t areaFrom = down ? area.top : area.left, areaTo = down ? area.bottom : area.right;
  // Each line's ink runs along the shift, read row by row.
  std::vector<std::vector<RowSpan>> inkRuns(static_cast<size_t>(lineCount)), lines(static_cast<size_t>(lineCount));
  for (int32_t row = 0; row < height; ++row) {
    const gdi::Pixel* pixel = pixels->row(row);
    for (int32_t column = 0; column < width; ++column) {
      if (gdi::ColorFromPixel(pixel[column]) != kInk) continue;
      const int64_t line = down ? column : row, at = alongStart + (down ? row : column);
      std::vector<RowSpan>& runs = inkRuns[static_cast<size_t>(line)];
      if (!runs.empty() && runs.back().bottom == at) ++runs.back().bottom;
      else runs.push_back({at, at + 1});
    }
  }
  for (int64_t line = 0; line < lineCount; ++line) {
    const std::vector<RowSpan>& runs = inkRuns[static_cast<size_t>(line)];
    std::vector<RowSpan>& spans = lines[static_cast<size_t>(line)];
    shifted.ColumnSpans(runs, spans);
    std::erase_if(spans, [&](RowSpan& s) {
      s.top = std::max(s.top, areaFrom), s.bottom = std::min(s.bottom, areaTo);
      return s.top >= s.bottom;
    });
  }
  OwnedObject<HBRUSH> brush(CreateSolidBrush(dc_.GetTextColor()));
  auto fill = [&](int64_t line0, int64_t line1, const RowSpan& s) {  // lines half-open
    const Box b = down ? Box{lineStart + line0, s.top, lineStart + line1, s.bottom}
                       : Box{s.top, lineStart + line0, s.bottom, lineStart + line1};
    dc_.FillRect(RectOf(b), brush);
  };
  // Neighbouring lines of one span each share what they all cover: one rectangle, then each line's ends.
  for (int64_t from = 0; from < lineCount;) {
    int64_t to = from;
    RowSpan common{INT64_MIN, INT64_MAX};
    while (to < lineCount && lines[static_cast<size_t>(to)].size() == 1) {
      const RowSpan& s = lines[static_cast<size_t>(to++)].front();
      common = {std::max(common.top, s.top), std::min(common.bottom, s.bottom)};
    }
    if (to - from > 1 && common.top < common.bottom) {
      fill(from, to, common);
      for (int64_t line = from; line < to; ++line) {
        std::vector<RowSpan>& spans = lines[static_cast<size_t>(line)];
        const RowSpan s = spans.front();
        spans.clear();
        if (s.top < common.top) spans.push_back({s.top, common.top});
        if (common.bottom < s.bottom) spans.push_back({common.bottom, s.bottom});
      }
    }
    from = std::max(to, from + 1);
  }
  // Neighbouring lines with the same spans as one rectangle each.
  for (int64_t from = 0; from < lineCount;) {
    int64_t to = from + 1;
    while (to < lineCount && lines[static_cast<size_t>(to)] == lines[static_cast<size_t>(from)]) ++to;
    for (const RowSpan& s : lines[static_cast<size_t>(from)]) fill(from, to, s);
    from = to;
  }
}

}  // namespace nivaro
