#pragma once
// One row of a union of many runs: sorted, disjoint spans (touching ones
// joined), built run by run, that can say whether they already hold every
// pixel a bound reaches, so that what they hold need not be worked out.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "raster/row_bounds.h"
#include "raster/row_shape.h"
#include "raster/swept_union.h"

namespace gdi::raster {

class RowUnion {
 public:
  // Spans kept sorted for bounds to be tested against; runs beyond them (a
  // row crossing very many separate shapes) are only joined at the end.
  static constexpr size_t kMostSorted = 256;

  void Start(int32_t lo, int32_t hi) {
    lo_ = lo, hi_ = hi;
    sorted_.clear();
    unsorted_.clear();
  }
  bool Full() const { return sorted_.size() == 1 && sorted_[0].x0 <= lo_ && sorted_[0].x1 >= hi_; }
  // Whether every pixel in [lo, hi) whose centre lies in the reach is held
  // already; `likely`, a span the union holds, to try first.
  bool Holds(Reach reach, Span likely = {}) const {
    const double left = std::max(reach.left, lo_ + 0.5), right = std::min(reach.right, hi_ - 0.5);
    if (left > right) return true;
    // A span holds them all when x0 <= left - 0.5 and right - 0.5 < x1.
    if (likely.x0 <= left - 0.5 && right - 0.5 < likely.x1) return true;
    // The first span that holds the pixel centred at `right` or beyond: the
    // only one that can hold them all.
    const auto it =
        std::lower_bound(sorted_.begin(), sorted_.end(), right - 0.5, [](Span t, double x) { return t.x1 <= x; });
    return it != sorted_.end() && it->x0 <= left - 0.5;
  }
  // The span whose columns reach x (x0 <= x <= x1), if any.
  const Span* SpanAround(double x) const {
    const auto it = std::lower_bound(sorted_.begin(), sorted_.end(), x, [](Span t, double v) { return t.x1 < v; });
    return it != sorted_.end() && it->x0 <= x ? &*it : nullptr;
  }
  void Add(Span s) {
    if (!(s.x0 < s.x1)) return;
    // The first span that ends at or after s starts (those before lie
    // apart); runs mostly come in order, so past the last span is tried first.
    auto it = sorted_.end();
    if (!sorted_.empty() && sorted_.back().x1 >= s.x0)
      it = std::lower_bound(sorted_.begin(), sorted_.end(), s.x0, [](Span t, int32_t x) { return t.x1 < x; });
    if (it == sorted_.end() || it->x0 > s.x1) {
      if (sorted_.size() < kMostSorted) sorted_.insert(it, s);
      else unsorted_.push_back(s);
      return;
    }
    auto last = it;
    int32_t end = s.x1;
    while (last != sorted_.end() && last->x0 <= end) end = std::max(end, (last++)->x1);
    *it = {std::min(it->x0, s.x0), end};
    sorted_.erase(it + 1, last);
  }
  void Into(SpanList& out, std::vector<int32_t>& reach) const {
    if (unsorted_.empty()) {
      out.assign(sorted_.begin(), sorted_.end());
      return;
    }
    SpanList all(sorted_);
    all.insert(all.end(), unsorted_.begin(), unsorted_.end());
    JoinSpans(all, lo_, hi_, reach, out);
  }

 private:
  int32_t lo_ = 0, hi_ = 0;
  SpanList sorted_, unsorted_;
};

}  // namespace gdi::raster
