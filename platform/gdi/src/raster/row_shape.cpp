/*
 * Builds shapes that answer, row by row, which pixel columns belong to them, as sorted spans
 * clipped to [lo, hi). Each shape gives the rows it may touch through rows(), fills a span list
 * for one row through Row, and may claim through SingleRun that each row is one run it can return
 * from Run without a list. Combination joins parts by intersection, difference or union, merging
 * span lists or, when every part is one run, runs alone; its Row walks only the rows each part
 * declares. The Make functions build shapes, and MakeUnion flattens nested unions first. Helpers
 * for half-planes, sectors, stroke bands and ellipse points supply the geometry.
 */
#include "raster/row_shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "fast_paths.h"
#include "raster/swept_union.h"

namespace gdi::raster {
namespace {

constexpr double kHuge = 1e15;  // beyond every pixel row or column, exact in a double

// Drops empty or inverted runs, so every list built through here holds only spans with x0 < x1.
void PushRun(Span run, SpanList& out) {
  if (run.x0 < run.x1) out.push_back(run);
}

// An axis-aligned rectangle; Run ignores y, so every row in rows() has the same run and RowsAlike
// is true.
class Box final : public RowShape {
 public:
  Box(double x0, double y0, double x1, double y1) : x0_(x0), y0_(y0), x1_(x1), y1_(y1) {}
  RowRange rows() const override { return CentreRows(y0_, y1_); }
  void Row(int32_t y, int32_t lo, int32_t hi, SpanList& out) const override {
    out.clear();
    PushRun(Run(y, lo, hi), out);
  }
  bool RowsAlike() const override { return true; }
  bool SingleRun() const override { return true; }
  Span Run(int32_t, int32_t lo, int32_t hi) const override { return CentreRun(x0_, x1_, lo, hi); }

 private:
  double x0_, y0_, x1_, y1_;
};

class Ellipse final : public RowShape {
 public:
  Ellipse(double cx, double cy, double rx, double ry) : cx_(cx), cy_(cy), rx_(rx), ry_(ry) {}
  RowRange rows() const override {
    // Written as a negated test so a NaN radius also gives no rows.
    if (!(rx_ > 0 && ry_ > 0)) return {};
    return CentreRows(cy_ - ry_, cy_ + ry_);
  }
  void Row(int32_t y, int32_t lo, int32_t hi, SpanList& out) const override {
    out.clear();
    PushRun(Run(y, lo, hi), out);
  }
  bool SingleRun() const override { return true; }
  Span Run(int32_t y, int32_t lo, int32_t hi) const override { return EllipseRun(cx_, cy_, rx_, ry_, y, lo, hi); }

 private:
  double cx_, cy_, rx_, ry_;
};

class RoundRect final : public RowShape {
 public:
  RoundRect(double x0, double y0, double x1, double y1, double rx, double ry) : x0_(x0), y0_(y0), x1_(x1), y1_(y1) {
    // Radii are held to [0, half the width or height]; a box of negative width gets radius 0
    // rather than a negative one.
    rx_ = std::clamp(rx, 0.0, std::max(0.0, (x1 - x0) / 2));
    ry_ = std::clamp(ry, 0.0, std::max(0.0, (y1 - y0) / 2));
  }
  RowRange rows() const override {
    if (!(x1_ > x0_ && y1_ > y0_)) return {};
    return CentreRows(y0_, y1_);
  }
  void Row(int32_t y, int32_t lo, int32_t hi, SpanList& out) const override {
    out.clear();
    PushRun(Run(y, lo, hi), out);
  }
  bool SingleRun() const override { return true; }
  // Rows in a corner zone are pulled in by rx(1 - sqrt(1 - t^2)). With rx = ry = 4 and a centre 2
  // below the top edge, dy = 2, t = 0.5, q = 0.75 and the inset is about 0.54 on each side.
  Span Run(int32_t y, int32_t lo, int32_t hi) const override {
    double yc = y + 0.5;
    double inset = 0;
    // Distance into the top or bottom corner zone decides how far the row is pulled in.
    double dy = 0;
    if (yc < y0_ + ry_) dy = y0_ + ry_ - yc;
    else if (yc > y1_ - ry_) dy = yc - (y1_ - ry_);
    if (dy > 0 && ry_ > 0) {
      double t = dy / ry_;
      double q = 1.0 - t * t;
      // At or past the rounded edge (t >= 1) the row holds nothing; a centre exactly on y0 lands
      // here.
      if (q <= 0) return {};
      inset = rx_ - rx_ * std::sqrt(q);
    }
    return CentreRun(x0_ + inset, x1_ - inset, lo, hi);
  }

 private:
  double x0_, y0_, x1_, y1_, rx_, ry_;
};

class Polygon final : public RowShape {
 public:
  Polygon(std::vector<PointD> pts, bool winding) : winding_(winding) {
    // Decided once from the points, so Run is only used for polygons that cross each row at most
    // twice.
    singleRun_ = MonotoneInY(pts);
    double ymin = kHuge, ymax = -kHuge;
    for (size_t i = 0; i < pts.size(); ++i) {
      Edge e;
      // Edges that EdgeBetween rejects add no crossings and do not widen the row range.
      if (!EdgeBetween(pts[i], pts[(i + 1) % pts.size()], e)) continue;
      edges_.push_back(e);
      ymin = std::min(ymin, e.ytop);
      ymax = std::max(ymax, e.ybottom);
    }
    // With no edges rows_ stays empty, so callers that check rows() never ask for a row.
    if (!edges_.empty()) rows_ = CentreRows(ymin, ymax);
  }
  RowRange rows() const override { return rows_; }
  bool SingleRun() const override { return singleRun_; }
  // A polygon monotone in y crosses every row twice or not at all, once on
  // its way down and once on its way up; between the two is inside under
  // either fill rule.
  Span Run(int32_t y, int32_t lo, int32_t hi) const override {
    double yc = y + 0.5;
    double x[2];
    int n = 0;
    for (const Edge& e : edges_) {
      // Stops at the second crossing, which is enough only because a monotone polygon has no more.
      if (e.Holds(yc)) {
        x[n++] = e.CrossingAt(yc);
        if (n == 2) break;
      }
    }
    if (n < 2) return {};
    return CentreRun(std::min(x[0], x[1]), std::max(x[0], x[1]), lo, hi);
  }
  void Row(int32_t y, int32_t lo, int32_t hi, SpanList& out) const override {
    out.clear();
    double yc = y + 0.5;
    // crossings_ is scratch shared by every call on this object, so two calls on one Polygon must
    // not run at once.
    crossings_.clear();
    for (const Edge& e : edges_) {
      if (e.Holds(yc)) crossings_.push_back({e.CrossingAt(yc), e.winding});
    }
    // Few crossings per row: insertion sort beats the general one there.
    for (size_t i = 1; i < crossings_.size(); ++i)
      for (size_t j = i; j > 0 && crossings_[j].x < crossings_[j - 1].x; --j)
        std::swap(crossings_[j], crossings_[j - 1]);
    // Under the winding rule each crossing adds its edge's winding and inside means a nonzero sum;
    // otherwise each crossing adds 1 and inside means an odd count.
    int count = 0;
    for (size_t i = 0; i + 1 < crossings_.size(); ++i) {
      count += winding_ ? crossings_[i].winding : 1;
      bool inside = winding_ ? count != 0 : (count & 1) != 0;
      if (inside) AppendCentreRange(crossings_[i].x, crossings_[i + 1].x, lo, hi, out);
    }
    // Touching spans (a vertex between two inside runs) become one.
    size_t w = 0;
    // Compacts in place: w never passes i, and the runs arrive in crossing order, so only the last
    // kept span can touch the next.
    for (size_t i = 0; i < out.size(); ++i) {
      if (w > 0 && out[w - 1].x1 >= out[i].x0) out[w - 1].x1 = std::max(out[w - 1].x1, out[i].x1);
      else out[w++] = out[i];
    }
    out.resize(w);
  }

 private:
  struct Crossing {
    double x;
    int winding;
  };
  std::vector<Edge> edges_;
  bool winding_;
  bool singleRun_ = false;
  RowRange rows_{};
  mutable std::vector<Crossing> crossings_;
};

// A half-plane bounded by the line through a and b, on the side of `inside`.
class HalfPlane final : public RowShape {
 public:
  HalfPlane(PointD a, PointD b, PointD inside) : side_(a, b, inside) {}
  explicit HalfPlane(const HalfPlaneRuns& side) : side_(side) {}
  RowRange rows() const override { return side_.rows(); }
  void Row(int32_t y, int32_t lo, int32_t hi, SpanList& out) const override {
    out.clear();
    PushRun(Run(y, lo, hi), out);
  }
  bool SingleRun() const override { return true; }
  Span Run(int32_t y, int32_t lo, int32_t hi) const override { return side_.Run(y, lo, hi); }

 private:
  HalfPlaneRuns side_;
};

// A part's row, empty outside the rows it declares.
void RowOf(const RowShape& shape, int32_t y, int32_t lo, int32_t hi, SpanList& out) {
  // RowShape implementations may assume the row lies within rows(); this keeps Complement from
  // asking otherwise.
  RowRange r = shape.rows();
  if (y < r.top || y >= r.bottom) out.clear();
  else shape.Row(y, lo, hi, out);
}

// Intersection, difference (first part less all others) or union of parts, worked out per row from
// the parts' spans.
class Combination final : public RowShape {
 public:
  enum class Kind { And, Diff, Or };
  // Each part's rows are worked out once: Row asks for them on every row.
  Combination(Kind kind, std::vector<ShapePtr> parts) : kind_(kind), parts_(std::move(parts)) {
    // Cached so Row and Run can skip a part outside its rows without a virtual rows() call per
    // row.
    partRows_.reserve(parts_.size());
    for (const ShapePtr& part : parts_) partRows_.push_back(part->rows());
    rows_ = CombinedRows();
    // Parts of one run each combine without span lists.
    allRuns_ = FastPathsEnabled() && !parts_.empty();
    // allRuns_ stays true only if every part can give its row as one run; an empty part list
    // leaves it false.
    for (const ShapePtr& part : parts_) {
      partRun_.push_back(FastPathsEnabled() && part->SingleRun());
      allRuns_ = allRuns_ && partRun_.back();
    }
  }
  RowRange rows() const override { return rows_; }
  bool IsUnion() const { return kind_ == Kind::Or; }
  // Hands the parts over, leaving an empty shape.
  void MoveParts(std::vector<ShapePtr>& to) {
    // The emptied combination reports no rows and no parts, so destroying or drawing it afterwards
    // does nothing.
    for (ShapePtr& part : parts_) to.push_back(std::move(part));
    parts_.clear();
    partRows_.clear();
    partRun_.clear();
    allRuns_ = false;
    rows_ = {};
  }
  // Only an intersection of single runs is itself one run; a union or difference can split into
  // two or more.
  bool SingleRun() const override { return allRuns_ && kind_ == Kind::And; }
  // Intersects the parts' runs left to right and stops once the run is empty, since nothing can
  // widen it again.
  Span Run(int32_t y, int32_t lo, int32_t hi) const override {
    Span run = PartRun(0, y, lo, hi);
    for (size_t i = 1; i < parts_.size() && run.x0 < run.x1; ++i) {
      const Span part = PartRun(i, y, lo, hi);
      run = {std::max(run.x0, part.x0), std::min(run.x1, part.x1)};
    }
    return run.x0 < run.x1 ? run : Span{};
  }
  void Row(int32_t y, int32_t lo, int32_t hi, SpanList& out) const override {
    out.clear();
    if (parts_.empty()) return;
    if (allRuns_) {
      RowOfRuns(y, lo, hi, out);
      return;
    }
    PartRow(0, y, lo, hi, acc_);
    for (size_t i = 1; i < parts_.size(); ++i) {
      // For intersection or difference an empty accumulator stays empty, so later parts need not
      // be computed.
      if (kind_ != Kind::Or && acc_.empty()) break;
      // Intersecting with one run needs no second list: the spans are clipped in place.
      if (kind_ == Kind::And && partRun_[i]) {
        ClampTo(PartRun(i, y, lo, hi), acc_);
        continue;
      }
      PartRow(i, y, lo, hi, part_);
      switch (kind_) {
        case Kind::And: IntersectSpans(acc_, part_, tmp_); break;
        case Kind::Diff: SubtractSpans(acc_, part_, tmp_); break;
        case Kind::Or: UnionSpans(acc_, part_, tmp_); break;
      }
      acc_.swap(tmp_);
    }
    // Swapping hands the result out and gives acc_ the cleared buffer of out to reuse next row.
    out.swap(acc_);
  }

 private:
  // A part's row, empty outside the rows it declares.
  void PartRow(size_t i, int32_t y, int32_t lo, int32_t hi, SpanList& out) const {
    if (y < partRows_[i].top || y >= partRows_[i].bottom) out.clear();
    else parts_[i]->Row(y, lo, hi, out);
  }
  Span PartRun(size_t i, int32_t y, int32_t lo, int32_t hi) const {
    if (y < partRows_[i].top || y >= partRows_[i].bottom) return {};
    return parts_[i]->Run(y, lo, hi);
  }
  // The spans of `spans` within `run`.
  static void ClampTo(Span run, SpanList& spans) {
    // In-place compaction is possible because w never exceeds the index being read.
    size_t w = 0;
    for (Span s : spans) {
      const Span c{std::max(s.x0, run.x0), std::min(s.x1, run.x1)};
      if (c.x0 < c.x1) spans[w++] = c;
    }
    spans.resize(w);
  }
  // Every part one run: their intersection, the first minus the others, or
  // their union with touching runs joined.
  void RowOfRuns(int32_t y, int32_t lo, int32_t hi, SpanList& out) const {
    // Intersection: Run already combines every part's run.
    if (kind_ == Kind::And) {
      PushRun(Run(y, lo, hi), out);
      return;
    }
    if (kind_ == Kind::Diff) {
      const Span a = PartRun(0, y, lo, hi);
      if (!(a.x0 < a.x1)) return;
      if (parts_.size() == 2) {
        // A ring's row: the outer run less the inner one, left and right.
        const Span b = PartRun(1, y, lo, hi);
        // With a = [2, 10) and b = [4, 6) this leaves [2, 4) and [6, 10); a b that is empty or
        // misses a leaves a whole.
        if (!(b.x0 < b.x1) || b.x1 <= a.x0 || b.x0 >= a.x1) {
          out.push_back(a);
          return;
        }
        if (b.x0 > a.x0) out.push_back({a.x0, b.x0});
        if (b.x1 < a.x1) out.push_back({b.x1, a.x1});
        return;
      }
      out.push_back(a);
      // Each further run is cut from every span so far, possibly splitting one span in two; once
      // nothing remains the loop ends.
      for (size_t i = 1; i < parts_.size() && !out.empty(); ++i) {
        const Span b = PartRun(i, y, lo, hi);
        if (!(b.x0 < b.x1)) continue;
        tmp_.clear();
        for (Span s : out) {
          if (b.x1 <= s.x0 || b.x0 >= s.x1) {
            tmp_.push_back(s);
            continue;
          }
          if (b.x0 > s.x0) tmp_.push_back({s.x0, b.x0});
          if (b.x1 < s.x1) tmp_.push_back({b.x1, s.x1});
        }
        out.swap(tmp_);
      }
      return;
    }
    // Union: gather each part's nonempty run, sort by start, then join overlapping or touching
    // ones. [5, 8), [1, 3), [3, 4) become [1, 4), [5, 8).
    for (size_t i = 0; i < parts_.size(); ++i) PushRun(PartRun(i, y, lo, hi), out);
    for (size_t i = 1; i < out.size(); ++i)
      for (size_t j = i; j > 0 && out[j].x0 < out[j - 1].x0; --j) std::swap(out[j], out[j - 1]);
    size_t w = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      if (w > 0 && out[w - 1].x1 >= out[i].x0) out[w - 1].x1 = std::max(out[w - 1].x1, out[i].x1);
      else out[w++] = out[i];
    }
    out.resize(w);
  }
  RowRange CombinedRows() const {
    // A difference keeps the first part's rows, since subtracting cannot add rows.
    RowRange r = parts_.empty() ? RowRange{} : partRows_[0];
    for (size_t i = 1; i < parts_.size(); ++i) {
      RowRange p = partRows_[i];
      if (kind_ == Kind::And) {
        r.top = std::max(r.top, p.top);
        r.bottom = std::min(r.bottom, p.bottom);
      } else if (kind_ == Kind::Or) {
        // Parts with no rows are skipped so they cannot stretch the union, and an empty range so
        // far is replaced outright.
        if (p.top >= p.bottom) continue;
        if (r.top >= r.bottom) r = p;
        r.top = std::min(r.top, p.top);
        r.bottom = std::max(r.bottom, p.bottom);
      }
    }
    // Disjoint ranges in an intersection, such as [2, 10) and [12, 20), give top 12 and bottom 10;
    // this turns that into the empty [12, 12).
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
  }

  Kind kind_;
  std::vector<ShapePtr> parts_;
  std::vector<RowRange> partRows_;
  std::vector<bool> partRun_;
  bool allRuns_ = false;
  RowRange rows_;
  mutable SpanList acc_, part_, tmp_;
};

// Every column of [lo, hi) that the inner shape leaves out, on every row.
class Complement final : public RowShape {
 public:
  explicit Complement(ShapePtr inner) : inner_(std::move(inner)) {}
  // Rows reach about 2^40 either way, past every int32 row, since outside the inner shape
  // everything is held.
  RowRange rows() const override { return {-(int64_t{1} << 40), int64_t{1} << 40}; }
  void Row(int32_t y, int32_t lo, int32_t hi, SpanList& out) const override {
    RowOf(*inner_, y, lo, hi, tmp_);
    out.clear();
    ComplementSpans(tmp_, lo, hi, out);
  }

 private:
  ShapePtr inner_;
  mutable SpanList tmp_;
};

// Every pixel of every row, used for a sector that covers the whole turn.
class Everything final : public RowShape {
 public:
  RowRange rows() const override { return {-(int64_t{1} << 40), int64_t{1} << 40}; }
  void Row(int32_t, int32_t lo, int32_t hi, SpanList& out) const override {
    out.clear();
    if (lo < hi) out.push_back({lo, hi});
  }
  bool SingleRun() const override { return true; }
  Span Run(int32_t, int32_t lo, int32_t hi) const override { return lo < hi ? Span{lo, hi} : Span{}; }
};

// A wide pen's stroke as one shape: the two round ends and the band
// between them, each row the union of their runs, touching runs joined
// (the pixels of the union of the three parts, without a list per part).
class Capsule final : public RowShape {
 public:
  // Ends come before the band in partRows_ so that the union of row ranges below starts from the
  // first disc.
  Capsule(PointD a, PointD b, double r, std::vector<PointD> band)
      : a_(a), b_(b), r_(r), ends_{Ellipse(a.x, a.y, r, r), Ellipse(b.x, b.y, r, r)}, band_(std::move(band), false) {
    partRows_[0] = ends_[0].rows();
    partRows_[1] = band_.rows();
    partRows_[2] = ends_[1].rows();
    rows_ = partRows_[0];
    // Same union of row ranges as Combination's Or case: empty ranges are skipped and replace an
    // empty start.
    for (int i = 1; i < 3; ++i) {
      const RowRange p = partRows_[i];
      if (p.top >= p.bottom) continue;
      if (rows_.top >= rows_.bottom) rows_ = p;
      rows_.top = std::min(rows_.top, p.top);
      rows_.bottom = std::max(rows_.bottom, p.bottom);
    }
  }
  // Only a band of one run per row gives runs alone.
  bool usable() const { return band_.SingleRun(); }
  RowRange rows() const override { return rows_; }
  void Row(int32_t y, int32_t lo, int32_t hi, SpanList& out) const override {
    out.clear();
    const RowShape* parts[3] = {&ends_[0], &band_, &ends_[1]};
    Span runs[3];
    int n = 0;
    for (int i = 0; i < 3; ++i) {
      // A part outside its rows adds no run, so up to three runs reach the sort.
      if (y < partRows_[i].top || y >= partRows_[i].bottom) continue;
      const Span run = i == 1 ? band_.Run(y, lo, hi) : static_cast<const Ellipse*>(parts[i])->Run(y, lo, hi);
      if (run.x0 < run.x1) runs[n++] = run;
    }
    for (int i = 1; i < n; ++i)
      for (int j = i; j > 0 && runs[j].x0 < runs[j - 1].x0; --j) std::swap(runs[j], runs[j - 1]);
    for (int i = 0; i < n; ++i) {
      // Runs are sorted by start, so only the last output span can touch the next run.
      if (!out.empty() && out.back().x1 >= runs[i].x0) out.back().x1 = std::max(out.back().x1, runs[i].x1);
      else out.push_back(runs[i]);
    }
  }
  // Every pixel of the row has its centre within r of the segment: the
  // columns within a pixel more than that.
  bool RowBound(int32_t y, Span& bound) const override { return SegmentRowReach(a_, b_, r_ + 1, y, bound); }
  // Hands back the segment and half width the capsule was built from.
  bool Segment(PointD& a, PointD& b, double& halfWidth) const override {
    a = a_;
    b = b_;
    halfWidth = r_;
    return true;
  }

 private:
  PointD a_, b_;
  double r_;
  Ellipse ends_[2];
  Polygon band_;
  RowRange partRows_[3];
  RowRange rows_{};
};

// Narrows another shape's rows to a limit; the rows themselves are passed through unchanged.
class RowLimited final : public RowShape {
 public:
  RowLimited(ShapePtr inner, RowRange limit) : inner_(std::move(inner)) {
    rows_ = inner_->rows();
    rows_.top = std::max(rows_.top, limit.top);
    rows_.bottom = std::min(rows_.bottom, limit.bottom);
    // A limit that misses the inner rows gives an empty range rather than an inverted one.
    if (rows_.bottom < rows_.top) rows_.bottom = rows_.top;
  }
  RowRange rows() const override { return rows_; }
  // Does not check the limit: callers are expected to ask only for rows within rows().
  void Row(int32_t y, int32_t lo, int32_t hi, SpanList& out) const override { inner_->Row(y, lo, hi, out); }
  bool RowsAlike() const override { return inner_->RowsAlike(); }
  bool SingleRun() const override { return inner_->SingleRun(); }
  Span Run(int32_t y, int32_t lo, int32_t hi) const override { return inner_->Run(y, lo, hi); }

 private:
  ShapePtr inner_;
  RowRange rows_;
};

// The z part of the cross product: positive when v turns counter-clockwise from u with y up.
double Cross(PointD u, PointD v) { return u.x * v.y - u.y * v.x; }

}  // namespace

HalfPlaneRuns::HalfPlaneRuns(PointD a, PointD b, PointD inside) {
  // Orders the ends so a is the upper one, or the left one on a level line, which makes XAt and
  // the side tests independent of the order given.
  if (b.y < a.y || (b.y == a.y && b.x < a.x)) std::swap(a, b);
  a_ = a;
  b_ = b;
  horizontal_ = a.y == b.y;
  if (horizontal_) {
    below_ = inside.y > a.y;
  } else {
    // right_ says whether `inside` lies right of the line at its own height; for a = (0, 0), b =
    // (4, 8) and inside (10, 4), XAt(4) = 2 < 10, so the right side is kept.
    right_ = inside.x > XAt(inside.y);
  }
}

RowRange HalfPlaneRuns::rows() const {
  // A level line bounds rows only: below it, rows with centres from a.y down; above it, rows with
  // centres before a.y.
  if (horizontal_) return below_ ? CentreRows(a_.y, kHuge) : CentreRows(-kHuge, a_.y);
  return {-(int64_t{1} << 40), int64_t{1} << 40};
}

Span HalfPlaneRuns::Run(int32_t y, int32_t lo, int32_t hi) const {
  if (horizontal_) {
    double yc = y + 0.5;
    // Matches the row range above: a centre exactly on the line counts as below.
    if (below_ ? yc >= a_.y : yc < a_.y) return CentreRun(-kHuge, kHuge, lo, hi);
    return {};
  }
  // Each row is cut at the line's x at its centre; with the line above, row 3 (centre 3.5) is cut
  // at x = 1.75.
  double x = XAt(y + 0.5);
  if (right_) return CentreRun(x, kHuge, lo, hi);
  return CentreRun(-kHuge, x, lo, hi);
}

// Only called for lines that are not level, so b.y - a.y is never zero here.
double HalfPlaneRuns::XAt(double y) const { return a_.x + (y - a_.y) * (b_.x - a_.x) / (b_.y - a_.y); }

SectorRuns::SectorRuns(PointD c, PointD from, PointD to) {
  // Work with y up so that counter-clockwise on the screen is the usual positive turn.
  PointD u{from.x, -from.y}, v{to.x, -to.y};
  double cross = Cross(u, v), dot = u.x * v.x + u.y * v.y;
  // Equal directions or a zero vector return before any sides are chosen, so kind_ keeps its
  // initial value.
  if ((cross == 0 && dot >= 0) || (u.x == 0 && u.y == 0) || (v.x == 0 && v.y == 0)) return;
  // Left of a directed line through the centre (y up) = within half a turn counter-clockwise.
  auto left_of = [&](PointD dir) {  // dir in screen coordinates
    PointD normal{dir.y, -dir.x};   // screen vector a quarter turn counter-clockwise
    return HalfPlaneRuns(c, {c.x + dir.x, c.y + dir.y}, {c.x + normal.x, c.y + normal.y});
  };
  auto right_of = [&](PointD dir) {
    PointD normal{-dir.y, dir.x};
    return HalfPlaneRuns(c, {c.x + dir.x, c.y + dir.y}, {c.x + normal.x, c.y + normal.y});
  };
  // With from = (1, 0) and to = (0, -1) on screen, u = (1, 0) and v = (0, 1), cross = 1, and the
  // wedge is above c and right of it. Opposite directions count as a half turn.
  bool atMostHalfTurn = cross > 0 || (cross == 0 && dot < 0);
  if (atMostHalfTurn) {
    kind_ = Kind::Wedge;
    sides_ = {left_of(from), right_of(to)};
  } else {
    // More than half a turn: everything except the wedge from `to` round to `from`.
    kind_ = Kind::OutsideWedge;
    sides_ = {left_of(to), right_of(from)};
  }
}

// The intersection of the two sides' runs, skipping the second side when the first misses the row.
Span SectorRuns::WedgeRun(int32_t y, int32_t lo, int32_t hi) const {
  const Span a = sides_[0].Run(y, lo, hi);
  if (!(a.x0 < a.x1)) return {};
  const Span b = sides_[1].Run(y, lo, hi);
  const Span both{std::max(a.x0, b.x0), std::min(a.x1, b.x1)};
  return both.x0 < both.x1 ? both : Span{};
}

// Fills up to two runs and returns how many.
int SectorRuns::Runs(int32_t y, int32_t lo, int32_t hi, Span out[2]) const {
  if (lo >= hi) return 0;
  switch (kind_) {
    case Kind::Everything: out[0] = {lo, hi}; return 1;
    case Kind::Wedge: {
      out[0] = WedgeRun(y, lo, hi);
      return out[0].x0 < out[0].x1 ? 1 : 0;
    }
    case Kind::OutsideWedge: {
      const Span w = WedgeRun(y, lo, hi);
      if (!(w.x0 < w.x1)) {
        out[0] = {lo, hi};
        return 1;
      }
      int n = 0;
      // With lo = 0, hi = 100 and the wedge on [30, 60) the outside is [0, 30) and [60, 100).
      if (w.x0 > lo) out[n++] = {lo, w.x0};
      if (w.x1 < hi) out[n++] = {w.x1, hi};
      return n;
    }
  }
  // Reached only by a kind outside the three cases.
  return 0;
}

// Rows whose centre y + 0.5 lies in [y0, y1): y0 = 2.3 and y1 = 5.5 give top = ceil(1.8) = 2 and
// bottom = ceil(5.0) = 5, rows 2 to 4, since 5.5 is not below 5.5. Clamping to kHuge keeps the
// casts to int64 in range.
RowRange CentreRows(double y0, double y1) {
  if (!(y0 < y1)) return {};
  double top = std::ceil(rules::Clamp(y0, -kHuge, kHuge) - 0.5);
  double bottom = std::ceil(rules::Clamp(y1, -kHuge, kHuge) - 0.5);
  return {static_cast<int64_t>(top), static_cast<int64_t>(bottom)};
}

// Shapes that do not claim SingleRun return no run here.
Span RowShape::Run(int32_t, int32_t, int32_t) const { return {}; }

void AppendCentreRange(double a, double b, int32_t lo, int32_t hi, SpanList& out) {
  PushRun(CentreRun(a, b, lo, hi), out);
}

// Both lists must be sorted and disjoint. The list whose span ends first moves on, since it cannot
// meet anything further right: [0, 5), [8, 12) with [3, 10) give [3, 5), [8, 10).
void IntersectSpans(const SpanList& a, const SpanList& b, SpanList& out) {
  out.clear();
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    int32_t x0 = std::max(a[i].x0, b[j].x0);
    int32_t x1 = std::min(a[i].x1, b[j].x1);
    if (x0 < x1) out.push_back({x0, x1});
    if (a[i].x1 < b[j].x1) ++i;
    else ++j;
  }
}

void UnionSpans(const SpanList& a, const SpanList& b, SpanList& out) {
  out.clear();
  size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) {
    // Takes the span starting first, preferring a on a tie, and joins it to the last output span
    // when they overlap or touch.
    Span s = (j >= b.size() || (i < a.size() && a[i].x0 <= b[j].x0)) ? a[i++] : b[j++];
    if (!out.empty() && out.back().x1 >= s.x0) out.back().x1 = std::max(out.back().x1, s.x1);
    else out.push_back(s);
  }
}

void SubtractSpans(const SpanList& a, const SpanList& b, SpanList& out) {
  out.clear();
  size_t j = 0;
  for (Span s : a) {
    int32_t x = s.x0;
    while (j < b.size() && b[j].x1 <= x) ++j;
    // k scans without moving j, because a span of b may reach into the next span of a as well. [0,
    // 10) less [2, 3) and [5, 7) gives [0, 2), [3, 5), [7, 10).
    size_t k = j;
    while (k < b.size() && b[k].x0 < s.x1) {
      if (b[k].x0 > x) out.push_back({x, b[k].x0});
      x = std::max(x, b[k].x1);
      ++k;
    }
    if (x < s.x1) out.push_back({x, s.x1});
  }
}

void ComplementSpans(const SpanList& a, int32_t lo, int32_t hi, SpanList& out) {
  out.clear();
  // Emits the gaps between sorted spans within [lo, hi), capping each gap at hi.
  int32_t x = lo;
  for (Span s : a) {
    if (s.x0 > x) out.push_back({x, std::min(s.x0, hi)});
    x = std::max(x, s.x1);
  }
  if (x < hi) out.push_back({x, hi});
}

ShapePtr MakeBox(double x0, double y0, double x1, double y1) { return std::make_unique<Box>(x0, y0, x1, y1); }

ShapePtr MakeEllipse(double cx, double cy, double rx, double ry) { return std::make_unique<Ellipse>(cx, cy, rx, ry); }

ShapePtr MakeEllipseInBox(double x0, double y0, double x1, double y1) {
  // The ellipse inscribed in the box: its centre, and half the width and height as radii.
  return MakeEllipse((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2);
}

ShapePtr MakeRoundRect(double x0, double y0, double x1, double y1, double rx, double ry) {
  return std::make_unique<RoundRect>(x0, y0, x1, y1, rx, ry);
}

ShapePtr MakePolygon(std::vector<PointD> points, bool winding) {
  return std::make_unique<Polygon>(std::move(points), winding);
}

bool MonotoneInY(std::span<const PointD> pts) {
  // Counts turns between downward and upward edges around the closed outline, level edges ignored;
  // a y-monotone polygon turns twice. A square gives down, then up, then the wrap back: 2 changes.
  int changes = 0, first = 0, last = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    const PointD a = pts[i], b = pts[(i + 1) % pts.size()];
    // Each point is the start of one edge, so every point is checked for being finite.
    if (!std::isfinite(a.x) || !std::isfinite(a.y)) return false;
    if (a.y == b.y) continue;
    const int dir = a.y < b.y ? 1 : -1;
    if (first == 0) first = dir;
    else if (dir != last) ++changes;
    last = dir;
  }
  // Counts the turn where the outline closes, from the last edge back to the first.
  if (first != 0 && last != first) ++changes;
  return changes <= 2;
}

ShapePtr MakeHalfPlane(PointD a, PointD b, PointD inside) { return std::make_unique<HalfPlane>(a, b, inside); }

ShapePtr MakeSector(PointD c, PointD from, PointD to) {
  const SectorRuns sector(c, from, to);
  // A sector covering the whole turn needs no half-planes at all.
  if (sector.kind() == SectorRuns::Kind::Everything) return std::make_unique<Everything>();
  ShapePtr wedge =
      MakeIntersection(std::make_unique<HalfPlane>(sector.side(0)), std::make_unique<HalfPlane>(sector.side(1)));
  // Up to half a turn the sector is the intersection of the two half-planes; beyond it, everything
  // outside the opposite wedge.
  if (sector.kind() == SectorRuns::Kind::Wedge) return wedge;
  return std::make_unique<Complement>(std::move(wedge));
}

bool SegmentRowReach(PointD a, PointD b, double radius, int32_t y, Span& out) {
  // The points within radius of the segment are the discs round its ends and
  // the band between them: a convex set, so a row meets it in one run, from
  // the leftmost to the rightmost point of the three parts on the row's centre line.
  const double centre = y + 0.5;
  // Starts inverted so that a row missed by all three parts ends with left > right.
  double left = kHuge, right = -kHuge;
  for (const PointD end : {a, b}) {
    const double dy = centre - end.y;
    // Written as a negated test so a NaN distance or radius skips the disc.
    if (!(std::abs(dy) <= radius)) continue;
    // Half the chord of the disc on the centre line.
    const double half = std::sqrt(radius * radius - dy * dy);
    left = std::min(left, end.x - half);
    right = std::max(right, end.x + half);
  }
  if (std::array<PointD, 4> band; StrokeBand(a, b, radius, band)) {
    for (int k = 0; k < 4; ++k) {
      const PointD p = band[k], q = band[(k + 1) % 4];
      if (!(std::min(p.y, q.y) <= centre && centre <= std::max(p.y, q.y))) continue;
      // A band edge lying on the centre line gives both its ends; otherwise the crossing x by
      // linear interpolation.
      const double x0 = q.y == p.y ? p.x : p.x + (q.x - p.x) * (centre - p.y) / (q.y - p.y);
      const double x1 = q.y == p.y ? q.x : x0;
      left = std::min({left, x0, x1});
      right = std::max({right, x0, x1});
    }
  }
  // An empty row succeeds with an empty bound, unless an input is NaN.
  if (left > right) {
    out = {};
    return !(std::isnan(a.x) || std::isnan(a.y) || std::isnan(b.x) || std::isnan(b.y) || std::isnan(radius));
  }
  // Widening by a pixel each side. With a = (0, 0), b = (10, 0), radius 2 and row 0, the chord
  // half is about 1.936, the extent about [-1.936, 11.936], and the bound [-3, 13).
  left -= 1, right += 1;
  if (!(left >= -kHuge && right <= kHuge)) return false;  // NaN, or beyond every column
  // Clamped to int32 so the casts cannot overflow.
  constexpr double kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
  out = {static_cast<int32_t>(std::clamp(std::floor(left), kMin, kMax)),
         static_cast<int32_t>(std::clamp(std::ceil(right), kMin, kMax))};
  return true;
}

bool StrokeBand(PointD a, PointD b, double r, std::array<PointD, 4>& band) {
  double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  // A zero-length or NaN segment has no direction, so there is no band.
  if (!(len > 0)) return false;
  // The segment's normal scaled to length r; the corners then go a, b on one side and b, a on the
  // other, so consecutive corners are the band's edges.
  double nx = -dy / len * r, ny = dx / len * r;
  band = {PointD{a.x + nx, a.y + ny}, PointD{b.x + nx, b.y + ny}, PointD{b.x - nx, b.y - ny},
          PointD{a.x - nx, a.y - ny}};
  return true;
}

ShapePtr MakeCapsule(PointD a, PointD b, double width) {
  // The disc at a is always a part; a segment of zero length gives only that disc.
  double r = width / 2;
  std::vector<ShapePtr> parts;
  parts.push_back(MakeEllipse(a.x, a.y, r, r));
  std::array<PointD, 4> corners;
  if (StrokeBand(a, b, r, corners)) {
    std::vector<PointD> band(corners.begin(), corners.end());
    // The single Capsule is used only when its band is one run per row; otherwise the three parts
    // go to a general union.
    if (FastPathsEnabled()) {
      auto capsule = std::make_unique<Capsule>(a, b, r, band);
      if (capsule->usable()) return capsule;
    }
    parts.push_back(MakePolygon(std::move(band), false));
    parts.push_back(MakeEllipse(b.x, b.y, r, r));
  }
  return MakeUnion(std::move(parts));
}

ShapePtr MakeIntersection(ShapePtr a, ShapePtr b) {
  std::vector<ShapePtr> parts;
  parts.push_back(std::move(a));
  parts.push_back(std::move(b));
  return std::make_unique<Combination>(Combination::Kind::And, std::move(parts));
}

ShapePtr MakeRowLimited(ShapePtr inner, RowRange limit) {
  return std::make_unique<RowLimited>(std::move(inner), limit);
}

ShapePtr MakeDifference(ShapePtr a, ShapePtr b) {
  std::vector<ShapePtr> parts;
  parts.push_back(std::move(a));
  parts.push_back(std::move(b));
  return std::make_unique<Combination>(Combination::Kind::Diff, std::move(parts));
}

ShapePtr MakeUnion(std::vector<ShapePtr> parts) {
  if (FastPathsEnabled()) {
    // A union of one shape is that shape, and unions within a union join it:
    // the same pixels, with fewer lists to merge (strokes of one run each
    // then combine run by run).
    if (parts.size() == 1) return std::move(parts.front());
    std::vector<ShapePtr> flat;
    for (ShapePtr& part : parts) {
      // A nested union gives up its parts, and the emptied shell is dropped when parts is
      // replaced.
      if (auto* inner = dynamic_cast<Combination*>(part.get()); inner && inner->IsUnion()) inner->MoveParts(flat);
      else flat.push_back(std::move(part));
    }
    parts = std::move(flat);
    // Unions with at least kSweptUnionParts parts go to the swept union instead of a Combination.
    if (parts.size() >= kSweptUnionParts) return MakeSweptUnion(std::move(parts));
  }
  return std::make_unique<Combination>(Combination::Kind::Or, std::move(parts));
}

PointD EllipsePointTowards(PointD c, double rx, double ry, PointD d) {
  // With a zero direction or a radius that is not positive the centre itself is returned.
  if (!(rx > 0 && ry > 0) || (d.x == 0 && d.y == 0)) return c;
  double ex = d.x / rx, ey = d.y / ry;
  // Scales d so it lands on the ellipse: rx = 2, ry = 1 and d = (1, 1) give t about 0.894, and
  // (0.894 / 2)^2 + 0.894^2 = 1.
  double t = 1.0 / std::sqrt(ex * ex + ey * ey);
  return {c.x + t * d.x, c.y + t * d.y};
}

PointD EllipsePointFrom(PointD c, double rx, double ry, PointD from, PointD d) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  if (!(rx > 0 && ry > 0)) return {kNaN, kNaN};
  // |p + t q| = 1 in units of the radii, for the larger root t.
  const double px = (from.x - c.x) / rx, py = (from.y - c.y) / ry, qx = d.x / rx, qy = d.y / ry;
  const double a = qx * qx + qy * qy, b = px * qx + py * qy, k = px * px + py * py - 1;
  // NaN results when a radius is not positive, d is zero, or `from` is not strictly inside the
  // ellipse.
  if (!(a > 0) || !(k < 0)) return {kNaN, kNaN};
  // With k < 0 and a > 0 the discriminant is positive and the larger root is positive: from the
  // centre of the unit circle along d = (2, 0), t = 0.5 gives (1, 0).
  const double t = (-b + std::sqrt(b * b - a * k)) / a;
  return {from.x + t * d.x, from.y + t * d.y};
}

}  // namespace gdi::raster
