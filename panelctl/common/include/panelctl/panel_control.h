#pragma once
// What every panel control's class shares: its identity names the interfaces
// it dispatches and fires, its class and table are constants of its type, and
// it paints its look record, double-buffered on the screen and, for a
// metafile, from a copy whose pixel widths are scaled (the members are never
// changed in place).
#include <cstdint>

#include "ctl/ole_control.h"
#include "ctlmodule/control_drawing.h"
#include "ctlmodule/control_identity.h"

namespace nivaro {

// A copy of look for a metafile drawn on bounds for a control controlWidth
// pixels wide: each pixel width named scaled by MetafileWidth, the rest
// (percentages, counts, colours) as they are.
template <class Look, class... Width>
Look WithMetafileWidths(Look look, const RECT& bounds, int32_t controlWidth, Width Look::*... widths) {
  const int32_t targetWidth = bounds.right - bounds.left;
  ((look.*widths = ctlmodule::MetafileWidth(look.*widths, targetWidth, controlWidth)), ...);
  return look;
}

// kIdentity: the control's identity (dy<name>_identity.h). Derived gives:
//   static const ControlClass& Class();
//   static const ControlTable& Table();
//   Look Look() const;  everything the drawing reads
//   static void DrawLook(gdi::DeviceContext& dc, const RECT& r, const Look& look);
//   static Look MetafileLook(Look look, const RECT& bounds, int32_t controlWidth);
//     the look a metafile on bounds draws for a control controlWidth pixels wide
template <class Derived, const ctlmodule::ControlIdentity& kIdentity>
class CPanelControl : public COleControl {
 public:
  CPanelControl() { InitializeIIDs(kIdentity.dispatchIid, kIdentity.eventsIid); }

  const ControlClass& GetControlClass() const final { return Derived::Class(); }
  const ControlTable& GetControlTable() const final { return Derived::Table(); }

  void OnDraw(gdi::DeviceContext& dc, const RECT& bounds, const RECT& invalid) final {
    ctlmodule::DrawDoubleBuffered(dc, bounds, invalid, [this](gdi::DeviceContext& mem, const RECT& r) {
      Derived::DrawLook(mem, r, Self().Look());
    });
  }

  void OnDrawMetafile(gdi::DeviceContext& dc, const RECT& bounds) final {
    int32_t controlWidth = 0, controlHeight = 0;
    GetControlSize(&controlWidth, &controlHeight);
    Derived::DrawLook(dc, bounds, Derived::MetafileLook(Self().Look(), bounds, controlWidth));
  }

 private:
  const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

}  // namespace nivaro
