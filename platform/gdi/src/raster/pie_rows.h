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
  // The rows of either part.
  RowRange rows() const { return rows_; }
  // Row y within [lo, hi): the brush's spans into `fill`, the pen's into `ring` (each cleared first).
  void Row(int32_t y, int32_t lo, int32_t hi, SpanList& fill, SpanList& ring) const;

 private:
  std::optional<Fill> fill_;
  std::optional<Ring> ring_;
  std::optional<SectorRuns> fillSweep_, ringSweep_;
  bool holeIsFill_ = false;    // the ring's inner ellipse is the fill's ellipse
  bool sweepIsFill_ = false;   // the ring's sweep is the fill's
  RowRange rows_{};
};

}  // namespace gdi::raster
