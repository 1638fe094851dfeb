/*
 * Works out each row of a pie as spans. The brush's part is the ellipse's run met with the sweep's
 * runs. The pen's part is the outer run less the hole, met with its own sweep's runs. The
 * constructor notes when the ring reuses the fill's ellipse or sweep, so Row computes each of
 * those once per row. JoinParts and LimitToOutside change the rows and the mode that rows() and
 * Row see afterwards. EllipseRowMemo lends runs across pies on one row.
 */
#include "raster/pie_rows.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gdi::raster {
namespace {

bool Within(RowRange r, int32_t y) { return y >= r.top && y < r.bottom; }

// Appends only a non-empty overlap: [2,8) with [5,12) gives [5,8), while [2,4) with [6,9) gives
// nothing.
void PushOverlap(Span a, Span b, SpanList& out) {
  const Span both{std::max(a.x0, b.x0), std::min(a.x1, b.x1)};
  if (both.x0 < both.x1) out.push_back(both);
}

// An empty range is the identity, so a default {} never pulls the union towards row 0.
RowRange Joined(RowRange a, RowRange b) {
  if (a.top >= a.bottom) return b;
  if (b.top >= b.bottom) return a;
  return {std::min(a.top, b.top), std::max(a.bottom, b.bottom)};
}

}  // namespace

// Box 0,0,10,4 gives centre (5,2) and radii 5,2. A reversed box gives negative radii, which rows()
// and Run treat as empty.
EllipseD EllipseD::InBox(double x0, double y0, double x1, double y1) {
  return {(x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2};
}

RowRange EllipseD::rows() const {
  // Written as a negation so NaN radii also give no rows.
  if (!(rx > 0 && ry > 0)) return {};
  return CentreRows(cy - ry, cy + ry);
}

bool SweepPasses(PointD from, PointD to, PointD d) {
  constexpr double kTurn = 2 * std::numbers::pi, kSlack = 1e-9;
  // y is negated so that screen counter-clockwise comes out as increasing angle.
  const double a0 = std::atan2(-from.y, from.x), a1 = std::atan2(-to.y, to.x), a = std::atan2(-d.y, d.x);
  // sweep lands in (0, 2π], so from == to is a full turn, and at lands in [0, 2π). From (1,0) to
  // (0,-1) gives sweep π/2; d = (1,-1) gives at = π/4, which passes.
  double sweep = a1 - a0, at = a - a0;
  while (sweep <= 0) sweep += kTurn;
  while (at < 0) at += kTurn;
  return at <= sweep + kSlack || at >= kTurn - kSlack;
}

void EllipseRowMemo::Start(int32_t y, int32_t lo, int32_t hi) {
  y_ = y;
  lo_ = lo;
  hi_ = hi;
  count_ = 0;
}

// Matches by exact equality. The run uses the row given to Start, not the caller's; once four
// entries are stored, further runs are computed but not kept.
Span EllipseRowMemo::Run(const EllipseD& e) {
  for (int i = 0; i < count_; ++i)
    if (entries_[i].ellipse == e) return entries_[i].run;
  const Span run = e.Run(y_, lo_, hi_);
  if (count_ < static_cast<int>(entries_.size())) entries_[count_++] = {e, run};
  return run;
}

PieRows::PieRows(std::optional<Fill> fill, std::optional<Ring> ring) : fill_(fill), ring_(ring) {
  if (fill_) {
    fillSweep_.emplace(fill_->sweep.centre, fill_->sweep.from, fill_->sweep.to);
    rows_ = fill_->rows;
  }
  if (ring_) {
    // The fill's run on a row then serves as the ring's hole.
    holeIsFill_ = fill_ && fill_->ellipse == ring_->inner;
    sweepIsFill_ = fill_ && fill_->sweep == ring_->sweep;
    if (!sweepIsFill_) ringSweep_.emplace(ring_->sweep.centre, ring_->sweep.from, ring_->sweep.to);
    rows_ = Joined(rows_, ring_->rows);
  }
}

void PieRows::JoinParts() {
  // Fill plus band equals the outer ellipse in the sweep only when the hole is the fill, the
  // sweeps match, and the inner ellipse is concentric and no larger.
  if (!fill_ || !ring_ || !holeIsFill_ || !sweepIsFill_) return;
  const EllipseD& inner = ring_->inner;
  const EllipseD& outer = ring_->outer;
  if (!(inner.cx == outer.cx && inner.cy == outer.cy && inner.rx <= outer.rx && inner.ry <= outer.ry)) return;
  // The rows either part can reach; outside its own rows a part has no pixel.
  ring_->rows = rows_;
  joined_ = true;
}

void PieRows::LimitToOutside(const EllipseD& cover) {
  // Two different sweeps give no single pair of radials.
  if (fill_ && ring_ && !(fill_->sweep == ring_->sweep)) return;
  const SweepD& sweep = ring_ ? ring_->sweep : fill_->sweep;
  const EllipseD& rim = ring_ ? ring_->outer : fill_->ellipse;
  const PointD apex = sweep.centre;
  const double values[] = {cover.cx, cover.cy, cover.rx, cover.ry,     rim.cx,       rim.cy,     rim.rx,
                           rim.ry,   apex.x,   apex.y,   sweep.from.x, sweep.from.y, sweep.to.x, sweep.to.y};
  for (double v : values)
    if (!std::isfinite(v)) return;
  // A zero direction has no angle.
  if ((sweep.from.x == 0 && sweep.from.y == 0) || (sweep.to.x == 0 && sweep.to.y == 0)) return;
  // The cover within the rim, so that no crossing of the two curves bounds
  // the rows: a disc around the cover's centre holding the cover lies inside
  // the disc the rim holds around its own centre.
  const double offset = std::hypot(cover.cx - rim.cx, cover.cy - rim.cy);
  // Rim radii 10,8 at (0,0) and cover radius 3 at (1,0): 1+3 < 8, so it passes.
  if (!(cover.rx > 0 && cover.ry > 0) || !(offset + std::max(cover.rx, cover.ry) < std::min(rim.rx, rim.ry))) return;
  PointD ends[4];
  int n = 0;
  // Where each radial meets the cover and the rim.
  for (const PointD d : {sweep.from, sweep.to}) {
    ends[n++] = EllipsePointFrom({cover.cx, cover.cy}, cover.rx, cover.ry, apex, d);
    ends[n++] = EllipsePointFrom({rim.cx, rim.cy}, rim.rx, rim.ry, apex, d);
  }
  double top = ends[0].y, bottom = ends[0].y;
  for (const PointD e : ends) {
    if (!std::isfinite(e.y)) return;  // the apex is not inside
    top = std::min(top, e.y);
    bottom = std::max(bottom, e.y);
  }
  // An ellipse's top or bottom bounds the rows only when the sweep passes it.
  for (const EllipseD& e : {rim, cover}) {
    if (SweepPasses(sweep.from, sweep.to, {e.cx - apex.x, e.cy - e.ry - apex.y})) top = std::min(top, e.cy - e.ry);
    if (SweepPasses(sweep.from, sweep.to, {e.cx - apex.x, e.cy + e.ry - apex.y}))
      bottom = std::max(bottom, e.cy + e.ry);
  }
  const RowRange limit = CentreRows(top - 1, bottom + 1);
  auto limited = [&](RowRange r) {
    r.top = std::max(r.top, limit.top);
    // bottom never drops below top, so the range stays valid, possibly empty.
    r.bottom = std::max(r.top, std::min(r.bottom, limit.bottom));
    return r;
  };
  rows_ = {};
  if (fill_) rows_ = fill_->rows = limited(fill_->rows);
  if (ring_) rows_ = Joined(rows_, ring_->rows = limited(ring_->rows));
}

void PieRows::Row(int32_t y, int32_t lo, int32_t hi, SpanList& fill, SpanList& ring, EllipseRowMemo* memo) const {
  // Without a memo, each ellipse run is computed here directly.
  auto run = [&](const EllipseD& e) { return memo ? memo->Run(e) : e.Run(y, lo, hi); };
  fill.clear();
  ring.clear();
  Span hole{};
  bool holeKnown = false;
  Span sweep[2];
  // The ring reuses the fill's sector runs once they are known.
  int sweepRuns = -1;  // not worked out yet
  // Joined: the outer run cut to the sweep goes into `fill`, and `ring` stays empty.
  if (joined_) {
    if (!Within(ring_->rows, y)) return;
    const Span outer = run(ring_->outer);
    if (!(outer.x0 < outer.x1)) return;
    Span sweep[2];
    const int sweepRuns = fillSweep_->Runs(y, lo, hi, sweep);
    for (int i = 0; i < sweepRuns; ++i) PushOverlap(outer, sweep[i], fill);
    return;
  }
  if (fill_ && Within(fill_->rows, y)) {
    const Span inside = run(fill_->ellipse);
    // The hole is known even when the run is empty, which saves recomputing it.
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
  const Span outer = run(ring_->outer);
  if (!(outer.x0 < outer.x1)) return;
  if (!holeKnown) hole = run(ring_->inner);
  // The band: the outer run less the hole, left and right.
  Span band[2];
  int bandRuns = 0;
  // Outer [2,20) less hole [6,14) gives [2,6) and [14,20). A hole covering the whole outer run
  // gives no band.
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
