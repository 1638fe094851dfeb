#pragma once
// The union of many strokes of one wide pen (a dial's fan of tick lines, a
// long polyline): exactly the pixels of the union of their MakeCapsule
// shapes, each row worked out from the strokes that reach past what the
// others already cover there.
#include <vector>

#include "raster/row_shape.h"

namespace gdi::raster {

struct SegmentD {
  PointD a, b;
};

// Rows asked from top to bottom (as a painter does) visit the strokes whose
// rows hold them; a row above the last one asked starts the sweep again.
// Null when a segment or the width lies beyond 2^36 pixels or is no number
// (the bounds that let strokes be passed over are not sure there): the
// caller then unions the capsules themselves.
ShapePtr MakeCapsuleUnion(const std::vector<SegmentD>& segments, double width);

}  // namespace gdi::raster
