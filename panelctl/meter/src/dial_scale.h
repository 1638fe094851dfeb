#pragma once
// What the two dials share: points on the dial by angle, where the needle
// and the red zone's start lie on the scale, and the objects of one paint.
#include <cmath>
#include <cstdint>

#include "base/numeric.h"
#include "gdi/device_context.h"
#include "gdi/objects.h"
#include "gdi/owned_object.h"
#include "panelctl/meter/meter_look.h"
#include "panelctl/value_map.h"

namespace meter_dial {

// The point at angle a (radians, counter-clockwise, y up) and distance q from
// (cx, cy), each offset truncated toward zero. a is always finite here.
inline POINT PolarPoint(int32_t cx, int32_t cy, double a, int32_t q) {
  return {cx + TruncToInt(std::cos(a) * q), cy - TruncToInt(std::sin(a) * q)};
}

// The red zone runs from HiLimit to the Max end when HiLimit lies on the Min
// side of Max.
inline bool HasRedZone(const MeterLook& k) {
  return (k.min < k.max && k.hiLimit < k.max) || (k.min > k.max && k.hiLimit > k.max);
}

// The needle's angle on a scale from minEnd (the Min end) to maxEnd: values
// beyond an end stop there. A position that cannot be computed (a NaN value,
// an infinite range) stays at the Min end.
inline float NeedleAngle(float minEnd, float maxEnd, const MeterLook& k) {
  float a;
  if (k.min < k.max) a = k.value <= k.min ? minEnd : k.value >= k.max ? maxEnd : MapFloat(minEnd, maxEnd, k.min, k.max, k.value);
  else a = k.value >= k.min ? minEnd : k.value <= k.max ? maxEnd : MapFloat(minEnd, maxEnd, k.min, k.max, k.value);
  return std::isfinite(a) ? a : minEnd;
}

// Where the red zone starts (it ends at the Max end), and whether LimitLabel
// marks that place. beyondMin tells which HiLimit counts as lying at or past
// the Min end (the two dials differ on HiLimit == Min). A position that
// cannot be computed counts as beyond the Min end.
struct RedZoneStart {
  float angle;
  bool labelled;
};
template <class BeyondMin>
RedZoneStart RedZoneFrom(float minEnd, float maxEnd, const MeterLook& k, BeyondMin beyondMin) {
  if (beyondMin(k)) return {minEnd, false};
  float a = MapFloat(minEnd, maxEnd, k.min, k.max, k.hiLimit);
  if (!std::isfinite(a)) return {minEnd, false};
  return {a, true};
}

// The pens and brushes of one paint, deleted when the routine ends.
template <class H>
using Owned = OwnedObject<H>;

// Selects the stock font when there is one; gives the font that was selected.
inline HFONT SelectDialFont(gdi::DeviceContext& dc, HFONT font) {
  return font ? dc.SelectObject(font) : dc.GetCurrentFont();
}

// The extent of a text in the selected font, measured on the attribute context.
inline SIZE TextExtent(gdi::DeviceContext& dc, std::string_view text) {
  SIZE size{0, 0};
  dc.AttributeDC().GetTextExtentPoint(text, &size);
  return size;
}

// a * r / 100 with a stored percentage, in wide arithmetic.
inline int32_t Percent(int32_t a, int32_t r) { return static_cast<int32_t>(int64_t{a} * r / 100); }

}  // namespace meter_dial

namespace meter_dial {

// The look with every value no Set accepts moved to the nearest one a Set
// accepts: widths to 0 and up (the tick pen to 1 and up), JointSize and
// ScaleSize into 0..50. ScaleDivision keeps its value (0 draws one tick line,
// a negative one none).
inline MeterLook Drawable(const MeterLook& look) {
  MeterLook k = look;
  auto atLeast = [](int16_t v, int16_t lo) { return v < lo ? lo : v; };
  auto within = [](int16_t v, int16_t lo, int16_t hi) { return v < lo ? lo : v > hi ? hi : v; };
  k.bevelWidth = atLeast(k.bevelWidth, 0);
  k.borderWidth = atLeast(k.borderWidth, 0);
  k.needleWidth = atLeast(k.needleWidth, 0);
  k.scaleLineWidth = atLeast(k.scaleLineWidth, 1);
  k.jointSize = within(k.jointSize, 0, 50);
  k.scaleSize = within(k.scaleSize, 0, 50);
  return k;
}

}  // namespace meter_dial
