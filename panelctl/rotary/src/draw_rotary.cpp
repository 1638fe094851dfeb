#include "panelctl/rotary/draw_rotary.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "ctlmodule/angles.h"
#include "ctlmodule/kept_selection.h"
#include "ctlmodule/solid_fill.h"
#include "gdi/objects.h"
#include "gdi/owned_object.h"
#include "panelctl/rotary/rotary_types.h"
#include "panelctl/rotary/tick_fan.h"
#include "panelctl/round_frame.h"
#include "panelctl/value_map.h"

using ctlmodule::KeepSelection;

namespace nivaro {

namespace {

// Pixel quantities are worked out wide and kept within a range where sums of
// a few of them cannot overflow; no device shows anything that far out.
constexpr int64_t kFar = int64_t{1} << 28;
int32_t Bounded(int64_t v) { return static_cast<int32_t>(std::clamp(v, -kFar, kFar)); }

// The bevelled ring of the dial (raised) and of the round knob (sunk): no
// border, no background fill.
RoundFrameSpec KnobRing(const RotaryLook& look, int16_t frameType) {
  RoundFrameSpec ring;
  ring.frameType = frameType;
  ring.bevelWidth = look.bevelWidth;
  ring.borderWidth = 0;
  ring.back = look.back;
  ring.fillBackground = false;
  return ring;
}

// The triangular pointer: white edges and the knob colour; unless the control
// has the focus, the edges whose outside faces away from a light at the upper
// left turn black.
void DrawTriangleKnob(gdi::DeviceContext& dc, const RotaryLayout& layout, float angle, const RotaryLook& look) {
  const OwnedObject<HPEN> whitePen(CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
  const OwnedObject<HPEN> blackPen(CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
  const OwnedObject<HBRUSH> knobBrush(CreateSolidBrush(look.knob));
  const KeepSelection keep(dc);
  const double cosine = std::cos(static_cast<double>(angle));
  const double sine = std::sin(static_cast<double>(angle));
  const double size = layout.knobRadius;
  const POINT tip = PointAt(layout.centre, angle, static_cast<double>(layout.knobDistance) + size);
  const POINT firstBaseCorner{Bounded(int64_t{tip.x} + TruncToInt(-2 * size * cosine + size * sine)),
                              Bounded(int64_t{tip.y} - TruncToInt(-size * cosine - 2 * size * sine))};
  const POINT secondBaseCorner{Bounded(int64_t{tip.x} + TruncToInt(-2 * size * cosine - size * sine)),
                               Bounded(int64_t{tip.y} - TruncToInt(size * cosine - 2 * size * sine))};
  dc.SelectObject(static_cast<HBRUSH>(knobBrush));
  dc.SelectObject(static_cast<HPEN>(whitePen));
  const POINT triangle[] = {tip, firstBaseCorner, secondBaseCorner};
  dc.Polygon(triangle, 3);
  if (look.focused) return;

  dc.SelectObject(static_cast<HPEN>(blackPen));
  const int32_t wholeDegrees = TruncToInt(static_cast<double>(angle) * 180 * ctlmodule::kInversePi) % 360;
  const double lit = static_cast<float>(wholeDegrees * ctlmodule::kDegreesToRadians);
  const double side = 0.46f;
  const bool shaded[] = {
      lit + side < 2.355 || lit + side > 5.5,  // the tip to the first base corner
      0.78 < lit && lit < 3.93,                // the base
      2.355 < lit - side && lit - side < 5.5,  // the second base corner to the tip
  };
  const POINT ends[] = {firstBaseCorner, secondBaseCorner, tip};
  dc.MoveTo(tip.x, tip.y);
  for (int i = 0; i < 3; ++i) shaded[i] ? dc.LineTo(ends[i].x, ends[i].y) : dc.MoveTo(ends[i].x, ends[i].y);
}

// The round knob: a sunk disc, ringed in white when the control has the focus.
void DrawRoundKnob(gdi::DeviceContext& dc, const RotaryLayout& layout, float angle, const RotaryLook& look) {
  const OwnedObject<HPEN> whitePen(CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
  LOGBRUSH hollow;
  hollow.lbStyle = BS_HOLLOW;
  const OwnedObject<HBRUSH> hollowBrush(CreateBrushIndirect(hollow));
  const KeepSelection keep(dc);
  const int32_t size = layout.knobRadius;
  const POINT middle = PointAt(layout.centre, angle, layout.knobDistance);
  const RECT box{middle.x - size, middle.y - size, middle.x + size, middle.y + size};
  DrawRoundFrame(dc, box, KnobRing(look, ftSunk));
  if (!look.focused) return;
  dc.SelectObject(static_cast<HBRUSH>(hollowBrush));
  dc.SelectObject(static_cast<HPEN>(whitePen));
  dc.Ellipse(box);
}

// The disc about the centre that the face, filled after the ticks, surely
// paints over: the ring square inside its bevel is filled as an ellipse, and
// three pixels within its edge leave room for how the ellipse meets the
// pixel grid. 0 when there is none.
int32_t FaceCovers(const RotaryLayout& layout, const RotaryLook& look) {
  const RECT& ring = layout.ringSquare;
  const POINT c = layout.centre;
  const int64_t half = (int64_t{ring.right} - ring.left) / 2;
  const bool centred = int64_t{ring.left} + ring.right == 2 * int64_t{c.x} &&
                       int64_t{ring.top} + ring.bottom == 2 * int64_t{c.y} &&
                       int64_t{ring.bottom} - ring.top == int64_t{ring.right} - ring.left;
  return centred ? Bounded(std::max<int64_t>(half - look.bevelWidth - 3, 0)) : 0;
}

// The background and the tick lines about the dial.
void DrawScale(gdi::DeviceContext& dc, const RECT& r, const RotaryLayout& layout, const DialArc& arc,
               const RotaryLook& look) {
  const OwnedObject<HBRUSH> backBrush(CreateSolidBrush(look.back));
  const OwnedObject<HPEN> tickPen(CreatePen(PS_SOLID, look.scaleLineWidth, look.scale));
  const KeepSelection keep(dc);
  dc.FillRect(r, backBrush);
  dc.SelectObject(static_cast<HPEN>(tickPen));
  DrawRotaryTicks(dc, r, layout, arc, look, FaceCovers(layout, look));
}

// The raised ring inside the ticks and the face it leaves, in VolumeColor.
void DrawFace(gdi::DeviceContext& dc, const RotaryLayout& layout, const RotaryLook& look) {
  const RECT face = DrawRoundFrame(dc, layout.ringSquare, KnobRing(look, ftRaised));
  ctlmodule::FillWithoutOutline(dc, look.volume, [&] { dc.Ellipse(face); });
}

}  // namespace

POINT PointFromCentre(POINT centre, int32_t right, int32_t up) {
  return {Bounded(int64_t{centre.x} + right), Bounded(int64_t{centre.y} - up)};
}

POINT PointAt(POINT centre, double radians, double distance) {
  const long double angle = radians;
  return PointFromCentre(centre, TruncToInt(static_cast<double>(std::cos(angle) * distance)),
                         TruncToInt(static_cast<double>(std::sin(angle) * distance)));
}

RotaryLayout LayOutRotary(const RECT& r, const RotaryLook& look) {
  RotaryLayout layout;
  const int64_t width = int64_t{r.right} - r.left;
  const int64_t height = int64_t{r.bottom} - r.top;
  layout.centre = {Bounded(r.left + width / 2), Bounded(r.top + height / 2)};
  const int64_t radius = std::min(width, height) / 2;
  const int64_t tickLength = radius <= look.scaleLength ? radius - 1 : look.scaleLength;
  const int64_t knob = ((radius - tickLength - look.bevelWidth) * look.knobSize / 100) / 2;
  // The knob keeps two pixels (scaled with the metafile) inside the face.
  const int64_t inset = look.scaleDen == 0 ? 2 : 2 * int64_t{look.scaleNum} / look.scaleDen;
  layout.radius = Bounded(radius);
  layout.tickLength = Bounded(tickLength);
  layout.auxRadius = Bounded(radius - tickLength + tickLength / 2);
  layout.knobRadius = Bounded(knob);
  layout.knobDistance = Bounded(radius - inset - knob - tickLength - look.bevelWidth);
  const POINT centre = layout.centre;
  layout.ringSquare = RECT{Bounded(centre.x - radius + tickLength), Bounded(centre.y - radius + tickLength),
                           Bounded(centre.x + radius - tickLength), Bounded(centre.y + radius - tickLength)};
  return layout;
}

float PointerAngle(const RotaryLook& look, const DialArc& arc) {
  const float minEnd = arc.MinRadians();
  const float maxEnd = arc.MaxRadians();
  float angle;
  if (look.volumeType == vtSwitch) {
    if (look.rotationValue <= 0) angle = minEnd;
    else if (look.rotationValue >= look.rotationDivision) angle = maxEnd;
    else angle = MapIndexToFloat(minEnd, maxEnd, 0, look.rotationDivision, look.rotationValue);
  } else {
    const float value = look.value;
    const bool rising = look.min < look.max;
    if (rising ? value <= look.min : value >= look.min) angle = minEnd;
    else if (rising ? value >= look.max : value <= look.max) angle = maxEnd;
    else angle = MapFloat(minEnd, maxEnd, look.min, look.max, value);
  }
  // A value, Min or Max that is no number (or infinite) has no place on the
  // arc: the pointer rests at the Min end.
  if (!std::isfinite(angle)) angle = minEnd;
  return angle;
}

void DrawRotary(gdi::DeviceContext& dc, const RECT& r, const RotaryLook& look) {
  const RotaryLayout layout = LayOutRotary(r, look);
  const DialArc arc = MakeDialArc(look.minPosition, look.maxPosition);
  DrawScale(dc, r, layout, arc, look);
  DrawFace(dc, layout, look);
  if (layout.knobRadius <= 0) return;
  const float angle = PointerAngle(look, arc);
  if (look.knobType == ktEllipse) DrawRoundKnob(dc, layout, angle, look);
  else if (look.knobType == ktTriangle) DrawTriangleKnob(dc, layout, angle, look);
}

}  // namespace nivaro
