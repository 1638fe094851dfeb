#include "tick_fan.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "dirty_tiles.h"
#include "meterctl/draw/draw_work.h"
#include "tick_ink.h"
#include "tick_runs.h"

namespace teskar {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Lines up to this wide cost little to paint again whole after each value.
constexpr int32_t kThinPen = 4;

// Lines that all share the pen, handed to the drawing layer together: it
// paints their union, each pixel once, with the pixels of drawing them one by
// one; their order cannot matter. Painted in batches of kBatch lines, so that
// what the drawing layer holds for them stays bounded (some 8 MB).
class LineBatch {
 public:
  static constexpr size_t kBatch = 16384;
  explicit LineBatch(gdi::DeviceContext& dc) : dc_(dc) {}
  void Add(const TickLine& line) {
    points_.push_back(line.from);
    points_.push_back(line.to);
    if (points_.size() >= 2 * kBatch) Paint();
  }
  void Paint() {
    const size_t lines = points_.size() / 2;
    if (lines == 0) return;
    twos_.resize(lines, 2);
    dc_.PolyPolyline(points_.data(), twos_.data(), static_cast<int32_t>(lines));
    ThreadDrawWork().tickLines += static_cast<int64_t>(lines);
    points_.clear();
  }

 private:
  gdi::DeviceContext& dc_;
  std::vector<POINT> points_;
  std::vector<uint32_t> twos_;
};

// The fan's distinct lines of main ticks from..through and of the auxiliary
// ticks before them, each handed to `add`.
class FanLines {
 public:
  explicit FanLines(const TickFan& fan) : mains_(fan, TickRuns::Kind::kMain), auxes_(fan, TickRuns::Kind::kAux) {}
  template <class Add>
  void Through(int32_t from, int32_t through, Add add) {
    const std::function<void(const TickLine&)> each = add;
    mains_.Lines(from, through, each);
    if (auxes_.count() > 0 && through >= 1)
      auxes_.Lines(auxes_.FirstAuxOf(std::max(from, 1)), auxes_.LastAuxOf(through), each);
  }

 private:
  TickRuns mains_, auxes_;
};

bool SameDrawing(const VisibleValue& a, const VisibleValue& b) {
  const TickPlacement &p = a.placement, &q = b.placement;
  return p.text.blanks == q.text.blanks && p.text.zeros == q.text.zeros && p.text.number == q.text.number &&
         p.extent.cx == q.extent.cx && p.extent.cy == q.extent.cy && p.at.x == q.at.x && p.at.y == q.at.y &&
         a.clip.left == b.clip.left && a.clip.top == b.clip.top && a.clip.right == b.clip.right &&
         a.clip.bottom == b.clip.bottom;
}

// The values in turn, each handed over with the main tick it follows, but a
// value drawn the same as the next one drawn: with only tick lines between
// them, the next one paints every pixel the first would, after those lines.
class DistinctValues {
 public:
  DistinctValues(const TickFan& fan, const FanTexts& texts) : fan_(fan), texts_(texts) {}
  // The next value to draw and the main tick it follows; none when all are given.
  std::optional<std::pair<int32_t, VisibleValue>> Next() {
    while (next_ <= fan_.divisions) {
      const int32_t i = next_++;
      std::optional<VisibleValue> value = texts_.values->Take(i);
      if (!value) continue;
      if (pending_ && !SameDrawing(pending_->second, *value)) {
        std::optional<std::pair<int32_t, VisibleValue>> out = std::move(pending_);
        pending_.emplace(i, std::move(*value));
        return out;
      }
      pending_.emplace(i, std::move(*value));
    }
    return std::exchange(pending_, std::nullopt);
  }

 private:
  const TickFan& fan_;
  const FanTexts& texts_;
  int32_t next_ = 0;
  std::optional<std::pair<int32_t, VisibleValue>> pending_;
};

// On a context where values are plain text and lines are plain strokes: the
// lines of each stretch between two values in one union.
void PaintInStretches(gdi::DeviceContext& dc, const TickFan& fan, const FanTexts& texts) {
  FanLines lines(fan);
  LineBatch batch(dc);
  int32_t from = 0;
  auto paintThrough = [&](int32_t through) {
    lines.Through(from, through, [&](const TickLine& line) { batch.Add(line); });
    batch.Paint();
    from = through + 1;
  };
  if (texts.values) {
    DistinctValues values(fan, texts);
    while (std::optional<std::pair<int32_t, VisibleValue>> value = values.Next()) {
      paintThrough(value->first);
      texts.draw(value->second);
    }
  }
  if (from <= fan.divisions) paintThrough(fan.divisions);
}

void PaintEveryLine(gdi::DeviceContext& dc, const TickFan& fan);

// Whether a main tick after `after` paints over all of `piece`: the ones
// whose angle is nearest the piece's.
bool PaintedOverLater(const TickFan& fan, int32_t after, const RECT& piece) {
  if (fan.penWidth <= 1 || after >= fan.divisions) return false;
  if (CoversBox(fan.MainLine(after + 1), fan.penWidth, piece)) return true;
  const double angle = std::atan2(fan.centre.y - (static_cast<double>(piece.top) + piece.bottom) / 2,
                                  (static_cast<double>(piece.left) + piece.right) / 2 - fan.centre.x);
  const double span = fan.minAngle - fan.maxAngle;
  for (double turn = std::ceil((fan.maxAngle - angle) / kTurn); angle + turn * kTurn <= fan.minAngle; ++turn) {
    const double position = (fan.minAngle - (angle + turn * kTurn)) / span * fan.divisions;
    for (double i : {std::floor(position), std::floor(position) + 1})
      if (i > after + 1 && i <= fan.divisions && CoversBox(fan.MainLine(static_cast<int32_t>(i)), fan.penWidth, piece))
        return true;
  }
  return false;
}

// Where the pixels a value changes are known: every distinct line first, then
// each stretch again only where the values drawn since may show. A piece of a
// value's box that a later main tick paints over entirely shows nowhere: the
// value is drawn only in the other pieces (all of it when none is).
void PaintOverValues(gdi::DeviceContext& dc, const TickFan& fan, const FanTexts& texts) {
  PaintEveryLine(dc, fan);
  FanLines lines(fan);
  DirtyTiles dirty(fan);
  std::vector<TickLine> stretch;
  int32_t from = 0;
  auto repaintThrough = [&](int32_t through) {
    if (!dirty.empty()) {
      stretch.clear();
      lines.Through(from, through, [&](const TickLine& line) { stretch.push_back(line); });
      dirty.Repaint(dc, stretch, fan.MainAngle(through));
    }
    from = through + 1;
  };
  DistinctValues values(fan, texts);
  while (std::optional<std::pair<int32_t, VisibleValue>> value = values.Next()) {
    const int32_t after = value->first;
    const VisibleValue& text = value->second;
    repaintThrough(after);
    const RECT box = texts.inkBox(text);
    std::optional<RECT> shown;  // the run of pieces that can show, drawn together
    auto drawShown = [&] {
      if (!shown) return;
      VisibleValue part = text;
      part.clip = Intersection(text.clip, *shown);
      texts.draw(part);
      dirty.Add(*shown);
      shown.reset();
    };
    for (int64_t left = box.left; left < box.right; left += kTileWidth) {
      const RECT piece{static_cast<int32_t>(left), box.top,
                       static_cast<int32_t>(std::min<int64_t>(left + kTileWidth, box.right)), box.bottom};
      if (PaintedOverLater(fan, after, piece)) drawShown();
      else if (shown) shown->right = piece.right;
      else shown = piece;
    }
    drawShown();
  }
  if (from <= fan.divisions) repaintThrough(fan.divisions);
}

// Every distinct line once.
void PaintEveryLine(gdi::DeviceContext& dc, const TickFan& fan) {
  FanLines all(fan);
  LineBatch batch(dc);
  all.Through(0, fan.divisions, [&](const TickLine& line) { batch.Add(line); });
  batch.Paint();
}

// Values in the lines' colour: the lines, then the values that can show.
void PaintValuesAfterLines(gdi::DeviceContext& dc, const TickFan& fan, const FanTexts& texts) {
  PaintEveryLine(dc, fan);
  DistinctValues values(fan, texts);
  while (std::optional<std::pair<int32_t, VisibleValue>> value = values.Next()) {
    if (texts.inkBox && fan.penWidth > kThinPen) {
      const RECT box = texts.inkBox(value->second);
      if (box.left >= box.right || CoversBox(fan.MainLine(value->first), fan.penWidth, box)) continue;
    }
    texts.draw(value->second);
  }
}

}  // namespace

FanTexts DialValueTexts(gdi::DeviceContext& dc, const TickFont& font, const TeskarLook& look, VisibleValues& values,
                        uint32_t align) {
  FanTexts texts;
  texts.values = &values;
  texts.inLineColour = look.scaleValueColor == look.scaleColor;
  texts.draw = [&dc, &font, align](const VisibleValue& text) {
    ++ThreadDrawWork().valuesDrawn;
    DrawTickText(dc, font, text.placement, align, text.clip);
  };
  if (font.additive) {
    auto ink = std::make_shared<std::optional<std::optional<TickInk>>>();
    texts.inkBox = [&dc, &font, align, ink](const VisibleValue& text) {
      if (!*ink) *ink = TickInkOf(dc, font);
      return TickInkBox(font, **ink, text.placement, align, Intersection(text.clip, font.visible));
    };
  }
  return texts;
}

void PaintTickFan(gdi::DeviceContext& dc, const TickFan& fan, const FanTexts& texts) {
  if (fan.divisions < 0) return;
  if (!texts.values) PaintEveryLine(dc, fan);
  else if (texts.inLineColour) PaintValuesAfterLines(dc, fan, texts);
  else if (texts.inkBox && fan.penWidth > kThinPen) PaintOverValues(dc, fan, texts);
  else PaintInStretches(dc, fan, texts);
}

TickFanPainter& ThreadTickFanPainter() {
  thread_local TickFanPainter painter = PaintTickFan;
  return painter;
}

}  // namespace teskar
