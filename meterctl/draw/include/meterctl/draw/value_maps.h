#pragma once
// The meter's two linear maps from a value range lo..hi onto a..b (tick
// angles and values, belt, label and needle angles) and the label offset of
// the elliptic dial.
#include <cstdint>

#include "gdi/types.h"

namespace teskar {

// a + ((b - a) * (v - lo)) / (hi - lo), worked in extended precision. With
// clamp, v at or beyond the lo end gives exactly a and at or beyond the hi
// end exactly b (a reversed range is negated first). Equal ends give a.
double MapIndexToDouble(double a, double b, int32_t lo, int32_t hi, int32_t v, bool clamp);
// The same over doubles; a span that is 0 or not a number gives a.
double MapDouble(double a, double b, double lo, double hi, double v, bool clamp);

// Moves pt half the text's extent toward the dial's centre along angle
// (radians, counter-clockwise, screen y down), for top-centre aligned text.
void OffsetTextByExtent(POINT& pt, SIZE extent, double angle);

}  // namespace teskar
