#pragma once
// Mouse capture: while a window holds it, every mouse message goes to that
// window (coordinates relative to its client area, outside it too).
#include "user/win_types.h"

// Returns the previous holder, which gets WM_CAPTURECHANGED.
HWND SetCapture(HWND hwnd);
bool ReleaseCapture();
HWND GetCapture();
