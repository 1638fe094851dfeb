#pragma once
// Creating, inspecting and deleting drawing objects. Every object lives in
// one table behind a 32-bit handle; a device context holds its own reference
// to what it has selected, so deleting a selected object is safe (the
// context keeps drawing with it until something else is selected).
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "gdi/bitmap.h"
#include "gdi/constants.h"
#include "gdi/handles.h"
#include "gdi/region.h"
#include "gdi/types.h"

namespace gdi {
struct Icon;
}

struct LOGPEN {
  int32_t lopnStyle = PS_SOLID;
  POINT lopnWidth{};  // x is the width
  COLORREF lopnColor = 0;
};

struct LOGBRUSH {
  uint32_t lbStyle = BS_SOLID;
  COLORREF lbColor = 0;
  uintptr_t lbHatch = 0;
};

struct PALETTEENTRY {
  uint8_t peRed = 0;
  uint8_t peGreen = 0;
  uint8_t peBlue = 0;
  uint8_t peFlags = 0;
  friend bool operator==(const PALETTEENTRY&, const PALETTEENTRY&) = default;
};

struct BITMAP {
  int32_t bmWidth = 0;
  int32_t bmHeight = 0;
  int32_t bmWidthBytes = 0;
  uint16_t bmPlanes = 1;
  uint16_t bmBitsPixel = 32;
};

// Pens, brushes, fonts.
HPEN CreatePen(int32_t style, int32_t width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN& pen);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateBrushIndirect(const LOGBRUSH& brush);  // BS_SOLID or BS_NULL
HFONT CreateFontIndirect(const LOGFONT& font);
HGDIOBJ GetStockObject(int32_t which);  // a stock object is never deleted
COLORREF GetSysColor(int32_t index);    // 0 for an unknown index
HBRUSH GetSysColorBrush(int32_t index);

bool GetObject(HPEN pen, LOGPEN* out);
bool GetObject(HBRUSH brush, LOGBRUSH* out);
bool GetObject(HFONT font, LOGFONT* out);
bool GetObject(HBITMAP bitmap, BITMAP* out);

// Bitmaps: always 32 bits per pixel, shared with whoever holds the pixels.
// Content zero; null for a negative size, one beyond the largest bitmap
// (bitmap.h) or one there is no memory for.
HBITMAP CreateCompatibleBitmap(HDC dc, int32_t width, int32_t height);
HBITMAP CreateBitmapFromPixels(gdi::Bitmap pixels);
HBITMAP CreateBitmapOver(std::shared_ptr<gdi::Bitmap> pixels);  // draws go straight into `pixels`
std::shared_ptr<gdi::Bitmap> GetBitmapPixels(HBITMAP bitmap);   // null for a bad handle

// Regions.
HRGN CreateRectRgn(int32_t left, int32_t top, int32_t right, int32_t bottom);
HRGN CreateRectRgnIndirect(const RECT& r);
HRGN CreateEllipticRgn(int32_t left, int32_t top, int32_t right, int32_t bottom);
HRGN CreateEllipticRgnIndirect(const RECT& r);
HRGN CreateRoundRectRgn(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t ellipseWidth,
                        int32_t ellipseHeight);
HRGN CreatePolygonRgn(const POINT* points, int32_t count, int32_t fillMode);
HRGN CreateRegion(gdi::Region region);
std::optional<gdi::Region> GetRegion(HRGN region);  // a copy
// The region kind of the result, or ERROR (bad handle or mode).
int32_t CombineRgn(HRGN dest, HRGN a, HRGN b, int32_t mode);
int32_t OffsetRgn(HRGN region, int32_t dx, int32_t dy);
bool PtInRegion(HRGN region, int32_t x, int32_t y);
int32_t GetRgnBox(HRGN region, RECT* box);
bool SetRectRgn(HRGN region, int32_t left, int32_t top, int32_t right, int32_t bottom);

// Palettes.
HPALETTE CreatePalette(std::span<const PALETTEENTRY> entries);
uint32_t GetPaletteEntries(HPALETTE palette, uint32_t start, std::span<PALETTEENTRY> out);

// Icons: a colour image and a mask (a mask pixel that is not 0 keeps the
// destination there, the colour image then being combined by XOR).
HICON CreateIconFromImages(gdi::Bitmap color, gdi::Bitmap mask);
// From an image read out of an icon file (its colour image and mask).
HICON CreateIconIndirect(const gdi::Icon& icon);
bool GetIconSize(HICON icon, SIZE* out);
bool DestroyIcon(HICON icon);

// Deletes a pen, brush, font, bitmap, region, palette or metafile. False for
// a stale or unknown handle; true (and nothing happens) for a stock object.
bool DeleteObject(HGDIOBJ object);
// The kind of a live object, or nothing.
std::optional<gdi::ObjectKind> GetObjectKind(HGDIOBJ object);
