#pragma once
// The child window a control gets when its container activates it: one
// window class per module, whose procedure hands every message to the
// control that owns the window.
#include <string>

#include "user/window.h"

class COleControl;

// Creates the control's window in parent at position (pixels, the parent's
// client coordinates), visible. Null when the window system refuses.
HWND CreateControlWindow(COleControl& control, HWND parent, const RECT& position);
