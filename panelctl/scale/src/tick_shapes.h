#pragma once
// Where a scale's ticks stand and how each looks: the tick band, and for line
// ticks (vertical or horizontal) and dots where the first and last main ticks
// stand, how a main and an auxiliary tick are drawn at a position, and where
// the label of a tick goes.
#include <cstdint>
#include <functional>

#include "dot_batch.h"
#include "gdi/device_context.h"
#include "line_stack.h"
#include "panelctl/scale/draw_scale.h"

namespace nivaro {

// The part of the control the ticks stand in: shrunk along the scale by
// ScaleLength, cut across it by ScaleWidth on the side away from the labels.
struct TickBand {
  int32_t left, top, right, bottom;  // right and bottom address the band's last column and row
};
TickBand TickBandOf(const RECT& bounds, const ScaleLook& look);

struct TickShapes {
  int32_t first = 0, last = 0;  // the first and the last main tick's position
  std::function<void(int32_t at)> mainTick;
  std::function<void(int32_t at)> auxTick;
  std::function<POINT(int32_t at)> textPoint;
  RECT reach{};                // inclusive: every pixel a tick or the base line may colour
  bool auxInsideMain = false;  // an auxiliary tick colours only pixels the main tick at its place colours
  // Whether a tick at a position colours no pixel of the context's clip box (none: any tick may show). Only
  // for an unscaled raster context: a recording keeps every call.
  std::function<bool(int32_t at)> hidden;
  // The positions whose ticks may colour a pixel of the context's clip box (only for an unscaled raster
  // context): hidden elsewhere.
  int64_t showFirst = INT32_MIN, showLast = INT32_MAX;
  // Whether a tick at a position draws nothing at all, on any context: no line of it inside the control (none:
  // every tick draws).
  std::function<bool(int32_t at)> empty;
  // Whether the main (or auxiliary) tick at a position colours every pixel of a box (inclusive; an empty box
  // always); none: not known.
  std::function<bool(bool main, int32_t at, const RECT& box)> covers;
};

// Line ticks: stacks of ScaleLineWidth lines across the band, clipped to `bounds`; a tick whose lines all
// lie outside `clipBox` (the context's, in logical units) is hidden.
TickShapes LineTicks(const RECT& bounds, const RECT& clipBox, const TickBand& band, const ScaleLook& look,
                     int32_t textHeight, LineStack& lines);
// The base line: ScaleLineWidth lines along the band's outer edge, from the first main tick to the last.
void DrawBaseLine(const RECT& bounds, const TickBand& band, const ScaleLook& look, const TickShapes& ticks,
                  LineStack& lines);
// Dots filled with the selected brush and outlined with the context's own pen, `outlineWidth` wide, drawn
// through `batch`; a dot wholly outside the context's clip box is hidden.
TickShapes DotTicks(gdi::DeviceContext& dc, DotBatch& batch, const TickBand& band, const ScaleLook& look,
                    int32_t textHeight, int32_t outlineWidth);

}  // namespace nivaro
