// The instrument dial: ticks over a fixed quarter arc, covers that leave only
// their outer ends, the red band inside the ticks, the labels at the tick
// ends, the title and unit lines, the needle and the half-disc joint.
#include <algorithm>
#include <cmath>
#include <optional>

#include "ctlmodule/kept_selection.h"
#include "ctlmodule/solid_fill.h"
#include "dial_scale.h"
#include "gdi/objects.h"
#include "gdi/owned_object.h"
#include "panelctl/meter/draw_meter.h"

using ctlmodule::FillWithoutOutline;

namespace nivaro {

namespace {

using namespace meter_dial;

// The arc's ends in single precision: the arc spans about 89.95 degrees.
constexpr float kMinEnd = 2.355f;
constexpr float kMaxEnd = 0.785f;
// 1 / 0.7071: keeps the 45-degree ends of the arc the label width off the sides.
constexpr double kInverseHalfRoot2 = 1.4142271248762552;

// Where the covers may reach: the columns left..right, the widest pen's
// width inside the face.
struct CoverBand {
  int32_t left = 0, right = 0;
  int32_t pivotToLeft = 0;  // pivot.x - left
};

// Where everything lies on one face.
struct InstDial {
  RECT face{};
  POINT pivot{};                // the centre of the arc, on the face's last row
  int32_t radius = 0;           // where the ticks end
  int32_t tickInnerRadius = 0;  // where the ticks start (the cover's radius)
  int32_t bandInnerRadius = 0;  // where the red band starts
  CoverBand band{};
  TEXTMETRIC metrics{};  // of the dial's font
};

// The dial on `face` with the dial's font selected; none when the face
// leaves no radius for the arc.
std::optional<InstDial> LayOutInstDial(gdi::DeviceContext& dc, const RECT& face, const MeterLook& look) {
  InstDial dial{.face = face, .pivot = {face.left + (face.right - face.left) / 2, face.bottom - 1}};
  dc.AttributeDC().GetTextMetrics(&dial.metrics);
  const int32_t labelWidth =
      std::max(ctlmodule::TextExtent(dc, look.minLabel).cx, ctlmodule::TextExtent(dc, look.maxLabel).cx);
  const int32_t widestPen = std::max(look.needleWidth, look.scaleLineWidth);
  // One text line above the arc; the end labels beside it.
  const int64_t byHeight = int64_t{face.bottom} - face.top - dial.metrics.tmHeight;
  const int64_t byWidth = TruncToInt((static_cast<double>(dial.pivot.x) - face.left - labelWidth) * kInverseHalfRoot2);
  const int64_t radius = std::min(byHeight, byWidth) - widestPen;
  if (radius < 1) return std::nullopt;
  dial.radius = static_cast<int32_t>(radius);
  const int32_t bandLeft = std::max(dial.pivot.x - dial.radius, face.left + widestPen);
  dial.band = {bandLeft, std::min(dial.pivot.x + dial.radius, face.right - widestPen), dial.pivot.x - bandLeft};
  const int32_t tickLength = Percent(look.scaleSize, dial.radius);
  dial.tickInnerRadius = dial.radius - tickLength;
  dial.bandInnerRadius = dial.tickInnerRadius - tickLength;
  return dial;
}

// The face in PanelColor.
void DrawFace(gdi::DeviceContext& dc, const RECT& face, const MeterLook& look) {
  const OwnedObject<HBRUSH> panelBrush(CreateSolidBrush(look.panel));
  dc.FillRect(face, panelBrush);
}

// Paints the disc of `radius` over the pivot in the selected brush, as far
// as the band allows: the upper half disc when the band holds it, else the
// wedge between the points where the circle meets the band's edge. A circle
// that never reaches into the band (pivotToLeft <= -radius, which needs a pen
// nearly as wide as the face) or has no radius left covers nothing.
void Cover(gdi::DeviceContext& dc, const InstDial& dial, int32_t radius) {
  if (radius <= 0) return;
  const POINT pivot = dial.pivot;
  const RECT square{pivot.x - radius, pivot.y - radius, pivot.x + radius, pivot.y + radius};
  if (dial.band.pivotToLeft >= radius) {
    dc.Pie(square.left, square.top, square.right, square.bottom, pivot.x + radius, pivot.y, pivot.x - radius, pivot.y);
    return;
  }
  if (dial.band.pivotToLeft <= -radius) return;
  const double ratio = static_cast<double>(dial.band.pivotToLeft) / radius;  // inside -1..1 here
  const int32_t height = TruncToInt(std::sin(std::acos(ratio)) * radius);
  dc.Pie(square.left, square.top, square.right, square.bottom, dial.band.right, pivot.y - height, dial.band.left,
         pivot.y - height);
}

// Tick lines from the pivot to the arc; line 0 at the Min end.
void DrawTicks(gdi::DeviceContext& dc, const InstDial& dial, const MeterLook& look) {
  const OwnedObject<HPEN> scalePen(CreatePen(PS_SOLID, look.scaleLineWidth, look.scale));
  const ctlmodule::KeepSelection keep(dc);
  dc.SelectObject(static_cast<HPEN>(scalePen));
  for (int32_t i = 0; i <= look.scaleDivision; ++i) {
    const float angle = MapIndexToFloat(kMinEnd, kMaxEnd, 0, look.scaleDivision, i);
    const POINT end = PolarPoint(dial.pivot, angle, dial.radius);
    dc.MoveTo(dial.pivot.x, dial.pivot.y);
    dc.LineTo(end.x, end.y);
  }
}

// Only the outer tick ends stay; the red band between the band's inner radius
// and the ticks' inner ends, from the Max end back to HiLimit. Gives where
// the band starts.
RedZoneStart DrawScale(gdi::DeviceContext& dc, const InstDial& dial, const MeterLook& look) {
  FillWithoutOutline(dc, look.panel, [&] { Cover(dc, dial, dial.tickInnerRadius); });
  if (!HasRedZone(look)) return {kMinEnd, false};

  const RedZoneStart zone = RedZoneFrom(kMinEnd, kMaxEnd, look, [](const MeterLook& drawn) {
    return (drawn.min < drawn.max && drawn.hiLimit < drawn.min) || (drawn.min > drawn.max && drawn.hiLimit > drawn.min);
  });
  const int32_t outer = dial.tickInnerRadius;
  const POINT pivot = dial.pivot;
  const POINT from = PolarPoint(pivot, kMaxEnd, outer);
  const POINT to = PolarPoint(pivot, zone.angle, outer);
  FillWithoutOutline(dc, kRed, [&] {
    dc.Pie(pivot.x - outer, pivot.y - outer, pivot.x + outer, pivot.y + outer, from.x, from.y, to.x, to.y);
  });
  FillWithoutOutline(dc, look.panel, [&] { Cover(dc, dial, dial.bandInnerRadius); });
  return zone;
}

void DrawText(gdi::DeviceContext& dc, POINT at, uint32_t align, const RECT& clip, std::string_view text) {
  dc.SetTextAlign(align);
  ctlmodule::ClippedText(dc, at, clip, text);
}

// The middle label over the arc, the end labels beside its ends and
// LimitLabel where the red band starts, in ScaleColor, clipped to the face.
void DrawLabels(gdi::DeviceContext& dc, const InstDial& dial, const MeterLook& look, const RedZoneStart& zone) {
  dc.SetTextColor(look.scale);
  dc.SetBkMode(TRANSPARENT);
  const POINT pivot = dial.pivot;
  DrawText(dc, {pivot.x, pivot.y - dial.radius}, TA_CENTER | TA_BOTTOM, dial.face, look.middleLabel);
  DrawText(dc, PolarPoint(pivot, kMinEnd, dial.radius), TA_RIGHT | TA_BOTTOM, dial.face, look.minLabel);
  DrawText(dc, PolarPoint(pivot, kMaxEnd, dial.radius), TA_LEFT | TA_BOTTOM, dial.face, look.maxLabel);
  if (zone.labelled) {
    const POINT at = PolarPoint(pivot, zone.angle, dial.radius);
    DrawText(dc, at, (at.x > pivot.x ? TA_LEFT : TA_RIGHT) | TA_BOTTOM, dial.face, look.limitLabel);
  }
}

// The unit line's top about midway between the joint's top and the ticks'
// inner ends, the title line directly above it.
void DrawTitleAndUnit(gdi::DeviceContext& dc, const InstDial& dial, const MeterLook& look) {
  const int64_t percentBelowPivot = (look.scaleSize + look.jointSize - 100) / 2 - look.jointSize;
  const int32_t titleTop =
      dial.pivot.y + static_cast<int32_t>(percentBelowPivot * dial.radius / 100) - LineHeight(dial.metrics);
  DrawTitleAndUnitLines(dc, look, dial.metrics, dial.pivot.x, titleTop, dial.face);
}

// The needle, from just above the pivot row for a wide pen.
void DrawNeedle(gdi::DeviceContext& dc, const InstDial& dial, const MeterLook& look) {
  const POINT tip = PolarPoint(dial.pivot, NeedleAngle(kMinEnd, kMaxEnd, look), dial.radius);
  DrawNeedleLine(dc, look, {dial.pivot.x, dial.pivot.y - look.needleWidth + 1}, tip);
}

// The joint: the upper half of a disc over the pivot.
void DrawJoint(gdi::DeviceContext& dc, const InstDial& dial, const MeterLook& look) {
  const POINT pivot = dial.pivot;
  const int32_t size = Percent(look.jointSize, dial.radius);
  FillWithoutOutline(dc, look.joint, [&] {
    dc.Chord(pivot.x - size, pivot.y - size, pivot.x + size, pivot.y + size, pivot.x + size, pivot.y + 1,
             pivot.x - size, pivot.y + 1);
  });
}

}  // namespace

void DrawInstMeter(gdi::DeviceContext& dc, const RECT& face, const MeterLook& anyLook) {
  const MeterLook look = Drawable(anyLook);
  DrawFace(dc, face, look);
  const ctlmodule::KeepSelection keep(dc);
  if (look.font) dc.SelectObject(look.font);
  const std::optional<InstDial> dial = LayOutInstDial(dc, face, look);
  if (!dial) return;
  DrawTicks(dc, *dial, look);
  const RedZoneStart zone = DrawScale(dc, *dial, look);
  DrawLabels(dc, *dial, look, zone);
  DrawTitleAndUnit(dc, *dial, look);
  DrawNeedle(dc, *dial, look);
  DrawJoint(dc, *dial, look);
}

}  // namespace nivaro
