#pragma once
// What every panel control's class shares: its class and table are constants
// of its type, and it paints its look record, double-buffered on the screen
// and, for a metafile, from a copy whose pixel widths are scaled (the members
// are never changed in place).
#include <cstdint>

#include "ctl/ole_control.h"
#include "ctlmodule/control_drawing.h"

namespace nivaro {

// Derived gives:
//   static const ControlClass& Class();
//   static const ControlTable& Table();
//   Look Look() const;  everything the drawing reads
//   static void DrawLook(gdi::DeviceContext& dc, const RECT& r, const Look& look);
//   static Look MetafileLook(Look look, const RECT& bounds, int32_t controlWidth);
//     the look a metafile on bounds draws for a control controlWidth pixels wide
template <class Derived>
class CPanelControl : public COleControl {
 public:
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
