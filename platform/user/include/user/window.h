#pragma once
// Windows: classes, creation and destruction, the tree, position and size,
// visibility, enabled state and the window procedure.
//
// Coordinates: a child's window rectangle is in its parent's client
// coordinates; a top-level window's in screen coordinates. Texts are code
// page 932, as the system stores them.
#include <string>
#include <string_view>

#include "gdi/types.h"
#include "user/messages.h"
#include "user/win_types.h"
#include "user/window_styles.h"

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

struct WNDCLASS {
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  int32_t cbWndExtra = 0;  // bytes of per-window storage, read with GetWindowLongPtr(index >= 0)
  HCURSOR hCursor;         // set by the default WM_SETCURSOR over the client area; none when null
  // What the default WM_ERASEBKGND fills the client area with; CLR_INVALID
  // leaves the background to the window.
  COLORREF background = CLR_INVALID;
  const char* lpszClassName = "";
};

// False when the name is taken or empty, or the procedure is missing.
bool RegisterClass(const WNDCLASS& wc);
bool UnregisterClass(std::string_view className);
bool GetClassInfo(std::string_view className, WNDCLASS* out);

// Sends WM_NCCREATE, WM_CREATE (a return of -1 destroys the window again and
// gives null), then WM_SIZE and WM_MOVE; WS_VISIBLE shows it. `id` is the
// control id of a child. A new child goes below its older siblings, a new
// top-level window above the others.
HWND CreateWindowEx(DWORD exStyle, std::string_view className, std::string_view windowName, DWORD style, int32_t x,
                    int32_t y, int32_t width, int32_t height, HWND parent, int32_t id, const void* instance,
                    void* createParam);
// Sends WM_DESTROY to the window, then to its descendants, and WM_NCDESTROY
// last; focus, capture and activation leave it; the handle dies.
bool DestroyWindow(HWND hwnd);
bool IsWindow(HWND hwnd);

HWND GetParent(HWND hwnd);
HWND GetWindow(HWND hwnd, UINT relation);
HWND GetTopLevelWindow(HWND hwnd);     // the window itself when it has no parent
bool IsChild(HWND parent, HWND hwnd);  // any depth
HWND GetDlgItem(HWND parent, int32_t id);
int32_t GetDlgCtrlID(HWND hwnd);

bool MoveWindow(HWND hwnd, int32_t x, int32_t y, int32_t width, int32_t height, bool repaint = true);
bool SetWindowPos(HWND hwnd, HWND insertAfter, int32_t x, int32_t y, int32_t cx, int32_t cy, UINT flags);
bool GetWindowRect(HWND hwnd, RECT* out);  // screen coordinates
bool GetClientRect(HWND hwnd, RECT* out);  // (0, 0, width, height)
bool ClientToScreen(HWND hwnd, POINT* p);
bool ScreenToClient(HWND hwnd, POINT* p);
// Converts points from one window's client coordinates to another's (null:
// the screen).
bool MapWindowPoints(HWND from, HWND to, POINT* points, int32_t count);
// The frame a style adds around the client area.
bool AdjustWindowRectEx(RECT* rect, DWORD style, DWORD exStyle);

// Returns whether the window was visible before.
bool ShowWindow(HWND hwnd, int command);
bool IsWindowVisible(HWND hwnd);  // it and all its ancestors
// A disabled window gets no mouse or key input and loses the focus. Returns
// whether it was disabled before.
bool EnableWindow(HWND hwnd, bool enable);
bool IsWindowEnabled(HWND hwnd);

bool SetWindowText(HWND hwnd, std::string_view text);
std::string GetWindowText(HWND hwnd);

LONG_PTR GetWindowLongPtr(HWND hwnd, int index);
// Returns the previous value; 0 with no change for a bad handle or index.
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);

// The deepest visible and enabled window under a screen point; null over the desktop.
HWND WindowFromPoint(POINT screen);

// The help context a window reports in HELPINFO.dwContextId (0 by default).
bool SetWindowContextHelpId(HWND hwnd, DWORD contextId);
DWORD GetWindowContextHelpId(HWND hwnd);

// Sizes of the window system's parts, in pixels.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CXCURSOR = 13;
constexpr int SM_CYCURSOR = 14;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;
constexpr int SM_CXDOUBLECLK = 36;
constexpr int SM_CYDOUBLECLK = 37;
// 0 for an index without a value here.
int32_t GetSystemMetrics(int index);
UINT GetDoubleClickTime();

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
