#pragma once
// The message queue and loop of the one user-interface thread.
#include <functional>

#include "user/messages.h"
#include "user/win_types.h"

// Calls the window procedure at once; 0 for a dead handle.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Queues the message; false for a dead handle (a null handle queues a thread message).
bool PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);

constexpr UINT PM_NOREMOVE = 0;
constexpr UINT PM_REMOVE = 1;
// Order of retrieval: queued messages (posted and input, in order), then the
// quit request, then WM_PAINT for a window with an update region. `hwnd` and
// the range filter as usual (null and 0, 0: everything).
bool PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
// Waits through the display for input when nothing is queued. Returns 1 for a
// message, 0 for WM_QUIT and -1 when nothing can ever arrive (no display, or
// one without input of its own: the headless display).
int GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
// What the loop does once nothing is waiting, before it waits for input:
// work put off while messages are handled (the pixel memory blocks the next
// screen's first paint will take, mapped and faulted in).
void DoIdleWork();
// A key-down with a character makes a WM_CHAR that is retrieved next.
bool TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);

// The pre-translate hook sees each message the loop below retrieves before
// it is translated; returning true takes the message: it is neither
// translated (so a taken key makes no WM_CHAR) nor dispatched.
using PreTranslateHook = std::function<bool(MSG&)>;
PreTranslateHook SetPreTranslateHook(PreTranslateHook hook);
// One turn of the loop on a retrieved message: hook, translate, dispatch.
void ProcessMessage(MSG& msg);
// Runs until WM_QUIT (returns its exit code) or until nothing can arrive.
int RunMessageLoop();
// Processes every message that is waiting, paint included, without waiting
// for input. Returns the number processed; stops at WM_QUIT (left queued).
int PumpWaitingMessages();
