#pragma once
// The pen, brush and font selected when a drawing step starts, selected back
// when it ends, however it ends: every step of a control's drawing keeps the
// context as it found it.
#include "gdi/device_context.h"

namespace ctlmodule {

class KeepSelection {
 public:
  explicit KeepSelection(gdi::DeviceContext& dc)
      : dc_(dc), pen_(dc.GetCurrentPen()), brush_(dc.GetCurrentBrush()), font_(dc.GetCurrentFont()) {}
  ~KeepSelection() {
    dc_.SelectObject(pen_);
    dc_.SelectObject(brush_);
    dc_.SelectObject(font_);
  }
  KeepSelection(const KeepSelection&) = delete;
  KeepSelection& operator=(const KeepSelection&) = delete;

 private:
  gdi::DeviceContext& dc_;
  HPEN pen_;
  HBRUSH brush_;
  HFONT font_;
};

}  // namespace ctlmodule
