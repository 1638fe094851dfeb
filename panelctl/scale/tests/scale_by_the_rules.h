/*
 * Paints a scale from a ScaleLook into a device context. It fills the background, then narrows the
 * rectangle to the tick band, and then places scaleNum main ticks with MapInt between a first and
 * a last position, with auxScaleNum ticks between each pair. Main and auxiliary ticks are counted
 * together for labelling. The pen or brush and the font are selected before the walk and put back
 * afterwards, and the pen or brush is deleted. A scaleType outside 0..2 paints only the
 * background.
 */
#pragma once
// A DyScale drawn the plain way, for the tests to hold the bounded paint
// against: every tick and every label drawn whole, one after another, in the
// order of the tick loop (main tick, the auxiliary ticks before it each with
// its label step, then its own label step), lines as one-pixel lines, dots as
// ellipses, labels formatted whole and clipped to the control. Worked out in
// 64 bits for the tick band; ShowStep 0 draws no labels and a negative one
// labels every |n|-th tick, as the control does.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "base/number_format.h"
#include "gdi/device_context.h"
#include "gdi/objects.h"
#include "panelctl/scale/draw_scale.h"
#include "panelctl/value_map.h"

namespace nivaro::by_the_rules {

inline void DrawScaleByTheRules(gdi::DeviceContext& dc, const RECT& rect, const ScaleLook& look) {
  HBRUSH back = CreateSolidBrush(look.back);
  dc.FillRect(rect, back);
  DeleteObject(back);
  // Nothing has been created or selected yet, so returning here needs no cleanup.
  if (look.scaleType < 0 || look.scaleType > 2) return;
  // scaleDirection 0 is vertical. showPosition 0 (leftUp) puts the band at the right or bottom
  // edge, with labels to its left or above it.
  const bool vertical = look.scaleDirection == 0, leftUp = look.showPosition == 0, dots = look.scaleType == 2;

  HPEN pen{};
  HBRUSH brush{};
  // Exactly one of pen and brush is created. The other stays null, so the select and restore steps
  // below skip it.
  if (dots) brush = CreateSolidBrush(look.scale);
  else pen = CreatePen(PS_SOLID, 1, look.scale);
  const HFONT previousFont = look.font ? dc.SelectObject(look.font) : HFONT{};
  int32_t textHeight = 0;
  // Text height is needed only for vertical scales, to centre each label on its tick.
  if (vertical) {
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    textHeight = metrics.tmHeight;
  }
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(look.fore);
  // Vertical labels are anchored by the edge that faces the band. Horizontal labels are centred on
  // the tick and hang above or below the band.
  if (vertical) dc.SetTextAlign((leftUp ? TA_RIGHT : TA_LEFT) | TA_TOP);
  else dc.SetTextAlign(TA_CENTER | (leftUp ? TA_BOTTOM : TA_TOP));
  const HPEN previousPen = pen ? dc.SelectObject(pen) : HPEN{};
  const HBRUSH previousBrush = brush ? dc.SelectObject(brush) : HBRUSH{};

  // The arithmetic is done in 64 bits because scaleLength and scaleWidth loaded from a stream may
  // be any int16, and their products with the extents could overflow 32 bits.
  int64_t l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
  if (vertical) {
    // Example: a height of 200 with scaleLength 90 gives d = (10 * 200 / 100) / 2 = 10, so the
    // band covers rows 10..190. With scaleWidth 30 of width 100 and leftUp, l = 70.
    const int64_t d = ((100 - int64_t{look.scaleLength}) * (b - t) / 100) / 2;
    t += d, b -= d;
    const int64_t w = int64_t{look.scaleWidth} * (r - l) / 100;
    if (leftUp) l = r - w;
    else r = l + w;
  } else {
    const int64_t d = ((100 - int64_t{look.scaleLength}) * (r - l) / 100) / 2;
    l += d, r -= d;
    const int64_t h = int64_t{look.scaleWidth} * (b - t) / 100;
    if (leftUp) t = b - h;
    else b = t + h;
  }
  // Right and bottom become inclusive here. In the example, b = 189, which is the first main
  // tick's row.
  r -= 1, b -= 1;

  const int32_t lineWidth = look.scaleLineWidth, margin = look.showMargin;
  // Label width is integer digits, plus decimals, plus one for the point when there are decimals.
  // The defaults 0 and 1 give 2.
  const int32_t width = look.integerFigure + look.floatFigure + (look.floatFigure > 0 ? 1 : 0);
  float number = look.baseValue;
  int64_t counter = 0;
  // A negative ShowStep labels every |n|-th tick. 0 makes labelStep skip every label.
  const int64_t step = std::abs(int64_t{look.showStep});

  int32_t first = 0, last = 0;
  int32_t outer = 0, inner = 0, half = 0, centre = 0, mainRadius = 0, auxRadius = 0;
  if (dots) {
    // Dots get a main radius of half the band's shorter side and two thirds of that for auxiliary
    // dots. The ends are inset by the radius, and min/max stop last from passing first on a short
    // band.
    mainRadius = static_cast<int32_t>(std::min(r - l, b - t) / 2);
    auxRadius = 2 * mainRadius / 3;
    centre = static_cast<int32_t>(vertical ? l + (r - l) / 2 : t + (b - t) / 2);
    first = static_cast<int32_t>(vertical ? b - mainRadius : l + mainRadius);
    last = static_cast<int32_t>(vertical ? std::min(t + mainRadius, b - mainRadius)
                                         : std::max(r - mainRadius, l + mainRadius));
  } else {
    // outer is the band edge away from the labels and inner the edge facing them. Main ticks reach
    // inner; auxiliary ticks reach halfway, and half is negative when inner < outer.
    outer = static_cast<int32_t>(vertical ? (leftUp ? r : l) : (leftUp ? b : t));
    inner = static_cast<int32_t>(vertical ? (leftUp ? l : r) : (leftUp ? t : b));
    half = (inner - outer) / 2;
    first = static_cast<int32_t>(vertical ? b : l);
    // last leaves room for lineWidth lines. In the example, last = min(10 + 3, 189) = 13. With 3
    // main ticks, MapInt(189, 13, 0, 2, 1) = 101 is the middle tick.
    last = static_cast<int32_t>(vertical ? std::min(t + lineWidth, b) : std::max(r - lineWidth, l));
  }

  // A tick is lineWidth one-pixel lines, stacked upward from s on a vertical scale or rightward on
  // a horizontal one.
  auto lines = [&](int32_t s, int32_t to) {
    for (int32_t k = 0; k < lineWidth; ++k) {
      if (vertical) dc.MoveTo(outer, s - k), dc.LineTo(to, s - k);
      else dc.MoveTo(s + k, outer), dc.LineTo(s + k, to);
    }
  };
  auto dot = [&](int32_t s, int32_t radius) {
    if (vertical) dc.Ellipse(centre - radius, s - radius, centre + radius, s + radius);
    else dc.Ellipse(s - radius, centre - radius, s + radius, centre + radius);
  };
  auto mainTick = [&](int32_t s) { dots ? dot(s, mainRadius) : lines(s, inner); };
  auto auxTick = [&](int32_t s) { dots ? dot(s, auxRadius) : lines(s, outer + half); };
  // Vertical labels move up by half the text height (and by half the line width for lines) so they
  // centre on the tick. Horizontal labels move right by half the line width.
  auto textPoint = [&](int32_t s) {
    if (dots)
      return vertical ? POINT{leftUp ? centre - mainRadius - margin : centre + mainRadius + margin, s - textHeight / 2}
                      : POINT{s, leftUp ? centre - mainRadius - margin : centre + mainRadius + margin};
    return vertical ? POINT{leftUp ? inner - margin : inner + margin, s - (lineWidth / 2 + textHeight / 2)}
                    : POINT{s + lineWidth / 2, leftUp ? inner - margin : inner + margin};
  };
  // counter advances on every tick, main or auxiliary. number advances only when a label is drawn,
  // one single-precision add per label. Each label is clipped to the whole control rectangle.
  auto labelStep = [&](int32_t s) {
    if (step != 0 && counter % step == 0) {
      const POINT p = textPoint(s);
      dc.ExtTextOut(p.x, p.y, ETO_CLIPPED, &rect, FormatFixed(static_cast<double>(number), width, look.floatFigure));
      number += look.valueInc;
    }
    ++counter;
  };

  // A line scale of type 1 also draws a baseline of lineWidth lines along the outer edge, growing
  // into the band and covering first through last.
  if (look.scaleType == 1) {
    for (int32_t k = 0; k < lineWidth; ++k) {
      if (vertical) {
        const int32_t x = leftUp ? outer - k : outer + k;
        dc.MoveTo(x, first), dc.LineTo(x, last - 1);
      } else {
        const int32_t y = leftUp ? outer - k : outer + k;
        dc.MoveTo(first, y), dc.LineTo(last + 1, y);
      }
    }
  }
  int32_t previous = 0;
  // A scaleNum of zero or below draws no ticks at all.
  for (int32_t i = 0; i < look.scaleNum; ++i) {
    const int32_t p = MapInt(first, last, 0, look.scaleNum - 1, i);
    mainTick(p);
    // With the defaults (3 ticks, 1 auxiliary, ShowStep 1), the ticks fall at 189, 145, 101, 57
    // and 13, and each gets a label, giving five labels.
    if (i > 0 && look.auxScaleNum >= 1) {
      for (int32_t j = 1; j <= look.auxScaleNum; ++j) {
        const int32_t q = MapInt(previous, p, 0, look.auxScaleNum + 1, j);
        auxTick(q);
        labelStep(q);
      }
    }
    labelStep(p);
    previous = p;
  }

  // Restoring before deleting means no object created here stays selected in the caller's context.
  if (look.font) dc.SelectObject(previousFont);
  if (pen) {
    dc.SelectObject(previousPen);
    DeleteObject(pen);
  }
  if (brush) {
    dc.SelectObject(previousBrush);
    DeleteObject(brush);
  }
}

}  // namespace nivaro::by_the_rules
