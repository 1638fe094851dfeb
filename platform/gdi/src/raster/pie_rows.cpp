#include "raster/pie_rows.h"

#include <algorithm>

namespace gdi::raster {
namespace {

bool Within(RowRange r, int32_t y) { return y >= r.top && y < r.bottom; }

void PushOverlap(Span a, Span b, SpanList& out) {
  const Span both{std::max(a.x0, b.x0), std::min(a.x1, b.x1)};
  if (both.x0 < both.x1) out.push_back(both);
}

RowRange Joined(RowRange a, RowRange b) {
  if (a.top >= a.bottom) return b;
  if (b.top >= b.bottom) return a;
  return {std::min(a.top, b.top), std::max(a.bottom, b.bottom)};
}

}  // namespace

EllipseD EllipseD::InBox(double x0, double y0, double x1, double y1) {
  return {(x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2};
}

RowRange EllipseD::rows() const {
  if (!(rx > 0 && ry > 0)) return {};
  return CentreRows(cy - ry, cy + ry);
}

PieRows::PieRows(std::optional<Fill> fill, std::optional<Ring> ring) : fill_(fill), ring_(ring) {
  if (fill_) {
    fillSweep_.emplace(fill_->sweep.centre, fill_->sweep.from, fill_->sweep.to);
    rows_ = fill_->rows;
  }
  if (ring_) {
    holeIsFill_ = fill_ && fill_->ellipse == ring_->inner;
    sweepIsFill_ = fill_ && fill_->sweep == ring_->sweep;
    if (!sweepIsFill_) ringSweep_.emplace(ring_->sweep.centre, ring_->sweep.from, ring_->sweep.to);
    rows_ = Joined(rows_, ring_->rows);
  }
}

void PieRows::Row(int32_t y, int32_t lo, int32_t hi, SpanList& fill, SpanList& ring) const {
  fill.clear();
  ring.clear();
  Span hole{};
  bool holeKnown = false;
  Span sweep[2];
  int sweepRuns = -1;  // not worked out yet
  if (fill_ && Within(fill_->rows, y)) {
    const Span inside = fill_->ellipse.Run(y, lo, hi);
    if (holeIsFill_) {
      hole = inside;
      holeKnown = true;
    }
    if (inside.x0 < inside.x1) {
      sweepRuns = fillSweep_->Runs(y, lo, hi, sweep);
      for (int i = 0; i < sweepRuns; ++i) PushOverlap(inside, sweep[i], fill);
    }
  }
  if (!ring_ || !Within(ring_->rows, y)) return;
  const Span outer = ring_->outer.Run(y, lo, hi);
  if (!(outer.x0 < outer.x1)) return;
  if (!holeKnown) hole = ring_->inner.Run(y, lo, hi);
  // The band: the outer run less the hole, left and right.
  Span band[2];
  int bandRuns = 0;
  if (!(hole.x0 < hole.x1) || hole.x1 <= outer.x0 || hole.x0 >= outer.x1) {
    band[bandRuns++] = outer;
  } else {
    if (hole.x0 > outer.x0) band[bandRuns++] = {outer.x0, hole.x0};
    if (hole.x1 < outer.x1) band[bandRuns++] = {hole.x1, outer.x1};
  }
  if (bandRuns == 0) return;
  if (!sweepIsFill_) sweepRuns = ringSweep_->Runs(y, lo, hi, sweep);
  else if (sweepRuns < 0) sweepRuns = fillSweep_->Runs(y, lo, hi, sweep);
  for (int b = 0; b < bandRuns; ++b)
    for (int i = 0; i < sweepRuns; ++i) PushOverlap(band[b], sweep[i], ring);
}

}  // namespace gdi::raster
