#pragma once
// Shapes rasterised one pixel row at a time, analytically: a row's spans are
// computed from the shape's equations, so a shape far larger than the
// surface costs only the rows and columns that are asked for.
//
// Coordinates are device pixels as doubles, with pixel (x, y) covering the
// square [x, x+1) x [y, y+1). A pixel belongs to a shape when its centre
// lies inside; a centre exactly on an edge belongs to the shape on the
// edge's right (for a row) or below it (for a horizontal edge). This one
// rule is used by every straight edge, so shapes that share an edge never
// overlap and never leave a gap. Curves (ellipses) hold only the centres
// strictly inside, so they stay symmetric; shapes that share a curve build
// it from the same ellipse and so still split its pixels exactly.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "gdi/region.h"
#include "raster/pixel_rules.h"

namespace gdi::raster {

using SpanList = std::vector<Span>;

// Rows [top, bottom) that can hold pixels of a shape.
struct RowRange {
  int64_t top = 0;
  int64_t bottom = 0;
};

// Rows whose centre lies in [y0, y1).
RowRange CentreRows(double y0, double y1);

// Appends the pixels whose centre lies in [a, b), limited to [lo, hi).
void AppendCentreRange(double a, double b, int32_t lo, int32_t hi, SpanList& out);

// The side of the line through a and b that holds `inside`, one run per row
// (a half plane shape's arithmetic, for painters that combine rows themselves).
class HalfPlaneRuns {
 public:
  HalfPlaneRuns() = default;
  HalfPlaneRuns(PointD a, PointD b, PointD inside);
  RowRange rows() const;
  Span Run(int32_t y, int32_t lo, int32_t hi) const;

 private:
  double XAt(double y) const;
  PointD a_, b_;
  bool horizontal_ = false, below_ = false, right_ = false;
};

// The directions of MakeSector as at most two runs per row: everything, the
// wedge between two sides (at most half a turn), or all but such a wedge.
class SectorRuns {
 public:
  enum class Kind { Everything, Wedge, OutsideWedge };
  SectorRuns(PointD centre, PointD from, PointD to);
  Kind kind() const { return kind_; }
  const HalfPlaneRuns& side(int i) const { return sides_[i]; }
  // Row y's runs within [lo, hi), left to right, into out; returns how many.
  int Runs(int32_t y, int32_t lo, int32_t hi, Span out[2]) const;

 private:
  Span WedgeRun(int32_t y, int32_t lo, int32_t hi) const;
  Kind kind_ = Kind::Everything;
  std::array<HalfPlaneRuns, 2> sides_{};
};

// Span list algebra on sorted, disjoint lists.
void IntersectSpans(const SpanList& a, const SpanList& b, SpanList& out);
void UnionSpans(const SpanList& a, const SpanList& b, SpanList& out);
void SubtractSpans(const SpanList& a, const SpanList& b, SpanList& out);
void ComplementSpans(const SpanList& a, int32_t lo, int32_t hi, SpanList& out);

class RowShape {
 public:
  virtual ~RowShape() = default;
  virtual RowRange rows() const = 0;
  // Writes the spans of row y within [lo, hi) into out (cleared first).
  virtual void Row(int32_t y, int32_t lo, int32_t hi, SpanList& out) const = 0;
  // True when every row of rows() has the same spans (a box), so a painter
  // may compute them once.
  virtual bool RowsAlike() const { return false; }
  // True when no row holds more than one run (boxes, ellipses, half planes,
  // polygons that no row crosses more than twice, intersections of those);
  // such a shape also gives its row as one span, without a list.
  virtual bool SingleRun() const { return false; }
  // Row y within [lo, hi) as one span (x0 >= x1 when empty); only for SingleRun() shapes.
  virtual Span Run(int32_t y, int32_t lo, int32_t hi) const;
  // Columns that hold every pixel of row y, worked out more cheaply than the
  // row itself; false when the shape gives none.
  virtual bool RowBound(int32_t y, Span& bound) const { return false; }
  // For a wide pen's stroke: the segment and the pen's half width (every
  // pixel's centre lies within it of the segment); false for other shapes.
  virtual bool Segment(PointD& a, PointD& b, double& halfWidth) const { return false; }
};

using ShapePtr = std::unique_ptr<RowShape>;

// The columns of row y whose pixel centres lie within `radius` of the
// segment from a to b, widened by a pixel each way: empty when there are
// none; false for numbers beyond every column.
bool SegmentRowReach(PointD a, PointD b, double radius, int32_t y, Span& out);

// An axis-aligned box [x0, x1) x [y0, y1).
ShapePtr MakeBox(double x0, double y0, double x1, double y1);
// The ellipse with centre (cx, cy) and radii rx, ry.
ShapePtr MakeEllipse(double cx, double cy, double rx, double ry);
// The ellipse inscribed in [x0, x1] x [y0, y1].
ShapePtr MakeEllipseInBox(double x0, double y0, double x1, double y1);
// A box with corners rounded by quarter ellipses of radii rx, ry.
ShapePtr MakeRoundRect(double x0, double y0, double x1, double y1, double rx, double ry);
ShapePtr MakePolygon(std::vector<PointD> points, bool winding);
// Whether the polygon's corners are finite and its edges, horizontal ones
// left out, go down in one unbroken run and up in the other: then each row
// centre it holds lies between exactly two of its edges.
bool MonotoneInY(std::span<const PointD> points);
// The side of the line through a and b that holds `inside` (the line is
// evaluated the same way whichever point comes first, so the two sides of
// one line partition the plane exactly).
ShapePtr MakeHalfPlane(PointD a, PointD b, PointD inside);
// Directions counter-clockwise on the screen from `from` to `to` around
// `centre`, both given as vectors in screen coordinates (y down). Equal
// directions give the whole plane.
ShapePtr MakeSector(PointD centre, PointD from, PointD to);
// A segment of width w with round ends: a stroke of a wide pen. It is the
// union of the discs of radius w / 2 about a and b and the band between them.
ShapePtr MakeCapsule(PointD a, PointD b, double width);
// The band of a stroke from a to b with round ends of radius r: the
// segment widened by r each side, its corners in order round it; false
// for a segment of no length (the stroke is one disc).
bool StrokeBand(PointD a, PointD b, double r, std::array<PointD, 4>& band);

ShapePtr MakeIntersection(ShapePtr a, ShapePtr b);
// The shape, declared to hold pixels only in rows `limit` (a caller that
// knows the shape's extent better than its parts saves the rows around it).
ShapePtr MakeRowLimited(ShapePtr inner, RowRange limit);
ShapePtr MakeDifference(ShapePtr a, ShapePtr b);
ShapePtr MakeUnion(std::vector<ShapePtr> parts);

// The ray from the ellipse's centre in direction d meets the ellipse here
// (the centre itself for a zero direction or a flat ellipse).
PointD EllipsePointTowards(PointD centre, double rx, double ry, PointD d);
// The ray from `from`, a point strictly inside the ellipse, in direction d
// meets the ellipse here (not finite when `from` is not inside or d is zero).
PointD EllipsePointFrom(PointD centre, double rx, double ry, PointD from, PointD d);

}  // namespace gdi::raster
