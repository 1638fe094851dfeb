#pragma once
// Invalidation and painting. Each window keeps an update region in client
// coordinates; WM_PAINT comes when the queue is otherwise empty, and
// BeginPaint clips drawing to that region minus the window's children and
// anything lying above the window.
#include "gdi/bitmap.h"
#include "gdi/handles.h"
#include "gdi/types.h"
#include "user/win_types.h"

struct PAINTSTRUCT {
  HDC hdc;              // valid until EndPaint
  bool fErase = false;  // the background still needs erasing (WM_ERASEBKGND returned 0)
  RECT rcPaint;         // bounds of the area being painted, client coordinates
};

// rect null: the whole client area. `erase`: WM_ERASEBKGND comes at BeginPaint.
bool InvalidateRect(HWND hwnd, const RECT* rect, bool erase);
bool ValidateRect(HWND hwnd, const RECT* rect);
// Bounds of the update region; false when there is none.
bool GetUpdateRect(HWND hwnd, RECT* out);
// Sends WM_PAINT at once when the window has something to paint.
bool UpdateWindow(HWND hwnd);
// Validates the update region and sends WM_ERASEBKGND when asked for.
bool BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
bool EndPaint(HWND hwnd, const PAINTSTRUCT* ps);

// Between BeginPaint and EndPaint: puts a picture of the client area (its
// (0, 0) on the client's top-left corner) on the screen, inside what this
// paint may draw. A window draws into its own bitmap and hands it over here.
bool PaintClientPixels(HWND hwnd, const gdi::Bitmap& client);
// A context for drawing on the window's client area outside WM_PAINT,
// clipped to the part that is on screen (null: the whole screen). Give it
// back with ReleaseDC.
HDC GetDC(HWND hwnd);
bool ReleaseDC(HWND hwnd, HDC dc);
