#pragma once
// Shapes filled in one colour without an outline, as one drawing step: a
// null pen and a solid brush are selected for the shapes, then the earlier
// selection is put back and both objects are deleted.
#include "ctlmodule/kept_selection.h"
#include "gdi/objects.h"
#include "gdi/owned_object.h"

namespace ctlmodule {

// `shapes` draws on dc (Ellipse, Pie, Polygon, ...) with that pen and brush.
template <class Shapes>
void FillWithoutOutline(gdi::DeviceContext& dc, COLORREF color, Shapes shapes) {
  const OwnedObject<HPEN> noPen(CreatePen(PS_NULL, 0, 0));
  const OwnedObject<HBRUSH> brush(CreateSolidBrush(color));
  const KeepSelection keep(dc);
  dc.SelectObject(static_cast<HPEN>(noPen));
  dc.SelectObject(static_cast<HBRUSH>(brush));
  shapes();
}

}  // namespace ctlmodule
