#pragma once
// Everything a DySwitch's painting reads, with the colours already translated
// (TranslateColor), the label in code page 932 and the state of the window
// (enabled, focused) as it stands.
#include <cstdint>
#include <string>

#include "gdi/handles.h"
#include "gdi/types.h"
#include "panelctl/switch/switch_type.h"

namespace nivaro {

// The margin between a slide's slot bevel and its knob on the screen.
inline constexpr int16_t kSlideSlotMargin = 2;

struct SwitchLook {
  int16_t switchType = stVertSlide;  // any other type (only a stream can hold one) shows the background
  int16_t bevelWidth = 1;
  int16_t slotMargin = kSlideSlotMargin;  // a metafile scales it with the bevel
  bool on = false;
  bool enabled = true;   // a disabled switch embosses its label
  bool focused = false;  // a labelled switch with the focus marks its label
  std::string label{};
  COLORREF onColor = RGB(192, 192, 192);   // the face while on
  COLORREF offColor = RGB(192, 192, 192);  // the face while off
  COLORREF frame = RGB(192, 192, 192);
  COLORREF back = RGB(192, 192, 192);  // around a round push button
  COLORREF fore = RGB(0, 0, 0);        // the label
  HFONT font{};                        // the stock font; a null handle keeps the context's
};

}  // namespace nivaro
