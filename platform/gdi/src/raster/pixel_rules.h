#pragma once
// The rules that decide which pixels of a row a shape holds, inline for the
// row loops of every shape that follows them: the run of centres between
// two crossings of a row, an ellipse's run of centres strictly inside, and
// where a straight edge crosses a row's centre line. Every shape computes
// them here, so two shapes built from the same numbers give the same pixels.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "gdi/region.h"

namespace gdi::raster {

struct PointD {
  double x = 0;
  double y = 0;
};

namespace rules {

// v within [lo, hi], lo for no number.
inline double Clamp(double v, double lo, double hi) {
  if (std::isnan(v)) return lo;
  return std::clamp(v, lo, hi);
}

// Floor and ceiling of a value already limited to a little beyond the int
// range, through an integer conversion: what std::floor and std::ceil give,
// in a few instructions.
inline int64_t FloorNear(double v) {
  const int64_t i = static_cast<int64_t>(v);
  return i - (static_cast<double>(i) > v);
}
inline int64_t CeilNear(double v) {
  const int64_t i = static_cast<int64_t>(v);
  return i + (static_cast<double>(i) < v);
}

}  // namespace rules

// The pixels whose centre lies in [a, b), within [lo, hi); x0 >= x1 when
// none: every straight edge's rule.
[[gnu::always_inline]] inline Span CentreRun(double a, double b, int32_t lo, int32_t hi) {
  if (!(a < b) || lo >= hi) return {};
  // Limit first: the values can be far outside the int range.
  int64_t first = rules::CeilNear(rules::Clamp(a, lo - 1.0, hi + 1.0) - 0.5);
  int64_t last = rules::CeilNear(rules::Clamp(b, lo - 1.0, hi + 1.0) - 0.5);
  first = std::max<int64_t>(first, lo);
  last = std::min<int64_t>(last, hi);
  if (first < last) return {static_cast<int32_t>(first), static_cast<int32_t>(last)};
  return {};
}

// Row y of the ellipse with centre (cx, cy) and radii rx, ry within [lo, hi):
// the centres strictly inside (an ellipse shape's row).
[[gnu::always_inline]] inline Span EllipseRun(double cx, double cy, double rx, double ry, int32_t y, int32_t lo,
                                              int32_t hi) {
  if (!(rx > 0 && ry > 0)) return {};
  double t = (y + 0.5 - cy) / ry;
  double q = 1.0 - t * t;
  if (q <= 0) return {};
  double half = rx * std::sqrt(q);
  // Strictly inside on both sides, so a centre exactly on the curve is
  // treated alike left and right and the ellipse stays symmetric.
  int64_t first = rules::FloorNear(rules::Clamp(cx - half, lo - 1.0, hi + 1.0) - 0.5) + 1;
  int64_t last = rules::CeilNear(rules::Clamp(cx + half, lo - 1.0, hi + 1.0) - 0.5);
  first = std::max<int64_t>(first, lo);
  last = std::min<int64_t>(last, hi);
  if (first < last) return {static_cast<int32_t>(first), static_cast<int32_t>(last)};
  return {};
}

// A straight edge, stored top to bottom so that an edge shared by two
// shapes gives bit-identical crossings in both. It holds the row centres
// in [ytop, ybottom).
struct Edge {
  double ytop, ybottom, xtop, slope;
  int winding;  // +1 when it runs down from its first point to its second
  bool Holds(double yc) const { return yc >= ytop && yc < ybottom; }
  double CrossingAt(double yc) const { return xtop + (yc - ytop) * slope; }
};

// The edge from a to b; false when it crosses no row (horizontal, or no number).
inline bool EdgeBetween(PointD a, PointD b, Edge& edge) {
  if (a.y == b.y || std::isnan(a.y) || std::isnan(b.y)) return false;
  int dir = 1;
  if (a.y > b.y) {
    std::swap(a, b);
    dir = -1;
  }
  edge = {a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y), dir};
  return true;
}

}  // namespace gdi::raster
