#include "raster/swept_union.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace gdi::raster {

namespace {

constexpr int32_t kNoSpan = std::numeric_limits<int32_t>::min();
constexpr double kFarOut = 1e15;  // beyond every pixel row or column

// A box turned along a group of strokes that holds all their segments, and
// the widest half width among them: a row's columns of every stroke of the
// group, in a few steps however many strokes it holds.
class GroupBound {
 public:
  // False when a part is not a stroke, or lies beyond every pixel.
  bool Make(const std::vector<ShapePtr>& parts, size_t first, size_t last) {
    std::vector<PointD> ends;
    PointD along{0, 0};
    for (size_t i = first; i < last; ++i) {
      PointD a, b;
      double r = 0;
      if (!parts[i]->Segment(a, b, r)) return false;
      ends.push_back(a);
      ends.push_back(b);
      halfWidth_ = std::max(halfWidth_, r);
      const double length = std::hypot(b.x - a.x, b.y - a.y);
      if (length > 0) along = {along.x + (b.x - a.x) / length, along.y + (b.y - a.y) / length};
    }
    const double length = std::hypot(along.x, along.y);
    const PointD u = length > 0 ? PointD{along.x / length, along.y / length} : PointD{1, 0};
    const PointD v{-u.y, u.x};
    double s0 = kFarOut, s1 = -kFarOut, t0 = kFarOut, t1 = -kFarOut;
    for (PointD p : ends) {
      if (!(std::abs(p.x) <= kFarOut && std::abs(p.y) <= kFarOut)) return false;
      const double s = p.x * u.x + p.y * u.y, t = p.x * v.x + p.y * v.y;
      s0 = std::min(s0, s), s1 = std::max(s1, s), t0 = std::min(t0, t), t1 = std::max(t1, t);
    }
    // A pixel more each way than the ends need: rounding in the turn cannot
    // leave an end outside.
    s0 -= 1, s1 += 1, t0 -= 1, t1 += 1;
    corners_[0] = {s0 * u.x + t0 * v.x, s0 * u.y + t0 * v.y};
    corners_[1] = {s1 * u.x + t0 * v.x, s1 * u.y + t0 * v.y};
    corners_[2] = {s1 * u.x + t1 * v.x, s1 * u.y + t1 * v.y};
    corners_[3] = {s0 * u.x + t1 * v.x, s0 * u.y + t1 * v.y};
    return !(halfWidth_ > kFarOut);
  }
  // Every pixel of the group's row y has its centre within the half width of
  // a segment, so within the half width of the box: the columns within a
  // pixel more than that of one of the box's edges.
  bool RowBound(int32_t y, Span& bound) const {
    bound = {};
    bool any = false;
    for (int i = 0; i < 4; ++i) {
      Span edge;
      if (!SegmentRowReach(corners_[i], corners_[(i + 1) % 4], halfWidth_ + 1, y, edge)) return false;
      if (!(edge.x0 < edge.x1)) continue;
      bound = any ? Span{std::min(bound.x0, edge.x0), std::max(bound.x1, edge.x1)} : edge;
      any = true;
    }
    return true;
  }

 private:
  PointD corners_[4];
  double halfWidth_ = 0;
};

class SweptUnion final : public RowShape {
 public:
  explicit SweptUnion(std::vector<ShapePtr> parts) : parts_(std::move(parts)) {
    partRows_.reserve(parts_.size());
    for (const ShapePtr& part : parts_) partRows_.push_back(part->rows());
    // Groups of parts next to each other in the order given: the strokes of
    // a fan or a polyline come in order, so a group lies close together. A
    // cluster of groups next to each other is bounded the same way.
    for (size_t first = 0; first < parts_.size(); first += kGroup * kCluster) {
      Cluster cluster;
      cluster.first = first;
      cluster.last = std::min(parts_.size(), first + kGroup * kCluster);
      cluster.bounded = cluster.bound.Make(parts_, cluster.first, cluster.last);
      clusters_.push_back(cluster);
    }
    for (size_t first = 0; first < parts_.size(); first += kGroup) {
      Group group;
      group.first = first;
      group.last = std::min(parts_.size(), first + kGroup);
      group.cluster = first / (kGroup * kCluster);
      for (size_t i = group.first; i < group.last; ++i) {
        const RowRange r = partRows_[i];
        if (r.top >= r.bottom) continue;
        if (group.rows.top >= group.rows.bottom) group.rows = r;
        group.rows.top = std::min(group.rows.top, r.top);
        group.rows.bottom = std::max(group.rows.bottom, r.bottom);
      }
      group.bounded = group.bound.Make(parts_, group.first, group.last);
      if (group.rows.top >= group.rows.bottom) continue;
      if (rows_.top >= rows_.bottom) rows_ = group.rows;
      rows_.top = std::min(rows_.top, group.rows.top);
      rows_.bottom = std::max(rows_.bottom, group.rows.bottom);
      groups_.push_back(group);
    }
    std::stable_sort(groups_.begin(), groups_.end(),
                     [](const Group& a, const Group& b) { return a.rows.top < b.rows.top; });
    sample_.resize(groups_.size());
    clusterSkipped_.assign(clusters_.size(), 0);
    clusterRow_.assign(clusters_.size(), kNoSpan);
  }
  RowRange rows() const override { return rows_; }
  void Row(int32_t y, int32_t lo, int32_t hi, SpanList& out) const override {
    out.clear();
    if (started_ && y < lastRow_) {
      next_ = 0;
      active_.clear();
    }
    started_ = true;
    lastRow_ = y;
    while (next_ < groups_.size() && groups_[next_].rows.top <= y) active_.push_back(next_++);
    size_t kept = 0;
    for (size_t g : active_)
      if (groups_[g].rows.bottom > y) active_[kept++] = g;  // the others are done with: never asked again going down
    active_.resize(kept);
    spans_.clear();
    if (active_.size() < kFewGroups) {
      for (size_t g : active_)
        for (size_t i = groups_[g].first; i < groups_[g].last; ++i) Append(i, y, lo, hi);
      JoinSpans(spans_, lo, hi, reach_, out);
      return;
    }
    // Many parts overlap (a fan of strokes): one part of each cluster first,
    // then one part of each group of the clusters that can add to those, then
    // each group, and each other part, only where its columns are not inside
    // the union of those already, for then it adds nothing.
    if (clusters_.size() > 1) {
      for (size_t g : active_) {
        const size_t c = groups_[g].cluster;
        if (clusterRow_[c] == y) continue;
        clusterRow_[c] = y;
        Sample(clusters_[c].first, clusters_[c].last, y, lo, hi);
      }
      JoinSpans(spans_, lo, hi, reach_, sampled_);
      spans_.assign(sampled_.begin(), sampled_.end());
      for (size_t g : active_) {
        const size_t c = groups_[g].cluster;
        if (clusterRow_[c] != y) continue;  // judged already in this row
        clusterRow_[c] = kNoSpan;
        Span bound;
        clusterSkipped_[c] =
            clusters_[c].bounded && clusters_[c].bound.RowBound(y, bound) && Inside(sampled_, bound, lo, hi);
      }
    }
    for (size_t g : active_)
      if (!Skipped(g)) sample_[g] = Sample(groups_[g].first, groups_[g].last, y, lo, hi);
    JoinSpans(spans_, lo, hi, reach_, sampled_);
    spans_.assign(sampled_.begin(), sampled_.end());
    for (size_t g : active_) {
      if (Skipped(g)) continue;
      const Group& group = groups_[g];
      Span bound;
      if (group.bounded && group.bound.RowBound(y, bound) && Inside(sampled_, bound, lo, hi)) continue;
      for (size_t i = group.first; i < group.last; ++i) {
        if (i == sample_[g] || y < partRows_[i].top || y >= partRows_[i].bottom) continue;
        if (parts_[i]->RowBound(y, bound) && Inside(sampled_, bound, lo, hi)) continue;
        Append(i, y, lo, hi);
      }
    }
    JoinSpans(spans_, lo, hi, reach_, out);
  }

 private:
  static constexpr size_t kGroup = 16;
  static constexpr size_t kCluster = 16;  // groups
  static constexpr size_t kFewGroups = 4;
  struct Group {
    size_t first = 0, last = 0;  // parts [first, last)
    RowRange rows{};
    GroupBound bound;
    bool bounded = false;
    size_t cluster = 0;
  };
  struct Cluster {
    size_t first = 0, last = 0;  // parts [first, last)
    GroupBound bound;
    bool bounded = false;
  };
  // Whether the group's cluster adds nothing to the row asked last.
  bool Skipped(size_t g) const { return clusters_.size() > 1 && clusterSkipped_[groups_[g].cluster]; }
  void Append(size_t i, int32_t y, int32_t lo, int32_t hi) const {
    if (y < partRows_[i].top || y >= partRows_[i].bottom) return;
    parts_[i]->Row(y, lo, hi, part_);
    spans_.insert(spans_.end(), part_.begin(), part_.end());
  }
  // The first of the parts [first, last) holding row y, its row appended;
  // `last` when none holds it.
  size_t Sample(size_t first, size_t last, int32_t y, int32_t lo, int32_t hi) const {
    for (size_t i = first; i < last; ++i) {
      if (y < partRows_[i].top || y >= partRows_[i].bottom) continue;
      Append(i, y, lo, hi);
      return i;
    }
    return last;
  }
  // Whether one span of the sorted, disjoint `spans` holds all of `s` within [lo, hi).
  static bool Inside(const SpanList& spans, Span s, int32_t lo, int32_t hi) {
    s = {std::max(s.x0, lo), std::min(s.x1, hi)};
    if (!(s.x0 < s.x1)) return true;
    auto after = std::upper_bound(spans.begin(), spans.end(), s.x0, [](int32_t x, Span t) { return x < t.x0; });
    return after != spans.begin() && std::prev(after)->x1 >= s.x1;
  }

  std::vector<ShapePtr> parts_;
  std::vector<RowRange> partRows_;
  std::vector<Group> groups_;  // in the order their rows begin
  std::vector<Cluster> clusters_;
  RowRange rows_{};
  mutable bool started_ = false;
  mutable int32_t lastRow_ = 0;
  mutable size_t next_ = 0;                      // the first group not yet reached
  mutable std::vector<size_t> active_;           // groups reached whose rows may still hold the row asked
  mutable std::vector<size_t> sample_;           // each group's part asked first
  mutable std::vector<uint8_t> clusterSkipped_;  // in the row asked last: the cluster adds nothing
  mutable std::vector<int32_t> clusterRow_;      // the row its part was asked for, until it is judged
  mutable SpanList spans_, part_, sampled_;
  mutable std::vector<int32_t> reach_;
};

}  // namespace

ShapePtr MakeSweptUnion(std::vector<ShapePtr> parts) { return std::make_unique<SweptUnion>(std::move(parts)); }

void JoinSpans(const SpanList& spans, int32_t lo, int32_t hi, std::vector<int32_t>& reach, SpanList& out) {
  out.clear();
  if (spans.empty() || lo >= hi) return;
  const size_t width = static_cast<size_t>(int64_t{hi} - lo);
  if (spans.size() * 8 < width) {
    // Few spans: sorted and joined.
    for (Span s : spans) {
      const Span within{std::max(s.x0, lo), std::min(s.x1, hi)};
      if (within.x0 < within.x1) out.push_back(within);
    }
    std::sort(out.begin(), out.end(), [](Span a, Span b) { return a.x0 < b.x0; });
    size_t w = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      if (w > 0 && out[w - 1].x1 >= out[i].x0) out[w - 1].x1 = std::max(out[w - 1].x1, out[i].x1);
      else out[w++] = out[i];
    }
    out.resize(w);
    return;
  }
  // Many spans on a narrow row: the farthest end of the spans that start at
  // each column, then one walk along the row.
  reach.assign(width, kNoSpan);
  for (Span s : spans) {
    const int32_t x0 = std::max(s.x0, lo), x1 = std::min(s.x1, hi);
    if (!(x0 < x1)) continue;
    int32_t& end = reach[static_cast<size_t>(int64_t{x0} - lo)];
    end = std::max(end, x1);
  }
  Span open{0, kNoSpan};
  for (size_t i = 0; i < width; ++i) {
    const int32_t end = reach[i];
    if (end == kNoSpan) continue;
    const int32_t x = static_cast<int32_t>(lo + static_cast<int64_t>(i));
    if (open.x1 != kNoSpan && x <= open.x1) {
      open.x1 = std::max(open.x1, end);
      continue;
    }
    if (open.x1 != kNoSpan) out.push_back(open);
    open = {x, end};
  }
  if (open.x1 != kNoSpan) out.push_back(open);
}

}  // namespace gdi::raster
