/*
 * Converts between pointer positions, dial angles and values for a rotary knob. DialFace finds the
 * face inside the tick ring and bevel, and PointToAngle reads a point as whole degrees around that
 * face's centre. AngleOnArc folds such an angle onto the arc, and ArcAngleToValue or
 * ArcAngleToStep then maps it to a value or a switch step. KeyStepValue moves a value one keyboard
 * step across the KeyStepCount steps.
 */
#include "panelctl/rotary/knob_input.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "ctlmodule/angles.h"
#include "panelctl/value_map.h"

namespace nivaro {

RECT DialFace(int32_t cx, int32_t cy, int16_t scaleLength, int16_t bevelWidth) {
  const int32_t h = std::min(cx, cy) / 2;
  RECT face{cx / 2 - h, cy / 2 - h, cx / 2 + h, cy / 2 + h};
  // The cap keeps the face at least two pixels wide: 100 x 100 with scaleLength 60 gives h 50, s
  // 49 and face (49, 49, 51, 51) before the bevel.
  const int32_t s = scaleLength >= h ? h - 1 : scaleLength;
  InflateRect(&face, -s, -s);
  InflateRect(&face, -bevelWidth, -bevelWidth);
  return face;
}

std::optional<int32_t> PointToAngle(const RECT& face, int32_t x, int32_t y) {
  const int64_t dx = int64_t{x} - (face.left + (int64_t{face.right} - face.left) / 2);
  // Subtracted this way round so positive dy points up, making angles counterclockwise.
  const int64_t dy = (face.top + (int64_t{face.bottom} - face.top) / 2) - int64_t{y};
  if (dx == 0 && dy == 0) return std::nullopt;
  if (dx == 0) return dy > 0 ? 90 : 270;
  if (dy == 0) return dx > 0 ? 0 : 180;
  // atan2 lies within +-pi, so the product stays within +-181 degrees.
  int32_t a = TruncToInt(std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * ctlmodule::kRadiansToDegrees);
  return a < 0 ? a + 360 : a;
}

int32_t AngleOnArc(const DialArc& arc, int32_t angle) {
  int32_t a = angle;
  const int32_t minA = arc.minA;
  const int32_t maxA = arc.maxA;
  // The arc runs from minA down to maxA; bring the angle into the same turn.
  if (minA >= 360) {
    if (a <= minA - 360) a += 360;
  } else if (a > minA) {
    a -= 360;
  }
  // An angle in the gap snaps to the nearer end, ties to minA: with arc 585 .. 315, 300 gives 315
  // and 270 gives 585.
  if (a < maxA) a = (maxA - minA + 360) / 2 > maxA - a ? maxA : minA;
  return a;
}

float ArcAngleToValue(const DialArc& arc, int32_t arcAngle, float min, float max) {
  return MapIndexToFloat(min, max, arc.minA, arc.maxA, arcAngle);
}

int32_t ArcAngleToStep(const DialArc& arc, int32_t arcAngle, int16_t rotationDivision) {
  const int32_t k = MapInt(0, 2 * int32_t{rotationDivision}, arc.minA, arc.maxA, arcAngle);
  // k counts half steps, so (k + 1) / 2 rounds to the nearest step.
  return (k + 1) / 2;
}

int64_t KeyStepCount(int16_t scaleDivision, int16_t auxScaleDivision) {
  // For example divisions 10 and 2 give 9 * 1 + 11 = 20.
  return (int64_t{scaleDivision} - 1) * (int64_t{auxScaleDivision} - 1) + scaleDivision + 1;
}

std::optional<float> KeyStepValue(float value, float min, float max, int16_t scaleDivision, int16_t auxScaleDivision,
                                  bool up) {
  const int64_t n = KeyStepCount(scaleDivision, auxScaleDivision);
  if (n < 1) return std::nullopt;                                       // a stored division leaves no step to take
  if (!std::isfinite(min) || !std::isfinite(max)) return std::nullopt;  // no step is a number
  const float steps = static_cast<float>(n);
  // Half a step is added so the truncation below picks the nearest step.
  const float half = (max - min) / steps * 0.5f;
  const double at = MapFloat(0.0f, steps, min, max, value + half);
  if (!std::isfinite(at)) return std::nullopt;
  // Far outside 0 .. n the step is out of range either way; clamp before truncating.
  const int64_t current = TruncToInt(std::clamp(at, -2.0, static_cast<double>(n) + 2.0));
  const int64_t k = up ? current + 1 : current - 1;
  if (k < 0 || k > n) return std::nullopt;
  return MapIndexToFloat(min, max, 0, static_cast<int32_t>(n), static_cast<int32_t>(k));
}

}  // namespace nivaro
