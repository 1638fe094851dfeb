// The rectangular dial: a framed panel with a fixed quarter scale from 135
// degrees (Min) clockwise to 45 degrees (Max) round a pivot at the middle of
// the panel's bottom edge, values or labels above the ticks, belts inside
// them, title and unit, a line needle and a half-disc joint.
#include <algorithm>
#include <cmath>

#include "dial_belts.h"
#include "dial_support.h"
#include "hidden_values.h"
#include "meterctl/draw/draw_meter.h"
#include "meterctl/draw/draw_work.h"
#include "meterctl/draw/panel_picture.h"
#include "meterctl/draw/value_maps.h"
#include "ole/picture.h"
#include "tick_fan.h"
#include "tick_value.h"

using ctlmodule::KeepSelection;

namespace teskar {

namespace {

// The scale ends, 3pi/4 and pi/4 cut after eight and nine decimals.
constexpr double kMinEnd = 2.35619449;
constexpr double kMaxEnd = 0.785398163;
// Limits the radius so that the 45-degree points stay within the panel width.
constexpr double kDiagonal = 1.41421356274619;

struct Geometry {
  RECT panel;              // inside the frame; every text is clipped to it
  POINT centre;            // the pivot: the middle of the panel's bottom edge
  int32_t radius;          // where the main ticks and the needle end
  int32_t scaleRadius;     // the scale arc, where every tick starts
  int32_t beltRadius;      // the belts' outer edge
  int32_t auxTickEnd;      // where the auxiliary ticks end
  int32_t scaleLineWidth;  // the scale pen's width in pixels

  POINT At(double angle, int32_t distance) const { return Polar(centre, angle, distance); }
};

Geometry Measure(const RECT& panel, const TeskarLook& look) {
  Geometry geometry{};
  geometry.panel = panel;
  const int32_t width = panel.right - panel.left;
  geometry.centre = {panel.left + width / 2, panel.bottom};
  const int32_t fit = std::min(panel.bottom - panel.top, TruncToInt(width / 2 * kDiagonal));
  geometry.radius = Bounded(MulDiv(fit, look.needleLength, 100));
  geometry.scaleRadius = MulDiv(geometry.radius, 100 - look.scaleLength, 100);
  geometry.beltRadius = geometry.scaleRadius + MulDiv(geometry.radius - geometry.scaleRadius, look.beltSize, 100);
  geometry.auxTickEnd = (geometry.radius + geometry.beltRadius) / 2;
  geometry.scaleLineWidth = MulDiv(geometry.radius, look.scaleLineWidth, 10000);
  return geometry;
}

// A belt edge shared with a neighbour: x nudged half a pixel toward the
// neighbour's side.
POINT BeltEdge(const Geometry& geometry, double angle, double nudge) {
  if (!std::isfinite(angle)) return geometry.centre;
  return {Bounded(int64_t{geometry.centre.x} + TruncToInt(geometry.beltRadius * std::cos(angle) + nudge)),
          Bounded(int64_t{geometry.centre.y} - TruncToInt(geometry.beltRadius * std::sin(angle)))};
}

// The frame, the panel in its colour and the picture on it; the panel is
// what lies inside the frame.
RECT DrawPanel(gdi::DeviceContext& dc, const RECT& rc, const TeskarLook& look, HPALETTE* palette) {
  FrameDesc frame = FrameFor(rc, look);
  DrawFrameEx(dc, frame);
  const RECT panel = frame.rc;
  OwnedObject<HPEN> none(NullPen());
  OwnedObject<HBRUSH> panelBrush(CreateSolidBrush(look.panelColor));
  KeepSelection keep(dc);
  dc.SelectObject(static_cast<HPEN>(none));
  dc.SelectObject(static_cast<HBRUSH>(panelBrush));
  FillBox(dc, panel);
  // Each Outer mode places the picture like its inner one.
  *palette = DrawPanelPicture(dc, look.panelPicture, rc, panel, static_cast<int16_t>(look.panelPictureMode % 5));
  return panel;
}

// Where value i's text goes: above its tick end, moved out by half its extent.
POINT ValueAnchor(const Geometry& geometry, double angle, SIZE extent) {
  const POINT end = geometry.At(angle, geometry.radius);
  return {Bounded(int64_t{end.x} + TruncToInt(extent.cx * std::cos(angle) * 0.5 + 0.5)),
          Bounded(int64_t{end.y} - TruncToInt(extent.cy * std::sin(angle) * 0.5 + 0.5) + extent.cy / 2)};
}

// The main and auxiliary ticks with the pen selected, each main tick's value
// above it when ShowScaleValue is set.
void DrawTicks(gdi::DeviceContext& dc, const Geometry& geometry, const TeskarLook& look) {
  TickFan fan;
  fan.centre = geometry.centre;
  fan.minAngle = kMinEnd;
  fan.maxAngle = kMaxEnd;
  fan.divisions = look.scaleDivision;
  fan.auxDivisions = look.auxScaleDivision;
  fan.mainEnd = geometry.radius;
  fan.auxEnd = geometry.auxTickEnd;
  fan.penWidth = geometry.scaleLineWidth;
  fan.rimStart = fan.beltStart = geometry.scaleRadius;
  if (!look.showScaleValue) {
    ThreadTickFanPainter()(dc, fan, {});
    return;
  }
  const TickFont font = TickFontOf(dc);
  auto value = [&](int32_t i) { return MapIndexToDouble(look.min, look.max, 0, fan.divisions, i, false); };
  auto shown = [&](int32_t i, double tickAngle) {
    return CanMeetClip(font, value(i), look, geometry.At(tickAngle, geometry.radius), geometry.panel);
  };
  auto anchor = [&](double tickAngle, SIZE extent) { return ValueAnchor(geometry, tickAngle, extent); };
  auto angle = [&](int32_t i) { return fan.MainAngle(i); };
  TickValueSource source = DialTickValues(dc, font, look, angle, shown, value, anchor);
  VisibleValues values(dc, font, geometry.panel, TA_BOTTOM | TA_CENTER, look, fan.divisions, std::move(source));
  ThreadTickFanPainter()(dc, fan, DialValueTexts(dc, font, look, values, TA_BOTTOM | TA_CENTER));
}

// The scale arc and its ticks in the scale pen; tick values and limit labels
// go out in ScaleValueColor.
void DrawScale(gdi::DeviceContext& dc, const Geometry& geometry, const TeskarLook& look) {
  InScalePen(dc, look, geometry.scaleLineWidth, TA_BOTTOM | TA_CENTER, [&] {
    const RECT arc = Square(geometry.centre, geometry.scaleRadius);
    const POINT arcFrom = geometry.At(kMaxEnd, geometry.scaleRadius);
    const POINT arcTo = geometry.At(kMinEnd, geometry.scaleRadius);
    dc.Arc(arc.left, arc.top, arc.right, arc.bottom, arcFrom.x, arcFrom.y, arcTo.x, arcTo.y);
    DrawTicks(dc, geometry, look);
  });
}

// The Lo, Middle and Hi sectors out to the belt radius, then the panel colour
// over everything inside the scale arc, which leaves them as a band.
void DrawBelts(gdi::DeviceContext& dc, const Geometry& geometry, const TeskarLook& look, const ValueFrame& values,
               HBRUSH panel) {
  const BeltInks inks(look, 1);
  OwnedObject<HPEN> none(NullPen());
  dc.SelectObject(static_cast<HPEN>(none));
  if (PanelPictureType(look.panelPicture) != PICTYPE_NONE || look.beltSize <= 0) return;

  const ShownBelts belts = ShownBeltsOf(look, values, kMinEnd, kMaxEnd);
  if (belts.count == 0) return;
  // An edge a belt shares with its neighbour is nudged half a pixel toward
  // the belt's own side.
  auto from = [&](const BeltSector& sector) {
    return sector.fromScaleEnd ? geometry.At(sector.from, geometry.beltRadius) : BeltEdge(geometry, sector.from, 0.5);
  };
  auto to = [&](const BeltSector& sector) {
    return sector.toScaleEnd ? geometry.At(sector.to, geometry.beltRadius) : BeltEdge(geometry, sector.to, -0.5);
  };
  gdi::DeviceContext::PieSlice slices[3];
  for (size_t i = 0; i < belts.count; ++i)
    slices[i] = inks.Slice(belts.sectors[i].belt, from(belts.sectors[i]), to(belts.sectors[i]));

  const int32_t scaleRadius = geometry.scaleRadius;
  const RECT cover = Deflated(Square(geometry.centre, scaleRadius), std::max(geometry.scaleLineWidth / 2, 1));
  POINT coverStart{geometry.centre.x + scaleRadius, geometry.centre.y};
  POINT coverEnd{geometry.centre.x - scaleRadius, geometry.centre.y};
  const int32_t half = geometry.centre.x - geometry.panel.left;
  if (scaleRadius > half && scaleRadius > 0) {
    // The scale circle is wider than the panel: end where it leaves the panel's sides.
    const double ratio = std::clamp(static_cast<double>(half) / scaleRadius, -1.0, 1.0);
    const int32_t sideY = geometry.centre.y - TruncToInt(std::sin(std::acos(ratio)) * scaleRadius);
    coverStart = {geometry.panel.right, sideY};
    coverEnd = {geometry.panel.left, sideY};
  }
  dc.PiesUnderCover(Square(geometry.centre, geometry.beltRadius), {slices, belts.count},
                    {.box = cover, .pie = true, .start = coverStart, .end = coverEnd, .pen = none, .brush = panel});
}

// The belts with the panel's colour for their inside.
void DrawBeltBand(gdi::DeviceContext& dc, const Geometry& geometry, const TeskarLook& look, const ValueFrame& values) {
  OwnedObject<HBRUSH> panelBrush(CreateSolidBrush(look.panelColor));
  KeepSelection keep(dc);
  DrawBelts(dc, geometry, look, values, panelBrush);
}

// A limit label where its value lies strictly inside the scale, aligned
// away from the pivot.
void DrawLimitLabel(gdi::DeviceContext& dc, const Geometry& geometry, const ValueFrame& values, double value,
                    const std::string& text) {
  if (!(value > values.min && value < values.max)) return;
  const double angle = MapDouble(kMinEnd, kMaxEnd, values.min, values.max, value, false);
  const POINT at = geometry.At(angle, geometry.radius);
  const int32_t dx = at.x - geometry.centre.x;
  dc.SetTextAlign(TA_BOTTOM | (dx > 0 ? TA_LEFT : dx < 0 ? TA_RIGHT : TA_CENTER));
  ctlmodule::ClippedText(dc, at, geometry.panel, text);
}

// The middle, end and limit labels, drawn instead of the tick values.
void DrawLabels(gdi::DeviceContext& dc, const Geometry& geometry, const TeskarLook& look, const ValueFrame& values) {
  dc.SetTextAlign(TA_BOTTOM | TA_CENTER);
  ctlmodule::ClippedText(dc, {geometry.centre.x, geometry.centre.y - geometry.radius}, geometry.panel,
                         look.middleLabel);
  dc.SetTextAlign(TA_BOTTOM | TA_RIGHT);
  ctlmodule::ClippedText(dc, geometry.At(kMinEnd, geometry.radius), geometry.panel, look.minLabel);
  dc.SetTextAlign(TA_BOTTOM | TA_LEFT);
  ctlmodule::ClippedText(dc, geometry.At(kMaxEnd, geometry.radius), geometry.panel, look.maxLabel);
  DrawLimitLabel(dc, geometry, values, values.loLimit, look.loLimitLabel);
  DrawLimitLabel(dc, geometry, values, values.hiLimit, look.hiLimitLabel);
}

// The title above and the unit below the middle of the needle's length.
void DrawTitleAndUnit(gdi::DeviceContext& dc, const Geometry& geometry, const TeskarLook& look) {
  DrawTitleAndUnitAround(dc, {geometry.centre.x, geometry.centre.y - geometry.radius / 2}, geometry.panel, look);
}

// A line from just above the pivot to the level's point on the needle circle.
void DrawNeedle(gdi::DeviceContext& dc, const Geometry& geometry, const TeskarLook& look, const ValueFrame& values) {
  const int32_t needleWidth = std::max(MulDiv(geometry.radius, look.needleWidth, 10000), 1);
  OwnedObject<HPEN> needlePen(CreatePen(PS_SOLID, needleWidth, look.needleColor));
  KeepSelection keep(dc);
  dc.SelectObject(static_cast<HPEN>(needlePen));
  double angle = MapDouble(kMinEnd, kMaxEnd, values.min, values.max, values.level, true);
  // A position that cannot be computed (infinite ends) stays at the Min end.
  if (!std::isfinite(angle)) angle = kMinEnd;
  const POINT tip = geometry.At(angle, geometry.radius);
  Line(dc, {geometry.centre.x, geometry.centre.y - needleWidth / 2 - 1}, {tip.x, tip.y - 1});
}

// The upper half of a disc of JointSize round the pivot.
void DrawJoint(gdi::DeviceContext& dc, const Geometry& geometry, const TeskarLook& look) {
  const int32_t jointRadius = MulDiv(geometry.radius, look.jointSize, 100);
  if (jointRadius <= 0) return;
  OwnedObject<HPEN> none(NullPen());
  OwnedObject<HBRUSH> jointBrush(CreateSolidBrush(look.jointColor));
  KeepSelection keep(dc);
  dc.SelectObject(static_cast<HPEN>(none));
  dc.SelectObject(static_cast<HBRUSH>(jointBrush));
  const RECT joint = Square(geometry.centre, jointRadius);
  const POINT centre = geometry.centre;
  dc.Chord(joint.left, joint.top, joint.right, joint.bottom, centre.x + jointRadius, centre.y, centre.x - jointRadius,
           centre.y);
}

}  // namespace

HPALETTE DrawRectMeter(gdi::DeviceContext& dc, const RECT& rc, const TeskarLook& storedLook) {
  const TeskarLook look = DrawableLook(storedLook);
  KeepSelection keep(dc);
  if (look.font) dc.SelectObject(look.font);

  HPALETTE palette{};
  const Geometry geometry = Measure(DrawPanel(dc, rc, look, &palette), look);
  DrawScale(dc, geometry, look);
  const ValueFrame values = ValueFrameOf(look);
  DrawBeltBand(dc, geometry, look, values);
  if (!look.showScaleValue) DrawLabels(dc, geometry, look, values);
  DrawTitleAndUnit(dc, geometry, look);
  DrawNeedle(dc, geometry, look, values);
  DrawJoint(dc, geometry, look);
  return palette;
}

}  // namespace teskar
