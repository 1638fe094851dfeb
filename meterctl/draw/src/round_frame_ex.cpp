// The circular frame: rings whose two halves meet on the rising diagonal of
// the entry square (upper left one tone, lower right the other), a flat
// border disc between the rings of a groove or a bank, and the light grey
// circle inside every frame but ftNone.
#include "dial_support.h"
#include "meterctl/draw/frame_ex.h"

namespace {

using namespace dial;

struct RoundFrame {
  gdi::DeviceContext& dc;
  POINT lowerLeft;   // (L0, B0) of the entry rectangle
  POINT upperRight;  // (R0, T0)

  // The disc of r in `upper`, its half below the diagonal in `lower`; r shrinks by w.
  void Ring(RECT& r, int32_t w, HBRUSH upper, HBRUSH lower) const {
    dc.SelectObject(upper);
    FillDisc(dc, r);
    dc.SelectObject(lower);
    dc.Chord(r.left, r.top, Bounded(int64_t{r.right} + 1), Bounded(int64_t{r.bottom} + 1), lowerLeft.x, lowerLeft.y,
             upperRight.x, upperRight.y);
    r = Deflated(r, w);
  }
  void Border(RECT& r, int32_t w, HBRUSH border) const {
    dc.SelectObject(border);
    FillDisc(dc, r);
    r = Deflated(r, w);
  }
};

}  // namespace

void DrawRoundFrameEx(gdi::DeviceContext& dc, FrameDesc& d) {
  KeepSelection keep(dc);
  Owned<HPEN> none(NullPen());
  Owned<HPEN> grey(CreatePen(PS_SOLID, 1, kFrameLineColor));
  Owned<HBRUSH> white(CreateSolidBrush(RGB(255, 255, 255)));
  Owned<HBRUSH> shadow(CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW)));
  Owned<HBRUSH> border(CreateSolidBrush(d.crBorder));
  Owned<HBRUSH> hollow(HollowBrush());
  RECT r = d.rc;
  const RoundFrame f{dc, {r.left, r.bottom}, {r.right, r.top}};
  dc.SelectObject(static_cast<HPEN>(none));
  switch (d.nType) {
    case 0:
      f.Border(r, d.nBorder, border);
      break;
    case 1:
      f.Ring(r, d.nOuter, shadow, white);
      break;
    case 2:
      f.Ring(r, d.nOuter, white, shadow);
      break;
    case 3:
      f.Ring(r, d.nOuter, shadow, white);
      f.Border(r, d.nBorder, border);
      f.Ring(r, d.nInner, white, shadow);
      break;
    case 4:
      f.Ring(r, d.nOuter, white, shadow);
      f.Border(r, d.nBorder, border);
      f.Ring(r, d.nInner, shadow, white);
      break;
    default:
      break;
  }
  if (d.nType != 0) {
    dc.SelectObject(static_cast<HPEN>(grey));
    dc.SelectObject(static_cast<HBRUSH>(hollow));
    dc.Ellipse(r);
    r = Deflated(r, 1);
  }
  d.rc = r;
}
