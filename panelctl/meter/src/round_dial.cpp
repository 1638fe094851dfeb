// The round dial: the face, the red ring at the rim, the tick lines (red from
// HiLimit on), the cover that leaves their outer ends, the labels inside the
// ticks, the title and unit lines, the needle and the joint disc.
#include <algorithm>
#include <cmath>
#include <optional>

#include "ctlmodule/angles.h"
#include "ctlmodule/kept_selection.h"
#include "ctlmodule/solid_fill.h"
#include "dial_scale.h"
#include "gdi/objects.h"
#include "gdi/owned_object.h"
#include "panelctl/meter/draw_meter.h"

using ctlmodule::FillWithoutOutline;
using ctlmodule::kDegreesToRadians;
using ctlmodule::KeepSelection;

namespace nivaro {

namespace {

using namespace meter_dial;

// A whole-degree position in 0..359.
int32_t Wrapped(int32_t degrees) {
  const int32_t wrapped = degrees % 360;
  return wrapped < 0 ? wrapped + 360 : wrapped;
}

RECT Deflated(const RECT& rect, int32_t by) {
  return {rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

// Where everything lies on one square.
struct RoundDial {
  POINT centre{};
  int32_t radius = 0;      // where the ticks and the needle end
  RECT rim{};              // the circle of that radius
  RECT inside{};           // inside the ticks: where the labels are written
  int32_t tickLength = 0;  // the red ring's width; the ticks show twice as long
  // The scale runs clockwise from the Min end down to the Max end: a sweep
  // of 1..360 degrees.
  int32_t minDegrees = 0, maxDegrees = 0;
  float minEnd = 0.0f, maxEnd = 0.0f;  // the same in radians, single precision
  TEXTMETRIC metrics{};                // of the dial's font
};

// The dial on `square` with the dial's font selected; none when the square
// leaves no radius.
std::optional<RoundDial> LayOutRoundDial(gdi::DeviceContext& dc, const RECT& square, const MeterLook& look) {
  const int32_t width = square.right - square.left, height = square.bottom - square.top;
  const POINT centre{square.left + width / 2, square.top + height / 2};
  const int32_t widestPen = std::max(look.needleWidth, look.scaleLineWidth);
  const int32_t radius = std::min(width, height) / 2 - widestPen / 2;
  if (radius < 1) return std::nullopt;
  RoundDial dial{.centre = centre, .radius = radius};
  dial.rim = {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
  dial.tickLength = Percent(look.scaleSize, radius);
  dial.inside = Deflated(dial.rim, 2 * dial.tickLength);
  dial.minDegrees = Wrapped(look.minPosition);
  dial.maxDegrees = Wrapped(look.maxPosition);
  if (dial.maxDegrees >= dial.minDegrees) dial.minDegrees += 360;
  dial.minEnd = static_cast<float>(dial.minDegrees * kDegreesToRadians);
  dial.maxEnd = static_cast<float>(dial.maxDegrees * kDegreesToRadians);
  dc.AttributeDC().GetTextMetrics(&dial.metrics);
  return dial;
}

// The face, outlined by whatever pen the context holds.
void DrawFace(gdi::DeviceContext& dc, const RECT& square, const MeterLook& look) {
  const OwnedObject<HBRUSH> panelBrush(CreateSolidBrush(look.panel));
  const KeepSelection keep(dc);
  dc.SelectObject(static_cast<HBRUSH>(panelBrush));
  dc.Ellipse(square);
}

// The red ring between the rim and a tick length inside it, from the Max end
// back to HiLimit. Gives where the ring starts.
RedZoneStart DrawRedRing(gdi::DeviceContext& dc, const RoundDial& dial, const MeterLook& look) {
  if (!HasRedZone(look)) return {dial.minEnd, false};
  const RedZoneStart zone = RedZoneFrom(dial.minEnd, dial.maxEnd, look, [](const MeterLook& drawn) {
    return (drawn.min < drawn.max && drawn.hiLimit <= drawn.min) ||
           (drawn.min > drawn.max && drawn.hiLimit >= drawn.min);
  });
  const POINT from = PolarPoint(dial.centre, dial.maxEnd, dial.radius);
  const POINT to = PolarPoint(dial.centre, zone.angle, dial.radius);
  const RECT& rim = dial.rim;
  FillWithoutOutline(dc, kRed, [&] { dc.Pie(rim.left, rim.top, rim.right, rim.bottom, from.x, from.y, to.x, to.y); });
  FillWithoutOutline(dc, look.panel, [&] { dc.Ellipse(Deflated(rim, dial.tickLength)); });
  return zone;
}

// Tick lines from the centre to the rim, red from the first step at or beyond
// HiLimit on; then the cover that leaves only their outer two tick lengths.
void DrawTicks(gdi::DeviceContext& dc, const RoundDial& dial, const MeterLook& look) {
  {
    const OwnedObject<HPEN> scalePen(CreatePen(PS_SOLID, look.scaleLineWidth, look.scale));
    const OwnedObject<HPEN> redPen(CreatePen(PS_SOLID, look.scaleLineWidth, kRed));
    const KeepSelection keep(dc);
    dc.SelectObject(static_cast<HPEN>(scalePen));
    bool red = false;
    for (int32_t i = 0; i <= look.scaleDivision; ++i) {
      const float value = MapIndexToFloat(look.min, look.max, 0, look.scaleDivision, i);
      if (!red && ((look.min < look.max && look.hiLimit <= value) || (look.min > look.max && look.hiLimit >= value))) {
        dc.SelectObject(static_cast<HPEN>(redPen));
        red = true;
      }
      const float angle = MapIndexToFloat(dial.minEnd, dial.maxEnd, 0, look.scaleDivision, i);
      const POINT end = PolarPoint(dial.centre, angle, dial.radius);
      dc.MoveTo(dial.centre.x, dial.centre.y);
      dc.LineTo(end.x, end.y);
    }
  }
  FillWithoutOutline(dc, look.panel, [&] { dc.Ellipse(dial.inside); });
}

// A label at `degrees` just inside the ticks.
void DrawLabel(gdi::DeviceContext& dc, const RoundDial& dial, std::string_view text, int32_t degrees) {
  ctlmodule::ClippedText(dc, GetLabelPos(dc, dial.inside, text, degrees), dial.inside, text);
}

// The end labels, the middle label half-way round and LimitLabel where the
// red ring starts, in ScaleColor.
void DrawLabels(gdi::DeviceContext& dc, const RoundDial& dial, const MeterLook& look, const RedZoneStart& zone) {
  dc.SetTextColor(look.scale);
  dc.SetBkMode(TRANSPARENT);
  DrawLabel(dc, dial, look.minLabel, dial.minDegrees);
  DrawLabel(dc, dial, look.middleLabel, (dial.minDegrees + dial.maxDegrees) / 2);
  DrawLabel(dc, dial, look.maxLabel, dial.maxDegrees);
  if (zone.labelled) {
    const int32_t degrees = MapFloatToInt(dial.minDegrees, dial.maxDegrees, look.min, look.max, look.hiLimit);
    DrawLabel(dc, dial, look.limitLabel, degrees);
  }
}

// The unit line's top midway between the joint's lower edge and the rim.
void DrawTitleAndUnit(gdi::DeviceContext& dc, const RoundDial& dial, const MeterLook& look) {
  const int32_t belowCentre = Percent((100 - look.jointSize) / 2 + look.jointSize, dial.radius);
  const int32_t titleTop = dial.centre.y + belowCentre - LineHeight(dial.metrics);
  DrawTitleAndUnitLines(dc, look, dial.metrics, dial.centre.x, titleTop, dial.rim);
}

// The needle from the centre to the rim.
void DrawNeedle(gdi::DeviceContext& dc, const RoundDial& dial, const MeterLook& look) {
  const POINT tip = PolarPoint(dial.centre, NeedleAngle(dial.minEnd, dial.maxEnd, look), dial.radius);
  DrawNeedleLine(dc, look, dial.centre, tip);
}

// The joint disc over the centre.
void DrawJoint(gdi::DeviceContext& dc, const RoundDial& dial, const MeterLook& look) {
  const POINT centre = dial.centre;
  const int32_t size = Percent(look.jointSize, dial.radius);
  FillWithoutOutline(dc, look.joint,
                     [&] { dc.Ellipse(centre.x - size, centre.y - size, centre.x + size, centre.y + size); });
}

}  // namespace

POINT GetLabelPos(gdi::DeviceContext& dc, const RECT& square, std::string_view text, int32_t degrees) {
  const int32_t radius = (square.right - square.left) / 2;
  const double angle = degrees * kDegreesToRadians;
  const SIZE extent = ctlmodule::TextExtent(dc, text);
  const double cosine = std::cos(angle), sine = std::sin(angle);
  const int32_t x = square.left + radius + TruncToInt(radius * cosine) - TruncToInt((extent.cx / 2) * cosine);
  const int32_t y =
      square.top + radius - TruncToInt(radius * sine) + TruncToInt((extent.cy / 2) * sine) - extent.cy / 2;
  dc.SetTextAlign(TA_TOP | TA_CENTER);
  return {x, y};
}

void DrawSpeedMeter(gdi::DeviceContext& dc, const RECT& square, const MeterLook& anyLook) {
  const MeterLook look = Drawable(anyLook);
  DrawFace(dc, square, look);
  const KeepSelection keep(dc);
  if (look.font) dc.SelectObject(look.font);
  const std::optional<RoundDial> dial = LayOutRoundDial(dc, square, look);
  if (!dial) return;
  const RedZoneStart zone = DrawRedRing(dc, *dial, look);
  DrawTicks(dc, *dial, look);
  DrawLabels(dc, *dial, look, zone);
  DrawTitleAndUnit(dc, *dial, look);
  DrawNeedle(dc, *dial, look);
  DrawJoint(dc, *dial, look);
}

}  // namespace nivaro
