#pragma once
// The Lo, Middle and Hi belts both dials show: which of them a look shows,
// where each lies on the scale, and the pens and brushes they are painted in.
// Each dial turns the angles into its own points on its own ring or band.
#include <array>
#include <cstddef>
#include <cstdint>

#include "dial_support.h"

namespace teskar {

// A shown belt as a sector of a scale running clockwise from its Min end to
// its Max end (angles in radians): `from` is the end toward Max, `to` the end
// toward Min. An end that is one of the scale's own ends is marked, since a
// dial may place it apart from an end a belt shares with its neighbour.
struct BeltSector {
  size_t belt;  // 0 Lo, 1 Middle, 2 Hi
  double from, to;
  bool fromScaleEnd, toScaleEnd;
};

struct ShownBelts {
  std::array<BeltSector, 3> sectors{};
  size_t count = 0;
};

// Lo, Middle and Hi in that order, each where the look shows it and its
// range is not empty, on a scale from minEnd (the Min end) to maxEnd.
ShownBelts ShownBeltsOf(const TeskarLook& look, const ValueFrame& values, double minEnd, double maxEnd);

// Whether a value lies in a range whose belt the look shows, whether or not
// this paint draws belts: the elliptic dial's ticks there start at the belt
// ring's inner edge.
struct BeltMembership {
  bool lo = false, middle = false, hi = false;
  ValueFrame values{};
  bool Holds(double value) const {
    return (lo && values.min <= value && value <= values.loLimit) ||
           (middle && values.loLimit <= value && value <= values.hiLimit) ||
           (hi && values.hiLimit <= value && value <= values.max);
  }
};
inline BeltMembership BeltMembershipOf(const TeskarLook& look, const ValueFrame& values) {
  return {look.showLoBelt, look.showMiddleBelt, look.showHiBelt, values};
}

// The belts' pens of `penWidth` and their brushes, in LoColor, MiddleColor
// and HiColor.
class BeltInks {
 public:
  BeltInks(const TeskarLook& look, int32_t penWidth);
  // A belt's sector from `start` to `end` in its pen and brush.
  gdi::DeviceContext::PieSlice Slice(size_t belt, POINT start, POINT end) const {
    return {pens_[belt], brushes_[belt], start, end};
  }

 private:
  std::array<OwnedObject<HBRUSH>, 3> brushes_;
  std::array<OwnedObject<HPEN>, 3> pens_;
};

}  // namespace teskar
