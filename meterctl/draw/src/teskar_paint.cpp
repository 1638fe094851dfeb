#include "meterctl/draw/teskar_paint.h"

#include "gdi/objects.h"

namespace {
// Until the dials exist the meter shows its panel colour.
void FillPanel(gdi::DeviceContext& dc, const RECT& r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  dc.FillRect(r, brush);
  DeleteObject(brush);
}
}  // namespace

HPALETTE PaintTeskarScreen(gdi::DeviceContext& dc, const RECT& bounds, const RECT&, const TeskarLook& look) {
  FillPanel(dc, bounds, look.panelColor);
  return HPALETTE{};
}

void PaintTeskarMetafile(gdi::DeviceContext& dc, const RECT& bounds, int32_t, int32_t, const TeskarLook& look,
                         const FontForContext&) {
  FillPanel(dc, bounds, look.panelColor);
}
