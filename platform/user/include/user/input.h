#pragma once
// Device input entering the window system: displays (and tests) call these,
// and the messages come out of the queue as from a keyboard and mouse. Each
// input waits in the queue unrouted and is given its window when its turn
// comes, so a key follows a focus change and a move follows a capture that
// the messages before it made. Times are in milliseconds, used for
// double-clicks; 0 means "now" by an internal clock that advances one second
// per input.
#include "gdi/types.h"
#include "user/win_types.h"

// Key down (to the focus window, or the active window when nothing has the
// focus). A down while the key is already down is an auto-repeat: its
// previous-state bit (bit 30 of lParam) is set. Alt held gives WM_SYSKEYDOWN.
void InjectKeyDown(WPARAM virtualKey, DWORD time = 0);
void InjectKeyUp(WPARAM virtualKey, DWORD time = 0);
// A character typed by other means (an input method): WM_CHAR to the focus window.
void InjectChar(WPARAM character, DWORD time = 0);

enum class MouseButton { Left, Right, Middle };
// Pointer positions in screen coordinates. Without capture the window under
// the pointer first gets WM_SETCURSOR, then the mouse message.
void InjectMouseMove(POINT screen, DWORD time = 0);
void InjectMouseButton(MouseButton button, bool down, POINT screen, DWORD time = 0);
