#pragma once
// What the two dials share: the look made drawable, points on the dial by
// angle, where the needle and the red zone's start lie on the scale, the
// needle's line, the measures of texts and the title and unit lines.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "base/numeric.h"
#include "ctlmodule/control_text.h"
#include "ctlmodule/kept_selection.h"
#include "gdi/device_context.h"
#include "gdi/objects.h"
#include "gdi/owned_object.h"
#include "panelctl/meter/meter_look.h"
#include "panelctl/value_map.h"

namespace nivaro {

namespace meter_dial {

// The look with every value no Set accepts moved to the nearest one a Set
// accepts: widths to 0 and up (the tick pen to 1 and up), JointSize and
// ScaleSize into 0..50. ScaleDivision keeps its value (0 draws one tick line,
// a negative one none).
inline MeterLook Drawable(const MeterLook& look) {
  MeterLook drawable = look;
  auto atLeast = [](int16_t v, int16_t lo) { return v < lo ? lo : v; };
  auto within = [](int16_t v, int16_t lo, int16_t hi) { return v < lo ? lo : v > hi ? hi : v; };
  drawable.bevelWidth = atLeast(drawable.bevelWidth, 0);
  drawable.borderWidth = atLeast(drawable.borderWidth, 0);
  drawable.needleWidth = atLeast(drawable.needleWidth, 0);
  drawable.scaleLineWidth = atLeast(drawable.scaleLineWidth, 1);
  drawable.jointSize = within(drawable.jointSize, 0, 50);
  drawable.scaleSize = within(drawable.scaleSize, 0, 50);
  return drawable;
}

// The point at `angle` (radians, counter-clockwise, y up) and `distance`
// from `centre`, each offset truncated toward zero. The angle is always
// finite here.
inline POINT PolarPoint(POINT centre, double angle, int32_t distance) {
  return {centre.x + TruncToInt(std::cos(angle) * distance), centre.y - TruncToInt(std::sin(angle) * distance)};
}

// The red zone runs from HiLimit to the Max end when HiLimit lies on the Min
// side of Max.
inline bool HasRedZone(const MeterLook& look) {
  return (look.min < look.max && look.hiLimit < look.max) || (look.min > look.max && look.hiLimit > look.max);
}

// The needle's angle on a scale from minEnd (the Min end) to maxEnd: values
// beyond an end stop there. A position that cannot be computed (a NaN value,
// an infinite range) stays at the Min end.
inline float NeedleAngle(float minEnd, float maxEnd, const MeterLook& look) {
  const float value = look.value;
  const bool rising = look.min < look.max;
  float angle;
  if (rising ? value <= look.min : value >= look.min) angle = minEnd;
  else if (rising ? value >= look.max : value <= look.max) angle = maxEnd;
  else angle = MapFloat(minEnd, maxEnd, look.min, look.max, value);
  return std::isfinite(angle) ? angle : minEnd;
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
RedZoneStart RedZoneFrom(float minEnd, float maxEnd, const MeterLook& look, BeyondMin beyondMin) {
  if (beyondMin(look)) return {minEnd, false};
  const float angle = MapFloat(minEnd, maxEnd, look.min, look.max, look.hiLimit);
  if (!std::isfinite(angle)) return {minEnd, false};
  return {angle, true};
}

// The red of the red zone, its ticks and its ring or band.
constexpr COLORREF kRed = RGB(255, 0, 0);

// The needle: one line from `from` to `tip` in NeedleColor and NeedleWidth.
inline void DrawNeedleLine(gdi::DeviceContext& dc, const MeterLook& look, POINT from, POINT tip) {
  const OwnedObject<HPEN> needlePen(CreatePen(PS_SOLID, look.needleWidth, look.needle));
  const ctlmodule::KeepSelection keep(dc);
  dc.SelectObject(static_cast<HPEN>(needlePen));
  dc.MoveTo(from.x, from.y);
  dc.LineTo(tip.x, tip.y);
}

// The height of one line of text in a font of these metrics.
inline int32_t LineHeight(const TEXTMETRIC& metrics) { return metrics.tmExternalLeading + metrics.tmHeight; }

// TitleLabel on the line whose top is `titleTop` and UnitLabel on the line
// below, both centred on `x` and clipped to `clip`.
inline void DrawTitleAndUnitLines(gdi::DeviceContext& dc, const MeterLook& look, const TEXTMETRIC& metrics, int32_t x,
                                  int32_t titleTop, const RECT& clip) {
  dc.SetTextAlign(TA_TOP | TA_CENTER);
  ctlmodule::ClippedText(dc, {x, titleTop}, clip, look.titleLabel);
  ctlmodule::ClippedText(dc, {x, titleTop + LineHeight(metrics)}, clip, look.unitLabel);
}

// percent * length / 100 with a stored percentage, in wide arithmetic.
inline int32_t Percent(int32_t percent, int32_t length) {
  return static_cast<int32_t>(int64_t{percent} * length / 100);
}

}  // namespace meter_dial

}  // namespace nivaro
