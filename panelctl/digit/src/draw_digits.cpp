#include "panelctl/digit/draw_digits.h"

#include <algorithm>

#include "gdi/objects.h"
#include "panelctl/digit/digit_layout.h"
#include "panelctl/digit/digit_text.h"
#include "panelctl/frame.h"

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

}  // namespace

void DrawDigits(gdi::DeviceContext& dc, const RECT& r, const DigitLook& look) {
  const FrameSpec frame{look.frameType, NotNegative(look.bevelWidth), NotNegative(look.borderWidth), look.back};
  if (look.frameType < ftNone || look.frameType > ftBank) {
    // No frame of that kind: the background still covers the control.
    HBRUSH back = CreateSolidBrush(look.back);
    dc.FillRect(r, back);
    DeleteObject(back);
  }
  const RECT inner = DrawFrame(dc, r, frame);

  HPEN pen = CreatePen(PS_NULL, 0, 0);
  HBRUSH brush = CreateSolidBrush(look.led);
  HPEN oldPen = dc.SelectObject(pen);
  HBRUSH oldBrush = dc.SelectObject(brush);
  DrawFigures(dc, Deflated(inner, NotNegative(look.frameMargin)), look);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
  DeleteObject(pen);
  DeleteObject(brush);
}
