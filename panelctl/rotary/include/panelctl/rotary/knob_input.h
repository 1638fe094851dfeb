#pragma once
// What a press, a drag or a key does to a knob, as plain arithmetic: the
// dial face that takes presses, the angle of a point, the value or step an
// angle selects, and the value a key step moves to.
#include <cstdint>
#include <optional>

#include "gdi/types.h"
#include "panelctl/rotary/dial_arc.h"

namespace nivaro {

// The dial face of a control of cx x cy pixels: the centred square of side
// min(cx, cy) (rounded down to even), inset by the tick ring (ScaleLength,
// at most half the side minus one) and the bevel. Its inscribed circle takes
// presses.
RECT DialFace(int32_t cx, int32_t cy, int16_t scaleLength, int16_t bevelWidth);

// The angle of (x, y) about the centre of face, in whole degrees 0 .. 359
// counter-clockwise from three o'clock (y grows upwards); none at the centre.
std::optional<int32_t> PointToAngle(const RECT& face, int32_t x, int32_t y);

// The angle on the arc that a pointer angle selects: unwrapped into
// minA .. maxA, an angle in the gap between the ends going to the nearer end
// (exactly half-way: the Min end).
int32_t AngleOnArc(const DialArc& arc, int32_t angle);

// Free mode: the value at an angle on the arc.
float ArcAngleToValue(const DialArc& arc, int32_t arcAngle, float min, float max);
// Stepped mode: the nearest of the steps 0 .. rotationDivision.
int32_t ArcAngleToStep(const DialArc& arc, int32_t arcAngle, int16_t rotationDivision);

// Free mode's key step: the range is cut into n = (ScaleDivision - 1) x
// (AuxScaleDivision - 1) + ScaleDivision + 1 steps; the value is rounded to
// the nearest step and moved one up or down. None when that leaves 0 .. n,
// when there is no step at all (n < 1) or when the range or value is not a
// number.
std::optional<float> KeyStepValue(float value, float min, float max, int16_t scaleDivision, int16_t auxScaleDivision,
                                  bool up);
// The number of key steps of free mode (may be below 1 for stored divisions).
int64_t KeyStepCount(int16_t scaleDivision, int16_t auxScaleDivision);

}  // namespace nivaro
