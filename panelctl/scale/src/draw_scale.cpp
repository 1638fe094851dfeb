#include "panelctl/scale/draw_scale.h"

#include <optional>

#include "ctlmodule/kept_selection.h"
#include "dot_batch.h"
#include "gdi/objects.h"
#include "gdi/owned_object.h"
#include "label_painter.h"
#include "line_stack.h"
#include "panelctl/scale/scale_constants.h"
#include "scale_coordinates.h"
#include "tick_shapes.h"
#include "tick_walk.h"

namespace nivaro {

namespace {

void FillBackground(gdi::DeviceContext& dc, const RECT& bounds, COLORREF colour) {
  OwnedObject<HBRUSH> background(CreateSolidBrush(colour));
  dc.FillRect(bounds, background);
}

// The labels' font, colour and alignment; the height of the font for a vertical scale.
int32_t PrepareLabels(gdi::DeviceContext& dc, const ScaleLook& look) {
  const bool vertical = look.scaleDirection == sdVert, leftUp = look.showPosition == spLeftUp;
  if (look.font) dc.SelectObject(look.font);
  int32_t textHeight = 0;
  if (vertical) {
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    textHeight = metrics.tmHeight;
  }
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(look.fore);
  if (vertical) dc.SetTextAlign((leftUp ? TA_RIGHT : TA_LEFT) | TA_TOP);
  else dc.SetTextAlign(TA_CENTER | (leftUp ? TA_BOTTOM : TA_TOP));
  return textHeight;
}

// The width of the pen the context held before the drawing: it outlines the dots.
int32_t OutlineWidth(HPEN pen) {
  LOGPEN outline{};
  GetObject(pen, &outline);
  return outline.lopnWidth.x;
}

}  // namespace

void DrawScale(gdi::DeviceContext& dc, const RECT& rect, const ScaleLook& look, ScaleWork* work) {
  const RECT bounds = Within(rect);
  FillBackground(dc, bounds, look.back);
  if (look.scaleType < stLine || look.scaleType > stDot) return;

  // Line ticks draw with a one-pixel pen, dots fill with a brush (and keep the context's pen).
  // Both outlive the selection kept below, which puts the context's own back first.
  const bool dots = look.scaleType == stDot;
  std::optional<OwnedObject<HPEN>> linePen;
  std::optional<OwnedObject<HBRUSH>> dotBrush;
  ctlmodule::KeepSelection kept(dc);
  const int32_t contextPenWidth = OutlineWidth(dc.GetCurrentPen());
  const int32_t textHeight = PrepareLabels(dc, look);
  if (dots) dc.SelectObject(HBRUSH(dotBrush.emplace(CreateSolidBrush(look.scale))));
  else dc.SelectObject(HPEN(linePen.emplace(CreatePen(PS_SOLID, 1, look.scale))));

  const TickBand band = TickBandOf(bounds, look);
  LineStack lines(dc, look.scale, work);
  TickShapes shapes;
  DotBatch dotBatch(dc, work, contextPenWidth);
  if (dots) {
    shapes = DotTicks(dc, dotBatch, band, look, textHeight, contextPenWidth);
  } else {
    RECT clipBox{};
    dc.GetClipBox(&clipBox);
    shapes = LineTicks(bounds, clipBox, band, look, textHeight, lines);
    if (look.scaleType == stBaseLine) DrawBaseLine(bounds, band, look, shapes, lines);
  }

  const LabelFormat format{look.integerFigure + look.floatFigure + (look.floatFigure > 0 ? 1 : 0), look.floatFigure};
  LabelPainter labels(dc, bounds, shapes.reach, format, work);
  // Only labels that wait for the next tick draw over the ticks: the dots between them are drawn at once.
  if (labels.Bounded()) {
    dotBatch.KeepDots();
    labels.BeforeHeldLabels([&dotBatch] { dotBatch.DrawKept(); });
  }
  TickWalk(dc, look, shapes, labels, work).Run();
  dotBatch.DrawKept();
  labels.Finish();
}

}  // namespace nivaro
