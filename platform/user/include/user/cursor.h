#pragma once
// Cursors. The stock cursors are shared and never destroyed; a cursor made
// from an image is destroyed by its owner, and its handle is refused from
// then on.
#include <cstdint>
#include <vector>

#include "gdi/bitmap.h"
#include "gdi/handles.h"
#include "user/win_types.h"

constexpr int IDC_ARROW = 32512;
constexpr int IDC_IBEAM = 32513;
constexpr int IDC_WAIT = 32514;
constexpr int IDC_CROSS = 32515;
constexpr int IDC_UPARROW = 32516;
constexpr int IDC_SIZE = 32640;
constexpr int IDC_ICON = 32641;
constexpr int IDC_SIZENWSE = 32642;
constexpr int IDC_SIZENESW = 32643;
constexpr int IDC_SIZEWE = 32644;
constexpr int IDC_SIZENS = 32645;
constexpr int IDC_SIZEALL = 32646;
constexpr int IDC_NO = 32648;
constexpr int IDC_HAND = 32649;
constexpr int IDC_APPSTARTING = 32650;
constexpr int IDC_HELP = 32651;

// A stock cursor; `instance` must be null (no module carries cursors here).
// Null for an unknown id.
HCURSOR LoadCursor(const void* instance, int cursorId);

// A cursor from a picture and which of its pixels are transparent (one byte
// per pixel, row-major, nonzero = transparent; empty = all opaque).
HCURSOR CreateCursorFromImage(const gdi::Bitmap& image, std::vector<uint8_t> transparent, POINT hotSpot);
// A cursor from an icon's picture: its hot spot is the icon's centre.
HCURSOR CreateCursorFromIconImage(const gdi::Bitmap& image, std::vector<uint8_t> transparent);
// The cursor showing a drawing-layer icon, hot spot at its centre: the same
// cursor for the same icon, owned by the icon. Once the icon is destroyed
// the cursor is refused everywhere. Null for a dead icon.
HCURSOR CursorFromIcon(HICON icon);
// False for a dead or shared handle. Destroying the current cursor leaves no
// cursor set.
bool DestroyCursor(HCURSOR cursor);

// Makes the cursor current and shows it; null hides the pointer. A dead
// handle is refused and changes nothing. Returns the previous cursor.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
bool GetCursorPos(POINT* out);

// What a display needs to show a cursor.
struct CursorShape {
  int stockId = 0;                     // IDC_ value of a stock cursor, 0 for an image
  const gdi::Bitmap* image = nullptr;  // every cursor has one, stock ones too
  const std::vector<uint8_t>* transparent = nullptr;
  POINT hotSpot;
};
// False for a dead or null handle.
bool GetCursorShape(HCURSOR cursor, CursorShape* out);
