/*
 * Implements gdi::Region as bands, each a row range [top, bottom) with a run of sorted, disjoint
 * spans kept in the shared spans_ array as (first, count). Shapes become regions row by row
 * through raster::RowShape. Boolean operations cut both regions at every band edge and combine the
 * span lists of each slab. Shapes and combinations are built through Builder, which folds a band
 * into the previous one when it touches it and holds the same spans; Finish then recomputes the
 * bounds.
 */
#include "gdi/region.h"

#include <algorithm>

#include "fast_paths.h"
#include "gdi/constants.h"
#include "raster/row_shape.h"

namespace gdi {
namespace {

bool SameSpans(std::span<const Span> a, std::span<const Span> b) { return std::ranges::equal(a, b); }

// Rows and columns are clamped to ±kShapeLimit, so a shape with no end, such as a half plane,
// costs at most that many rows. Each row is added as a one-row band, and Builder folds equal
// neighbours together, so a box 100 rows tall ends as one band.
Region FromShape(const raster::RowShape& shape) {
  Region::Builder builder;
  raster::RowRange rows = shape.rows();
  int64_t top = std::max<int64_t>(rows.top, -Region::kShapeLimit);
  int64_t bottom = std::min<int64_t>(rows.bottom, Region::kShapeLimit);
  raster::SpanList spans;
  for (int64_t y = top; y < bottom; ++y) {
    shape.Row(static_cast<int32_t>(y), -Region::kShapeLimit, Region::kShapeLimit, spans);
    builder.AddRow(static_cast<int32_t>(y), spans);
  }
  return builder.Finish();
}

}  // namespace

// An empty rect gives the empty region with no bands; any other gives one band holding one span.
Region::Region(const RECT& r) {
  if (IsRectEmpty(r)) return;
  spans_.push_back({r.left, r.right});
  bands_.push_back({r.top, r.bottom, 0, 1});
  bounds_ = r;
}

Region Region::Ellipse(const RECT& box) {
  return FromShape(*raster::MakeEllipseInBox(box.left, box.top, box.right, box.bottom));
}

// The corner ellipse's full width and height are halved into radii and their sign is dropped, so
// negative sizes round the corners as their magnitudes would.
Region Region::RoundRect(const RECT& box, int32_t ellipseWidth, int32_t ellipseHeight) {
  return FromShape(*raster::MakeRoundRect(box.left, box.top, box.right, box.bottom,
                                          std::abs(static_cast<double>(ellipseWidth)) / 2,
                                          std::abs(static_cast<double>(ellipseHeight)) / 2));
}

Region Region::Polygon(std::span<const POINT> points, bool winding) {
  std::vector<raster::PointD> pts;
  pts.reserve(points.size());
  for (POINT p : points) pts.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
  return FromShape(*raster::MakePolygon(std::move(pts), winding));
}

// Rects are united one at a time, each through a full Combined pass; empty rects add nothing.
Region Region::FromRects(std::span<const RECT> rects) {
  Region out;
  for (const RECT& r : rects) out.Union(Region(r));
  return out;
}

int32_t Region::kind() const {
  if (bands_.empty()) return NULLREGION;
  return bands_.size() == 1 && bands_[0].count == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Binary search for the last band whose top is at or above y; when y is at or past that band's
// bottom, it lies in a gap between bands or below them all.
std::span<const Span> Region::RowSpans(int32_t y) const {
  auto it = std::upper_bound(bands_.begin(), bands_.end(), y, [](int32_t v, const Band& b) { return v < b.top; });
  if (it == bands_.begin()) return {};
  --it;
  if (y >= it->bottom) return {};
  return SpansOf(*it);
}

// The last span starting at or before x holds it only when x is before that span's end, so x == x1
// is outside.
bool Region::Contains(int32_t x, int32_t y) const {
  auto spans = RowSpans(y);
  auto it = std::upper_bound(spans.begin(), spans.end(), x, [](int32_t v, const Span& s) { return v < s.x0; });
  return it != spans.begin() && x < (it - 1)->x1;
}

// Builds the whole intersection only to test whether it is empty.
bool Region::Intersects(const RECT& r) const { return !Combined(Region(r), Op::And).empty(); }

std::vector<RECT> Region::Rects() const {
  std::vector<RECT> out;
  for (const Band& b : bands_)
    for (Span s : SpansOf(b)) out.push_back({s.x0, b.top, s.x1, b.bottom});
  return out;
}

Region Region::Combined(const Region& other, Op op) const {
  // Regions whose boxes do not meet: nothing in common, nothing taken away.
  RECT common;
  // Or and Xor always go through the sweep below, even when the two bounds lie apart.
  if (FastPathsEnabled() && (op == Op::And || op == Op::Diff) &&
      (empty() || other.empty() || !IntersectRect(&common, bounds_, other.bounds_)))
    return op == Op::And ? Region() : *this;
  // Slab edges are every band top and bottom of both regions, sorted with duplicates removed, so
  // neither region changes its spans inside a slab. Bands [0,10) and [5,20) give edges 0, 5, 10,
  // 20 and slabs [0,5), [5,10), [10,20).
  std::vector<int32_t> edges;
  edges.reserve((bands_.size() + other.bands_.size()) * 2);
  for (const Band& b : bands_) edges.insert(edges.end(), {b.top, b.bottom});
  for (const Band& b : other.bands_) edges.insert(edges.end(), {b.top, b.bottom});
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

  Builder builder;
  raster::SpanList a, b, out, t1, t2;
  size_t i = 0, j = 0;
  // The cursors i and j only move forward, which holds because slabs are visited top to bottom; a
  // region with no band over y gives an empty list for that slab.
  auto spans_at = [](const Region& r, size_t& k, int32_t y, raster::SpanList& dst) {
    while (k < r.bands_.size() && r.bands_[k].bottom <= y) ++k;
    dst.clear();
    if (k < r.bands_.size() && r.bands_[k].top <= y) {
      auto s = r.SpansOf(r.bands_[k]);
      dst.assign(s.begin(), s.end());
    }
  };
  for (size_t e = 0; e + 1 < edges.size(); ++e) {
    int32_t y0 = edges[e], y1 = edges[e + 1];
    spans_at(*this, i, y0, a);
    spans_at(other, j, y0, b);
    switch (op) {
      case Op::And: raster::IntersectSpans(a, b, out); break;
      case Op::Or: raster::UnionSpans(a, b, out); break;
      case Op::Diff: raster::SubtractSpans(a, b, out); break;
      // Xor is built as (a minus b) united with (b minus a), using t1 and t2 as scratch.
      case Op::Xor:
        raster::SubtractSpans(a, b, t1);
        raster::SubtractSpans(b, a, t2);
        raster::UnionSpans(t1, t2, out);
        break;
    }
    // AddBand drops an empty result and folds equal neighbours together, so a slab where nothing
    // survives stays a gap.
    builder.AddBand(y0, y1, out);
  }
  return builder.Finish();
}

// All or nothing: every bound is checked in 64 bits before anything moves, so a shift beyond int32
// range returns false and leaves the region as it was. Checking the bounds covers every span and
// band, since all of them lie within the bounds.
bool Region::Offset(int32_t dx, int32_t dy) {
  if (empty()) return true;
  auto fits = [](int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
  if (!fits(int64_t{bounds_.left} + dx) || !fits(int64_t{bounds_.right} + dx) || !fits(int64_t{bounds_.top} + dy) ||
      !fits(int64_t{bounds_.bottom} + dy))
    return false;
  for (Band& b : bands_) {
    b.top += dy;
    b.bottom += dy;
  }
  for (Span& s : spans_) {
    s.x0 += dx;
    s.x1 += dx;
  }
  ::OffsetRect(&bounds_, dx, dy);
  return true;
}

// Each band's spans are sorted, so its first span gives its leftmost column and its last span the
// rightmost; bands are in top order, so the first and last bands give the top and bottom.
void Region::RecomputeBounds() {
  if (bands_.empty()) {
    bounds_ = RECT{};
    return;
  }
  int32_t left = INT32_MAX, right = INT32_MIN;
  for (const Band& b : bands_) {
    left = std::min(left, spans_[b.first].x0);
    right = std::max(right, spans_[b.first + b.count - 1].x1);
  }
  bounds_ = RECT{left, bands_.front().top, right, bands_.back().bottom};
}

// Compares bands and their spans rather than storage offsets; this relies on AddBand folding equal
// neighbours, which keeps a run of identical rows from being split into several bands.
bool operator==(const Region& a, const Region& b) {
  if (a.bands_.size() != b.bands_.size()) return false;
  for (size_t i = 0; i < a.bands_.size(); ++i) {
    const auto &x = a.bands_[i], &y = b.bands_[i];
    if (x.top != y.top || x.bottom != y.bottom || !SameSpans(a.SpansOf(x), b.SpansOf(y))) return false;
  }
  return true;
}

void Region::Builder::AddRow(int32_t y, std::span<const Span> spans) { AddBand(y, y + 1, spans); }

// Folds into the previous band only when that band ends exactly at top and holds the same spans:
// rows 3 and 4 of a box, each [10,20), become one band [3,5). Bands must arrive in increasing top
// order, with spans already sorted and disjoint.
void Region::Builder::AddBand(int32_t top, int32_t bottom, std::span<const Span> spans) {
  if (spans.empty() || top >= bottom) return;
  auto& bands = region_.bands_;
  if (!bands.empty() && bands.back().bottom == top && SameSpans(region_.SpansOf(bands.back()), spans)) {
    bands.back().bottom = bottom;
    return;
  }
  bands.push_back({top, bottom, static_cast<uint32_t>(region_.spans_.size()), static_cast<uint32_t>(spans.size())});
  region_.spans_.insert(region_.spans_.end(), spans.begin(), spans.end());
}

// Hands over the region and leaves the builder empty, ready to be used again.
Region Region::Builder::Finish() {
  region_.RecomputeBounds();
  Region done = std::move(region_);
  region_ = Region();
  return done;
}

}  // namespace gdi
