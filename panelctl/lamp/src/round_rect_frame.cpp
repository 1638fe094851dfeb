#include "panelctl/lamp/round_rect_frame.h"

#include <algorithm>

#include "base/numeric.h"
#include "ctlmodule/kept_selection.h"
#include "gdi/objects.h"
#include "gdi/owned_object.h"
#include "panelctl/frame.h"

namespace nivaro {

namespace {

void Deflate(RECT& r, int32_t by) { InflateRect(&r, -by, -by); }

// The walk inward from the outer edge: each ring or band moves the edges in
// and shrinks the corner radius by the same amount, so every corner circle
// keeps the outer corners' centres.
struct RoundedRings {
  gdi::DeviceContext& dc;
  RECT r;
  int32_t w;        // W: the current corner radius
  const int32_t d;  // the 45-degree offset of the outer corners, fixed for every ring
  const int32_t bw;
  const int32_t bd;

  int32_t D() const { return 2 * w; }

  // The whole rounded rectangle in `upper`, then its lower-right half of the
  // outline in `lower`, split on the corners' diagonals.
  void Ring(HBRUSH upper, HBRUSH lower) {
    const int32_t L = r.left, T = r.top, R = r.right, B = r.bottom, D2 = D();
    dc.SelectObject(upper);
    dc.RoundRect(L, T, R, B, D2, D2);
    dc.SelectObject(lower);
    dc.Pie(L, B - D2, L + D2, B, L + d, B - d, L + w, B);  // bottom-left, from its 45-degree point down
    dc.Rectangle(L + w, B - bw - 1, R - w + 1, B);         // bottom band
    dc.Pie(R - D2, B - D2, R, B, R - w, B, R, B - w);      // bottom-right, a full quarter
    dc.Rectangle(R - bw - 1, T + w, R, B - w + 1);         // right band
    dc.Pie(R - D2, T, R, T + D2, R, T + w, R - d, T + d);  // top-right, up to its 45-degree point
    Deflate(r, bw);
    w -= bw;
  }
  // The flat band between the two rings of ftGroove and ftBank.
  void Band(HBRUSH fill) {
    dc.SelectObject(fill);
    dc.RoundRect(r.left, r.top, r.right, r.bottom, D(), D());
    Deflate(r, bd);
    w -= bd;
  }
};

}  // namespace

int32_t CornerRadius(const RECT& r, int16_t roundRate) {
  const int64_t m = std::min<int64_t>(int64_t{r.right} - r.left, int64_t{r.bottom} - r.top);
  const int64_t half = m / 2;
  // A RoundRate above 100 only a stream can hold: it rounds no more than 100.
  return static_cast<int32_t>(std::min<int64_t>(roundRate * half / 100, std::max<int64_t>(half, 0)));
}

RECT DrawRoundRectFrame(gdi::DeviceContext& dc, const RECT& rect, const RoundRectFrameSpec& spec, SIZE* corner) {
  OwnedObject<HPEN> nullPen(CreatePen(PS_NULL, 0, 0));
  OwnedObject<HBRUSH> back(CreateSolidBrush(spec.back));
  OwnedObject<HBRUSH> fill(CreateSolidBrush(spec.fill));
  OwnedObject<HBRUSH> white(CreateSolidBrush(RGB(255, 255, 255)));
  OwnedObject<HBRUSH> shadow(CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW)));

  dc.FillRect(rect, back);
  const int32_t w = CornerRadius(rect, spec.roundRate);
  const int32_t d = TruncToInt(w * (1 - 0.7071));
  *corner = SIZE{2 * w, 2 * w};

  const int32_t bw = spec.bevelWidth, bd = spec.borderWidth;
  int32_t minimum = 2 * w;  // an unknown frame kind needs more than any radius
  switch (spec.frameType) {
    case ftNone: minimum = 1; break;
    case ftSunk:
    case ftRaised: minimum = bw + 1; break;
    case ftGroove:
    case ftBank: minimum = bd + 2 * bw + 1; break;
    default: break;
  }
  if (minimum > w) {
    *corner = SIZE{0, 0};
    return DrawFrame(dc, rect, FrameSpec{spec.frameType, spec.bevelWidth, spec.borderWidth, spec.fill});
  }

  ctlmodule::KeepSelection kept(dc);  // put back before the objects go
  dc.SelectObject(nullPen);
  RoundedRings rings{dc, rect, w, d, bw, bd};
  switch (spec.frameType) {
    case ftNone:
      dc.FillRect(rings.r, back);
      Deflate(rings.r, bd);  // the face keeps the outer corner size
      break;
    case ftSunk: rings.Ring(shadow, white); break;
    case ftRaised: rings.Ring(white, shadow); break;
    case ftGroove:
      rings.Ring(shadow, white);
      rings.Band(fill);
      rings.Ring(white, shadow);
      break;
    case ftBank:
      rings.Ring(white, shadow);
      rings.Band(fill);
      rings.Ring(shadow, white);
      break;
    default: break;  // reached only with no radius at all
  }
  if (spec.frameType != ftNone) *corner = SIZE{rings.D(), rings.D()};
  return rings.r;
}

}  // namespace nivaro
