// The instrument dial: ticks over a fixed quarter arc, covers that leave only
// their outer ends, the red band inside the ticks, the labels at the tick
// ends, the title and unit lines, the needle and the half-disc joint.
#include <algorithm>
#include <cmath>

#include "dial_scale.h"
#include "panelctl/meter/draw_meter.h"

namespace {

using namespace meter_dial;

// The arc's ends in single precision: the arc spans about 89.95 degrees.
constexpr float kMinEnd = 2.355f;
constexpr float kMaxEnd = 0.785f;
// 1 / 0.7071: keeps the 45-degree ends of the arc the label width off the sides.
constexpr double kInverseHalfRoot2 = 1.4142271248762552;

// Where the covers may reach: the band Kl..Kr, m pixels inside the face.
struct Band {
  int32_t cx, cy;
  int32_t kl, kr;
  int32_t dl;  // cx - kl
};

// Paints the disc of radius q over the pivot in the selected brush, as far as
// the band allows: the upper half disc when the band holds it, else the wedge
// between the points where the circle meets the band's edge. A circle that
// never reaches into the band (dl <= -q, which needs a pen nearly as wide as
// the face) or has no radius left covers nothing.
void Cover(gdi::DeviceContext& dc, const Band& b, int32_t q) {
  if (q <= 0) return;
  const RECT square{b.cx - q, b.cy - q, b.cx + q, b.cy + q};
  if (b.dl >= q) {
    dc.Pie(square.left, square.top, square.right, square.bottom, b.cx + q, b.cy, b.cx - q, b.cy);
    return;
  }
  if (b.dl <= -q) return;
  const double ratio = static_cast<double>(b.dl) / q;  // inside -1..1 here
  const int32_t h = TruncToInt(std::sin(std::acos(ratio)) * q);
  dc.Pie(square.left, square.top, square.right, square.bottom, b.kr, b.cy - h, b.kl, b.cy - h);
}

void DrawText(gdi::DeviceContext& dc, POINT at, uint32_t align, const RECT& clip, std::string_view text) {
  dc.SetTextAlign(align);
  dc.ExtTextOut(at.x, at.y, ETO_CLIPPED, &clip, text);
}

}  // namespace

void DrawInstMeter(gdi::DeviceContext& dc, const RECT& rect, const MeterLook& look) {
  const MeterLook k = Drawable(look);
  Owned<HBRUSH> panel(CreateSolidBrush(k.panel));
  Owned<HBRUSH> red(CreateSolidBrush(RGB(255, 0, 0)));
  Owned<HBRUSH> joint(CreateSolidBrush(k.joint));
  Owned<HPEN> needle(CreatePen(PS_SOLID, k.needleWidth, k.needle));
  Owned<HPEN> scale(CreatePen(PS_SOLID, k.scaleLineWidth, k.scale));
  Owned<HPEN> none(CreatePen(PS_NULL, 0, 0));
  dc.FillRect(rect, panel);

  const HFONT oldFont = SelectDialFont(dc, k.font);
  const int32_t l = rect.left, t = rect.top, rr = rect.right, b = rect.bottom;
  const int32_t cx = l + (rr - l) / 2;
  const int32_t cy = b - 1;
  TEXTMETRIC tm;
  dc.AttributeDC().GetTextMetrics(&tm);
  const int32_t lw = std::max(TextExtent(dc, k.minLabel).cx, TextExtent(dc, k.maxLabel).cx);
  const int32_t m = std::max(k.needleWidth, k.scaleLineWidth);
  // One text line above the arc; the end labels beside it.
  const int64_t byHeight = int64_t{b} - t - tm.tmHeight;
  const int64_t byWidth = TruncToInt((static_cast<double>(cx) - l - lw) * kInverseHalfRoot2);
  const int64_t radius = std::min(byHeight, byWidth) - m;
  if (radius < 1) {
    dc.SelectObject(oldFont);
    return;
  }
  const int32_t r = static_cast<int32_t>(radius);
  const Band band{cx, cy, std::max(cx - r, l + m), std::min(cx + r, rr - m), cx - std::max(cx - r, l + m)};
  const int32_t tick = Percent(k.scaleSize, r);
  const int32_t ri = r - tick;
  const int32_t r2 = ri - tick;

  // Tick lines from the pivot to the arc; line 0 at the Min end.
  const HPEN oldPen = dc.SelectObject(static_cast<HPEN>(scale));
  for (int32_t i = 0; i <= k.scaleDivision; ++i) {
    const POINT end = PolarPoint(cx, cy, MapIndexToFloat(kMinEnd, kMaxEnd, 0, k.scaleDivision, i), r);
    dc.MoveTo(cx, cy);
    dc.LineTo(end.x, end.y);
  }

  // Only the outer tick ends stay.
  dc.SelectObject(static_cast<HPEN>(none));
  const HBRUSH oldBrush = dc.SelectObject(static_cast<HBRUSH>(panel));
  Cover(dc, band, ri);

  // The red band between r2 and ri, from the Max end back to HiLimit.
  RedZoneStart zone{kMinEnd, false};
  if (HasRedZone(k)) {
    zone = RedZoneFrom(kMinEnd, kMaxEnd, k, [](const MeterLook& v) {
      return (v.min < v.max && v.hiLimit < v.min) || (v.min > v.max && v.hiLimit > v.min);
    });
    dc.SelectObject(static_cast<HBRUSH>(red));
    const POINT from = PolarPoint(cx, cy, kMaxEnd, ri);
    const POINT to = PolarPoint(cx, cy, zone.angle, ri);
    dc.Pie(cx - ri, cy - ri, cx + ri, cy + ri, from.x, from.y, to.x, to.y);
    dc.SelectObject(static_cast<HBRUSH>(panel));
    Cover(dc, band, r2);
  }

  // Texts in ScaleColor, clipped to the face.
  dc.SetTextColor(k.scale);
  dc.SetBkMode(TRANSPARENT);
  DrawText(dc, {cx, cy - r}, TA_CENTER | TA_BOTTOM, rect, k.middleLabel);
  DrawText(dc, PolarPoint(cx, cy, kMinEnd, r), TA_RIGHT | TA_BOTTOM, rect, k.minLabel);
  DrawText(dc, PolarPoint(cx, cy, kMaxEnd, r), TA_LEFT | TA_BOTTOM, rect, k.maxLabel);
  if (zone.labelled) {
    const POINT at = PolarPoint(cx, cy, zone.angle, r);
    DrawText(dc, at, (at.x > cx ? TA_LEFT : TA_RIGHT) | TA_BOTTOM, rect, k.limitLabel);
  }
  // The unit line's top about midway between the joint's top and the ticks'
  // inner ends, the title line directly above it.
  const int32_t lineHeight = tm.tmExternalLeading + tm.tmHeight;
  const int32_t y1 =
      cy + static_cast<int32_t>(int64_t{(k.scaleSize + k.jointSize - 100) / 2 - k.jointSize} * r / 100) - lineHeight;
  DrawText(dc, {cx, y1}, TA_TOP | TA_CENTER, rect, k.titleLabel);
  DrawText(dc, {cx, y1 + lineHeight}, TA_TOP | TA_CENTER, rect, k.unitLabel);

  // The needle, from just above the pivot row for a wide pen.
  dc.SelectObject(static_cast<HPEN>(needle));
  const POINT tip = PolarPoint(cx, cy, NeedleAngle(kMinEnd, kMaxEnd, k), r);
  dc.MoveTo(cx, cy - k.needleWidth + 1);
  dc.LineTo(tip.x, tip.y);

  // The joint: the upper half of a disc over the pivot.
  dc.SelectObject(static_cast<HPEN>(none));
  dc.SelectObject(static_cast<HBRUSH>(joint));
  const int32_t js = Percent(k.jointSize, r);
  dc.Chord(cx - js, cy - js, cx + js, cy + js, cx + js, cy + 1, cx - js, cy + 1);

  dc.SelectObject(oldFont);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}
