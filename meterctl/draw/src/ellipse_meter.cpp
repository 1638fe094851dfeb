// The elliptic dial: a round dial in the largest square centred in the
// control, its scale clockwise from MinPosition to MaxPosition, a ring of
// belts at the rim, ticks pointing inward, values or labels inside them,
// title and unit below the centre, a line or triangle needle and a bevelled
// joint.
#include <algorithm>
#include <cmath>

#include "ctlmodule/angles.h"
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

// (1 - 1/sqrt(2)) / 2: the margin of the square inscribed in the panel disc.
constexpr double kInscribedMargin = 0.14645000000000002;

// The scale's two angles in radians: minAngle > maxAngle, the scale running
// clockwise from the first to the second; equal positions give a full turn.
struct Sweep {
  double minAngle, maxAngle;
};
Sweep SweepOf(int16_t minPosition, int16_t maxPosition) {
  auto wrapped = [](int32_t degrees) {
    const int32_t wrappedDegrees = degrees % 360;
    return wrappedDegrees < 0 ? wrappedDegrees + 360 : wrappedDegrees;
  };
  int32_t minDegrees = wrapped(minPosition);
  const int32_t maxDegrees = wrapped(maxPosition);
  if (maxDegrees >= minDegrees) minDegrees += 360;
  return {minDegrees * ctlmodule::kDegreesToRadians, maxDegrees * ctlmodule::kDegreesToRadians};
}

struct Geometry {
  RECT square;               // the dial square inside the frame; every text is clipped to it
  POINT centre;              // the control's centre
  int32_t radius;            // the dial's: where the needle and the ticks outside the belts end
  int32_t scaleInnerRadius;  // where the ticks end inward; values and labels start there
  int32_t beltInnerRadius;   // the belt ring's inner edge, where ticks in a belt start
  int32_t auxTickEnd;        // where the auxiliary ticks end inward
  int32_t scaleLineWidth;    // the scale pen's width in pixels

  POINT At(double angle, int32_t distance) const { return Polar(centre, angle, distance); }
};

Geometry Measure(POINT centre, const RECT& square, const TeskarLook& look) {
  Geometry geometry{};
  geometry.square = square;
  geometry.centre = centre;
  geometry.radius = (square.right - square.left) / 2;
  geometry.scaleInnerRadius = MulDiv(geometry.radius, 100 - look.scaleLength, 100);
  geometry.beltInnerRadius = geometry.radius - MulDiv(geometry.radius - geometry.scaleInnerRadius, look.beltSize, 100);
  geometry.auxTickEnd = geometry.scaleInnerRadius + (geometry.beltInnerRadius - geometry.scaleInnerRadius) / 2;
  geometry.scaleLineWidth = MulDiv(geometry.radius, look.scaleLineWidth, 10000);
  return geometry;
}

// The panel picture: the inner modes in the square inscribed in the disc, the
// Outer modes in the dial square cut to the disc (or the whole control when
// there is no frame at all).
HPALETTE DrawPicture(gdi::DeviceContext& dc, const RECT& rc, const RECT& square, const TeskarLook& look) {
  if (look.panelPictureMode <= 4) {
    const RECT inscribed = Deflated(square, TruncToInt((square.right - square.left) * kInscribedMargin + 0.5));
    return DrawPanelPicture(dc, look.panelPicture, rc, inscribed, look.panelPictureMode);
  }
  const int16_t mode = static_cast<int16_t>(look.panelPictureMode % 5);
  if (PanelPictureType(look.panelPicture) == PICTYPE_NONE) return HPALETTE{};
  if (look.frameType == 0 && look.borderWidth == 0) return DrawPanelPicture(dc, look.panelPicture, rc, rc, mode);
  OwnedObject<HRGN> disc(CreateEllipticRgnIndirect(square));
  dc.SelectClipRgn(disc);
  const HPALETTE palette = DrawPanelPicture(dc, look.panelPicture, rc, square, mode);
  dc.SelectClipRgn(HRGN{});
  return palette;
}

// The control in BackColor, the round frame in the largest square centred in
// it, the panel disc inside the frame and the picture on it; the square
// inside the frame.
RECT DrawFace(gdi::DeviceContext& dc, const RECT& rc, POINT centre, const TeskarLook& look, HPALETTE* palette) {
  OwnedObject<HPEN> none(NullPen());
  OwnedObject<HBRUSH> backBrush(CreateSolidBrush(look.backColor)), panelBrush(CreateSolidBrush(look.panelColor));
  KeepSelection keep(dc);
  dc.SelectObject(static_cast<HPEN>(none));
  dc.SelectObject(static_cast<HBRUSH>(backBrush));
  FillBox(dc, rc);
  const int32_t half = std::min(rc.bottom - rc.top, rc.right - rc.left) / 2;
  FrameDesc frame = FrameFor({centre.x - half, centre.y - half, centre.x + half, centre.y + half}, look);
  DrawRoundFrameEx(dc, frame);
  dc.SelectObject(static_cast<HBRUSH>(panelBrush));
  FillDisc(dc, frame.rc);
  *palette = DrawPicture(dc, rc, frame.rc, look);
  return frame.rc;
}

// Lo, Middle and Hi sectors to the rim, then the panel disc inside the belts.
void DrawBelts(gdi::DeviceContext& dc, const Geometry& geometry, const Sweep& sweep, const TeskarLook& look,
               const ValueFrame& values, HBRUSH panel) {
  if (PanelPictureType(look.panelPicture) != PICTYPE_NONE || look.beltSize <= 0) return;
  const BeltInks inks(look, 2);
  OwnedObject<HPEN> none(NullPen());
  const int32_t rim = geometry.radius - 1;
  const RECT box{geometry.square.left + 1, geometry.square.top + 1, geometry.square.right, geometry.square.bottom};
  const ShownBelts belts = ShownBeltsOf(look, values, sweep.minAngle, sweep.maxAngle);
  gdi::DeviceContext::PieSlice slices[3];
  for (size_t i = 0; i < belts.count; ++i) {
    const BeltSector& sector = belts.sectors[i];
    slices[i] = inks.Slice(sector.belt, geometry.At(sector.from, rim), geometry.At(sector.to, rim));
  }
  // The panel disc inside the belts' inner radius leaves the sectors as a ring at the rim.
  const int32_t inner = geometry.beltInnerRadius;
  if (belts.count > 0)
    dc.PiesUnderCover(box, {slices, belts.count}, {.box = Square(geometry.centre, inner), .pen = none, .brush = panel});
}

// The main and auxiliary ticks with the pen selected, from the rim (or the
// belt ring's inner edge) inward, each main tick's value inside it when
// ShowScaleValue is set.
void DrawTicks(gdi::DeviceContext& dc, const Geometry& geometry, const Sweep& sweep, const TeskarLook& look,
               const ValueFrame& values) {
  TickFan fan;
  fan.centre = geometry.centre;
  fan.minAngle = sweep.minAngle;
  fan.maxAngle = sweep.maxAngle;
  fan.divisions = look.scaleDivision;
  fan.auxDivisions = look.auxScaleDivision;
  fan.mainEnd = geometry.scaleInnerRadius;
  fan.auxEnd = geometry.auxTickEnd;
  fan.penWidth = geometry.scaleLineWidth;
  fan.rimStart = geometry.radius;
  fan.beltStart = geometry.beltInnerRadius;
  fan.belts = BeltMembershipOf(look, values);
  if (!look.showScaleValue) {
    ThreadTickFanPainter()(dc, fan, {});
    return;
  }
  const TickFont font = TickFontOf(dc);
  auto shownValue = [&](int32_t i) { return MapIndexToDouble(look.min, look.max, 0, fan.divisions, i, false); };
  auto shown = [&](int32_t i, double tickAngle) {
    return CanMeetClip(font, shownValue(i), look, geometry.At(tickAngle, geometry.scaleInnerRadius), geometry.square);
  };
  // Inside the tick end, moved toward the centre by half the text's extent.
  auto anchor = [&](double tickAngle, SIZE extent) {
    POINT at = geometry.At(tickAngle, geometry.scaleInnerRadius);
    OffsetTextByExtent(at, extent, tickAngle);
    return at;
  };
  auto angle = [&](int32_t i) { return fan.MainAngle(i); };
  TickValueSource source = DialTickValues(dc, font, look, angle, shown, shownValue, anchor);
  VisibleValues visible(dc, font, geometry.square, TA_TOP | TA_CENTER, look, fan.divisions, std::move(source));
  ThreadTickFanPainter()(dc, fan, DialValueTexts(dc, font, look, visible, TA_TOP | TA_CENTER));
}

// The ticks in the scale pen, their values in ScaleValueColor.
void DrawScale(gdi::DeviceContext& dc, const Geometry& geometry, const Sweep& sweep, const TeskarLook& look,
               const ValueFrame& values) {
  InScalePen(dc, look, geometry.scaleLineWidth, TA_TOP | TA_CENTER,
             [&] { DrawTicks(dc, geometry, sweep, look, values); });
}

// The belts with the panel's colour for their inside.
void DrawBeltRing(gdi::DeviceContext& dc, const Geometry& geometry, const Sweep& sweep, const TeskarLook& look,
                  const ValueFrame& values) {
  OwnedObject<HBRUSH> panelBrush(CreateSolidBrush(look.panelColor));
  KeepSelection keep(dc);
  DrawBelts(dc, geometry, sweep, look, values, panelBrush);
}

// A label inside the tick ends at `angle`, drawn toward the centre by half its extent.
void DrawLabelAt(gdi::DeviceContext& dc, const Geometry& geometry, double angle, const std::string& text) {
  POINT at = geometry.At(angle, geometry.scaleInnerRadius);
  OffsetTextByExtent(at, ctlmodule::TextExtent(dc, text), angle);
  ctlmodule::ClippedText(dc, at, geometry.square, text);
}

// The middle, end and limit labels, drawn instead of the tick values.
void DrawLabels(gdi::DeviceContext& dc, const Geometry& geometry, const Sweep& sweep, const TeskarLook& look,
                const ValueFrame& values) {
  dc.SetTextColor(look.labelColor);
  DrawLabelAt(dc, geometry, (sweep.minAngle + sweep.maxAngle) * 0.5, look.middleLabel);
  DrawLabelAt(dc, geometry, sweep.minAngle, look.minLabel);
  DrawLabelAt(dc, geometry, sweep.maxAngle, look.maxLabel);
  auto angleOf = [&](double value) {
    return MapDouble(sweep.minAngle, sweep.maxAngle, values.min, values.max, value, false);
  };
  if (values.loLimit > values.min && values.loLimit < values.max)
    DrawLabelAt(dc, geometry, angleOf(values.loLimit), look.loLimitLabel);
  if (values.hiLimit > values.min && values.hiLimit < values.max)
    DrawLabelAt(dc, geometry, angleOf(values.hiLimit), look.hiLimitLabel);
}

// The title above and the unit below the point half a radius below the centre.
void DrawTitleAndUnit(gdi::DeviceContext& dc, const Geometry& geometry, const TeskarLook& look) {
  DrawTitleAndUnitAround(dc, {geometry.centre.x, geometry.square.bottom - geometry.radius / 2}, geometry.square, look);
}

// From a tail a quarter radius behind the centre to the level's point on the
// rim: a line (NeedleType 0) or a triangle as wide as the needle at its tail (1).
void DrawNeedle(gdi::DeviceContext& dc, const Geometry& geometry, const Sweep& sweep, const TeskarLook& look,
                const ValueFrame& values) {
  double angle = MapDouble(sweep.minAngle, sweep.maxAngle, values.min, values.max, values.level, true);
  // A position that cannot be computed (infinite ends) stays at the Min end.
  if (!std::isfinite(angle)) angle = sweep.minAngle;
  const double cosine = std::cos(angle), sine = std::sin(angle);
  const int32_t radius = geometry.radius;
  const POINT centre = geometry.centre;
  const POINT tail{centre.x - TruncToInt(cosine * radius * 0.25), centre.y + TruncToInt(sine * radius * 0.25)};
  const POINT tip{centre.x + TruncToInt(cosine * radius), centre.y - TruncToInt(sine * radius)};
  const int32_t needleWidth = MulDiv(radius, look.needleWidth, 10000);
  if (look.needleType == 0) {
    OwnedObject<HPEN> needlePen(CreatePen(PS_SOLID, needleWidth, look.needleColor));
    KeepSelection keep(dc);
    dc.SelectObject(static_cast<HPEN>(needlePen));
    Line(dc, tail, tip);
  } else if (look.needleType == 1) {
    OwnedObject<HPEN> none(NullPen());
    OwnedObject<HBRUSH> needleBrush(CreateSolidBrush(look.needleColor));
    KeepSelection keep(dc);
    dc.SelectObject(static_cast<HPEN>(none));
    dc.SelectObject(static_cast<HBRUSH>(needleBrush));
    const POINT triangle[] = {tip,
                              {tail.x + TruncToInt(-sine * needleWidth), tail.y - TruncToInt(cosine * needleWidth)},
                              {tail.x - TruncToInt(-sine * needleWidth), tail.y + TruncToInt(cosine * needleWidth)}};
    dc.Polygon(triangle, 3);
  }
}

// A grey circle round the joint, a raised ring of JointBevelWidth with its
// grey line, and the face outlined in grey.
void DrawJoint(gdi::DeviceContext& dc, const Geometry& geometry, const TeskarLook& look) {
  const int32_t jointRadius = MulDiv(geometry.radius, look.jointSize, 100);
  if (jointRadius <= 0) return;
  OwnedObject<HPEN> grey(CreatePen(PS_SOLID, 1, kFrameLineColor));
  OwnedObject<HBRUSH> hollow(HollowBrush()), jointBrush(CreateSolidBrush(look.jointColor));
  KeepSelection keep(dc);
  const RECT joint = Square(geometry.centre, jointRadius);
  dc.SelectObject(static_cast<HPEN>(grey));
  dc.SelectObject(static_cast<HBRUSH>(hollow));
  dc.Ellipse(joint.left - 1, joint.top - 1, joint.right + 1, joint.bottom + 1);
  FrameDesc bevel;
  bevel.nType = 2;
  bevel.nOuter = Width16(MulDiv(jointRadius, look.jointBevelWidth, 10000));
  bevel.rc = joint;
  DrawRoundFrameEx(dc, bevel);
  dc.SelectObject(static_cast<HBRUSH>(jointBrush));
  dc.Ellipse(bevel.rc);
}

}  // namespace

HPALETTE DrawEllipseMeter(gdi::DeviceContext& dc, const RECT& rc, const TeskarLook& storedLook) {
  const TeskarLook look = DrawableLook(storedLook);
  KeepSelection keep(dc);
  if (look.font) dc.SelectObject(look.font);

  const POINT centre{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  HPALETTE palette{};
  const Geometry geometry = Measure(centre, DrawFace(dc, rc, centre, look, &palette), look);
  const Sweep sweep = SweepOf(look.minPosition, look.maxPosition);
  const ValueFrame values = ValueFrameOf(look);
  DrawBeltRing(dc, geometry, sweep, look, values);
  DrawScale(dc, geometry, sweep, look, values);
  if (!look.showScaleValue) DrawLabels(dc, geometry, sweep, look, values);
  DrawTitleAndUnit(dc, geometry, look);
  DrawNeedle(dc, geometry, sweep, look, values);
  DrawJoint(dc, geometry, look);
  return palette;
}

}  // namespace teskar
