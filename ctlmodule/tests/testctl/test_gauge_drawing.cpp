#include "test_gauge_drawing.h"

#include <algorithm>

#include "base/numeric.h"
#include "gdi/objects.h"
#include "gdi/owned_object.h"

namespace {

// Shadow above and left, white below and right; r shrinks by the width.
void SunkBevel(gdi::DeviceContext& dc, RECT& r, int32_t width) {
  if (width <= 0) return;
  const OwnedObject<HBRUSH> shadow(CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW)));
  const OwnedObject<HBRUSH> white(CreateSolidBrush(RGB(255, 255, 255)));
  dc.FillRect(RECT{r.left, r.top, r.right, r.top + width}, shadow);
  dc.FillRect(RECT{r.left, r.top, r.left + width, r.bottom}, shadow);
  dc.FillRect(RECT{r.left, r.bottom - width, r.right, r.bottom}, white);
  dc.FillRect(RECT{r.right - width, r.top, r.right, r.bottom}, white);
  InflateRect(&r, -width, -width);
}

// The top of the bar: the bottom for no share (or none that can be told),
// the top for all of it.
int32_t BarTop(const RECT& inner, const TestGaugeLook& look) {
  const double span = double{look.max} - look.min;
  if (!(span != 0.0)) return inner.bottom;  // no span: no share
  const double share = (double{look.value} - look.min) / span;
  if (!(share > 0.0)) return inner.bottom;  // also a NaN value
  return inner.bottom - TruncToInt(std::min(share, 1.0) * inner.Height());
}

}  // namespace

void DrawTestGauge(gdi::DeviceContext& dc, const RECT& bounds, const TestGaugeLook& look) {
  RECT r = bounds;
  const OwnedObject<HBRUSH> frame(CreateSolidBrush(look.frameColor));
  dc.FillRect(r, frame);
  SunkBevel(dc, r, look.bevelWidth);
  InflateRect(&r, -std::max<int32_t>(look.borderWidth, 0), -std::max<int32_t>(look.borderWidth, 0));
  const OwnedObject<HBRUSH> back(CreateSolidBrush(look.backColor));
  dc.FillRect(r, back);
  const int32_t top = BarTop(r, look);
  const OwnedObject<HBRUSH> bar(CreateSolidBrush(look.barColor));
  if (top < r.bottom) dc.FillRect(RECT{r.left, top, r.right, r.bottom}, bar);
}
