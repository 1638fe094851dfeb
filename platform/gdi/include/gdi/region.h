#pragma once
// A set of pixels kept as horizontal bands, each band a sorted list of
// disjoint [x0, x1) spans. Clip regions, update regions and the region
// objects of the drawing calls are all this type.
#include <cstdint>
#include <span>
#include <vector>

#include "gdi/types.h"

namespace gdi {

struct Span {
  int32_t x0 = 0;  // first pixel
  int32_t x1 = 0;  // one past the last pixel
  friend bool operator==(const Span&, const Span&) = default;
};

class Region {
 public:
  enum class Op { And, Or, Diff, Xor };

  Region() = default;
  explicit Region(const RECT& r);

  // Shapes made of pixel centres: a pixel belongs when its centre (x + 0.5,
  // y + 0.5) lies inside, an edge through a centre counting for the shape on
  // its right/below. Rows are limited to +-kShapeLimit so a stored giant
  // ellipse cannot make millions of bands.
  static constexpr int32_t kShapeLimit = 1 << 16;
  static Region Ellipse(const RECT& box);  // inscribed in [l,r] x [t,b]
  static Region RoundRect(const RECT& box, int32_t ellipseWidth, int32_t ellipseHeight);
  static Region Polygon(std::span<const POINT> points, bool winding);
  // The union of any rectangles, overlapping or not.
  static Region FromRects(std::span<const RECT> rects);

  bool empty() const { return bands_.empty(); }
  RECT bounds() const { return bounds_; }
  // NULLREGION, SIMPLEREGION (one rectangle) or COMPLEXREGION.
  int32_t kind() const;
  bool Contains(int32_t x, int32_t y) const;
  bool Intersects(const RECT& r) const;
  // The region as y-x sorted rectangles (one per span of each band).
  std::vector<RECT> Rects() const;

  Region Combined(const Region& other, Op op) const;
  Region& Union(const Region& other) { return *this = Combined(other, Op::Or); }
  Region& Intersect(const Region& other) { return *this = Combined(other, Op::And); }
  Region& Subtract(const Region& other) { return *this = Combined(other, Op::Diff); }
  Region& Intersect(const RECT& r) { return Intersect(Region(r)); }
  // Moves the region; refused (false, unchanged) when an edge would leave
  // the 32-bit range.
  bool Offset(int32_t dx, int32_t dy);

  // Bands, for painting: each band is rows [top, bottom) with its spans.
  struct Band {
    int32_t top;
    int32_t bottom;
    uint32_t first;  // index of the band's first span in spans()
    uint32_t count;
  };
  std::span<const Band> bands() const { return bands_; }
  std::span<const Span> spans() const { return spans_; }
  std::span<const Span> SpansOf(const Band& b) const { return {spans_.data() + b.first, b.count}; }
  // The spans of pixel row y (empty when the row holds none).
  std::span<const Span> RowSpans(int32_t y) const;

  friend bool operator==(const Region& a, const Region& b);

  class Builder;

 private:
  void RecomputeBounds();
  std::vector<Band> bands_;
  std::vector<Span> spans_;
  RECT bounds_{};
};

// Builds a region row by row; consecutive equal rows share one band.
class Region::Builder {
 public:
  // Rows must come in increasing order; spans sorted and disjoint.
  void AddRow(int32_t y, std::span<const Span> spans);
  void AddBand(int32_t top, int32_t bottom, std::span<const Span> spans);
  Region Finish();

 private:
  Region region_;
};

}  // namespace gdi
