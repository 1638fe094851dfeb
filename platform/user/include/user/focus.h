#pragma once
// Activation of top-level windows and the keyboard focus.
#include "user/win_types.h"

// Moves the focus: WM_KILLFOCUS to the old window (wParam: the new one), then
// WM_SETFOCUS to the new (wParam: the old one), activating its top-level
// window first. Null takes the focus away. A dead, hidden or disabled window
// is refused: nothing changes and null is returned. Otherwise returns the
// window that had the focus.
HWND SetFocus(HWND hwnd);
HWND GetFocus();

// Activates a top-level window (WM_ACTIVATE to the old and the new one) and
// brings it to the front. Returns the previously active window.
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
