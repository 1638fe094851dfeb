#include "panelctl/frame.h"

#include "ctlmodule/kept_selection.h"
#include "gdi/objects.h"
#include "gdi/owned_object.h"

namespace nivaro {

namespace {

void Deflate(RECT& r, int32_t by) { InflateRect(&r, -by, -by); }

// Top and left bands in `light`, bottom and right bands (mitred at 45
// degrees) in `dark`; r shrinks by the bevel width.
void Bevel(gdi::DeviceContext& dc, RECT& r, int32_t bw, HBRUSH light, HBRUSH dark) {
  dc.SelectObject(light);
  // With the null pen each call leaves out its last row and column.
  dc.Rectangle(r.left, r.top, r.right, r.top + bw + 1);
  dc.Rectangle(r.left, r.top, r.left + bw + 1, r.bottom);
  dc.SelectObject(dark);
  POINT bottom[] = {{r.right, r.bottom}, {r.left, r.bottom}, {r.left + bw, r.bottom - bw}, {r.right, r.bottom - bw}};
  dc.Polygon(bottom, 4);
  POINT right[] = {{r.right, r.bottom}, {r.right, r.top}, {r.right - bw, r.top + bw}, {r.right - bw, r.bottom}};
  dc.Polygon(right, 4);
  Deflate(r, bw);
}

// The outer bevel, a band of `fill` as wide as the border, then the inner
// bevel with its tones swapped.
void DoubleBevel(gdi::DeviceContext& dc, RECT& r, int32_t bw, int32_t bd, HBRUSH fill, HBRUSH light, HBRUSH dark) {
  Bevel(dc, r, bw, light, dark);
  dc.FillRect(r, fill);
  Deflate(r, bd);
  Bevel(dc, r, bw, dark, light);
}

}  // namespace

RECT DrawFrame(gdi::DeviceContext& dc, const RECT& rect, const FrameSpec& spec) {
  RECT r = rect;
  if (spec.frameType < ftNone || spec.frameType > ftBank) return r;

  OwnedObject<HPEN> nullPen(CreatePen(PS_NULL, 0, 0));
  OwnedObject<HBRUSH> fill(CreateSolidBrush(spec.fill));
  OwnedObject<HBRUSH> white(CreateSolidBrush(RGB(255, 255, 255)));
  OwnedObject<HBRUSH> shadow(CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW)));
  ctlmodule::KeepSelection kept(dc);  // put back before the objects go
  dc.SelectObject(nullPen);
  const int32_t bw = spec.bevelWidth;
  const int32_t bd = spec.borderWidth;

  dc.FillRect(r, fill);
  switch (spec.frameType) {
    case ftNone: Deflate(r, bd); break;
    case ftSunk: Bevel(dc, r, bw, shadow, white); break;
    case ftRaised: Bevel(dc, r, bw, white, shadow); break;
    case ftGroove: DoubleBevel(dc, r, bw, bd, fill, shadow, white); break;
    case ftBank: DoubleBevel(dc, r, bw, bd, fill, white, shadow); break;
  }
  return r;
}

}  // namespace nivaro
