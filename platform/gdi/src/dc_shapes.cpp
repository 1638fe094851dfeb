// Lines and filled shapes: the pixel rules of the pen and the brush.
//
// Box shapes (Rectangle, Ellipse, RoundRect, Chord, Pie) take a box of
// surface pixels [L, R) x [T, B). With a pen of width w the outline is a
// band w wide centred on the pixel-centre path (so a 1-pixel pen lies on
// columns L and R-1 and rows T and B-1) and the brush fills what lies
// inside the band. With the null pen the brush fills the box without its
// last column and row, the way the drawing calls have always behaved.
//
// Chord and Pie with the null pen: the curve is that of the null-pen Ellipse
// (centres strictly inside the ellipse inscribed in the box without its last
// column and row), but the straight edges stay where the outline's would be:
// the radials from the centre of the box as given, and the chord joining the
// points where they meet the ellipse through the centres of the box's edge
// pixels. A centre on a straight edge goes to the shape on its right (below a
// horizontal edge), as with polygons, so a corner pie and the band that
// continues its radial meet without a gap or an overlap.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "dc_impl.h"
#include "fast_paths.h"
#include "metafile_record.h"
#include "raster/capsule_union.h"
#include "raster/pie_rows.h"
#include "raster/swept_union.h"

namespace gdi {
namespace {

using raster::PointD;
using raster::ShapePtr;

struct BoxD {
  double l, t, r, b;
  BoxD Inflated(double by) const { return {l - by, t - by, r + by, b + by}; }
  PointD Centre() const { return {(l + r) / 2, (t + b) / 2}; }
  double rx() const { return (r - l) / 2; }
  double ry() const { return (b - t) / 2; }
};

BoxD SurfaceBox(const DeviceContext::Impl& d, int32_t l, int32_t t, int32_t r, int32_t b) {
  PointD p0 = d.ToSurface(l, t), p1 = d.ToSurface(r, b);
  return {std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::max(p0.x, p1.x), std::max(p0.y, p1.y)};
}

// The pen's band around a box: [outer minus inner].
struct PenBand {
  double width = 0;  // 0: the null pen
  double outset = 0;
};

PenBand BandOf(const DeviceContext::Impl& d) {
  PenBand band;
  band.width = d.PenWidth();
  if (band.width > 0 && d.s.pen->style != PS_INSIDEFRAME) band.outset = (band.width - 1) / 2;
  return band;
}

bool HasBrush(const DeviceContext::Impl& d) { return d.s.brush && d.s.brush->style != BS_NULL; }
Pixel BrushColor(const DeviceContext::Impl& d) { return d.Resolve(d.s.brush->color); }
Pixel PenColor(const DeviceContext::Impl& d) { return d.Resolve(d.s.pen->color); }

enum class Outline { Box, Ellipse, RoundRect };

ShapePtr MakeOutlineShape(Outline kind, const BoxD& b, double rx, double ry, double grow) {
  switch (kind) {
    case Outline::Box: return raster::MakeBox(b.l, b.t, b.r, b.b);
    case Outline::Ellipse: return raster::MakeEllipseInBox(b.l, b.t, b.r, b.b);
    case Outline::RoundRect:
      return raster::MakeRoundRect(b.l, b.t, b.r, b.b, std::max(0.0, rx + grow), std::max(0.0, ry + grow));
  }
  return nullptr;
}

// Rectangle, Ellipse and RoundRect.
void DrawBoxShape(const DeviceContext::Impl& d, Outline kind, BoxD box, double rx = 0, double ry = 0) {
  PenBand pen = BandOf(d);
  if (pen.width == 0) {
    // One pixel less on the right and bottom; rounded corners shrink with
    // the box, so they stay quarters of the null-pen ellipse of their size.
    if (HasBrush(d))
      PaintShape(d, *MakeOutlineShape(kind, {box.l, box.t, box.r - 1, box.b - 1}, rx, ry, -0.5), BrushColor(d));
    return;
  }
  BoxD outer = box.Inflated(pen.outset);
  BoxD inner = outer.Inflated(-pen.width);
  double innerGrow = pen.outset - pen.width;
  if (HasBrush(d)) PaintShape(d, *MakeOutlineShape(kind, inner, rx, ry, innerGrow), BrushColor(d));
  PaintShape(d,
             *raster::MakeDifference(MakeOutlineShape(kind, outer, rx, ry, pen.outset),
                                     MakeOutlineShape(kind, inner, rx, ry, innerGrow)),
             PenColor(d));
}

// A pen stroke between two surface pixels; the end pixel is left out for a
// thin pen (the next segment starts there).
void Stroke(const DeviceContext::Impl& d, int64_t x0, int64_t y0, int64_t x1, int64_t y1,
            std::vector<raster::SegmentD>* wide) {
  double w = d.PenWidth();
  if (w == 0) return;
  if (w <= 1) {
    // Thin pens keep their dash style; wide ones draw solid.
    static constexpr uint8_t kDash[] = {18, 6}, kDot[] = {3, 3}, kDashDot[] = {9, 6, 3, 6},
                             kDashDotDot[] = {9, 3, 3, 3, 3, 3};
    Dashes dashes;
    switch (d.s.pen->style) {
      case PS_DASH: dashes.pattern = kDash; break;
      case PS_DOT: dashes.pattern = kDot; break;
      case PS_DASHDOT: dashes.pattern = kDashDot; break;
      case PS_DASHDOTDOT: dashes.pattern = kDashDotDot; break;
      default: break;
    }
    if (!dashes.pattern.empty() && d.s.bkMode == OPAQUE) dashes.gap = d.Resolve(d.s.bkColor);
    PaintThinLine(d, x0, y0, x1, y1, PenColor(d), dashes);
    return;
  }
  wide->push_back({{x0 + 0.5, y0 + 0.5}, {x1 + 0.5, y1 + 0.5}});
}

// The strokes of the wide pen, each a capsule (MakeCapsule) as wide as the pen.
void PaintStrokes(const DeviceContext::Impl& d, const std::vector<raster::SegmentD>& wide) {
  if (wide.empty()) return;
  const double width = d.PenWidth();
  // One colour copied onto every pixel of the union is that colour copied
  // stroke by stroke. A few strokes are painted one by one: each visits only
  // its own rows, with no merging. Many (a fan of tick lines) overlap so
  // much that each pixel of their union painted once costs far less, worked
  // out from the strokes that reach past what the others cover (strokes
  // beyond that union's sure range are joined capsule by capsule).
  if (FastPathsEnabled()) {
    if (wide.size() < raster::kSweptUnionParts) {
      const Pixel color = PenColor(d);
      for (const raster::SegmentD& s : wide) PaintShape(d, *raster::MakeCapsule(s.a, s.b, width), color);
      return;
    }
    if (const ShapePtr strokes = raster::MakeCapsuleUnion(wide, width)) {
      PaintShape(d, *strokes, PenColor(d));
      return;
    }
  }
  std::vector<ShapePtr> capsules;
  capsules.reserve(wide.size());
  for (const raster::SegmentD& s : wide) capsules.push_back(raster::MakeCapsule(s.a, s.b, width));
  PaintShape(d, *raster::MakeUnion(std::move(capsules)), PenColor(d));
}

// Arc, Chord and Pie share their geometry: the ellipse, the two radials and
// the counter-clockwise sweep between them.
enum class ArcKind { Arc, Chord, Pie };

struct Radials {
  PointD from, to;  // directions in surface units, y down
  bool whole = false;
};

Radials RadialsOf(const DeviceContext::Impl& d, int32_t l, int32_t t, int32_t r, int32_t b, int32_t xs, int32_t ys,
                  int32_t xe, int32_t ye) {
  // From the centre of the box as given, so that corner points of a square
  // name exact diagonals whatever the pixel adjustments.
  double cx = (static_cast<double>(l) + r) / 2, cy = (static_cast<double>(t) + b) / 2;
  Radials rad;
  rad.from = {(xs - cx) * d.ScaleX(), (ys - cy) * d.ScaleY()};
  rad.to = {(xe - cx) * d.ScaleX(), (ye - cy) * d.ScaleY()};
  double cross = rad.from.x * rad.to.y - rad.from.y * rad.to.x;
  double dot = rad.from.x * rad.to.x + rad.from.y * rad.to.y;
  rad.whole = cross == 0 && dot >= 0;
  return rad;
}

PointD MidDirection(const Radials& rad) {
  double a0 = std::atan2(-rad.from.y, rad.from.x), a1 = std::atan2(-rad.to.y, rad.to.x);
  double sweep = a1 - a0;
  while (sweep <= 0) sweep += 2 * std::numbers::pi;
  double mid = a0 + sweep / 2;
  return {std::cos(mid), -std::sin(mid)};
}

// Whether the counter-clockwise sweep of `rad` passes direction d (screen
// vectors, y down), a hair of slack either way.
bool Sweeps(const Radials& rad, PointD d) { return raster::SweepPasses(rad.from, rad.to, d); }

// The rows the part of an ellipse swept from rad.from to rad.to around
// `apex` (a point strictly inside it) can reach: between the apex, the two
// rim points and the top or bottom where the sweep passes them, a row more
// either way for rounding. The rows outside hold no pixel of it, so only the
// work on them is saved. None when that cannot be told.
std::optional<raster::RowRange> SweptRowLimit(const BoxD& ellipse, PointD apex, const Radials& rad) {
  if (!FastPathsEnabled() || rad.whole) return std::nullopt;
  const PointD c = ellipse.Centre();
  const double rx = ellipse.rx(), ry = ellipse.ry();
  const double values[] = {c.x, c.y, rx, ry, apex.x, apex.y, rad.from.x, rad.from.y, rad.to.x, rad.to.y};
  for (double v : values)
    if (!std::isfinite(v)) return std::nullopt;
  if ((rad.from.x == 0 && rad.from.y == 0) || (rad.to.x == 0 && rad.to.y == 0)) return std::nullopt;
  const PointD a = raster::EllipsePointFrom(c, rx, ry, apex, rad.from),
               e = raster::EllipsePointFrom(c, rx, ry, apex, rad.to);
  if (!std::isfinite(a.y) || !std::isfinite(e.y)) return std::nullopt;  // the apex is not inside
  // Seen from a point inside, the ellipse's top lies in the sweep when its direction does.
  double top = std::min({apex.y, a.y, e.y}), bottom = std::max({apex.y, a.y, e.y});
  if (Sweeps(rad, {c.x - apex.x, c.y - ry - apex.y})) top = c.y - ry;
  if (Sweeps(rad, {c.x - apex.x, c.y + ry - apex.y})) bottom = c.y + ry;
  return raster::CentreRows(top - 1, bottom + 1);
}

ShapePtr SweptRowsOnly(ShapePtr swept, const BoxD& ellipse, PointD apex, const Radials& rad) {
  const std::optional<raster::RowRange> limit = SweptRowLimit(ellipse, apex, rad);
  if (!limit) return swept;
  return raster::MakeRowLimited(std::move(swept), *limit);
}

raster::RowRange Limited(raster::RowRange rows, const std::optional<raster::RowRange>& limit) {
  if (!limit) return rows;
  rows.top = std::max(rows.top, limit->top);
  rows.bottom = std::min(rows.bottom, limit->bottom);
  if (rows.bottom < rows.top) rows.bottom = rows.top;
  return rows;
}

// The filled part of a chord or pie: the ellipse inscribed in `fill`, cut by
// straight edges from the centre of `edges` (the radials, or the chord joining
// the points where they meet the ellipse inscribed in `edges`).
ShapePtr ArcFill(ArcKind kind, const BoxD& fill, const BoxD& edges, const Radials& rad) {
  ShapePtr ellipse = raster::MakeEllipseInBox(fill.l, fill.t, fill.r, fill.b);
  if (rad.whole) return ellipse;
  PointD c = edges.Centre();
  if (kind == ArcKind::Pie)
    return SweptRowsOnly(raster::MakeIntersection(std::move(ellipse), raster::MakeSector(c, rad.from, rad.to)), fill, c,
                         rad);
  PointD a = raster::EllipsePointTowards(c, edges.rx(), edges.ry(), rad.from);
  PointD e = raster::EllipsePointTowards(c, edges.rx(), edges.ry(), rad.to);
  PointD m = raster::EllipsePointTowards(c, edges.rx(), edges.ry(), MidDirection(rad));
  return raster::MakeIntersection(std::move(ellipse), raster::MakeHalfPlane(a, e, m));
}

// Where a chord's or pie's straight edges end: the pixels of the centre and
// of the points where the radials meet the path of the outline.
struct EdgeEnds {
  int64_t ax, ay, ex, ey, cx, cy;
};
EdgeEnds EdgeEndsOf(BoxD box, const Radials& rad) {
  BoxD path = box.Inflated(-0.5);
  PointD c = path.Centre();
  const PointD a = raster::EllipsePointTowards(c, path.rx(), path.ry(), rad.from);
  const PointD e = raster::EllipsePointTowards(c, path.rx(), path.ry(), rad.to);
  return {PixelOf(a.x), PixelOf(a.y), PixelOf(e.x), PixelOf(e.y), PixelOf(c.x), PixelOf(c.y)};
}

// The straight part of a chord or pie: the chord, or the two radii.
void DrawStraightEdges(const DeviceContext::Impl& d, ArcKind kind, BoxD box, const Radials& rad, const PenBand& pen) {
  const auto [ax, ay, ex, ey, cx, cy] = EdgeEndsOf(box, rad);
  std::vector<raster::SegmentD> wide;
  if (kind == ArcKind::Chord) {
    Stroke(d, ax, ay, ex, ey, &wide);
    if (pen.width <= 1) PaintPixel(d, ex, ey, PenColor(d));
  } else {
    Stroke(d, cx, cy, ax, ay, &wide);
    Stroke(d, cx, cy, ex, ey, &wide);
    if (pen.width <= 1) {
      PaintPixel(d, ax, ay, PenColor(d));
      PaintPixel(d, ex, ey, PenColor(d));
    }
  }
  PaintStrokes(d, wide);
}

void DrawArcShape(const DeviceContext::Impl& d, ArcKind kind, BoxD box, const Radials& rad) {
  PenBand pen = BandOf(d);
  bool fill = kind != ArcKind::Arc && HasBrush(d);
  if (pen.width == 0) {
    // The curve of the null-pen ellipse, the straight edges of the outline's path.
    if (fill)
      PaintShape(d, *ArcFill(kind, {box.l, box.t, box.r - 1, box.b - 1}, box.Inflated(-0.5), rad), BrushColor(d));
    return;
  }
  BoxD outer = box.Inflated(pen.outset);
  BoxD inner = outer.Inflated(-pen.width);
  if (fill) PaintShape(d, *ArcFill(kind, inner, inner, rad), BrushColor(d));

  // The curved part of the outline.
  BoxD path = box.Inflated(-0.5);
  PointD c = path.Centre();
  ShapePtr ring = raster::MakeDifference(raster::MakeEllipseInBox(outer.l, outer.t, outer.r, outer.b),
                                         raster::MakeEllipseInBox(inner.l, inner.t, inner.r, inner.b));
  if (!rad.whole)
    ring = SweptRowsOnly(raster::MakeIntersection(std::move(ring), raster::MakeSector(c, rad.from, rad.to)), outer, c,
                         rad);
  PaintShape(d, *ring, PenColor(d));
  if (kind == ArcKind::Arc || rad.whole) return;
  DrawStraightEdges(d, kind, box, rad, pen);
}

// A pie's brush and pen parts painted row by row in one pass, without what
// a cover hides.
class PiePainter final : public ColoredRows {
 public:
  PiePainter(raster::PieRows pie, Pixel brush, Pixel pen, const CoverRuns* cover)
      : pie_(std::move(pie)), brush_(brush), pen_(pen), cover_(cover) {}
  raster::RowRange rows() const override { return pie_.rows(); }
  void Row(int32_t y, int32_t lo, int32_t hi, std::vector<ColoredSpan>& out) const override {
    out.clear();
    pie_.Row(y, lo, hi, fill_, ring_);
    const Span hidden = cover_ ? cover_->At(y) : Span{};
    auto push = [&](Span s, Pixel color) { CoverRuns::AppendUnhidden(s, hidden, color, out); };
    for (Span s : fill_) push(s, brush_);
    for (Span s : ring_) push(s, pen_);
  }

 private:
  raster::PieRows pie_;
  Pixel brush_, pen_;
  const CoverRuns* cover_;
  mutable raster::SpanList fill_, ring_;
};

// The brush's part of a pie: the ellipse inscribed in `fill` within the
// sweep from the centre of `edges`.
raster::PieRows::Fill PieFillOf(const BoxD& fill, const BoxD& edges, const Radials& rad) {
  const raster::EllipseD ellipse = raster::EllipseD::InBox(fill.l, fill.t, fill.r, fill.b);
  const PointD c = edges.Centre();
  return {ellipse, {c, rad.from, rad.to}, Limited(ellipse.rows(), SweptRowLimit(fill, c, rad))};
}

// A pie's brush and pen parts as rows (none with neither pen nor brush).
std::optional<raster::PieRows> PieRowsOf(const DeviceContext::Impl& d, BoxD box, const Radials& rad,
                                         const PenBand& pen) {
  std::optional<raster::PieRows::Fill> fillPart;
  std::optional<raster::PieRows::Ring> ringPart;
  if (pen.width == 0) {
    if (!HasBrush(d)) return std::nullopt;
    fillPart = PieFillOf({box.l, box.t, box.r - 1, box.b - 1}, box.Inflated(-0.5), rad);
  } else {
    const BoxD outer = box.Inflated(pen.outset);
    const BoxD inner = outer.Inflated(-pen.width);
    if (HasBrush(d)) fillPart = PieFillOf(inner, inner, rad);
    const raster::EllipseD outerEllipse = raster::EllipseD::InBox(outer.l, outer.t, outer.r, outer.b);
    const PointD c = box.Inflated(-0.5).Centre();
    ringPart = raster::PieRows::Ring{outerEllipse,
                                     raster::EllipseD::InBox(inner.l, inner.t, inner.r, inner.b),
                                     {c, rad.from, rad.to},
                                     Limited(outerEllipse.rows(), SweptRowLimit(outer, c, rad))};
  }
  return raster::PieRows(fillPart, ringPart);
}

// The fast path of Pie: the pixels of DrawArcShape's, each row worked out
// once for the brush and the pen, without what `cover` hides.
void DrawPieRows(const DeviceContext::Impl& d, BoxD box, const Radials& rad, const CoverRuns* cover) {
  const PenBand pen = BandOf(d);
  std::optional<raster::PieRows> pie = PieRowsOf(d, box, rad, pen);
  if (!pie) return;
  const Pixel brush = HasBrush(d) ? BrushColor(d) : 0, penColor = pen.width > 0 ? PenColor(d) : 0;
  if (brush == penColor) pie->JoinParts();
  PaintColoredRows(d, PiePainter(std::move(*pie), brush, penColor, cover));
  if (pen.width == 0 || rad.whole) return;
  DrawStraightEdges(d, ArcKind::Pie, box, rad, pen);
}

// Ellipses drawn one after another with one pen and one brush: a pixel ends in
// the colour of the last ellipse whose fill or outline covers it. Each row is
// worked out from the last ellipse back, painting only the pixels no later
// one has painted, so each pixel is painted once and a row stops once all
// its pixels are painted.
class EllipsesInTurn final : public ColoredRows {
 public:
  EllipsesInTurn(const DeviceContext::Impl& d, std::span<const RECT> boxes) {
    const PenBand pen = BandOf(d);
    if (HasBrush(d)) brush_ = BrushColor(d);
    if (pen.width > 0) penColor_ = PenColor(d);
    rows_ = {INT64_MAX, INT64_MIN};
    for (const RECT& r : boxes) {
      const BoxD box = SurfaceBox(d, r.left, r.top, r.right, r.bottom);
      Parts parts;
      if (pen.width == 0) {
        parts.inner = raster::EllipseD::InBox(box.l, box.t, box.r - 1, box.b - 1);
      } else {
        const BoxD outer = box.Inflated(pen.outset), inner = outer.Inflated(-pen.width);
        parts.outer = raster::EllipseD::InBox(outer.l, outer.t, outer.r, outer.b);
        parts.inner = raster::EllipseD::InBox(inner.l, inner.t, inner.r, inner.b);
      }
      parts.rows = (parts.outer ? *parts.outer : parts.inner).rows();
      rows_.top = std::min(rows_.top, parts.rows.top), rows_.bottom = std::max(rows_.bottom, parts.rows.bottom);
      parts_.push_back(std::move(parts));
    }
  }
  raster::RowRange rows() const override { return rows_; }
  void Row(int32_t y, int32_t lo, int32_t hi, std::vector<ColoredSpan>& out) const override {
    out.clear();
    if (lo >= hi) return;
    const int32_t width = hi - lo;
    next_.resize(static_cast<size_t>(width) + 1);
    for (int32_t x = 0; x <= width; ++x) next_[x] = x;
    unpainted_ = width;
    for (auto part = parts_.rbegin(); part != parts_.rend() && unpainted_ > 0; ++part) {
      if (y < part->rows.top || y >= part->rows.bottom) continue;
      const Span outer = part->outer ? part->outer->Run(y, lo, hi) : Span{};
      // An outline all painted by later ellipses hides the fill inside it too.
      if (part->outer && penColor_ && brush_ && AllPainted(outer, lo)) continue;
      const Span inner = part->inner.Run(y, lo, hi);
      if (brush_) PaintUnpainted(inner, lo, *brush_, out);
      if (!part->outer || !penColor_) continue;
      if (!(inner.x0 < inner.x1)) {
        PaintUnpainted(outer, lo, *penColor_, out);
        continue;
      }
      PaintUnpainted({outer.x0, std::min(outer.x1, inner.x0)}, lo, *penColor_, out);
      PaintUnpainted({std::max(outer.x0, inner.x1), outer.x1}, lo, *penColor_, out);
    }
  }

 private:
  struct Parts {
    std::optional<raster::EllipseD> outer;  // none with the null pen
    raster::EllipseD inner;                 // the fill, and the hole of the outline
    raster::RowRange rows;
  };
  // The span's columns counted from lo, cut to the row: [first, second).
  std::pair<int32_t, int32_t> Columns(Span span, int32_t lo) const {
    const int64_t width = static_cast<int64_t>(next_.size()) - 1;
    return {static_cast<int32_t>(std::clamp<int64_t>(int64_t{span.x0} - lo, 0, width)),
            static_cast<int32_t>(std::clamp<int64_t>(int64_t{span.x1} - lo, 0, width))};
  }
  bool AllPainted(Span span, int32_t lo) const {
    const auto [start, end] = Columns(span, lo);
    return start >= end || Unpainted(start) >= end;
  }
  // The first pixel at or after x (from lo) that no later ellipse painted.
  int32_t Unpainted(int32_t x) const {
    while (next_[x] != x) x = next_[x] = next_[next_[x]];
    return x;
  }
  void PaintUnpainted(Span span, int32_t lo, Pixel color, std::vector<ColoredSpan>& out) const {
    const auto [start, end] = Columns(span, lo);
    if (start >= end) return;
    for (int32_t x = Unpainted(start); x < end; x = Unpainted(x)) {
      int32_t to = x;
      for (; to < end && next_[to] == to; ++to) next_[to] = to + 1;
      out.push_back({{lo + x, lo + to}, color});
      unpainted_ -= to - x;
    }
  }

  std::vector<Parts> parts_;
  raster::RowRange rows_;
  std::optional<Pixel> brush_, penColor_;
  mutable std::vector<int32_t> next_;
  mutable int32_t unpainted_ = 0;
};

}  // namespace

void DrawPie(const DeviceContext::Impl& d, const RECT& box, POINT start, POINT end, const CoverRuns* cover) {
  const BoxD surfaceBox = SurfaceBox(d, box.left, box.top, box.right, box.bottom);
  const Radials rad = RadialsOf(d, box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y);
  if (FastPathsEnabled()) DrawPieRows(d, surfaceBox, rad, cover);
  else DrawArcShape(d, ArcKind::Pie, surfaceBox, rad);
}

std::optional<PieRowParts> PieRowPartsOf(const DeviceContext::Impl& d, const RECT& box, POINT start, POINT end) {
  const BoxD surfaceBox = SurfaceBox(d, box.left, box.top, box.right, box.bottom);
  const Radials rad = RadialsOf(d, box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y);
  const PenBand pen = BandOf(d);
  const bool radii = pen.width > 0 && !rad.whole;
  if (radii && pen.width <= 1) return std::nullopt;  // thin radii are lines
  PieRowParts parts;
  parts.pie = PieRowsOf(d, surfaceBox, rad, pen);
  if (HasBrush(d)) parts.brush = BrushColor(d);
  if (pen.width > 0) parts.pen = PenColor(d);
  if (!radii) return parts;
  // As Stroke has them: from the centre pixel's centre to the rim pixels' centres.
  const auto [ax, ay, ex, ey, cx, cy] = EdgeEndsOf(surfaceBox, rad);
  const PointD centre{cx + 0.5, cy + 0.5};
  for (const PointD end : {PointD{ax + 0.5, ay + 0.5}, PointD{ex + 0.5, ey + 0.5}})
    parts.radii.push_back({raster::MakeCapsule(centre, end, pen.width), centre, end, pen.width});
  return parts;
}

raster::EllipseD NullPenEllipse(const DeviceContext::Impl& d, const RECT& box) {
  const BoxD b = SurfaceBox(d, box.left, box.top, box.right, box.bottom);
  return raster::EllipseD::InBox(b.l, b.t, b.r - 1, b.b - 1);
}

ShapePtr NullPenFill(const DeviceContext::Impl& d, const RECT& box, std::optional<std::pair<POINT, POINT>> radials) {
  const BoxD b = SurfaceBox(d, box.left, box.top, box.right, box.bottom);
  const BoxD fill{b.l, b.t, b.r - 1, b.b - 1};
  if (!radials) return MakeOutlineShape(Outline::Ellipse, fill, 0, 0, -0.5);
  const auto [start, end] = *radials;
  return ArcFill(ArcKind::Pie, fill, b.Inflated(-0.5),
                 RadialsOf(d, box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y));
}

bool DeviceContext::MoveTo(int32_t x, int32_t y, POINT* previous) {
  if (previous) *previous = impl_->s.position;
  Record(*impl_, record::MoveTo{x, y});
  impl_->s.position = {x, y};
  return true;
}

POINT DeviceContext::GetCurrentPosition() const { return impl_->s.position; }

bool DeviceContext::LineTo(int32_t x, int32_t y) {
  Impl& d = *impl_;
  POINT from = d.s.position;
  d.s.position = {x, y};
  if (Record(d, record::LineTo{x, y})) return true;
  std::vector<raster::SegmentD> wide;
  Stroke(d, d.PixelX(from.x), d.PixelY(from.y), d.PixelX(x), d.PixelY(y), &wide);
  PaintStrokes(d, wide);
  return true;
}

bool DeviceContext::Polyline(const POINT* points, int32_t count) {
  if (!points || count < 2) return false;
  Impl& d = *impl_;
  if (Record(d, record::Polyline{{points, points + count}})) return true;
  std::vector<raster::SegmentD> wide;
  for (int32_t i = 0; i + 1 < count; ++i)
    Stroke(d, d.PixelX(points[i].x), d.PixelY(points[i].y), d.PixelX(points[i + 1].x), d.PixelY(points[i + 1].y),
           &wide);
  PaintStrokes(d, wide);
  return true;
}

bool DeviceContext::PolyPolyline(const POINT* points, const uint32_t* counts, int32_t polylines) {
  if (!points || !counts || polylines <= 0) return false;
  size_t total = 0;
  for (int32_t i = 0; i < polylines; ++i) {
    if (counts[i] < 2) return false;
    total += counts[i];
  }
  Impl& d = *impl_;
  if (Record(d, record::PolyPolyline{{points, points + total}, {counts, counts + polylines}})) return true;
  std::vector<raster::SegmentD> wide;
  const POINT* line = points;
  for (int32_t i = 0; i < polylines; ++i) {
    for (uint32_t j = 0; j + 1 < counts[i]; ++j)
      Stroke(d, d.PixelX(line[j].x), d.PixelY(line[j].y), d.PixelX(line[j + 1].x), d.PixelY(line[j + 1].y), &wide);
    line += counts[i];
  }
  PaintStrokes(d, wide);
  return true;
}

bool DeviceContext::Polygon(const POINT* points, int32_t count) {
  if (!points || count < 2) return false;
  Impl& d = *impl_;
  if (Record(d, record::Polygon{{points, points + count}})) return true;
  if (HasBrush(d)) {
    std::vector<PointD> pts;
    pts.reserve(count);
    for (int32_t i = 0; i < count; ++i) pts.push_back(d.ToSurface(points[i].x, points[i].y));
    PaintShape(d, *raster::MakePolygon(std::move(pts), d.s.polyFillMode == WINDING), BrushColor(d));
  }
  std::vector<raster::SegmentD> wide;
  for (int32_t i = 0; i < count; ++i) {
    const POINT& a = points[i];
    const POINT& b = points[(i + 1) % count];
    Stroke(d, d.PixelX(a.x), d.PixelY(a.y), d.PixelX(b.x), d.PixelY(b.y), &wide);
  }
  PaintStrokes(d, wide);
  return true;
}

bool DeviceContext::Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) {
  if (Record(*impl_, record::Shape{record::ShapeKind::Rectangle, {l, t, r, b}})) return true;
  DrawBoxShape(*impl_, Outline::Box, SurfaceBox(*impl_, l, t, r, b));
  return true;
}

bool DeviceContext::Ellipse(int32_t l, int32_t t, int32_t r, int32_t b) {
  if (Record(*impl_, record::Shape{record::ShapeKind::Ellipse, {l, t, r, b}})) return true;
  DrawBoxShape(*impl_, Outline::Ellipse, SurfaceBox(*impl_, l, t, r, b));
  return true;
}

bool DeviceContext::Ellipses(std::span<const RECT> boxes) {
  if (boxes.empty()) return true;
  Impl& d = *impl_;
  if (Record(d, record::Ellipses{{boxes.begin(), boxes.end()}})) return true;
  PaintColoredRows(d, EllipsesInTurn(d, boxes));
  return true;
}

bool DeviceContext::RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t ew, int32_t eh) {
  if (Record(*impl_, record::Shape{record::ShapeKind::RoundRect, {l, t, r, b, ew, eh}})) return true;
  double rx = std::abs(ew * impl_->ScaleX()) / 2, ry = std::abs(eh * impl_->ScaleY()) / 2;
  DrawBoxShape(*impl_, Outline::RoundRect, SurfaceBox(*impl_, l, t, r, b), rx, ry);
  return true;
}

bool DeviceContext::Arc(int32_t l, int32_t t, int32_t r, int32_t b, int32_t xs, int32_t ys, int32_t xe, int32_t ye) {
  if (Record(*impl_, record::Shape{record::ShapeKind::Arc, {l, t, r, b, xs, ys, xe, ye}})) return true;
  DrawArcShape(*impl_, ArcKind::Arc, SurfaceBox(*impl_, l, t, r, b), RadialsOf(*impl_, l, t, r, b, xs, ys, xe, ye));
  return true;
}

bool DeviceContext::Chord(int32_t l, int32_t t, int32_t r, int32_t b, int32_t xs, int32_t ys, int32_t xe, int32_t ye) {
  if (Record(*impl_, record::Shape{record::ShapeKind::Chord, {l, t, r, b, xs, ys, xe, ye}})) return true;
  DrawArcShape(*impl_, ArcKind::Chord, SurfaceBox(*impl_, l, t, r, b), RadialsOf(*impl_, l, t, r, b, xs, ys, xe, ye));
  return true;
}

bool DeviceContext::Pie(int32_t l, int32_t t, int32_t r, int32_t b, int32_t xs, int32_t ys, int32_t xe, int32_t ye) {
  if (Record(*impl_, record::Shape{record::ShapeKind::Pie, {l, t, r, b, xs, ys, xe, ye}})) return true;
  DrawPie(*impl_, {l, t, r, b}, {xs, ys}, {xe, ye}, nullptr);
  return true;
}

}  // namespace gdi
