// The elliptic dial: a round dial in the largest square centred in the
// control, its scale clockwise from MinPosition to MaxPosition, a ring of
// belts at the rim, ticks pointing inward, values or labels inside them,
// title and unit below the centre, a line or triangle needle and a bevelled
// joint.
#include <algorithm>
#include <cmath>

#include "dial_support.h"
#include "meterctl/draw/draw_work.h"
#include "meterctl/draw/draw_meter.h"
#include "meterctl/draw/panel_picture.h"
#include "meterctl/draw/value_maps.h"
#include "ole/picture.h"
#include "ctlmodule/angles.h"
#include "hidden_values.h"
#include "tick_value.h"

namespace {

using namespace dial;

// (1 - 1/sqrt(2)) / 2: the margin of the square inscribed in the panel disc.
constexpr double kInscribedMargin = 0.14645000000000002;

// The scale's two angles in radians: a0 (Min) > a1 (Max), the scale running
// clockwise from a0 to a1; equal positions give a full turn.
struct Sweep {
  double a0, a1;
};
Sweep SweepOf(int16_t minPosition, int16_t maxPosition) {
  auto wrapped = [](int32_t degrees) {
    const int32_t d = degrees % 360;
    return d < 0 ? d + 360 : d;
  };
  int32_t d0 = wrapped(minPosition);
  const int32_t d1 = wrapped(maxPosition);
  if (d1 >= d0) d0 += 360;
  return {d0 * kDegreesToRadians, d1 * kDegreesToRadians};
}

struct Geometry {
  RECT square;  // the dial square inside the frame; every text is clipped to it
  int32_t cx, cy;
  int32_t R, sl, rb, rAux, lw;
};

void Line(gdi::DeviceContext& dc, POINT from, POINT to) {
  dc.MoveTo(from.x, from.y);
  dc.LineTo(to.x, to.y);
}

// Whether a value lies in a range whose belt is shown (the ticks there start
// at the ring's inner edge), whether or not this paint draws belts.
bool InBelt(const TeskarLook& k, const ValueFrame& v, double x) {
  return (k.showLoBelt && v.mn <= x && x <= v.lo) || (k.showMiddleBelt && v.lo <= x && x <= v.hi) ||
         (k.showHiBelt && v.hi <= x && x <= v.mx);
}

void DrawPicture(gdi::DeviceContext& dc, const RECT& rc, const Geometry& g, const TeskarLook& k, HPALETTE* palette) {
  if (k.panelPictureMode <= 4) {
    const RECT& s = g.square;
    const RECT t = Deflated(s, Trunc((s.right - s.left) * kInscribedMargin + 0.5));
    *palette = DrawPanelPicture(dc, k.panelPicture, rc, t, k.panelPictureMode);
    return;
  }
  // The Outer modes fill the dial square cut to the disc, or the whole
  // control when there is no frame at all.
  const int16_t mode = static_cast<int16_t>(k.panelPictureMode % 5);
  if (PanelPictureType(k.panelPicture) == PICTYPE_NONE) return;
  if (k.frameType == 0 && k.borderWidth == 0) {
    *palette = DrawPanelPicture(dc, k.panelPicture, rc, rc, mode);
    return;
  }
  const HRGN disc = CreateEllipticRgnIndirect(g.square);
  dc.SelectClipRgn(disc);
  *palette = DrawPanelPicture(dc, k.panelPicture, rc, g.square, mode);
  dc.SelectClipRgn(HRGN{});
  DeleteObject(disc);
}

// Lo, Middle and Hi sectors to the rim, then the panel disc inside rb.
void DrawBelts(gdi::DeviceContext& dc, const Geometry& g, const Sweep& s, const TeskarLook& k, const ValueFrame& v,
               HBRUSH panel) {
  if (PanelPictureType(k.panelPicture) != PICTYPE_NONE || k.beltSize <= 0) return;
  Owned<HBRUSH> loBrush(CreateSolidBrush(k.loColor)), middleBrush(CreateSolidBrush(k.middleColor)),
      hiBrush(CreateSolidBrush(k.hiColor));
  Owned<HPEN> loPen(CreatePen(PS_SOLID, 2, k.loColor)), middlePen(CreatePen(PS_SOLID, 2, k.middleColor)),
      hiPen(CreatePen(PS_SOLID, 2, k.hiColor));
  Owned<HPEN> none(NullPen());
  const int32_t r = g.R - 1;
  const RECT box{g.square.left + 1, g.square.top + 1, g.square.right, g.square.bottom};
  auto sector = [&](HPEN pen, HBRUSH brush, double from, double to) {
    dc.SelectObject(pen);
    dc.SelectObject(brush);
    const POINT p = Polar(g.cx, g.cy, from, r), q = Polar(g.cx, g.cy, to, r);
    dc.Pie(box.left, box.top, box.right, box.bottom, p.x, p.y, q.x, q.y);
  };
  bool drawn = false;
  const double aLo = MapDouble(s.a0, s.a1, v.mn, v.mx, v.lo, true);
  if (k.showLoBelt && v.lo > v.mn) {
    sector(loPen, loBrush, aLo, s.a0);
    drawn = true;
  }
  double p = std::min(aLo, s.a0);
  const double aHi = MapDouble(s.a0, s.a1, v.mn, v.mx, v.hi, true);
  if (k.showMiddleBelt && v.lo < v.mx && v.hi > v.mn && v.hi > v.lo) {
    sector(middlePen, middleBrush, aHi, p);
    drawn = true;
  }
  p = std::min(p, aHi);
  if (k.showHiBelt && v.hi < v.mx) {
    sector(hiPen, hiBrush, s.a1, p);
    drawn = true;
  }
  if (drawn) {
    dc.SelectObject(static_cast<HPEN>(none));
    dc.SelectObject(panel);
    dc.Ellipse(g.cx - g.rb, g.cy - g.rb, g.cx + g.rb, g.cy + g.rb);
  }
}

void DrawTicks(gdi::DeviceContext& dc, const Geometry& g, const Sweep& s, const TeskarLook& k, const ValueFrame& v) {
  const TickCounts n = CappedTicks(k.scaleDivision, k.auxScaleDivision, g.R, g.lw);
  auto start = [&](double value) { return InBelt(k, v, value) ? g.rb : g.R; };
  const TickFont font = TickFontOf(dc);
  DrawWork& work = ThreadDrawWork();
  auto angle = [&](int32_t i) { return MapIndexToDouble(s.a0, s.a1, 0, n.main, i, false); };
  auto shownValue = [&](int32_t i) { return MapIndexToDouble(k.min, k.max, 0, n.main, i, false); };
  auto shown = [&](int32_t i, double a) {
    return k.showScaleValue && CanMeetClip(font, shownValue(i), k, Polar(g.cx, g.cy, a, g.sl), g.square);
  };
  // Inside the tick end, moved toward the centre by half the text's extent.
  auto anchor = [&](double a, SIZE e) {
    POINT at = Polar(g.cx, g.cy, a, g.sl);
    OffsetTextByExtent(at, e, a);
    return at;
  };
  TickValueSource source;
  // The anchor's row does not depend on the text's width.
  source.top = [&](int32_t i) -> std::optional<int64_t> {
    const double a = angle(i);
    if (!shown(i, a)) return std::nullopt;
    return anchor(a, {0, font.height}).y;
  };
  source.place = [&](int32_t i) -> std::optional<TickPlacement> {
    const double a = angle(i);
    if (!shown(i, a)) return std::nullopt;
    TickPlacement p;
    p.text = TickValue(shownValue(i), k);
    ++work.valuesFormatted;
    p.extent = TickTextExtent(dc, font, p.text);
    p.at = anchor(a, p.extent);
    return p;
  };
  VisibleValues values(dc, font, g.square, TA_TOP | TA_CENTER, k, n.main, std::move(source));
  double p = s.a0;
  for (int32_t i = 0; i <= n.main; ++i) {
    const double a = angle(i);
    if (i > 0)
      for (int32_t j = 1; j < n.aux; ++j) {
        const double b = MapIndexToDouble(p, a, 0, n.aux, j, false);
        const double vb = MapDouble(v.mn, v.mx, s.a0, s.a1, b, false);
        ++work.tickLines;
        Line(dc, Polar(g.cx, g.cy, b, start(vb)), Polar(g.cx, g.cy, b, g.rAux));
      }
    const double value = MapIndexToDouble(v.mn, v.mx, 0, n.main, i, false);
    ++work.tickLines;
    Line(dc, Polar(g.cx, g.cy, a, start(value)), Polar(g.cx, g.cy, a, g.sl));
    p = a;
    if (const std::optional<VisibleValue> text = values.Take(i)) {
      ++work.valuesDrawn;
      DrawTickText(dc, font, text->placement, TA_TOP | TA_CENTER, text->clip);
    }
  }
}

// A label inside the tick ends at angle a, drawn toward the centre by half its extent.
void DrawLabelAt(gdi::DeviceContext& dc, const Geometry& g, double a, const std::string& text) {
  POINT at = Polar(g.cx, g.cy, a, g.sl);
  OffsetTextByExtent(at, TextExtent(dc, text), a);
  ClippedText(dc, at, g.square, text);
}

void DrawLabels(gdi::DeviceContext& dc, const Geometry& g, const Sweep& s, const TeskarLook& k, const ValueFrame& v) {
  dc.SetTextColor(k.labelColor);
  DrawLabelAt(dc, g, (s.a0 + s.a1) * 0.5, k.middleLabel);
  DrawLabelAt(dc, g, s.a0, k.minLabel);
  DrawLabelAt(dc, g, s.a1, k.maxLabel);
  if (v.lo > v.mn && v.lo < v.mx) DrawLabelAt(dc, g, MapDouble(s.a0, s.a1, v.mn, v.mx, v.lo, false), k.loLimitLabel);
  if (v.hi > v.mn && v.hi < v.mx) DrawLabelAt(dc, g, MapDouble(s.a0, s.a1, v.mn, v.mx, v.hi, false), k.hiLimitLabel);
}

void DrawNeedle(gdi::DeviceContext& dc, const Geometry& g, const Sweep& s, const TeskarLook& k, const ValueFrame& v,
                HPEN none) {
  double a = MapDouble(s.a0, s.a1, v.mn, v.mx, v.lev, true);
  // A position that cannot be computed (infinite ends) stays at the Min end.
  if (!std::isfinite(a)) a = s.a0;
  const double c = std::cos(a), n = std::sin(a);
  const int32_t R = g.R;
  const POINT tail{g.cx - Trunc(c * R * 0.25), g.cy + Trunc(n * R * 0.25)};
  const POINT tip{g.cx + Trunc(c * R), g.cy - Trunc(n * R)};
  const int32_t nw = MulDiv(R, k.needleWidth, 10000);
  if (k.needleType == 0) {
    Owned<HPEN> pen(CreatePen(PS_SOLID, nw, k.needleColor));
    dc.SelectObject(static_cast<HPEN>(pen));
    Line(dc, tail, tip);
    dc.SelectObject(none);
  } else if (k.needleType == 1) {
    Owned<HBRUSH> brush(CreateSolidBrush(k.needleColor));
    dc.SelectObject(none);
    dc.SelectObject(static_cast<HBRUSH>(brush));
    const POINT triangle[] = {tip,
                              {tail.x + Trunc(-n * nw), tail.y - Trunc(c * nw)},
                              {tail.x - Trunc(-n * nw), tail.y + Trunc(c * nw)}};
    dc.Polygon(triangle, 3);
  }
}

// A grey circle round the joint, a raised ring of JointBevelWidth with its
// grey line, and the face outlined in grey.
void DrawJoint(gdi::DeviceContext& dc, const Geometry& g, const TeskarLook& k) {
  const int32_t jr = MulDiv(g.R, k.jointSize, 100);
  if (jr <= 0) return;
  Owned<HPEN> grey(CreatePen(PS_SOLID, 1, kFrameLineColor));
  Owned<HBRUSH> hollow(HollowBrush()), joint(CreateSolidBrush(k.jointColor));
  const RECT j{g.cx - jr, g.cy - jr, g.cx + jr, g.cy + jr};
  dc.SelectObject(static_cast<HPEN>(grey));
  dc.SelectObject(static_cast<HBRUSH>(hollow));
  dc.Ellipse(j.left - 1, j.top - 1, j.right + 1, j.bottom + 1);
  FrameDesc bevel;
  bevel.nType = 2;
  bevel.nOuter = Width16(MulDiv(jr, k.jointBevelWidth, 10000));
  bevel.rc = j;
  DrawRoundFrameEx(dc, bevel);
  dc.SelectObject(static_cast<HBRUSH>(joint));
  dc.Ellipse(bevel.rc);
}

}  // namespace

HPALETTE DrawEllipseMeter(gdi::DeviceContext& dc, const RECT& rc, const TeskarLook& look) {
  const TeskarLook k = DrawableLook(look);
  KeepSelection keep(dc);
  const Sweep s = SweepOf(k.minPosition, k.maxPosition);

  Owned<HPEN> none(NullPen());
  Owned<HBRUSH> back(CreateSolidBrush(k.backColor)), panel(CreateSolidBrush(k.panelColor));
  dc.SelectObject(static_cast<HPEN>(none));
  dc.SelectObject(static_cast<HBRUSH>(back));
  if (k.font) dc.SelectObject(k.font);
  FillBox(dc, rc);

  Geometry g{};
  g.cx = (rc.left + rc.right) / 2;
  g.cy = (rc.top + rc.bottom) / 2;
  const int32_t half = std::min(rc.bottom - rc.top, rc.right - rc.left) / 2;
  FrameDesc frame = FrameFor({g.cx - half, g.cy - half, g.cx + half, g.cy + half}, k);
  DrawRoundFrameEx(dc, frame);
  g.square = frame.rc;
  g.R = (g.square.right - g.square.left) / 2;

  dc.SelectObject(static_cast<HBRUSH>(panel));
  FillDisc(dc, g.square);

  HPALETTE palette{};
  DrawPicture(dc, rc, g, k, &palette);

  g.sl = MulDiv(g.R, 100 - k.scaleLength, 100);
  g.rb = g.R - MulDiv(g.R - g.sl, k.beltSize, 100);
  g.rAux = g.sl + (g.rb - g.sl) / 2;
  const ValueFrame v = ValueFrameOf(k);
  DrawBelts(dc, g, s, k, v, panel);

  g.lw = MulDiv(g.R, k.scaleLineWidth, 10000);
  Owned<HPEN> scale(CreatePen(PS_SOLID, g.lw, k.scaleColor));
  dc.SelectObject(static_cast<HPEN>(scale));
  dc.SetTextColor(k.scaleValueColor);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextAlign(TA_TOP | TA_CENTER);
  DrawTicks(dc, g, s, k, v);
  dc.SelectObject(static_cast<HPEN>(none));

  if (!k.showScaleValue) DrawLabels(dc, g, s, k, v);

  dc.SetTextColor(k.labelColor);
  const POINT middle{g.cx, g.square.bottom - g.R / 2};
  dc.SetTextAlign(TA_BOTTOM | TA_CENTER);
  ClippedText(dc, middle, g.square, k.titleLabel);
  dc.SetTextAlign(TA_TOP | TA_CENTER);
  ClippedText(dc, middle, g.square, k.unitLabel);

  DrawNeedle(dc, g, s, k, v, none);
  DrawJoint(dc, g, k);
  return palette;
}
