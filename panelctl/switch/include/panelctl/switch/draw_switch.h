#pragma once
// Paints a whole switch in one of its four shapes. Push buttons are sunk and
// show the on colour while on, raised with the off colour while off; a
// slide's knob stands in the upper or right half of its sunk slot while on.
// The label and the focus mark sit centred on the face.
#include "gdi/device_context.h"
#include "panelctl/switch/switch_look.h"

namespace nivaro {

void DrawSwitch(gdi::DeviceContext& dc, const RECT& r, const SwitchLook& look);

}  // namespace nivaro
