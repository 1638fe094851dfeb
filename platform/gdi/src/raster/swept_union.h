#pragma once
// The union of many shapes (a fan of wide tick lines, a long polyline):
// each row asks only the shapes whose rows hold it, and joins their spans
// at once instead of merging them two lists at a time.
#include "raster/row_shape.h"

namespace gdi::raster {

// At least this many parts make a union worth sweeping.
inline constexpr size_t kSweptUnionParts = 32;

// Rows asked from top to bottom (as a painter does) cost the rows each part
// holds; a row above the last one asked starts the sweep again.
ShapePtr MakeSweptUnion(std::vector<ShapePtr> parts);

// Joins spans in any order, each within [lo, hi), into sorted disjoint
// spans (touching ones joined) in out; `reach` is scratch.
void JoinSpans(const SpanList& spans, int32_t lo, int32_t hi, std::vector<int32_t>& reach, SpanList& out);

}  // namespace gdi::raster
