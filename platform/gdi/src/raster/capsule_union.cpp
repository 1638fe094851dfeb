#include "raster/capsule_union.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "raster/pixel_rules.h"
#include "raster/swept_union.h"

namespace gdi::raster {
namespace {

// Numbers up to this far out are worked out within a small fraction of a
// pixel, so a pixel of margin keeps every bound below sure.
constexpr double kFarthest = 0x1p40;
// Strokes next to each other in the order given (a fan's by angle, a
// polyline's along it) share one bound: a row passes over all of them at once.
constexpr size_t kGroup = 16;
// How many strokes, spread over those a row holds, each row takes first:
// what they cover lets most groups be passed over.
constexpr size_t kSamples = 16;
// Spans a row keeps sorted for the bounds to be tested against; runs beyond
// them (a row crossing very many separate strokes) are only joined at the end.
constexpr size_t kMostSortedSpans = 256;

bool Holds(RowRange rows, int32_t y) { return y >= rows.top && y < rows.bottom; }

RowRange Joined(RowRange a, RowRange b) {
  if (a.top >= a.bottom) return b;
  if (b.top >= b.bottom) return a;
  return {std::min(a.top, b.top), std::max(a.bottom, b.bottom)};
}

// The pixel columns [floor(left) - 1, ceil(right) + 1) within [lo, hi): every
// pixel whose centre lies within [left, right], and a pixel more each way.
Span ColumnsAround(double left, double right, int32_t lo, int32_t hi) {
  if (!(left <= right)) return {};
  const int64_t first = static_cast<int64_t>(std::clamp(std::floor(left) - 1, lo - 1.0, hi + 1.0));
  const int64_t last = static_cast<int64_t>(std::clamp(std::ceil(right) + 1, lo - 1.0, hi + 1.0));
  return {static_cast<int32_t>(std::max<int64_t>(first, lo)), static_cast<int32_t>(std::min<int64_t>(last, hi))};
}

// One row's union: sorted, disjoint spans (touching ones joined), built run
// by run, that can say whether it already holds a span.
class RowUnion {
 public:
  void Start(int32_t lo, int32_t hi) {
    lo_ = lo, hi_ = hi;
    sorted_.clear();
    unsorted_.clear();
  }
  bool Full() const { return sorted_.size() == 1 && sorted_[0].x0 <= lo_ && sorted_[0].x1 >= hi_; }
  // Whether every pixel of s is held already (s within [lo, hi)).
  bool Holds(Span s) const {
    if (!(s.x0 < s.x1)) return true;
    // The first span ending at or after s ends: the only one that can hold it.
    const auto it = std::lower_bound(sorted_.begin(), sorted_.end(), s.x1, [](Span t, int32_t x) { return t.x1 < x; });
    return it != sorted_.end() && it->x0 <= s.x0;
  }
  // The span whose columns reach x (x0 <= x <= x1), if any.
  const Span* SpanAround(double x) const {
    const auto it = std::lower_bound(sorted_.begin(), sorted_.end(), x, [](Span t, double v) { return t.x1 < v; });
    return it != sorted_.end() && it->x0 <= x ? &*it : nullptr;
  }
  void Add(Span s) {
    if (!(s.x0 < s.x1)) return;
    // The first span that ends at or after s starts: those before lie apart.
    auto it = std::lower_bound(sorted_.begin(), sorted_.end(), s.x0, [](Span t, int32_t x) { return t.x1 < x; });
    if (it == sorted_.end() || it->x0 > s.x1) {
      if (sorted_.size() < kMostSortedSpans) sorted_.insert(it, s);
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

class CapsuleUnion final : public RowShape {
 public:
  CapsuleUnion(const std::vector<SegmentD>& segments, double width)
      : segments_(segments), width_(width), r_(width / 2), parts_(segments.size()), made_(segments.size(), 0) {
    for (size_t first = 0; first < segments_.size(); first += kGroup) {
      const Group group = MakeGroup(first, std::min(segments_.size(), first + kGroup));
      if (group.rows.top >= group.rows.bottom) continue;
      rows_ = Joined(rows_, group.rows);
      groups_.push_back(group);
    }
    byTop_.resize(groups_.size());
    for (size_t g = 0; g < groups_.size(); ++g) byTop_[g] = static_cast<uint32_t>(g);
    std::stable_sort(byTop_.begin(), byTop_.end(),
                     [&](uint32_t a, uint32_t b) { return groups_[a].rows.top < groups_[b].rows.top; });
  }

  RowRange rows() const override { return rows_; }

  void Row(int32_t y, int32_t lo, int32_t hi, SpanList& out) const override {
    out.clear();
    Sweep(y);
    if (active_.empty() || lo >= hi) return;
    union_.Start(lo, hi);
    disc_ = {};
    const double yc = y + 0.5;
    // A few strokes spread over the row first, then each group that what
    // they cover does not hold, stroke by stroke.
    const size_t n = active_.size(), stride = std::max<size_t>(1, n / kSamples);
    for (size_t k = stride / 2; k < n && !union_.Full(); k += stride) {
      const Group& group = groups_[active_[k]];
      if (!union_.Holds(group.Columns(yc, lo, hi))) AddStroke((group.first + group.last) / 2, y, lo, hi);
    }
    for (size_t k = 0; k < n && !union_.Full(); ++k) {
      const Group& group = groups_[active_[k]];
      if (union_.Holds(group.Columns(yc, lo, hi))) continue;
      for (size_t i = group.first; i < group.last; ++i) AddStroke(i, y, lo, hi);
    }
    union_.Into(out, reach_);
  }

 private:
  // The points p with p . d within [from, to], as the x range of a row.
  struct Slab {
    double dy = 0, inverse = 0, from = 0, to = 0;
    bool level = false;  // d.x so small that x * d.x is far below a pixel for every column
    void Limit(double yc, double& left, double& right) const {
      const double c = yc * dy;
      if (level) {
        if (c < from || c > to) left = HUGE_VAL;
        return;
      }
      double a = (from - c) * inverse, b = (to - c) * inverse;
      if (inverse < 0) std::swap(a, b);
      left = std::max(left, a), right = std::min(right, b);
    }
  };
  // Strokes [first, last) and an octagon turned along them that holds
  // every pixel of theirs, with a pixel to spare: the slabs along their
  // mean direction, across it, and along both diagonals between.
  struct Group {
    size_t first = 0, last = 0;
    RowRange rows{};  // every row that can hold a pixel of theirs
    std::array<Slab, 4> slabs;
    // The columns of row centre yc within [lo, hi) that the octagon holds.
    Span Columns(double yc, int32_t lo, int32_t hi) const {
      double left = lo - 2.0, right = hi + 2.0;
      for (const Slab& slab : slabs) slab.Limit(yc, left, right);
      return ColumnsAround(left, right, lo, hi);
    }
  };
  // The exact parts of one stroke, as MakeCapsule builds them: the discs
  // about its ends and the band between them (two edges of which hold each
  // row centre of the band's rows).
  struct Parts {
    RowRange rows{};
    RowRange discRows[2]{};
    RowRange bandRows{};
    std::array<Edge, 4> edges{};
    int edgeCount = 0;
    ShapePtr whole;  // a band that is no plain quadrilateral: the stroke's own shape
  };
  struct DiscMemo {
    double cx = HUGE_VAL, cy = HUGE_VAL;
    Span run;
  };

  Group MakeGroup(size_t first, size_t last) const {
    Group group;
    group.first = first, group.last = last;
    double top = HUGE_VAL, bottom = -HUGE_VAL;
    PointD along{0, 0};
    for (size_t i = first; i < last; ++i) {
      const SegmentD& s = segments_[i];
      top = std::min({top, s.a.y, s.b.y}), bottom = std::max({bottom, s.a.y, s.b.y});
      const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, length = std::sqrt(dx * dx + dy * dy);
      if (length > 0) along = {along.x + dx / length, along.y + dy / length};
    }
    group.rows = CentreRows(top - r_ - 1, bottom + r_ + 1);
    const double length = std::hypot(along.x, along.y);
    const PointD u = length > 0 ? PointD{along.x / length, along.y / length} : PointD{1, 0};
    constexpr double kHalfRoot2 = 0.70710678118654752;
    const PointD directions[4] = {u,
                                  {-u.y, u.x},
                                  {(u.x - u.y) * kHalfRoot2, (u.y + u.x) * kHalfRoot2},
                                  {(u.x + u.y) * kHalfRoot2, (u.y - u.x) * kHalfRoot2}};
    for (int k = 0; k < 4; ++k) {
      const PointD d = directions[k];
      double from = HUGE_VAL, to = -HUGE_VAL;
      for (size_t i = first; i < last; ++i)
        for (const PointD p : {segments_[i].a, segments_[i].b}) {
          const double at = p.x * d.x + p.y * d.y;
          from = std::min(from, at), to = std::max(to, at);
        }
      // Every pixel a stroke holds lies within its half width of its
      // segment (and far less than a pixel more for the rounding of its parts).
      Slab& slab = group.slabs[k];
      slab.dy = d.y, slab.from = from - r_ - 1, slab.to = to + r_ + 1;
      slab.level = std::abs(d.x) < 0x1p-40;  // |x| < 2^32: x * d.x under a thousandth of a pixel
      slab.inverse = slab.level ? 0 : 1 / d.x;
    }
    return group;
  }

  const Parts& PartsOf(size_t i) const {
    Parts& parts = parts_[i];
    if (made_[i]) return parts;
    made_[i] = 1;
    const SegmentD& s = segments_[i];
    auto discRows = [&](PointD c) { return r_ > 0 ? CentreRows(c.y - r_, c.y + r_) : RowRange{}; };
    parts.discRows[0] = discRows(s.a);
    std::array<PointD, 4> band;
    if (StrokeBand(s.a, s.b, r_, band)) {
      if (!MonotoneInY(band)) {
        parts.whole = MakeCapsule(s.a, s.b, width_);
        parts.rows = parts.whole->rows();
        return parts;
      }
      double top = HUGE_VAL, bottom = -HUGE_VAL;
      for (size_t k = 0; k < band.size(); ++k) {
        Edge edge;
        if (!EdgeBetween(band[k], band[(k + 1) % band.size()], edge)) continue;
        parts.edges[parts.edgeCount++] = edge;
        top = std::min(top, edge.ytop), bottom = std::max(bottom, edge.ybottom);
      }
      if (parts.edgeCount > 0) parts.bandRows = CentreRows(top, bottom);
      parts.discRows[1] = discRows(s.b);
    }
    parts.rows = Joined(Joined(parts.discRows[0], parts.bandRows), parts.discRows[1]);
    return parts;
  }

  // Adds the pixels of stroke i on row y that the union does not hold yet.
  void AddStroke(size_t i, int32_t y, int32_t lo, int32_t hi) const {
    const Parts& parts = PartsOf(i);
    if (!Holds(parts.rows, y)) return;
    if (parts.whole) {
      parts.whole->Row(y, lo, hi, whole_);
      for (Span s : whole_) union_.Add(s);
      return;
    }
    const double yc = y + 0.5;
    if (Holds(parts.bandRows, y)) {
      // The polygon's rule: the first two edges that hold the row centre.
      double x[2];
      int n = 0;
      for (int k = 0; k < parts.edgeCount && n < 2; ++k)
        if (parts.edges[k].Holds(yc)) x[n++] = parts.edges[k].CrossingAt(yc);
      if (n == 2) union_.Add(CentreRun(std::min(x[0], x[1]), std::max(x[0], x[1]), lo, hi));
    }
    const SegmentD& s = segments_[i];
    if (Holds(parts.discRows[0], y)) AddDisc(s.a, y, lo, hi);
    if (Holds(parts.discRows[1], y)) AddDisc(s.b, y, lo, hi);
  }

  // The disc about c, unless the union holds every pixel it can give the
  // row; the strokes of a fan share their first end's disc, worked out once.
  void AddDisc(PointD c, int32_t y, int32_t lo, int32_t hi) const {
    if (DiscHeld(c, y + 0.5, lo, hi)) return;
    if (!(c.x == disc_.cx && c.y == disc_.cy)) disc_ = {c.x, c.y, EllipseRun(c.x, c.y, r_, r_, y, lo, hi)};
    union_.Add(disc_.run);
  }

  // Whether the union holds every pixel of row centre yc in [lo, hi) that
  // the disc about c can give. The disc's row holds the pixels whose
  // centres lie within its half chord h of c.x (h as worked out, which
  // lies within a hair of the true one: the point it gives is within far
  // less than kHair of the circle). A span [x0, x1) holds them all when
  // h <= min(c.x - x0, x1 - c.x) + 0.5, tested squared with room for its
  // own rounding.
  bool DiscHeld(PointD c, double yc, int32_t lo, int32_t hi) const {
    if (c.x + r_ < lo - 1.0 || c.x - r_ > hi + 1.0) return true;  // nothing within [lo, hi)
    const Span* around = union_.SpanAround(c.x);
    if (!around) return false;
    const double room = std::min(c.x - around->x0, around->x1 - c.x) + 0.5 - kHair;
    if (!(room > 0)) return false;
    const double dy = yc - c.y, halfChord = farthest_ - dy * dy, held = room * room;
    return halfChord + 0x1p-30 * (farthest_ + held) <= held;
  }

  // Brings the groups whose rows hold y into the active list (kept in the
  // order of the strokes) and drops those above it.
  void Sweep(int32_t y) const {
    if (started_ && y < lastRow_) {
      next_ = 0;
      active_.clear();
    }
    started_ = true;
    lastRow_ = y;
    const size_t before = active_.size();
    for (; next_ < byTop_.size() && groups_[byTop_[next_]].rows.top <= y; ++next_) active_.push_back(byTop_[next_]);
    if (active_.size() != before) {
      std::sort(active_.begin() + static_cast<ptrdiff_t>(before), active_.end());
      std::inplace_merge(active_.begin(), active_.begin() + static_cast<ptrdiff_t>(before), active_.end());
    }
    std::erase_if(active_, [&](uint32_t g) { return groups_[g].rows.bottom <= y; });
  }

  static constexpr double kHair = 0x1p-8;
  std::vector<SegmentD> segments_;
  double width_, r_;
  double farthest_ = (r_ + kHair) * (r_ + kHair);  // the squared distance a disc's pixel centres can reach
  std::vector<Group> groups_;   // in the order of their strokes
  std::vector<uint32_t> byTop_;  // groups in the order their rows begin
  RowRange rows_{};
  mutable std::vector<Parts> parts_;
  mutable std::vector<uint8_t> made_;
  mutable bool started_ = false;
  mutable int32_t lastRow_ = 0;
  mutable size_t next_ = 0;               // the first group in byTop_ not yet reached
  mutable std::vector<uint32_t> active_;  // groups reached whose rows may still hold the row asked
  mutable RowUnion union_;
  mutable DiscMemo disc_;
  mutable SpanList whole_;
  mutable std::vector<int32_t> reach_;
};

bool Near(PointD p) { return std::abs(p.x) <= kFarthest && std::abs(p.y) <= kFarthest; }

}  // namespace

ShapePtr MakeCapsuleUnion(const std::vector<SegmentD>& segments, double width) {
  if (!(width >= 0 && width <= kFarthest)) return nullptr;
  for (const SegmentD& s : segments)
    if (!Near(s.a) || !Near(s.b)) return nullptr;
  return std::make_unique<CapsuleUnion>(segments, width);
}

}  // namespace gdi::raster
