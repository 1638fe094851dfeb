// The rectangular dial: a framed panel with a fixed quarter scale from 135
// degrees (Min) clockwise to 45 degrees (Max) round a pivot at the middle of
// the panel's bottom edge, values or labels above the ticks, belts inside
// them, title and unit, a line needle and a half-disc joint.
#include <algorithm>
#include <cmath>

#include "dial_support.h"
#include "meterctl/draw/draw_work.h"
#include "meterctl/draw/draw_meter.h"
#include "meterctl/draw/panel_picture.h"
#include "meterctl/draw/value_maps.h"
#include "ole/picture.h"
#include "hidden_values.h"
#include "tick_value.h"

namespace {

using namespace dial;

// The scale ends, 3pi/4 and pi/4 cut after eight and nine decimals.
constexpr double kMinEnd = 2.35619449;
constexpr double kMaxEnd = 0.785398163;
// Limits the radius so that the 45-degree points stay within the panel width.
constexpr double kDiagonal = 1.41421356274619;

struct Geometry {
  RECT panel;
  int32_t cx, cy;
  int32_t R, rs, rb, rAux, lw;
};

Geometry Measure(const RECT& panel, const TeskarLook& k) {
  Geometry g{};
  g.panel = panel;
  const int32_t width = panel.right - panel.left;
  g.cx = panel.left + width / 2;
  g.cy = panel.bottom;
  const int32_t fit = std::min(panel.bottom - panel.top, Trunc(width / 2 * kDiagonal));
  g.R = Bounded(MulDiv(fit, k.needleLength, 100));
  g.rs = MulDiv(g.R, 100 - k.scaleLength, 100);
  g.rb = g.rs + MulDiv(g.R - g.rs, k.beltSize, 100);
  g.rAux = (g.R + g.rb) / 2;
  g.lw = MulDiv(g.R, k.scaleLineWidth, 10000);
  return g;
}

RECT Square(int32_t cx, int32_t cy, int32_t r) { return {cx - r, cy - r, cx + r, cy + r}; }

void Line(gdi::DeviceContext& dc, POINT from, POINT to) {
  dc.MoveTo(from.x, from.y);
  dc.LineTo(to.x, to.y);
}

// A belt edge shared with a neighbour: x nudged half a pixel toward the
// neighbour's side.
POINT BeltEdge(const Geometry& g, double a, double nudge) {
  if (!std::isfinite(a)) return {g.cx, g.cy};
  return {Bounded(int64_t{g.cx} + Trunc(g.rb * std::cos(a) + nudge)), Bounded(int64_t{g.cy} - Trunc(g.rb * std::sin(a)))};
}

void Line(gdi::DeviceContext& dc, POINT from, POINT to, int64_t& count) {
  ++count;
  Line(dc, from, to);
}

// Where value i's text goes: above its tick end, moved out by half its extent.
POINT ValueAnchor(const Geometry& g, double a, SIZE e) {
  const POINT end = Polar(g.cx, g.cy, a, g.R);
  return {Bounded(int64_t{end.x} + Trunc(e.cx * std::cos(a) * 0.5 + 0.5)),
          Bounded(int64_t{end.y} - Trunc(e.cy * std::sin(a) * 0.5 + 0.5) + e.cy / 2)};
}

void DrawTicks(gdi::DeviceContext& dc, const Geometry& g, const TeskarLook& k) {
  const TickCounts n = CappedTicks(k.scaleDivision, k.auxScaleDivision, g.R, g.lw);
  const TickFont font = TickFontOf(dc);
  DrawWork& work = ThreadDrawWork();
  auto angle = [&](int32_t i) { return MapIndexToDouble(kMinEnd, kMaxEnd, 0, n.main, i, false); };
  auto value = [&](int32_t i) { return MapIndexToDouble(k.min, k.max, 0, n.main, i, false); };
  auto shown = [&](int32_t i, double a) {
    return k.showScaleValue && CanMeetClip(font, value(i), k, Polar(g.cx, g.cy, a, g.R), g.panel);
  };
  TickValueSource source;
  // The anchor's row does not depend on the text's width.
  source.top = [&](int32_t i) -> std::optional<int64_t> {
    const double a = angle(i);
    if (!shown(i, a)) return std::nullopt;
    return ValueAnchor(g, a, {0, font.height}).y;
  };
  source.place = [&](int32_t i) -> std::optional<TickPlacement> {
    const double a = angle(i);
    if (!shown(i, a)) return std::nullopt;
    TickPlacement p;
    p.text = TickValue(value(i), k);
    ++work.valuesFormatted;
    p.extent = TickTextExtent(dc, font, p.text);
    p.at = ValueAnchor(g, a, p.extent);
    return p;
  };
  VisibleValues values(dc, font, g.panel, TA_BOTTOM | TA_CENTER, k, n.main, std::move(source));
  double p = kMinEnd;
  for (int32_t i = 0; i <= n.main; ++i) {
    const double a = angle(i);
    if (i > 0)
      for (int32_t j = 1; j < n.aux; ++j) {
        const double b = MapIndexToDouble(p, a, 0, n.aux, j, false);
        Line(dc, Polar(g.cx, g.cy, b, g.rs), Polar(g.cx, g.cy, b, g.rAux), work.tickLines);
      }
    Line(dc, Polar(g.cx, g.cy, a, g.rs), Polar(g.cx, g.cy, a, g.R), work.tickLines);
    if (const std::optional<VisibleValue> text = values.Take(i)) {
      ++work.valuesDrawn;
      DrawTickText(dc, font, text->placement, TA_BOTTOM | TA_CENTER, text->clip);
    }
    p = a;
  }
}

// The Lo, Middle and Hi sectors out to rb, then the panel colour over
// everything inside the scale arc, which leaves them as a band.
void DrawBelts(gdi::DeviceContext& dc, const Geometry& g, const TeskarLook& k, const ValueFrame& v, HBRUSH panel) {
  Owned<HBRUSH> loBrush(CreateSolidBrush(k.loColor)), middleBrush(CreateSolidBrush(k.middleColor)),
      hiBrush(CreateSolidBrush(k.hiColor));
  Owned<HPEN> loPen(CreatePen(PS_SOLID, 1, k.loColor)), middlePen(CreatePen(PS_SOLID, 1, k.middleColor)),
      hiPen(CreatePen(PS_SOLID, 1, k.hiColor));
  Owned<HPEN> none(NullPen());
  dc.SelectObject(static_cast<HPEN>(none));
  if (PanelPictureType(k.panelPicture) != PICTYPE_NONE || k.beltSize <= 0) return;

  const RECT bt = Square(g.cx, g.cy, g.rb);
  auto sector = [&](HPEN pen, HBRUSH brush, POINT from, POINT to) {
    dc.SelectObject(pen);
    dc.SelectObject(brush);
    dc.Pie(bt.left, bt.top, bt.right, bt.bottom, from.x, from.y, to.x, to.y);
  };
  bool drawn = false;
  const double aLo = MapDouble(kMinEnd, kMaxEnd, v.mn, v.mx, v.lo, true);
  if (k.showLoBelt && v.lo > v.mn) {
    sector(loPen, loBrush, BeltEdge(g, aLo, 0.5), Polar(g.cx, g.cy, kMinEnd, g.rb));
    drawn = true;
  }
  double p = std::min(aLo, kMinEnd);
  const double aHi = MapDouble(kMinEnd, kMaxEnd, v.mn, v.mx, v.hi, true);
  if (k.showMiddleBelt && v.lo < v.mx && v.hi > v.mn && v.hi > v.lo) {
    sector(middlePen, middleBrush, BeltEdge(g, aHi, 0.5), BeltEdge(g, p, -0.5));
    drawn = true;
  }
  p = std::min(p, aHi);
  if (k.showHiBelt && v.hi < v.mx) {
    sector(hiPen, hiBrush, Polar(g.cx, g.cy, kMaxEnd, g.rb), BeltEdge(g, p, -0.5));
    drawn = true;
  }
  if (!drawn) return;

  const int32_t m = std::max(g.lw / 2, 1);
  const RECT a = Deflated(Square(g.cx, g.cy, g.rs), m);
  POINT from{g.cx + g.rs, g.cy}, to{g.cx - g.rs, g.cy};
  const int32_t half = g.cx - g.panel.left;
  if (g.rs > half && g.rs > 0) {
    // The scale circle is wider than the panel: end where it leaves the panel's sides.
    const double ratio = std::clamp(static_cast<double>(half) / g.rs, -1.0, 1.0);
    const int32_t yc = g.cy - Trunc(std::sin(std::acos(ratio)) * g.rs);
    from = {g.panel.right, yc};
    to = {g.panel.left, yc};
  }
  dc.SelectObject(static_cast<HPEN>(none));
  dc.SelectObject(panel);
  dc.Pie(a.left, a.top, a.right, a.bottom, from.x, from.y, to.x, to.y);
}

// A limit label where its value lies strictly inside the scale, aligned
// away from the pivot.
void DrawLimitLabel(gdi::DeviceContext& dc, const Geometry& g, const ValueFrame& v, double value,
                    const std::string& text) {
  if (!(value > v.mn && value < v.mx)) return;
  const double a = MapDouble(kMinEnd, kMaxEnd, v.mn, v.mx, value, false);
  const POINT at = Polar(g.cx, g.cy, a, g.R);
  const int32_t dx = at.x - g.cx;
  dc.SetTextAlign(TA_BOTTOM | (dx > 0 ? TA_LEFT : dx < 0 ? TA_RIGHT : TA_CENTER));
  ClippedText(dc, at, g.panel, text);
}

void DrawLabels(gdi::DeviceContext& dc, const Geometry& g, const TeskarLook& k, const ValueFrame& v) {
  dc.SetTextAlign(TA_BOTTOM | TA_CENTER);
  ClippedText(dc, {g.cx, g.cy - g.R}, g.panel, k.middleLabel);
  dc.SetTextAlign(TA_BOTTOM | TA_RIGHT);
  ClippedText(dc, Polar(g.cx, g.cy, kMinEnd, g.R), g.panel, k.minLabel);
  dc.SetTextAlign(TA_BOTTOM | TA_LEFT);
  ClippedText(dc, Polar(g.cx, g.cy, kMaxEnd, g.R), g.panel, k.maxLabel);
  DrawLimitLabel(dc, g, v, v.lo, k.loLimitLabel);
  DrawLimitLabel(dc, g, v, v.hi, k.hiLimitLabel);
}

}  // namespace

HPALETTE DrawRectMeter(gdi::DeviceContext& dc, const RECT& rc, const TeskarLook& look) {
  const TeskarLook k = DrawableLook(look);
  KeepSelection keep(dc);

  FrameDesc frame = FrameFor(rc, k);
  DrawFrameEx(dc, frame);
  const RECT pn = frame.rc;

  Owned<HPEN> none(NullPen());
  Owned<HBRUSH> panel(CreateSolidBrush(k.panelColor));
  dc.SelectObject(static_cast<HPEN>(none));
  dc.SelectObject(static_cast<HBRUSH>(panel));
  if (k.font) dc.SelectObject(k.font);

  FillBox(dc, pn);
  // Each Outer mode places the picture like its inner one.
  const HPALETTE palette = DrawPanelPicture(dc, k.panelPicture, rc, pn, static_cast<int16_t>(k.panelPictureMode % 5));

  const Geometry g = Measure(pn, k);
  Owned<HPEN> scale(CreatePen(PS_SOLID, g.lw, k.scaleColor));
  dc.SelectObject(static_cast<HPEN>(scale));
  dc.SetTextColor(k.scaleValueColor);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextAlign(TA_BOTTOM | TA_CENTER);

  const RECT arc = Square(g.cx, g.cy, g.rs);
  const POINT arcFrom = Polar(g.cx, g.cy, kMaxEnd, g.rs), arcTo = Polar(g.cx, g.cy, kMinEnd, g.rs);
  dc.Arc(arc.left, arc.top, arc.right, arc.bottom, arcFrom.x, arcFrom.y, arcTo.x, arcTo.y);
  DrawTicks(dc, g, k);

  const ValueFrame v = ValueFrameOf(k);
  DrawBelts(dc, g, k, v, panel);
  if (!k.showScaleValue) DrawLabels(dc, g, k, v);

  dc.SetTextColor(k.labelColor);
  const POINT middle{g.cx, g.cy - g.R / 2};
  dc.SetTextAlign(TA_BOTTOM | TA_CENTER);
  ClippedText(dc, middle, pn, k.titleLabel);
  dc.SetTextAlign(TA_TOP | TA_CENTER);
  ClippedText(dc, middle, pn, k.unitLabel);

  const int32_t nw = std::max(MulDiv(g.R, k.needleWidth, 10000), 1);
  Owned<HPEN> needle(CreatePen(PS_SOLID, nw, k.needleColor));
  dc.SelectObject(static_cast<HPEN>(needle));
  double a = MapDouble(kMinEnd, kMaxEnd, v.mn, v.mx, v.lev, true);
  // A position that cannot be computed (infinite ends) stays at the Min end.
  if (!std::isfinite(a)) a = kMinEnd;
  const POINT tip = Polar(g.cx, g.cy, a, g.R);
  Line(dc, {g.cx, g.cy - nw / 2 - 1}, {tip.x, tip.y - 1});

  dc.SelectObject(static_cast<HPEN>(none));
  const int32_t jr = MulDiv(g.R, k.jointSize, 100);
  if (jr > 0) {
    Owned<HBRUSH> joint(CreateSolidBrush(k.jointColor));
    dc.SelectObject(static_cast<HBRUSH>(joint));
    const RECT j = Square(g.cx, g.cy, jr);
    dc.Chord(j.left, j.top, j.right, j.bottom, g.cx + jr, g.cy, g.cx - jr, g.cy);
    dc.SelectObject(static_cast<HBRUSH>(panel));
  }
  return palette;
}
