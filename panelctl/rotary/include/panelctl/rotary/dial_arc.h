#pragma once
// The arc a knob turns over: clockwise (decreasing angle) from the
// MinPosition end to the MaxPosition end, in whole degrees counter-clockwise
// from three o'clock. Both ends are brought into 0 .. 359 and the Min end is
// lifted by 360 where needed so that min > max always holds; equal positions
// give the full circle.
#include <cstdint>

namespace nivaro {

struct DialArc {
  int32_t minA;  // 1 .. 719
  int32_t maxA;  // 0 .. 359, always below minA

  // The ends in radians (3.14 / 180 a degree), single precision as the
  // drawing takes them.
  float MinRadians() const;
  float MaxRadians() const;
};

DialArc MakeDialArc(int16_t minPosition, int16_t maxPosition);

}  // namespace nivaro
