// The circular frame: rings whose two halves meet on the rising diagonal of
// the entry square (upper left one tone, lower right the other), a flat
// border disc between the rings of a groove or a bank, and the light grey
// circle inside every frame but ftNone.
#include "dial_support.h"
#include "meterctl/draw/frame_ex.h"

namespace teskar {

namespace {

struct RoundFrame {
  gdi::DeviceContext& dc;
  POINT lowerLeft;   // (L0, B0) of the entry rectangle
  POINT upperRight;  // (R0, T0)

  // The disc of rect in `upper`, its half below the diagonal in `lower`;
  // rect shrinks by width.
  void Ring(RECT& rect, int32_t width, HBRUSH upper, HBRUSH lower) const {
    dc.SelectObject(upper);
    FillDisc(dc, rect);
    dc.SelectObject(lower);
    dc.Chord(rect.left, rect.top, Bounded(int64_t{rect.right} + 1), Bounded(int64_t{rect.bottom} + 1), lowerLeft.x,
             lowerLeft.y, upperRight.x, upperRight.y);
    rect = Deflated(rect, width);
  }
  void Border(RECT& rect, int32_t width, HBRUSH border) const {
    dc.SelectObject(border);
    FillDisc(dc, rect);
    rect = Deflated(rect, width);
  }
};

}  // namespace

void DrawRoundFrameEx(gdi::DeviceContext& dc, FrameDesc& frame) {
  OwnedObject<HPEN> none(NullPen());
  OwnedObject<HPEN> grey(CreatePen(PS_SOLID, 1, kFrameLineColor));
  OwnedObject<HBRUSH> white(CreateSolidBrush(RGB(255, 255, 255)));
  OwnedObject<HBRUSH> shadow(CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW)));
  OwnedObject<HBRUSH> border(CreateSolidBrush(frame.crBorder));
  OwnedObject<HBRUSH> hollow(HollowBrush());
  ctlmodule::KeepSelection keep(dc);
  RECT inside = frame.rc;
  const RoundFrame rings{dc, {inside.left, inside.bottom}, {inside.right, inside.top}};
  dc.SelectObject(static_cast<HPEN>(none));
  switch (frame.nType) {
    case 0: rings.Border(inside, frame.nBorder, border); break;
    case 1: rings.Ring(inside, frame.nOuter, shadow, white); break;
    case 2: rings.Ring(inside, frame.nOuter, white, shadow); break;
    case 3:
      rings.Ring(inside, frame.nOuter, shadow, white);
      rings.Border(inside, frame.nBorder, border);
      rings.Ring(inside, frame.nInner, white, shadow);
      break;
    case 4:
      rings.Ring(inside, frame.nOuter, white, shadow);
      rings.Border(inside, frame.nBorder, border);
      rings.Ring(inside, frame.nInner, shadow, white);
      break;
    default: break;
  }
  if (frame.nType != 0) {
    dc.SelectObject(static_cast<HPEN>(grey));
    dc.SelectObject(static_cast<HBRUSH>(hollow));
    dc.Ellipse(inside);
    inside = Deflated(inside, 1);
  }
  frame.rc = inside;
}

}  // namespace teskar
