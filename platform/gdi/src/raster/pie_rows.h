#pragma once
// A pie worked out row by row in one pass: the brush's part (an ellipse cut
// to a sweep) and the pen's curved part (the band between an outer and an
// inner ellipse, cut to a sweep), each row's ellipses and sweeps computed
// once and shared between the parts when they are the same. A row holds
// exactly the pixels of the shapes built from the same ellipses and sweeps
// (MakeEllipse with MakeSector, and the difference of two ellipses with it).
#include <optional>

#include "raster/row_shape.h"

namespace gdi::raster {

struct EllipseD {
  double cx = 0, cy = 0, rx = 0, ry = 0;
  // The ellipse inscribed in [x0, x1] x [y0, y1], as MakeEllipseInBox has it.
  static EllipseD InBox(double x0, double y0, double x1, double y1);
  RowRange rows() const;
  Span Run(int32_t y, int32_t lo, int32_t hi) const { return EllipseRun(cx, cy, rx, ry, y, lo, hi); }
  bool operator==(const EllipseD&) const = default;
};

// Directions counter-clockwise from `from` to `to` around `centre` (MakeSector's).
struct SweepD {
  PointD centre, from, to;
  bool operator==(const SweepD& o) const {
    auto same = [](PointD a, PointD b) { return a.x == b.x && a.y == b.y; };
    return same(centre, o.centre) && same(from, o.from) && same(to, o.to);
  }
};

// Whether direction d lies in the counter-clockwise sweep from `from` to
// `to` (screen vectors, y down), a hair of slack either way.
bool SweepPasses(PointD from, PointD to, PointD d);

// The runs of the ellipses met on one row, so that pies sharing an ellipse
// work it out once per row.
class EllipseRowMemo {
 public:
  void Start(int32_t y, int32_t lo, int32_t hi);
  Span Run(const EllipseD& e);

 private:
  struct Entry {
    EllipseD ellipse;
    Span run;
  };
  std::array<Entry, 4> entries_{};
  int count_ = 0;
  int32_t y_ = 0, lo_ = 0, hi_ = 0;
};

class PieRows {
 public:
  struct Fill {
    EllipseD ellipse;
    SweepD sweep;
    RowRange rows;  // rows that can hold pixels of it
  };
  struct Ring {
    EllipseD outer, inner;
    SweepD sweep;
    RowRange rows;
  };
  PieRows(std::optional<Fill> fill, std::optional<Ring> ring);
  // Gives the brush's and the pen's parts as one when they have one colour:
  // the outer ellipse within the sweep (when the inner ellipse shares its
  // centre, so lies within it, and the two parts share their sweep).
  void JoinParts();
  // Keeps only the rows where the pie can reach outside `cover`, an ellipse
  // strictly inside the pie's outer one around the pie's apex: between the
  // points where the radials leave the cover and the rim, and the tops and
  // bottoms the sweep passes, a row more either way for rounding. Unchanged
  // when that cannot be told.
  void LimitToOutside(const EllipseD& cover);
  // The rows of either part.
  RowRange rows() const { return rows_; }
  // Row y within [lo, hi): the brush's spans into `fill`, the pen's into `ring` (each cleared first).
  // A memo started on the same row lends the ellipses' runs.
  void Row(int32_t y, int32_t lo, int32_t hi, SpanList& fill, SpanList& ring, EllipseRowMemo* memo = nullptr) const;

 private:
  std::optional<Fill> fill_;
  std::optional<Ring> ring_;
  std::optional<SectorRuns> fillSweep_, ringSweep_;
  bool holeIsFill_ = false;   // the ring's inner ellipse is the fill's ellipse
  bool sweepIsFill_ = false;  // the ring's sweep is the fill's
  bool joined_ = false;       // the ring's rows give the fill's pixels too, into `fill`
  RowRange rows_{};
};

}  // namespace gdi::raster
