// Pies on one box painted over by a null-pen cover (a dial's coloured
// ranges and the panel over their middle): the pixels, records and
// selections of the calls one by one, but each pie leaves out the rows and
// spans the cover hides, and the cover's rows are worked out once.
#include <algorithm>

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

void CoverRuns::Row(int32_t y, int32_t lo, int32_t hi, std::vector<ColoredSpan>& out) const {
  out.clear();
  const Span run = At(y);
  const Span within{std::max(run.x0, lo), std::min(run.x1, hi)};
  if (within.x0 < within.x1) out.push_back({within, color_});
}

namespace {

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
  return CoverRuns(*shape, d.Resolve(brush->color), d.Clip().bounds());
}

}  // namespace

bool DeviceContext::PiesUnderCover(const RECT& box, std::span<const PieSlice> slices, const PieCover& cover) {
  const std::optional<CoverRuns> hidden = CoverOf(*impl_, cover);
  for (const PieSlice& slice : slices) {
    SelectObject(slice.pen);
    SelectObject(slice.brush);
    if (hidden) DrawPie(*impl_, box, slice.start, slice.end, &*hidden);
    else Pie(box.left, box.top, box.right, box.bottom, slice.start.x, slice.start.y, slice.end.x, slice.end.y);
  }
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
