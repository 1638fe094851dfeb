#include "raster/capsule_union.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>

#include "raster/pixel_rules.h"
#include "raster/row_bounds.h"
#include "raster/row_union.h"

namespace gdi::raster {
namespace {

// How far inside a stroke a point must lie for its own pixel rule, with its
// rounding, to hold the pixel centred there.
constexpr double kInside = 0x1p-4;
// Strokes next to each other in the order given (a fan's by angle, a
// polyline's along it) share one bound: a row passes over all of them at once.
constexpr size_t kGroup = 32;
// A group a row does not hold is gone through in blocks of this many strokes.
constexpr size_t kBlock = 8;
// How many strokes, spread over those a row holds, each row takes first
// when nothing else tells what the strokes surely cover there.
constexpr size_t kSamples = 4;

bool Holds(RowRange rows, int32_t y) { return y >= rows.top && y < rows.bottom; }

RowRange Joined(RowRange a, RowRange b) {
  if (a.top >= a.bottom) return b;
  if (b.top >= b.bottom) return a;
  return {std::min(a.top, b.top), std::max(a.bottom, b.bottom)};
}

double Dot(PointD p, PointD n) { return p.x * n.x + p.y * n.y; }
double Length(double x, double y) { return std::sqrt(x * x + y * y); }
double Cross(PointD u, PointD v) { return u.x * v.y - u.y * v.x; }

class CapsuleUnion final : public RowShape {
 public:
  CapsuleUnion(const std::vector<SegmentD>& segments, double width)
      : segments_(segments), width_(width), r_(width / 2), partsAt_(segments.size(), kNotMade) {
    // Each stroke's direction and length, worked out once for its group's
    // bounds and its own.
    axes_.resize(segments_.size());
    for (size_t i = 0; i < segments_.size(); ++i) {
      const SegmentD& s = segments_[i];
      const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, length = Length(dx, dy);
      const double inverse = length > 0 ? 1 / length : 0;
      axes_[i] = {length > 0 ? PointD{dx * inverse, dy * inverse} : PointD{1, 0}, length};
    }
    for (size_t first = 0; first < segments_.size(); first += kGroup) {
      Group group = MakeGroup(first, std::min(segments_.size(), first + kGroup), axes_);
      if (group.rows.top >= group.rows.bottom) continue;
      rows_ = Joined(rows_, group.rows);
      groups_.push_back(std::move(group));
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
    // What the strokes surely cover first: for a pen wide beside the row,
    // a few strokes spread over it (they often cover it all), and the
    // triangles of fans; then each group that this does not hold, stroke by
    // stroke.
    const size_t n = active_.size();
    if (16 * r_ >= static_cast<double>(hi) - lo) {
      const size_t stride = (n + kSamples - 1) / kSamples;
      for (size_t k = stride / 2; k < n && !union_.Full(); k += stride) {
        const Group& group = groups_[active_[k]];
        const size_t middle = (group.first + group.last) / 2;
        if (!union_.Holds(StrokeBounds(group)[middle - group.first].Meets(yc))) AddStroke(middle, y, lo, hi);
      }
    }
    for (size_t k = 0; k < n && !union_.Full(); ++k) {
      const Group& group = groups_[active_[k]];
      for (size_t t = 0; t < group.triangleCount; ++t) union_.Add(group.triangles[t].Held(yc, lo, hi));
    }
    for (size_t k = 0; k < n && !union_.Full(); ++k) {
      const Group& group = groups_[active_[k]];
      const Reach reach = group.bound.Meets(yc);
      if (union_.Holds(reach)) continue;
      // Most of its strokes lie in the span about its middle (kept as it
      // is: the union only grows).
      const Span* middle = union_.SpanAround((reach.left + reach.right) / 2);
      const Span likely = middle ? *middle : Span{};
      const Octagon* bounds = StrokeBounds(group);
      for (size_t b = 0; b < group.blockCount; ++b) {
        const Block& block = group.blocks[b];
        if (union_.Holds(block.bound.Meets(yc), likely)) continue;
        for (size_t i = block.first; i < block.last; ++i)
          if (!union_.Holds(bounds[i - group.first].Meets(yc), likely)) AddStroke(i, y, lo, hi);
      }
    }
    union_.Into(out, reach_);
  }

 private:
  // Strokes [first, last) of a group, and the octagon turned as the
  // group's that holds every pixel of theirs.
  struct Block {
    size_t first = 0, last = 0;
    Octagon bound;
  };
  // Strokes [first, last), a convex polygon about them that holds every
  // pixel of theirs (an octagon turned along their mean direction and, for
  // strokes from one point, the wedge from it that holds them), the same
  // for each block of them, and for a fan the triangles whose pixels the
  // strokes surely cover.
  struct Group {
    size_t first = 0, last = 0;
    mutable uint32_t boundsAt = kNotMade;  // where its strokes' own bounds are in bounds_, once worked out
    std::array<Block, kGroup / kBlock> blocks;
    size_t blockCount = 0;
    RowRange rows{};  // every row that can hold a pixel of theirs
    Sides<10> bound;
    std::array<Sides<3>, 2> triangles;
    size_t triangleCount = 0;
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

  // A stroke's unit direction ((1, 0) for a dot) and length.
  struct Axis {
    PointD e;
    double length;
  };

  Group MakeGroup(size_t first, size_t last, const std::vector<Axis>& axes) const {
    Group group;
    group.first = first, group.last = last;
    double top = HUGE_VAL, bottom = -HUGE_VAL;
    PointD along{0, 0};
    for (size_t i = first; i < last; ++i) {
      const SegmentD& s = segments_[i];
      top = std::min({top, s.a.y, s.b.y}), bottom = std::max({bottom, s.a.y, s.b.y});
      if (axes[i].length > 0) along = {along.x + axes[i].e.x, along.y + axes[i].e.y};
    }
    group.rows = CentreRows(top - r_ - 1, bottom + r_ + 1);
    const double length = Length(along.x, along.y);
    const PointD u = length > 0 ? PointD{along.x / length, along.y / length} : PointD{1, 0}, v{-u.y, u.x};
    // Every pixel a stroke holds lies within its half width of its segment,
    // and within far less than kBoundHair more for the rounding of its parts and
    // of these bounds.
    const double reach = r_ + kBoundHair;
    constexpr double kHalfRoot2 = 0.70710678118654752;
    group.blockCount = (last - first + kBlock - 1) / kBlock;
    int slab = 0;
    for (const PointD n : {u, v, PointD{(u.x + v.x) * kHalfRoot2, (u.y + v.y) * kHalfRoot2},
                           PointD{(u.x - v.x) * kHalfRoot2, (u.y - v.y) * kHalfRoot2}}) {
      double least = HUGE_VAL, greatest = -HUGE_VAL;
      for (size_t b = 0; b < group.blockCount; ++b) {
        Block& block = group.blocks[b];
        block.first = first + b * kBlock, block.last = std::min(last, block.first + kBlock);
        double blockLeast = HUGE_VAL, blockGreatest = -HUGE_VAL;
        for (size_t i = block.first; i < block.last; ++i)
          for (const PointD p : {segments_[i].a, segments_[i].b})
            blockLeast = std::min(blockLeast, Dot(p, n)), blockGreatest = std::max(blockGreatest, Dot(p, n));
        block.bound.slabs[slab] = Slab(n, blockLeast - reach, blockGreatest + reach);
        least = std::min(least, blockLeast), greatest = std::max(greatest, blockGreatest);
      }
      ++slab;
      group.bound.Add(n, least - reach);
      group.bound.Add({-n.x, -n.y}, -greatest - reach);
    }
    AddFanSides(group, u, v, axes);
    return group;
  }

  // For strokes all from one point a within an eighth of a turn of u: the
  // wedge from a that holds them, and the triangles they surely cover.
  void AddFanSides(Group& group, PointD u, PointD v, const std::vector<Axis>& axes) const {
    const PointD a = segments_[group.first].a;
    struct Ray {
      double tangent;  // of its angle from u
      PointD unit;
      double length;
    };
    // The group's strokes and the next two (so that the triangles of
    // neighbouring groups of a fan meet).
    std::array<Ray, kGroup + 2> rays;
    size_t count = 0, own = 0;
    double leastOwn = HUGE_VAL, greatestOwn = -HUGE_VAL;  // the tangents of the group's own rays
    bool sorted = true;
    for (size_t i = group.first; i < std::min(segments_.size(), group.last + 2); ++i) {
      const SegmentD& s = segments_[i];
      const bool mine = i < group.last;
      const PointD e = axes[i].e;
      const double forward = Dot(e, u), aside = Dot(e, v);
      if (!(s.a.x == a.x && s.a.y == a.y) || !(axes[i].length > 0) || !(forward > std::abs(aside))) {
        if (mine) return;
        break;
      }
      const double tangent = aside / forward;
      if (mine) leastOwn = std::min(leastOwn, tangent), greatestOwn = std::max(greatestOwn, tangent), ++own;
      sorted = sorted && (count == 0 || rays[count - 1].tangent <= tangent);
      rays[count++] = {tangent, e, axes[i].length};
    }
    if (own < group.last - group.first) return;
    // A fan's strokes mostly come in the order of their angles already.
    if (!sorted)
      std::sort(rays.begin(), rays.begin() + static_cast<ptrdiff_t>(count),
                [](const Ray& p, const Ray& q) { return p.tangent < q.tangent; });
    const double reach = r_ + kBoundHair;
    // The wedge: inward of the two rays that lean furthest from u.
    for (const auto& [tangent, sign] : {std::pair{leastOwn, 1.0}, std::pair{greatestOwn, -1.0}}) {
      const double norm = std::sqrt(1 + tangent * tangent);
      const PointD n{sign * (v.x - tangent * u.x) / norm, sign * (v.y - tangent * u.y) / norm};
      group.bound.Add(n, Dot(a, n) - reach);
    }
    // Take a point q at distance rho from a between two neighbouring rays
    // whose chord (of unit vectors) is c, and the nearer ray k, of length
    // at least L. If rho <= |d_k|, q lies within rho c / 2 of stroke k's
    // line, its foot on the stroke; else within rho c + (rho - L) of its
    // end. So the strokes cover, with kInside to spare, every such point
    // with rho <= P = min(2 r' / c, (r' + L) / (1 + c)), r' = r - kInside,
    // and the triangle from a to the outermost rays at P: for all the
    // rays, and again for the longest alone (a dial's main ticks reach
    // past its auxiliary ones).
    double longest = 0;
    for (size_t k = 0; k < count; ++k) longest = std::max(longest, rays[k].length);
    for (const double shortest : {0.0, longest - 2}) {
      double reached = HUGE_VAL, widest = 0;  // the least length, the widest chord between neighbours
      const Ray* previous = nullptr;
      const Ray *firstRay = nullptr, *lastRay = nullptr;
      for (size_t k = 0; k < count; ++k) {
        const Ray& ray = rays[k];
        if (ray.length < shortest) continue;
        reached = std::min(reached, ray.length);
        if (previous) widest = std::max(widest, Length(ray.unit.x - previous->unit.x, ray.unit.y - previous->unit.y));
        if (!firstRay) firstRay = &ray;
        previous = lastRay = &ray;
      }
      if (!firstRay || firstRay == lastRay || widest >= 1) continue;
      const double inside = r_ - kInside;
      const double rho =
          std::min(widest > 0 ? 2 * inside / widest : HUGE_VAL, (inside + reached) / (1 + widest)) - kInside;
      if (!(rho > 1)) continue;
      // A wedge that opens (rays of one direction, as repeated strokes
      // give, make none), wide enough for its far side to be turned true:
      // that side's direction comes from the difference of two unit vectors.
      const PointD e = firstRay->unit, f = lastRay->unit;
      const double turn = Cross(e, f);
      if (!(std::abs(turn) >= std::max(0x1p-20, rho * 0x1p-36))) continue;
      const double sign = turn > 0 ? 1 : -1;
      const double chord = Length(f.x - e.x, f.y - e.y);
      // Inward normals of its sides (along e, along f, and across from
      // a + rho e to a + rho f), each side moved in by a hair for the rounding.
      const PointD n1{-sign * e.y, sign * e.x}, n2{sign * f.y, -sign * f.x},
          n3{-sign * (f.y - e.y) / chord, sign * (f.x - e.x) / chord};
      const PointD p{a.x + rho * e.x, a.y + rho * e.y};
      Sides<3>& triangle = group.triangles[group.triangleCount++];
      triangle.Add(n1, Dot(a, n1) + kBoundHair);
      triangle.Add(n2, Dot(a, n2) + kBoundHair);
      triangle.Add(n3, Dot(p, n3) + kBoundHair);
      if (shortest == 0 && reached >= longest - 2) break;  // every ray is a longest one
    }
  }

  // The bounds of each stroke, those of a group worked out the first time a
  // row needs them: the box along a stroke that holds every point within
  // its half width of its segment (a hair more), its corners cut square to
  // the diagonals.
  // (The group's first; good until another group's are worked out.)
  const Octagon* StrokeBounds(const Group& group) const {
    if (group.boundsAt != kNotMade) return &bounds_[group.boundsAt];
    group.boundsAt = static_cast<uint32_t>(bounds_.size());
    const double reach = r_ + kBoundHair;
    constexpr double kHalfRoot2 = 0.70710678118654752;
    for (size_t i = group.first; i < group.last; ++i) {
      const SegmentD& s = segments_[i];
      const PointD e = axes_[i].e, n{-e.y, e.x};
      const double across = Dot(s.a, n), along = Dot(s.a, e);
      auto diagonal = [&](PointD d) {
        const double at = Dot(s.a, d), to = Dot(s.b, d);
        return Slab(d, std::min(at, to) - reach, std::max(at, to) + reach);
      };
      bounds_.push_back({Slab(n, across - reach, across + reach),
                         Slab(e, along - reach, along + axes_[i].length + reach),
                         diagonal({(e.x + n.x) * kHalfRoot2, (e.y + n.y) * kHalfRoot2}),
                         diagonal({(e.x - n.x) * kHalfRoot2, (e.y - n.y) * kHalfRoot2})});
    }
    return &bounds_[group.boundsAt];
  }

  // Stroke i's parts, worked out the first time a row needs them.
  const Parts& PartsOf(size_t i) const {
    if (partsAt_[i] != kNotMade) return parts_[partsAt_[i]];
    partsAt_[i] = static_cast<uint32_t>(parts_.size());
    Parts& parts = parts_.emplace_back();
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

  // Adds the pixels of stroke i on row y (the union may hold some already).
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
  // less than kBoundHair of the circle). A span [x0, x1) holds them all when
  // h <= min(c.x - x0, x1 - c.x) + 0.5, tested squared with room for its
  // own rounding.
  bool DiscHeld(PointD c, double yc, int32_t lo, int32_t hi) const {
    if (c.x + r_ < lo - 1.0 || c.x - r_ > hi + 1.0) return true;  // nothing within [lo, hi)
    const Span* around = union_.SpanAround(c.x);
    if (!around) return false;
    const double room = std::min(c.x - around->x0, around->x1 - c.x) + 0.5 - kBoundHair;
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
      // Merged in stroke order into the scratch list and back.
      std::sort(active_.begin() + static_cast<ptrdiff_t>(before), active_.end());
      merged_.resize(active_.size());
      std::merge(active_.begin(), active_.begin() + static_cast<ptrdiff_t>(before),
                 active_.begin() + static_cast<ptrdiff_t>(before), active_.end(), merged_.begin());
      active_.swap(merged_);
    }
    std::erase_if(active_, [&](uint32_t g) { return groups_[g].rows.bottom <= y; });
  }

  std::vector<SegmentD> segments_;
  double width_, r_;
  double farthest_ = (r_ + kBoundHair) * (r_ + kBoundHair);  // the squared distance a disc's pixel centres can reach
  std::vector<Axis> axes_;
  mutable std::vector<Octagon> bounds_;  // the strokes' own, of the groups that needed them
  std::vector<Group> groups_;            // in the order of their strokes
  std::vector<uint32_t> byTop_;          // groups in the order their rows begin
  RowRange rows_{};
  static constexpr uint32_t kNotMade = UINT32_MAX;
  mutable std::vector<uint32_t> partsAt_;  // where each stroke's parts are in parts_
  mutable std::deque<Parts> parts_;
  mutable bool started_ = false;
  mutable int32_t lastRow_ = 0;
  mutable size_t next_ = 0;               // the first group in byTop_ not yet reached
  mutable std::vector<uint32_t> active_;  // groups reached whose rows may still hold the row asked
  mutable std::vector<uint32_t> merged_;
  mutable RowUnion union_;
  mutable DiscMemo disc_;
  mutable SpanList whole_;
  mutable std::vector<int32_t> reach_;
};

bool Near(PointD p) { return std::abs(p.x) <= kBoundFarthest && std::abs(p.y) <= kBoundFarthest; }

}  // namespace

ShapePtr MakeCapsuleUnion(const std::vector<SegmentD>& segments, double width) {
  if (!(width >= 0 && width <= kBoundFarthest)) return nullptr;
  for (const SegmentD& s : segments)
    if (!Near(s.a) || !Near(s.b)) return nullptr;
  return std::make_unique<CapsuleUnion>(segments, width);
}

}  // namespace gdi::raster
