/*
 * Works out the band a scale's ticks stand in, and builds the TickShapes closures for line ticks
 * and for dots: how a main or auxiliary tick is drawn at a position, where its label is anchored,
 * and whether it is hidden, empty or covers a box. TickBandOf comes first; LineTicks and DotTicks
 * read its band and capture edges, radii and clip ranges by value. They capture the LineStack or
 * DotBatch by reference, so that object must outlive the returned shapes. DrawBaseLine draws
 * between the first and last positions of shapes it is given. Coordinates are worked out in 64
 * bits and clamped to ±2^28 before they become 32-bit.
 */
#include "tick_shapes.h"

#include <algorithm>
#include <cstdlib>

#include "panelctl/scale/scale_constants.h"
#include "scale_coordinates.h"

namespace nivaro {

TickBand TickBandOf(const RECT& bounds, const ScaleLook& look) {
  int64_t left = bounds.left, top = bounds.top, right = bounds.right, bottom = bounds.bottom;
  // ScaleLength is the percentage of the length kept, and half of the rest comes off each end:
  // scaleLength 80 on a 200-row control gives shrink (20 * 200 / 100) / 2 = 20, so top moves down
  // 20 and bottom up 20.
  const int64_t shrinkBy = 100 - int64_t{look.scaleLength};
  if (look.scaleDirection == sdVert) {
    const int64_t shrink = (shrinkBy * (bottom - top) / 100) / 2;
    top += shrink, bottom -= shrink;
    // ScaleWidth is the percentage of the cross size kept; with labels left or up the band keeps
    // the right or bottom part, on the side away from them.
    const int64_t breadth = int64_t{look.scaleWidth} * (right - left) / 100;
    if (look.showPosition == spLeftUp) left = right - breadth;
    else right = left + breadth;
  } else {
    const int64_t shrink = (shrinkBy * (right - left) / 100) / 2;
    left += shrink, right -= shrink;
    const int64_t breadth = int64_t{look.scaleWidth} * (bottom - top) / 100;
    if (look.showPosition == spLeftUp) top = bottom - breadth;
    else bottom = top + breadth;
  }
  // The band's right and bottom are inclusive, so one comes off the exclusive edges of the working
  // rectangle.
  return {Clamp32(left), Clamp32(top), Clamp32(right - 1), Clamp32(bottom - 1)};
}

namespace {

// The band's outer edge (away from the labels) and inner edge, across the scale.
struct Edges {
  int32_t outer, inner, half;  // half: from the outer edge to the auxiliary ticks' end
};
Edges EdgesOf(const TickBand& band, const ScaleLook& look) {
  const bool leftUp = look.showPosition == spLeftUp;
  const bool vertical = look.scaleDirection == sdVert;
  const int32_t low = vertical ? band.left : band.top, high = vertical ? band.right : band.bottom;
  // With labels left or up, the outer edge is the high one. When inner < outer, half is negative
  // and truncates toward zero: outer 40, inner 10 gives half -15, so auxiliary ticks end at 25.
  const int32_t outer = leftUp ? high : low, inner = leftUp ? low : high;
  return {outer, inner, (inner - outer) / 2};
}

// Whether a dot drawn on the box [x - r, x + r) x [y - r, y + r), with any pen or the null pen, colours every
// pixel of `box` (inclusive). The dot colours at least the pixels whose centres lie strictly inside the
// circle of radius r - 0.5 around a point at most half a pixel from (x, y): those strictly inside the
// circle of radius r - 1.5 around (x, y) itself, worked out exactly in half pixels. The circle is convex,
// so the box's corner pixels decide.
bool DiscCovers(int64_t x, int64_t y, int64_t r, const RECT& box) {
  constexpr int64_t kLargest = int64_t{1} << 28;  // squares in half pixels stay far inside 64 bits
  // Below 2 the reach 2r - 3 would be negative while its square stays positive. At r = 2 the reach
  // is 1, and the odd dx always fails the test anyway.
  if (r < 2 || r > kLargest) return false;
  const int64_t reach = 2 * r - 3;
  for (int64_t px : {int64_t{box.left}, int64_t{box.right}})
    for (int64_t py : {int64_t{box.top}, int64_t{box.bottom}}) {
      // A pixel p has its centre at p + 0.5, which is 2p + 1 in half pixels, so dx and dy are odd.
      // For x = 10 and r = 5 (reach 7), pixel 12 gives dx 5 and lies inside, while pixel 13 gives
      // dx 7 and lies outside.
      const int64_t dx = 2 * px + 1 - 2 * x, dy = 2 * py + 1 - 2 * y;
      if (std::llabs(dx) >= reach || std::llabs(dy) >= reach) return false;
      if (dx * dx + dy * dy >= reach * reach) return false;
    }
  return true;
}

}  // namespace

TickShapes LineTicks(const RECT& bounds, const RECT& clipBox, const TickBand& band, const ScaleLook& look,
                     int32_t textHeight, LineStack& lines) {
  const bool leftUp = look.showPosition == spLeftUp;
  const int32_t lineWidth = look.scaleLineWidth, margin = look.showMargin;
  const int32_t clipRight = bounds.right - 1, clipBottom = bounds.bottom - 1;
  const Edges edges = EdgesOf(band, look);
  // A tick at a position colours that line and `thickness` more beyond it; a ScaleLineWidth of 0
  // or less counts as 1, giving thickness 0.
  const int64_t thickness = std::max(lineWidth, 1) - int64_t{1};  // beyond a tick's position
  TickShapes shapes;
  if (look.scaleDirection == sdVert) {
    // Stacked upwards from the position, from the outer edge across.
    shapes.first = band.bottom;
    // The last tick stands lineWidth rows below the band's top, so its upward stack stays in the
    // band, yet never below the first tick.
    shapes.last = std::min(Clamp32(int64_t{band.top} + lineWidth), band.bottom);
    auto tick = [&lines, outer = edges.outer, lineWidth, bounds, clipBottom](int32_t at, int32_t to) {
      // Rows step -1, upwards from `at`, each running from the outer edge to `to`; only the lines
      // LinesInside gives within the control's rows are drawn.
      lines.Rows(outer, to, at, -1, LinesInside(at, -1, lineWidth, bounds.top, clipBottom));
    };
    shapes.mainTick = [tick, inner = edges.inner](int32_t at) { tick(at, inner); };
    shapes.auxTick = [tick, end = edges.outer + edges.half](int32_t at) { tick(at, end); };
    // The anchor is `margin` beyond the inner edge, on the labels' side, and raised by half the
    // text height plus half the stack.
    const int32_t x = leftUp ? edges.inner - margin : edges.inner + margin, up = lineWidth / 2 + textHeight / 2;
    shapes.textPoint = [x, up](int32_t at) { return POINT{x, at - up}; };
    shapes.empty = [lineWidth, bounds, clipBottom](int32_t at) {
      const LineRange inside = LinesInside(at, -1, lineWidth, bounds.top, clipBottom);
      return inside.from > inside.to;
    };
    // These are the rows both the control and the clip box show. The clip box's bottom is
    // exclusive, and subtracting 1ll keeps INT32_MIN from overflowing.
    const int32_t low = std::max(bounds.top, clipBox.top), high = std::min(clipBottom, Clamp32(clipBox.bottom - 1ll));
    shapes.hidden = [lineWidth, low, high](int32_t at) {
      const LineRange shown = LinesInside(at, -1, lineWidth, low, high);
      return shown.from > shown.to;
    };
    // Because the stack rises, a tick at `at` can reach a shown row only when low <= at <= high +
    // thickness.
    shapes.showFirst = low, shapes.showLast = int64_t{high} + thickness;  // rows at - thickness .. at
    shapes.reach = {Lower32(std::min(edges.outer, edges.inner), int64_t{edges.outer} - thickness),
                    Lower32(shapes.last - thickness, shapes.last - 1),
                    Higher32(std::max(edges.outer, edges.inner), int64_t{edges.outer} + thickness),
                    Higher32(shapes.first, shapes.last)};
  } else {
    // Side by side to the right of the position, from the outer edge across.
    shapes.first = band.left;
    // The last tick stands lineWidth columns left of the band's right edge, so its rightward stack
    // stays in the band, but never left of the first.
    shapes.last = std::max(Clamp32(int64_t{band.right} - lineWidth), band.left);
    auto tick = [&lines, outer = edges.outer, lineWidth, bounds, clipRight](int32_t at, int32_t to) {
      lines.Columns(outer, to, at, 1, LinesInside(at, 1, lineWidth, bounds.left, clipRight));
    };
    shapes.mainTick = [tick, inner = edges.inner](int32_t at) { tick(at, inner); };
    shapes.auxTick = [tick, end = edges.outer + edges.half](int32_t at) { tick(at, end); };
    const int32_t y = leftUp ? edges.inner - margin : edges.inner + margin, right = lineWidth / 2;
    shapes.textPoint = [y, right](int32_t at) { return POINT{at + right, y}; };
    shapes.empty = [lineWidth, bounds, clipRight](int32_t at) {
      const LineRange inside = LinesInside(at, 1, lineWidth, bounds.left, clipRight);
      return inside.from > inside.to;
    };
    const int32_t low = std::max(bounds.left, clipBox.left), high = std::min(clipRight, Clamp32(clipBox.right - 1ll));
    shapes.hidden = [lineWidth, low, high](int32_t at) {
      const LineRange shown = LinesInside(at, 1, lineWidth, low, high);
      return shown.from > shown.to;
    };
    // Columns run from at to at + thickness, so the first showing position moves down by
    // thickness.
    shapes.showFirst = int64_t{low} - thickness, shapes.showLast = high;  // columns at .. at + thickness
    shapes.reach = {Lower32(shapes.first, shapes.last),
                    Lower32(std::min(edges.outer, edges.inner), int64_t{edges.outer} - thickness),
                    Higher32(int64_t{shapes.last} + thickness, int64_t{shapes.last} + 1),
                    Higher32(std::max(edges.outer, edges.inner), int64_t{edges.outer} + thickness)};
  }
  // Both kinds draw the same stack from the outer edge, and the auxiliary tick stops at the
  // midpoint, so its pixels are a subset of the main tick's at the same position.
  shapes.auxInsideMain = true;
  return shapes;
}

void DrawBaseLine(const RECT& bounds, const TickBand& band, const ScaleLook& look, const TickShapes& ticks,
                  LineStack& lines) {
  // Steps go from the outer edge toward the labels.
  const int32_t inwards = look.showPosition == spLeftUp ? -1 : 1;
  const int32_t outer = EdgesOf(band, look).outer;
  if (look.scaleDirection == sdVert) {
    // Columns from the outer edge inwards, first to last.
    const LineRange range = LinesInside(outer, inwards, look.scaleLineWidth, bounds.left, bounds.right - 1);
    // Vertical positions fall from first to last, so last - 1 carries the line one row past the
    // last tick; the horizontal case uses last + 1 for the same reason.
    lines.Columns(ticks.first, ticks.last - 1, outer, inwards, range);
  } else {
    const LineRange range = LinesInside(outer, inwards, look.scaleLineWidth, bounds.top, bounds.bottom - 1);
    lines.Rows(ticks.first, ticks.last + 1, outer, inwards, range);
  }
}

TickShapes DotTicks(gdi::DeviceContext& dc, DotBatch& batch, const TickBand& band, const ScaleLook& look,
                    int32_t textHeight, int32_t outlineWidth) {
  const bool leftUp = look.showPosition == spLeftUp;
  const int32_t margin = look.showMargin;
  // The main radius is half the band's smaller side and the auxiliary radius two thirds of that: a
  // 30 by 20 band gives 10 and 6.
  const int32_t mainRadius = std::min(band.right - band.left, band.bottom - band.top) / 2;
  const int32_t auxRadius = 2 * mainRadius / 3;
  // The outline is centred on the edge.
  const int64_t reach = std::abs(int64_t{mainRadius}) + std::max(outlineWidth, 1) + 1;
  const int32_t alongReach = Clamp32(reach);
  RECT clip{};
  dc.GetClipBox(&clip);
  // A dot at a position colours pixels only within alongReach of it along the scale.
  auto hiddenBetween = [reach](int64_t low, int64_t high) {
    // Positions count as hidden when everything within reach of them lies before `low` or at or
    // after `high`, which is exclusive.
    return [reach, low, high](int32_t at) { return at + reach < low || at - reach >= high; };
  };
  TickShapes shapes;
  if (look.scaleDirection == sdVert) {
    const int32_t centre = band.left + (band.right - band.left) / 2;
    shapes.first = band.bottom - mainRadius;
    // The first dot is centred one radius in from the band's bottom end, and the last one radius
    // below its top, never past the first.
    shapes.last = std::min(band.top + mainRadius, band.bottom - mainRadius);
    shapes.mainTick = [&batch, centre, mainRadius](int32_t at) {
      batch.Dot({centre - mainRadius, at - mainRadius, centre + mainRadius, at + mainRadius});
    };
    shapes.auxTick = [&batch, centre, auxRadius](int32_t at) {
      batch.Dot({centre - auxRadius, at - auxRadius, centre + auxRadius, at + auxRadius});
    };
    const int32_t x = leftUp ? centre - mainRadius - margin : centre + mainRadius + margin, up = textHeight / 2;
    shapes.textPoint = [x, up](int32_t at) { return POINT{x, at - up}; };
    shapes.reach = {Clamp32(int64_t{centre} - reach), Lower32(shapes.first, shapes.last) - alongReach,
                    Clamp32(int64_t{centre} + reach), Higher32(shapes.first, shapes.last) + alongReach};
    shapes.hidden = hiddenBetween(clip.top, clip.bottom);
    // These are the positions within reach of the clip span, both ends included.
    shapes.showFirst = int64_t{clip.top} - reach, shapes.showLast = int64_t{clip.bottom} - 1 + reach;
  } else {
    const int32_t centre = band.top + (band.bottom - band.top) / 2;
    shapes.first = band.left + mainRadius;
    shapes.last = std::max(band.right - mainRadius, band.left + mainRadius);
    shapes.mainTick = [&batch, centre, mainRadius](int32_t at) {
      batch.Dot({at - mainRadius, centre - mainRadius, at + mainRadius, centre + mainRadius});
    };
    shapes.auxTick = [&batch, centre, auxRadius](int32_t at) {
      batch.Dot({at - auxRadius, centre - auxRadius, at + auxRadius, centre + auxRadius});
    };
    const int32_t y = leftUp ? centre - mainRadius - margin : centre + mainRadius + margin;
    shapes.textPoint = [y](int32_t at) { return POINT{at, y}; };
    shapes.reach = {Lower32(shapes.first, shapes.last) - alongReach, Clamp32(int64_t{centre} - reach),
                    Higher32(shapes.first, shapes.last) + alongReach, Clamp32(int64_t{centre} + reach)};
    shapes.hidden = hiddenBetween(clip.left, clip.right);
    shapes.showFirst = int64_t{clip.left} - reach, shapes.showLast = int64_t{clip.right} - 1 + reach;
  }
  const bool vertical = look.scaleDirection == sdVert;
  // Centre recomputed for `covers`: the band's middle across the scale.
  const int32_t centre = vertical ? band.left + (band.right - band.left) / 2 : band.top + (band.bottom - band.top) / 2;
  shapes.covers = [vertical, centre, mainRadius, auxRadius](bool main, int32_t at, const RECT& box) {
    if (box.right < box.left || box.bottom < box.top) return true;
    // For a vertical scale the box's axes are swapped, so DiscCovers' x is along the scale, where
    // `at` lies, and y is across it, where `centre` lies.
    const RECT across = vertical ? RECT{box.top, box.left, box.bottom, box.right} : box;  // along, across
    return DiscCovers(at, centre, main ? mainRadius : auxRadius, across);
  };
  return shapes;
}

}  // namespace nivaro
