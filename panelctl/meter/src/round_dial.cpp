// The round dial: the face, the red ring at the rim, the tick lines (red from
// HiLimit on), the cover that leaves their outer ends, the labels inside the
// ticks, the title and unit lines, the needle and the joint disc.
#include <algorithm>
#include <cmath>

#include "dial_scale.h"
#include "ctlmodule/angles.h"
#include "panelctl/meter/draw_meter.h"

namespace {

using namespace meter_dial;

// A whole-degree position in 0..359.
int32_t Wrapped(int32_t degrees) {
  int32_t a = degrees % 360;
  return a < 0 ? a + 360 : a;
}

RECT Deflated(const RECT& r, int32_t by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }

void DrawClipped(gdi::DeviceContext& dc, POINT at, const RECT& clip, std::string_view text) {
  dc.ExtTextOut(at.x, at.y, ETO_CLIPPED, &clip, text);
}

}  // namespace

POINT GetLabelPos(gdi::DeviceContext& dc, const RECT& square, std::string_view text, int32_t degrees) {
  const int32_t rq = (square.right - square.left) / 2;
  const double t = degrees * kDegreesToRadians;
  const SIZE extent = TextExtent(dc, text);
  const double c = std::cos(t), s = std::sin(t);
  const int32_t x = square.left + rq + TruncToInt(rq * c) - TruncToInt((extent.cx / 2) * c);
  const int32_t y = square.top + rq - TruncToInt(rq * s) + TruncToInt((extent.cy / 2) * s) - extent.cy / 2;
  dc.SetTextAlign(TA_TOP | TA_CENTER);
  return {x, y};
}

void DrawSpeedMeter(gdi::DeviceContext& dc, const RECT& square, const MeterLook& look) {
  const MeterLook k = Drawable(look);
  Owned<HBRUSH> panel(CreateSolidBrush(k.panel));
  Owned<HBRUSH> joint(CreateSolidBrush(k.joint));
  Owned<HPEN> scale(CreatePen(PS_SOLID, k.scaleLineWidth, k.scale));
  Owned<HPEN> none(CreatePen(PS_NULL, 0, 0));
  Owned<HPEN> redPen(CreatePen(PS_SOLID, k.scaleLineWidth, RGB(255, 0, 0)));
  Owned<HPEN> needle(CreatePen(PS_SOLID, k.needleWidth, k.needle));
  Owned<HBRUSH> red(CreateSolidBrush(RGB(255, 0, 0)));

  // The face, outlined by whatever pen the context holds.
  const HBRUSH oldBrush = dc.SelectObject(static_cast<HBRUSH>(panel));
  dc.Ellipse(square);

  const HFONT oldFont = SelectDialFont(dc, k.font);
  const int32_t w = square.right - square.left, h = square.bottom - square.top;
  const int32_t cx = square.left + w / 2, cy = square.top + h / 2;
  const int32_t m = std::max(k.needleWidth, k.scaleLineWidth);
  const int32_t radius = std::min(w, h) / 2 - m / 2;
  if (radius < 1) {
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldFont);
    return;
  }
  const RECT dial{cx - radius, cy - radius, cx + radius, cy + radius};

  // Clockwise from a0 down to a1: a0 > a1, a sweep of 1..360 degrees.
  int32_t a0 = Wrapped(k.minPosition);
  const int32_t a1 = Wrapped(k.maxPosition);
  if (a1 >= a0) a0 += 360;
  const float rad0 = static_cast<float>(a0 * kDegreesToRadians);
  const float rad1 = static_cast<float>(a1 * kDegreesToRadians);
  TEXTMETRIC tm;
  dc.AttributeDC().GetTextMetrics(&tm);
  const int32_t tick = Percent(k.scaleSize, radius);
  const HPEN oldPen = dc.SelectObject(static_cast<HPEN>(none));

  // The red ring between R - tick and R, from the Max end back to HiLimit.
  RedZoneStart zone{rad0, false};
  if (HasRedZone(k)) {
    zone = RedZoneFrom(rad0, rad1, k, [](const MeterLook& v) {
      return (v.min < v.max && v.hiLimit <= v.min) || (v.min > v.max && v.hiLimit >= v.min);
    });
    dc.SelectObject(static_cast<HBRUSH>(red));
    const POINT from = PolarPoint(cx, cy, rad1, radius);
    const POINT to = PolarPoint(cx, cy, zone.angle, radius);
    dc.Pie(dial.left, dial.top, dial.right, dial.bottom, from.x, from.y, to.x, to.y);
    dc.SelectObject(static_cast<HBRUSH>(panel));
    dc.Ellipse(Deflated(dial, tick));
  }

  // Tick lines from the centre to the rim; red from the first step at or
  // beyond HiLimit on.
  dc.SelectObject(static_cast<HPEN>(scale));
  bool redTicks = false;
  for (int32_t i = 0; i <= k.scaleDivision; ++i) {
    const float v = MapIndexToFloat(k.min, k.max, 0, k.scaleDivision, i);
    if (!redTicks && ((k.min < k.max && k.hiLimit <= v) || (k.min > k.max && k.hiLimit >= v))) {
      dc.SelectObject(static_cast<HPEN>(redPen));
      redTicks = true;
    }
    const POINT end = PolarPoint(cx, cy, MapIndexToFloat(rad0, rad1, 0, k.scaleDivision, i), radius);
    dc.MoveTo(cx, cy);
    dc.LineTo(end.x, end.y);
  }

  // Only the outer 2 * tick of each line stays.
  dc.SelectObject(static_cast<HPEN>(none));
  dc.SelectObject(static_cast<HBRUSH>(panel));
  const RECT inner = Deflated(dial, 2 * tick);
  dc.Ellipse(inner);

  // Labels just inside the ticks.
  dc.SetTextColor(k.scale);
  dc.SetBkMode(TRANSPARENT);
  DrawClipped(dc, GetLabelPos(dc, inner, k.minLabel, a0), inner, k.minLabel);
  DrawClipped(dc, GetLabelPos(dc, inner, k.middleLabel, (a0 + a1) / 2), inner, k.middleLabel);
  DrawClipped(dc, GetLabelPos(dc, inner, k.maxLabel, a1), inner, k.maxLabel);
  if (zone.labelled) {
    const int32_t at = MapFloatToInt(a0, a1, k.min, k.max, k.hiLimit);
    DrawClipped(dc, GetLabelPos(dc, inner, k.limitLabel, at), inner, k.limitLabel);
  }

  // The unit line's top midway between the joint's lower edge and the rim.
  dc.SetTextAlign(TA_TOP | TA_CENTER);
  const int32_t lineHeight = tm.tmExternalLeading + tm.tmHeight;
  const int32_t y1 = cy + Percent((100 - k.jointSize) / 2 + k.jointSize, radius) - lineHeight;
  DrawClipped(dc, {cx, y1}, dial, k.titleLabel);
  DrawClipped(dc, {cx, y1 + lineHeight}, dial, k.unitLabel);

  // The needle from the centre to the rim.
  dc.SelectObject(static_cast<HPEN>(needle));
  const POINT tip = PolarPoint(cx, cy, NeedleAngle(rad0, rad1, k), radius);
  dc.MoveTo(cx, cy);
  dc.LineTo(tip.x, tip.y);

  // The joint disc over the centre.
  dc.SelectObject(static_cast<HPEN>(none));
  dc.SelectObject(static_cast<HBRUSH>(joint));
  const int32_t js = Percent(k.jointSize, radius);
  dc.Ellipse(cx - js, cy - js, cx + js, cy + js);

  dc.SelectObject(oldBrush);
  dc.SelectObject(oldFont);
  dc.SelectObject(oldPen);
}
