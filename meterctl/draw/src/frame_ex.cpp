// The rectangular frame: bevels of two tones mitred at the lower-left and
// upper-right corners, a flat border between the bevels of a groove or a
// bank, and the light grey line inside every frame but ftNone.
#include "meterctl/draw/frame_ex.h"

#include "dial_support.h"

namespace {

using namespace dial;

struct FrameTools {
  Owned<HPEN> none{NullPen()};
  Owned<HPEN> grey{CreatePen(PS_SOLID, 1, kFrameLineColor)};
  Owned<HBRUSH> white{CreateSolidBrush(RGB(255, 255, 255))};
  Owned<HBRUSH> shadow{CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW))};
  Owned<HBRUSH> border;
  Owned<HBRUSH> hollow{HollowBrush()};
  explicit FrameTools(COLORREF crBorder) : border(CreateSolidBrush(crBorder)) {}
};

// Top and left strips in `light`, bottom and right strips (mitred) in `dark`;
// r shrinks by w.
void Bevel(gdi::DeviceContext& dc, RECT& r, int32_t w, HBRUSH light, HBRUSH dark) {
  const int32_t L = r.left, T = r.top, R = r.right, B = r.bottom;
  dc.SelectObject(light);
  FillBox(dc, {L, T, R, Bounded(int64_t{T} + w)});
  FillBox(dc, {L, T, Bounded(int64_t{L} + w), B});
  dc.SelectObject(dark);
  const POINT bottom[] = {{R, B}, {L, B}, {Bounded(int64_t{L} + w), Bounded(int64_t{B} - w)}, {R, Bounded(int64_t{B} - w)}};
  dc.Polygon(bottom, 4);
  const POINT right[] = {{R, B}, {R, T}, {Bounded(int64_t{R} - w), Bounded(int64_t{T} + w)}, {Bounded(int64_t{R} - w), B}};
  dc.Polygon(right, 4);
  r = Deflated(r, w);
}

void Border(gdi::DeviceContext& dc, RECT& r, int32_t w, HBRUSH border) {
  dc.SelectObject(border);
  FillBox(dc, r);
  r = Deflated(r, w);
}

}  // namespace

void DrawFrameEx(gdi::DeviceContext& dc, FrameDesc& d) {
  KeepSelection keep(dc);
  FrameTools t(d.crBorder);
  RECT r = d.rc;
  dc.SelectObject(static_cast<HPEN>(t.none));
  switch (d.nType) {
    case 0:
      Border(dc, r, d.nBorder, t.border);
      break;
    case 1:
      Bevel(dc, r, d.nOuter, t.shadow, t.white);
      break;
    case 2:
      Bevel(dc, r, d.nOuter, t.white, t.shadow);
      break;
    case 3:
      Bevel(dc, r, d.nOuter, t.shadow, t.white);
      Border(dc, r, d.nBorder, t.border);
      Bevel(dc, r, d.nInner, t.white, t.shadow);
      break;
    case 4:
      Bevel(dc, r, d.nOuter, t.white, t.shadow);
      Border(dc, r, d.nBorder, t.border);
      Bevel(dc, r, d.nInner, t.shadow, t.white);
      break;
    default:
      break;
  }
  if (d.nType != 0) {
    dc.SelectObject(static_cast<HPEN>(t.grey));
    dc.SelectObject(static_cast<HBRUSH>(t.hollow));
    dc.Rectangle(r);
    r = Deflated(r, 1);
  }
  d.rc = r;
}
