#include "panelctl/digit/draw_digits.h"

#include <algorithm>

#include "ctlmodule/solid_fill.h"
#include "gdi/objects.h"
#include "gdi/owned_object.h"
#include "panelctl/digit/digit_layout.h"
#include "panelctl/digit/digit_text.h"
#include "panelctl/frame.h"

namespace nivaro {

namespace {

int16_t NotNegative(int16_t v) { return std::max<int16_t>(v, 0); }

RECT Deflated(const RECT& r, int32_t by) { return RECT{r.left + by, r.top + by, r.right - by, r.bottom - by}; }

void DrawFigures(gdi::DeviceContext& dc, const RECT& digits, const DigitLook& look) {
  const std::vector<DigitCell> cells = LayOutDigitCells(look.value, look.figure, look.floatFigure);
  if (cells.empty()) return;
  const DigitMetrics metrics{look.figure, NotNegative(look.ledWidth), NotNegative(look.segmentMargin),
                             std::clamp<int32_t>(look.slant, 0, 45)};
  const std::optional<DigitLayout> layout = LayOutDigits(digits, metrics);
  // Cells narrower than a pixel show nothing; a stored Figure of thousands
  // would otherwise draw thousands of empty outlines.
  if (!layout || layout->cellWidth < 1) return;

  for (int32_t i = 0; i < layout->figure; ++i) {
    const DigitCell& cell = cells[static_cast<size_t>(i)];
    if (cell.glyph == ' ') continue;
    const int32_t x0 = layout->CellOrigin(i);
    const uint8_t mask = SegmentMask(cell.glyph);
    for (int bit = 0; bit < 7; ++bit) {
      if (!(mask & (1u << bit))) continue;
      const auto outline = layout->Segment(x0, bit);
      dc.Polygon(outline.data(), static_cast<int32_t>(outline.size()));
    }
    if (cell.point || cell.comma) dc.Ellipse(layout->DotBox(x0));
    if (cell.comma) {
      const auto tail = layout->CommaTail(x0);
      dc.Polygon(tail.data(), static_cast<int32_t>(tail.size()));
    }
  }
}

// The frame FrameType asks for, filled with the background colour; an
// unknown frame type still fills the whole control. Gives the rectangle
// inside the frame.
RECT DrawDigitFrame(gdi::DeviceContext& dc, const RECT& r, const DigitLook& look) {
  if (look.frameType < ftNone || look.frameType > ftBank) {
    const OwnedObject<HBRUSH> backBrush(CreateSolidBrush(look.back));
    dc.FillRect(r, backBrush);
  }
  const FrameSpec frame{look.frameType, NotNegative(look.bevelWidth), NotNegative(look.borderWidth), look.back};
  return DrawFrame(dc, r, frame);
}

// The figures in the LED colour, FrameMargin inside the frame.
void DrawLitSegments(gdi::DeviceContext& dc, const RECT& inner, const DigitLook& look) {
  ctlmodule::FillWithoutOutline(dc, look.led,
                                [&] { DrawFigures(dc, Deflated(inner, NotNegative(look.frameMargin)), look); });
}

}  // namespace

void DrawDigits(gdi::DeviceContext& dc, const RECT& r, const DigitLook& look) {
  const RECT inner = DrawDigitFrame(dc, r, look);
  DrawLitSegments(dc, inner, look);
}

}  // namespace nivaro
