// The rectangular frame: bevels of two tones mitred at the lower-left and
// upper-right corners, a flat border between the bevels of a groove or a
// bank, and the light grey line inside every frame but ftNone.
#include "meterctl/draw/frame_ex.h"

#include "dial_support.h"

namespace teskar {

namespace {

struct FrameTools {
  OwnedObject<HPEN> none{NullPen()};
  OwnedObject<HPEN> grey{CreatePen(PS_SOLID, 1, kFrameLineColor)};
  OwnedObject<HBRUSH> white{CreateSolidBrush(RGB(255, 255, 255))};
  OwnedObject<HBRUSH> shadow{CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW))};
  OwnedObject<HBRUSH> border;
  OwnedObject<HBRUSH> hollow{HollowBrush()};
  explicit FrameTools(COLORREF borderColor) : border(CreateSolidBrush(borderColor)) {}
};

// Top and left strips in `light`, bottom and right strips (mitred) in `dark`;
// `rect` shrinks by `width`.
void Bevel(gdi::DeviceContext& dc, RECT& rect, int32_t width, HBRUSH light, HBRUSH dark) {
  const int32_t left = rect.left, top = rect.top, right = rect.right, bottom = rect.bottom;
  const int32_t innerLeft = Bounded(int64_t{left} + width), innerTop = Bounded(int64_t{top} + width);
  const int32_t innerRight = Bounded(int64_t{right} - width), innerBottom = Bounded(int64_t{bottom} - width);
  dc.SelectObject(light);
  FillBox(dc, {left, top, right, innerTop});
  FillBox(dc, {left, top, innerLeft, bottom});
  dc.SelectObject(dark);
  const POINT bottomStrip[] = {{right, bottom}, {left, bottom}, {innerLeft, innerBottom}, {right, innerBottom}};
  dc.Polygon(bottomStrip, 4);
  const POINT rightStrip[] = {{right, bottom}, {right, top}, {innerRight, innerTop}, {innerRight, bottom}};
  dc.Polygon(rightStrip, 4);
  rect = Deflated(rect, width);
}

void Border(gdi::DeviceContext& dc, RECT& rect, int32_t width, HBRUSH border) {
  dc.SelectObject(border);
  FillBox(dc, rect);
  rect = Deflated(rect, width);
}

}  // namespace

void DrawFrameEx(gdi::DeviceContext& dc, FrameDesc& frame) {
  const FrameTools tools(frame.crBorder);
  ctlmodule::KeepSelection keep(dc);
  RECT inside = frame.rc;
  dc.SelectObject(static_cast<HPEN>(tools.none));
  switch (frame.nType) {
    case 0: Border(dc, inside, frame.nBorder, tools.border); break;
    case 1: Bevel(dc, inside, frame.nOuter, tools.shadow, tools.white); break;
    case 2: Bevel(dc, inside, frame.nOuter, tools.white, tools.shadow); break;
    case 3:
      Bevel(dc, inside, frame.nOuter, tools.shadow, tools.white);
      Border(dc, inside, frame.nBorder, tools.border);
      Bevel(dc, inside, frame.nInner, tools.white, tools.shadow);
      break;
    case 4:
      Bevel(dc, inside, frame.nOuter, tools.white, tools.shadow);
      Border(dc, inside, frame.nBorder, tools.border);
      Bevel(dc, inside, frame.nInner, tools.shadow, tools.white);
      break;
    default: break;
  }
  if (frame.nType != 0) {
    dc.SelectObject(static_cast<HPEN>(tools.grey));
    dc.SelectObject(static_cast<HBRUSH>(tools.hollow));
    dc.Rectangle(inside);
    inside = Deflated(inside, 1);
  }
  frame.rc = inside;
}

}  // namespace teskar
