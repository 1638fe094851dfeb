#pragma once
// Convex polygons as limits on the x of a row's centre line: each side a
// line in the row's y worked out once, so a bound costs a few multiplies
// per row. Bounds that keep everything a shape may hold (Widest, Meets)
// and ones that keep only what it surely holds (Narrowest, Held) have
// their sides moved out or in by kBoundHair: numbers within kBoundFarthest
// are worked out within 2^-12 of a pixel, far less.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "gdi/region.h"
#include "raster/pixel_rules.h"

namespace gdi::raster {

inline constexpr double kBoundFarthest = 0x1p36;
inline constexpr double kBoundHair = 0x1p-8;

// The x of a row's centre line from left to right.
struct Reach {
  double left, right;
};

// The points p with p . n >= from (n a unit vector), as a limit on the x
// of a row's centre line: x at least, or at most, a line in the row's y
// worked out once. Its rounding stays far below kBoundHair for numbers within
// kBoundFarthest.
class Side {
 public:
  Side() = default;
  Side(PointD n, double from) : ny_(n.y), from_(from) {
    if (std::abs(n.x) < 0x1p-40) return;  // level: |x * n.x| < 2^-8 for every column
    kind_ = n.x > 0 ? 1 : -1;
    const double inverse = 1 / n.x;
    at_ = from * inverse, slope_ = -n.y * inverse;
  }
  // Keeps every x that may lie on the side (what it leaves out surely does not).
  void Widest(double yc, double& left, double& right) const {
    if (kind_ > 0) left = std::max(left, at_ + yc * slope_);
    else if (kind_ < 0) right = std::min(right, at_ + yc * slope_);
    else if (from_ - yc * ny_ > 1) left = HUGE_VAL;
  }
  // Keeps only x that surely lie on it (a side moved in by far more than
  // this rounding).
  void Narrowest(double yc, double& left, double& right) const {
    if (kind_ > 0) left = std::max(left, at_ + yc * slope_);
    else if (kind_ < 0) right = std::min(right, at_ + yc * slope_);
    else if (from_ - yc * ny_ > -1) left = HUGE_VAL;
  }

 private:
  double at_ = 0, slope_ = 0, ny_ = 0, from_ = 0;
  int kind_ = 0;  // +1: x at least; -1: x at most; 0: level
};

// The points p with p . n within [from, to] (n a unit vector), as the
// least and greatest x of a row's centre line: two lines in the row's y,
// worked out once (no limit where n.x is too small to tell).
class Slab {
 public:
  Slab() = default;
  Slab(PointD n, double from, double to) {
    if (std::abs(n.x) < 0x1p-40) return;
    const double inverse = 1 / n.x, slope = -n.y * inverse;
    left_ = {from * inverse, slope}, right_ = {to * inverse, slope};
    if (n.x < 0) std::swap(left_, right_);
  }
  void Widest(double yc, double& left, double& right) const {
    left = std::max(left, left_.at + yc * left_.slope), right = std::min(right, right_.at + yc * right_.slope);
  }

 private:
  struct Line {
    double at, slope;
  };
  Line left_{-HUGE_VAL, 0}, right_{HUGE_VAL, 0};
};

// Four slabs, as an octagon about a shape: where it may meet a row.
struct Octagon {
  std::array<Slab, 4> slabs;
  Reach Meets(double yc) const {
    double left = -HUGE_VAL, right = HUGE_VAL;
    for (const Slab& slab : slabs) slab.Widest(yc, left, right);
    return {left, right};
  }
};

// A convex polygon as the sides that hold it.
template <size_t N>
struct Sides {
  std::array<Side, N> sides;
  size_t count = 0;
  void Add(PointD n, double from) { sides[count++] = Side(n, from); }
  // Where the polygon may meet the row's centre line.
  Reach Meets(double yc) const {
    double left = -HUGE_VAL, right = HUGE_VAL;
    for (size_t k = 0; k < count; ++k) sides[k].Widest(yc, left, right);
    return {left, right};
  }
  // The pixels of the row in [lo, hi) whose centres it surely holds.
  Span Held(double yc, int32_t lo, int32_t hi) const {
    double left = lo - 2.0, right = hi + 2.0;
    for (size_t k = 0; k < count; ++k) sides[k].Narrowest(yc, left, right);
    if (!(left <= right)) return {};
    const int64_t first = rules::CeilNear(std::clamp(left, lo - 1.0, hi + 1.0) - 0.5);
    const int64_t last = rules::FloorNear(std::clamp(right, lo - 1.0, hi + 1.0) - 0.5) + 1;
    return {static_cast<int32_t>(std::max<int64_t>(first, lo)), static_cast<int32_t>(std::min<int64_t>(last, hi))};
  }
};

}  // namespace gdi::raster
