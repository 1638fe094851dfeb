// Pies on one box painted over by a null-pen cover (a dial's coloured
// ranges and the panel over their middle): the pixels, records and
// selections of the calls one by one, but each pie leaves out the rows and
// spans the cover hides, and the cover's rows are worked out once.
#include <algorithm>
#include <utility>
#include <vector>

#include "dc_impl.h"
#include "fast_paths.h"
#include "metafile_record.h"

namespace gdi {

CoverRuns::CoverRuns(const raster::RowShape& shape, Pixel color, const RECT& clipBox) : color_(color) {
  const raster::RowRange rows = shape.rows();
  rows_ = {std::max<int64_t>(rows.top, clipBox.top), std::min<int64_t>(rows.bottom, clipBox.bottom)};
  if (rows_.bottom < rows_.top) rows_.bottom = rows_.top;
  runs_.reserve(static_cast<size_t>(rows_.bottom - rows_.top));
  for (int64_t y = rows_.top; y < rows_.bottom; ++y)
    runs_.push_back(shape.Run(static_cast<int32_t>(y), clipBox.left, clipBox.right));
}

Span CoverRuns::At(int64_t y) const {
  if (y < rows_.top || y >= rows_.bottom) return {};
  return runs_[static_cast<size_t>(y - rows_.top)];
}

void CoverRuns::AppendUnhidden(Span span, Span hidden, Pixel color, std::vector<ColoredSpan>& out) {
  if (!(hidden.x0 < hidden.x1) || hidden.x1 <= span.x0 || hidden.x0 >= span.x1) {
    out.push_back({span, color});
    return;
  }
  if (span.x0 < hidden.x0) out.push_back({{span.x0, hidden.x0}, color});
  if (hidden.x1 < span.x1) out.push_back({{hidden.x1, span.x1}, color});
}

void CoverRuns::Row(int32_t y, int32_t lo, int32_t hi, std::vector<ColoredSpan>& out) const {
  out.clear();
  const Span run = At(y);
  const Span within{std::max(run.x0, lo), std::min(run.x1, hi)};
  if (within.x0 < within.x1) out.push_back({within, color_});
}

namespace {

// A wide radius and what tells cheaply whether the cover hides all of a row
// of it: the row's pixels lie within half the width (and a pixel) of the
// points of the segment that are that close to the row.
class CoveredRadius {
 public:
  explicit CoveredRadius(const PieStroke& stroke) : stroke_(stroke), rows_(stroke.shape->rows()) {
    a_ = stroke.a;
    b_ = stroke.b;
    if (b_.y < a_.y) std::swap(a_, b_);
    half_ = stroke.width / 2;
    // Only a bound with a pixel to spare is drawn from it, so rounding does not matter.
    slope_ = b_.y > a_.y ? (b_.x - a_.x) / (b_.y - a_.y) : 0;
  }
  const PieStroke& stroke() const { return stroke_; }
  bool Reaches(int32_t y) const { return y >= rows_.top && y < rows_.bottom; }
  bool Hidden(const CoverRuns& cover, int32_t y) const {
    const Span run = cover.At(y);
    if (!(run.x0 < run.x1)) return false;
    const double yc = y + 0.5;
    const double y0 = std::max(yc - half_, a_.y), y1 = std::min(yc + half_, b_.y);
    if (!(y0 <= y1)) return false;  // only a round end can reach the row
    double x0 = a_.x, x1 = b_.x;
    if (b_.y > a_.y) {
      x0 = a_.x + (y0 - a_.y) * slope_;
      x1 = a_.x + (y1 - a_.y) * slope_;
    }
    const double left = std::min(x0, x1) - half_, right = std::max(x0, x1) + half_;
    return run.x0 <= left - 1.5 && right + 1.5 <= run.x1;
  }

 private:
  const PieStroke& stroke_;
  raster::RowRange rows_;
  raster::PointD a_, b_;
  double half_, slope_;
};

// Consecutive pies under a cover, all in one pass over the rows: on each
// row, pie after pie, its brush and pen parts and its radii, without what the
// cover hides; the ellipses the pies share are worked out once a row.
class PiesPainter final : public ColoredRows {
 public:
  PiesPainter(const std::vector<PieRowParts>& pies, const CoverRuns& cover) : pies_(pies), cover_(cover) {
    for (const PieRowParts& p : pies_) {
      if (p.pie) rows_ = Joined(rows_, p.pie->rows());
      radii_.emplace_back();
      for (const PieStroke& r : p.radii) {
        radii_.back().emplace_back(r);
        rows_ = Joined(rows_, r.shape->rows());
      }
    }
  }
  raster::RowRange rows() const override { return rows_; }
  void Row(int32_t y, int32_t lo, int32_t hi, std::vector<ColoredSpan>& out) const override {
    out.clear();
    memo_.Start(y, lo, hi);
    const Span hidden = cover_.At(y);
    auto push = [&](Span s, Pixel color) { CoverRuns::AppendUnhidden(s, hidden, color, out); };
    for (size_t i = 0; i < pies_.size(); ++i) {
      const PieRowParts& p = pies_[i];
      if (p.pie && Within(p.pie->rows(), y)) {
        p.pie->Row(y, lo, hi, fill_, ring_, &memo_);
        for (Span s : fill_) push(s, p.brush);
        for (Span s : ring_) push(s, p.pen);
      }
      for (const CoveredRadius& r : radii_[i]) {
        if (!r.Reaches(y) || r.Hidden(cover_, y)) continue;
        r.stroke().shape->Row(y, lo, hi, fill_);
        for (Span s : fill_) out.push_back({s, p.pen});
      }
    }
  }

 private:
  static bool Within(raster::RowRange r, int32_t y) { return y >= r.top && y < r.bottom; }
  static raster::RowRange Joined(raster::RowRange a, raster::RowRange b) {
    if (a.top >= a.bottom) return b;
    if (b.top >= b.bottom) return a;
    return {std::min(a.top, b.top), std::max(a.bottom, b.bottom)};
  }

  const std::vector<PieRowParts>& pies_;
  std::vector<std::vector<CoveredRadius>> radii_;
  const CoverRuns& cover_;
  raster::RowRange rows_{};
  mutable raster::EllipseRowMemo memo_;
  mutable raster::SpanList fill_, ring_;
};

// Every handle names an object, so each selection takes effect.
bool AllSelectable(std::span<const DeviceContext::PieSlice> slices) {
  return std::all_of(slices.begin(), slices.end(),
                     [](const DeviceContext::PieSlice& s) { return FindPen(s.pen) && FindBrush(s.brush); });
}

// The cover's runs when the cover call will paint every pixel of them: the
// null pen, a brush, a shape of one run per row.
std::optional<CoverRuns> CoverOf(const DeviceContext::Impl& d, const DeviceContext::PieCover& cover) {
  if (d.recording || !FastPathsEnabled() || !d.surface()) return std::nullopt;
  const auto pen = FindPen(cover.pen);
  const auto brush = FindBrush(cover.brush);
  if (!pen || pen->style != PS_NULL || !brush || brush->style == BS_NULL) return std::nullopt;
  const raster::ShapePtr shape =
      NullPenFill(d, cover.box, cover.pie ? std::optional(std::pair(cover.start, cover.end)) : std::nullopt);
  if (!shape->SingleRun()) return std::nullopt;
  CoverRuns runs(*shape, d.Resolve(brush->color), d.Clip().bounds());
  if (!cover.pie) runs.ellipse = NullPenEllipse(d, cover.box);
  return runs;
}

}  // namespace

bool DeviceContext::PiesUnderCover(const RECT& box, std::span<const PieSlice> slices, const PieCover& cover) {
  std::optional<CoverRuns> hidden;
  if (AllSelectable(slices)) hidden = CoverOf(*impl_, cover);
  // Pies with wide or no radii go row by row together; one with thin radii
  // (lines, not rows) is drawn on its own in its turn.
  std::vector<PieRowParts> batch;
  auto flush = [&] {
    if (!batch.empty()) PaintColoredRows(*impl_, PiesPainter(batch, *hidden));
    batch.clear();
  };
  for (const PieSlice& slice : slices) {
    SelectObject(slice.pen);
    SelectObject(slice.brush);
    if (!hidden) {
      Pie(box.left, box.top, box.right, box.bottom, slice.start.x, slice.start.y, slice.end.x, slice.end.y);
      continue;
    }
    if (std::optional<PieRowParts> parts = PieRowPartsOf(*impl_, box, slice.start, slice.end)) {
      if (parts->pie && parts->brush == parts->pen) parts->pie->JoinParts();
      if (parts->pie && hidden->ellipse) parts->pie->LimitToOutside(*hidden->ellipse);
      batch.push_back(std::move(*parts));
      continue;
    }
    flush();
    DrawPie(*impl_, box, slice.start, slice.end, &*hidden);
  }
  flush();
  SelectObject(cover.pen);
  SelectObject(cover.brush);
  if (hidden) PaintColoredRows(*impl_, *hidden);
  else if (cover.pie)
    Pie(cover.box.left, cover.box.top, cover.box.right, cover.box.bottom, cover.start.x, cover.start.y, cover.end.x,
        cover.end.y);
  else Ellipse(cover.box);
  return true;
}

}  // namespace gdi
