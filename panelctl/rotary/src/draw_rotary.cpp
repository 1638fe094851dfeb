#include "panelctl/rotary/draw_rotary.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/numeric.h"
#include "gdi/objects.h"
#include "ctlmodule/angles.h"
#include "panelctl/round_frame.h"
#include "panelctl/rotary/rotary_types.h"
#include "panelctl/value_map.h"

namespace {

// Pixel quantities are worked out wide and kept within a range where sums of
// a few of them cannot overflow; no device shows anything that far out.
constexpr int64_t kFar = int64_t{1} << 28;
int32_t Bounded(int64_t v) { return static_cast<int32_t>(std::clamp(v, -kFar, kFar)); }

float Radians(int32_t degrees) { return static_cast<float>(degrees * kDegreesToRadians); }

// Far more tick lines than pixels round the dial (about 6.3 x radius) paint
// one solid fan; beyond this many the lines are spread evenly over the arc
// instead of drawn one by one, so that no stored or set division makes a
// paint run for ever.
int32_t TickLineLimit(int32_t radius) {
  return static_cast<int32_t>(std::clamp<int64_t>(16 * int64_t{radius}, 1024, kFar));
}

// Whether one tick line of this pen, which starts at the centre with a round
// end as wide as the pen, already covers every pixel of r (with a pixel to
// spare for rounding): then no further tick line can change a pixel.
bool FirstLineCoversAll(const RECT& r, POINT centre, int32_t penWidth) {
  const double dx = std::max(std::abs(static_cast<double>(centre.x) - r.left), std::abs(static_cast<double>(r.right) - centre.x));
  const double dy = std::max(std::abs(static_cast<double>(centre.y) - r.top), std::abs(static_cast<double>(r.bottom) - centre.y));
  return penWidth / 2.0 >= std::hypot(dx, dy) + 2;
}

void DrawTriangleKnob(gdi::DeviceContext& dc, const RotaryLayout& layout, float a, const RotaryLook& look,
                      HPEN white, HPEN black, HBRUSH knob) {
  const double c = std::cos(static_cast<double>(a));
  const double n = std::sin(static_cast<double>(a));
  const double k = layout.knobRadius;
  const POINT p0 = PointAt(layout.centre, a, static_cast<double>(layout.knobDistance) + k);
  const POINT p1{Bounded(int64_t{p0.x} + TruncToInt(-2 * k * c + k * n)),
                 Bounded(int64_t{p0.y} - TruncToInt(-k * c - 2 * k * n))};
  const POINT p2{Bounded(int64_t{p0.x} + TruncToInt(-2 * k * c - k * n)),
                 Bounded(int64_t{p0.y} - TruncToInt(k * c - 2 * k * n))};
  dc.SelectObject(knob);
  dc.SelectObject(white);
  const POINT triangle[] = {p0, p1, p2};
  dc.Polygon(triangle, 3);
  if (look.focused) return;

  // The edges whose outside faces away from a light at the upper left turn black.
  dc.SelectObject(black);
  const int32_t whole = TruncToInt(static_cast<double>(a) * 180 * kInversePi) % 360;
  const double lit = static_cast<float>(whole * kDegreesToRadians);
  const double side = 0.46f;
  const bool edges[] = {
      lit + side < 2.355 || lit + side > 5.5,  // P0 -> P1
      0.78 < lit && lit < 3.93,                // P1 -> P2, the base
      2.355 < lit - side && lit - side < 5.5,  // P2 -> P0
  };
  const POINT ends[] = {p1, p2, p0};
  dc.MoveTo(p0.x, p0.y);
  for (int i = 0; i < 3; ++i) edges[i] ? dc.LineTo(ends[i].x, ends[i].y) : dc.MoveTo(ends[i].x, ends[i].y);
}

}  // namespace

// Every tick line has the one pen and starts at the centre, and nothing else
// is drawn between them: a line ending where the line just drawn to that
// radius ended changes no pixel, and neither does any line after one whose
// round start already covers the whole rectangle.
void DrawRotaryTicks(gdi::DeviceContext& dc, const RECT& r, const RotaryLayout& layout, const DialArc& arc,
                     const RotaryLook& look) {
  const float minA = Radians(arc.minA);
  const float maxA = Radians(arc.maxA);
  const int32_t limit = TickLineLimit(layout.radius);
  int32_t majors = look.scaleDivision;
  int32_t aux = look.auxScaleDivision;
  if (majors > limit) {
    majors = limit;
    aux = 1;
  } else if (majors > 0 && int64_t{majors} * aux > limit) {
    aux = std::max(1, limit / majors);
  }
  const bool oneLineCovers = FirstLineCoversAll(r, layout.centre, look.scaleLineWidth);
  std::optional<POINT> lastMajor, lastAux;
  bool covered = false;
  auto line = [&](float a, int32_t d, std::optional<POINT>& last) {
    const POINT end = PointAt(layout.centre, a, d);
    if (covered || (last && last->x == end.x && last->y == end.y)) return;
    dc.MoveTo(layout.centre.x, layout.centre.y);
    dc.LineTo(end.x, end.y);
    last = end;
    covered = oneLineCovers;
  };
  float previous = minA;
  for (int32_t i = 0; i <= majors && !covered; ++i) {
    const float a = MapIndexToFloat(minA, maxA, 0, majors, i);
    line(a, layout.radius, lastMajor);
    if (i >= 1 && aux > 1)
      for (int32_t j = 1; j < aux && !covered; ++j)
        line(MapIndexToFloat(previous, a, 0, aux, j), layout.auxRadius, lastAux);
    previous = a;
  }
}

POINT PointAt(POINT centre, double a, double d) {
  const long double angle = a;
  return {Bounded(int64_t{centre.x} + TruncToInt(static_cast<double>(std::cos(angle) * d))),
          Bounded(int64_t{centre.y} - TruncToInt(static_cast<double>(std::sin(angle) * d)))};
}

RotaryLayout LayOutRotary(const RECT& r, const RotaryLook& look) {
  RotaryLayout l;
  const int64_t w = int64_t{r.right} - r.left;
  const int64_t h = int64_t{r.bottom} - r.top;
  l.centre = {Bounded(r.left + w / 2), Bounded(r.top + h / 2)};
  const int64_t radius = std::min(w, h) / 2;
  const int64_t s = radius <= look.scaleLength ? radius - 1 : look.scaleLength;
  const int64_t knob = ((radius - s - look.bevelWidth) * look.knobSize / 100) / 2;
  // The knob keeps two pixels (scaled with the metafile) inside the face.
  const int64_t inset = look.scaleDen == 0 ? 2 : 2 * int64_t{look.scaleNum} / look.scaleDen;
  l.radius = Bounded(radius);
  l.tickLength = Bounded(s);
  l.auxRadius = Bounded(radius - s + s / 2);
  l.knobRadius = Bounded(knob);
  l.knobDistance = Bounded(radius - inset - knob - s - look.bevelWidth);
  l.ringSquare = RECT{Bounded(l.centre.x - radius + s), Bounded(l.centre.y - radius + s),
                      Bounded(l.centre.x + radius - s), Bounded(l.centre.y + radius - s)};
  return l;
}

float PointerAngle(const RotaryLook& look, const DialArc& arc) {
  const float minA = Radians(arc.minA);
  const float maxA = Radians(arc.maxA);
  float a;
  if (look.volumeType == vtSwitch) {
    if (look.rotationValue <= 0) a = minA;
    else if (look.rotationValue >= look.rotationDivision) a = maxA;
    else a = MapIndexToFloat(minA, maxA, 0, look.rotationDivision, look.rotationValue);
  } else {
    const float v = look.value;
    if (look.min < look.max) {
      a = v <= look.min ? minA : v >= look.max ? maxA : MapFloat(minA, maxA, look.min, look.max, v);
    } else {
      a = v >= look.min ? minA : v <= look.max ? maxA : MapFloat(minA, maxA, look.min, look.max, v);
    }
  }
  // A value, Min or Max that is no number (or infinite) has no place on the
  // arc: the pointer rests at the Min end.
  if (!std::isfinite(a)) a = minA;
  return a;
}

void DrawRotary(gdi::DeviceContext& dc, const RECT& r, const RotaryLook& look) {
  const RotaryLayout layout = LayOutRotary(r, look);
  const DialArc arc = MakeDialArc(look.minPosition, look.maxPosition);

  HPEN tickPen = CreatePen(PS_SOLID, look.scaleLineWidth, look.scale);
  HPEN nullPen = CreatePen(PS_NULL, 0, 0);
  HPEN blackPen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HPEN whitePen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
  HBRUSH back = CreateSolidBrush(look.back);
  HBRUSH volume = CreateSolidBrush(look.volume);
  HBRUSH knob = CreateSolidBrush(look.knob);
  LOGBRUSH none;
  none.lbStyle = BS_HOLLOW;
  HBRUSH hollow = CreateBrushIndirect(none);

  dc.FillRect(r, back);
  HPEN oldPen = dc.SelectObject(tickPen);
  HBRUSH oldBrush = dc.GetCurrentBrush();
  DrawRotaryTicks(dc, r, layout, arc, look);

  RoundFrameSpec ring;
  ring.frameType = ftRaised;
  ring.bevelWidth = look.bevelWidth;
  ring.borderWidth = 0;
  ring.back = look.back;
  ring.fillBackground = false;
  const RECT face = DrawRoundFrame(dc, layout.ringSquare, ring);
  dc.SelectObject(nullPen);
  dc.SelectObject(volume);
  dc.Ellipse(face);

  const float a = PointerAngle(look, arc);
  const int32_t k = layout.knobRadius;
  if (k > 0 && look.knobType == ktEllipse) {
    const POINT p = PointAt(layout.centre, a, layout.knobDistance);
    const RECT box{p.x - k, p.y - k, p.x + k, p.y + k};
    RoundFrameSpec sunk = ring;
    sunk.frameType = ftSunk;
    DrawRoundFrame(dc, box, sunk);
    if (look.focused) {
      dc.SelectObject(hollow);
      dc.SelectObject(whitePen);
      dc.Ellipse(box);
    }
  } else if (k > 0 && look.knobType == ktTriangle) {
    DrawTriangleKnob(dc, layout, a, look, whitePen, blackPen, knob);
  }

  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
  for (HGDIOBJ object : {HGDIOBJ(tickPen), HGDIOBJ(nullPen), HGDIOBJ(blackPen), HGDIOBJ(whitePen), HGDIOBJ(back),
                         HGDIOBJ(volume), HGDIOBJ(knob), HGDIOBJ(hollow)})
    DeleteObject(object);
}
