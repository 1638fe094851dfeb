#include "panelctl/round_frame.h"

#include "ctlmodule/kept_selection.h"
#include "gdi/objects.h"
#include "gdi/owned_object.h"

namespace nivaro {

RECT CentredSquare(const RECT& r) {
  RECT q = r;
  int32_t w = r.right - r.left;
  int32_t h = r.bottom - r.top;
  if (w > h) {
    q.left = r.left + (w - h) / 2;
    q.right = q.left + h;
  } else {
    q.top = r.top + (h - w) / 2;
    q.bottom = q.top + w;
  }
  return q;
}

namespace {

struct Ring {
  gdi::DeviceContext& dc;
  POINT a;  // (right, top) of the first square
  POINT b;  // (left, bottom) of the first square
  int32_t bw;

  // Upper-left half in `upper`, lower-right half in `lower`; q shrinks by the bevel width.
  void operator()(RECT& q, HBRUSH upper, HBRUSH lower) const {
    ctlmodule::KeepSelection kept(dc);
    dc.SelectObject(upper);
    dc.Chord(q.left, q.top, q.right, q.bottom, a.x, a.y, b.x, b.y);
    dc.SelectObject(lower);
    dc.Chord(q.left, q.top, q.right, q.bottom, b.x, b.y, a.x, a.y);
    InflateRect(&q, -bw, -bw);
  }
};

}  // namespace

RECT DrawRoundFrame(gdi::DeviceContext& dc, const RECT& r, const RoundFrameSpec& spec) {
  RECT q = CentredSquare(r);
  OwnedObject<HPEN> nullPen(CreatePen(PS_NULL, 0, 0));
  OwnedObject<HBRUSH> back(CreateSolidBrush(spec.back));
  OwnedObject<HBRUSH> white(CreateSolidBrush(RGB(255, 255, 255)));
  OwnedObject<HBRUSH> shadow(CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW)));
  OwnedObject<HBRUSH> fill(CreateSolidBrush(spec.fill));
  ctlmodule::KeepSelection kept(dc);  // put back before the objects go
  Ring ring{dc, {q.right, q.top}, {q.left, q.bottom}, spec.bevelWidth};

  // The outer ring, a disc of `fill` as wide as the border, then the inner
  // ring with its tones swapped.
  auto doubleRing = [&](HBRUSH upper, HBRUSH lower) {
    ring(q, upper, lower);
    dc.SelectObject(fill);
    dc.Ellipse(q);
    InflateRect(&q, -spec.borderWidth, -spec.borderWidth);
    ring(q, lower, upper);
  };

  if (spec.fillBackground) dc.FillRect(r, back);
  dc.SelectObject(nullPen);
  switch (spec.frameType) {
    case ftNone:
      if (spec.none == RoundFrameNone::FillAndInset) {
        dc.FillRect(q, back);
        InflateRect(&q, -spec.borderWidth, -spec.borderWidth);
      }
      break;
    case ftSunk: ring(q, shadow, white); break;
    case ftRaised: ring(q, white, shadow); break;
    case ftGroove: doubleRing(shadow, white); break;
    case ftBank: doubleRing(white, shadow); break;
    default: break;
  }
  return q;
}

}  // namespace nivaro
