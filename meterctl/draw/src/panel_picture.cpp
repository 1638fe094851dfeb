// Where the panel picture goes: a metafile is always stretched into the
// destination, an icon stretched or placed at its 32 x 32 size, a bitmap
// zoomed or copied pixel for pixel (centred, tiled or aligned to a corner)
// and cut at the destination's edges.
#include "meterctl/draw/panel_picture.h"

#include <algorithm>

#include "dial_support.h"
#include "meterctl/draw/draw_work.h"
#include "ole/picture.h"

namespace teskar {

namespace {

constexpr int32_t kIconSize = 32;

// The whole picture, upright, scaled into target.
void Render(gdi::DeviceContext& dc, IPicture* picture, const RECT& bounds, const RECT& target) {
  OLE_XSIZE_HIMETRIC width = 0;
  OLE_YSIZE_HIMETRIC height = 0;
  picture->get_Width(&width);
  picture->get_Height(&height);
  picture->Render(dc.handle(), target.left, target.top, target.right - target.left, target.bottom - target.top, 0,
                  height, width, -height, &bounds);
}

void PlaceIcon(gdi::DeviceContext& dc, IPicture* picture, const RECT& bounds, const RECT& dest, int16_t mode) {
  const int32_t destWidth = dest.right - dest.left, destHeight = dest.bottom - dest.top;
  if (destWidth < kIconSize || destHeight < kIconSize) mode = pmZoom;
  switch (mode) {
    case pmZoom:
    case pmTile: Render(dc, picture, bounds, dest); break;
    case pmCenter: {
      const int32_t x = dest.left + destWidth / 2 - kIconSize / 2, y = dest.top + destHeight / 2 - kIconSize / 2;
      Render(dc, picture, bounds, {x, y, x + kIconSize, y + kIconSize});
      break;
    }
    case pmLeftTop:
      Render(dc, picture, bounds, {dest.left, dest.top, dest.left + kIconSize, dest.top + kIconSize});
      break;
    case pmRightBottom:
      Render(dc, picture, bounds, {dest.right - kIconSize, dest.bottom - kIconSize, dest.right, dest.bottom});
      break;
    default: break;
  }
}

// One axis of a centred copy: where it lands, how long it is, where in the
// bitmap it starts.
struct Span {
  int32_t at, length, from;
};
Span Centred(int32_t lo, int32_t hi, int32_t size) {
  const int32_t room = hi - lo;
  if (size > room) return {lo, room, (size - room) / 2};
  return {lo + (room - size) / 2, size, 0};
}

void Copy(gdi::DeviceContext& to, int32_t x, int32_t y, int32_t width, int32_t height, gdi::DeviceContext& from,
          int32_t sourceX, int32_t sourceY) {
  ++ThreadDrawWork().pictureCopies;
  to.BitBlt(x, y, width, height, &from, sourceX, sourceY, SRCCOPY);
}

// The tiles one by one: from (dest.left, dest.top) in steps of the bitmap's size,
// cut at dest's right and bottom edges.
void TileOneByOne(gdi::DeviceContext& dc, gdi::DeviceContext& bits, const RECT& dest, int32_t bitmapWidth,
                  int32_t bitmapHeight) {
  for (int64_t y = dest.top; y <= dest.bottom; y += bitmapHeight)
    for (int64_t x = dest.left; x <= dest.right; x += bitmapWidth) {
      const int32_t tileWidth = static_cast<int32_t>(std::min<int64_t>(x + bitmapWidth, dest.right) - x);
      const int32_t tileHeight = static_cast<int32_t>(std::min<int64_t>(y + bitmapHeight, dest.bottom) - y);
      Copy(dc, static_cast<int32_t>(x), static_cast<int32_t>(y), tileWidth, tileHeight, bits, 0, 0);
    }
}

// The same pixels by rows: the bitmap once into a strip as wide as dest and one
// tile high, the strip doubled across until it holds the whole row of tiles,
// then the row copied down dest. A tiny bitmap over a large panel so costs a few
// thousand copies instead of one per tile. Needs both contexts unscaled and a
// bitmap that fills a whole tile (a smaller one leaves each tile's rest as it
// was, which the strip cannot know).
bool TileByRows(gdi::DeviceContext& dc, gdi::DeviceContext& bits, HBITMAP bitmap, const RECT& dest, int32_t bitmapWidth,
                int32_t bitmapHeight) {
  const int32_t destWidth = dest.right - dest.left, destHeight = dest.bottom - dest.top;
  BITMAP size;
  if (dc.IsRecording() || dc.GetMapMode() != MM_TEXT || bits.GetMapMode() != MM_TEXT || !GetObject(bitmap, &size) ||
      size.bmWidth < bitmapWidth || size.bmHeight < bitmapHeight || destWidth <= 0 || destHeight <= 0)
    return false;
  const int32_t rows = std::min(bitmapHeight, destHeight);
  const HDC stripDc = CreateCompatibleDC(HDC{});
  gdi::DeviceContext* strip = gdi::DeviceContextFromHandle(stripDc);
  const OwnedObject<HBITMAP> stripBitmap(strip ? CreateCompatibleBitmap(HDC{}, destWidth, rows) : HBITMAP{});
  if (!static_cast<HBITMAP>(stripBitmap)) {
    if (stripDc) DeleteDC(stripDc);
    return false;
  }
  const HBITMAP old = strip->SelectObject(static_cast<HBITMAP>(stripBitmap));
  Copy(*strip, 0, 0, std::min(bitmapWidth, destWidth), rows, bits, 0, 0);
  for (int32_t filled = std::min(bitmapWidth, destWidth); filled < destWidth;
       filled += std::min(filled, destWidth - filled))
    Copy(*strip, filled, 0, std::min(filled, destWidth - filled), rows, *strip, 0, 0);
  for (int64_t y = dest.top; y < dest.bottom; y += bitmapHeight)
    Copy(dc, dest.left, static_cast<int32_t>(y), destWidth,
         static_cast<int32_t>(std::min<int64_t>(bitmapHeight, dest.bottom - y)), *strip, 0, 0);
  strip->SelectObject(old);
  DeleteDC(stripDc);
  return true;
}

// The pixel-for-pixel placements of a bitmap of bitmapWidth x bitmapHeight pixels.
void CopyBitmap(gdi::DeviceContext& dc, gdi::DeviceContext& bits, HBITMAP bitmap, const RECT& dest, int32_t bitmapWidth,
                int32_t bitmapHeight, int16_t mode) {
  switch (mode) {
    case pmCenter: {
      const Span x = Centred(dest.left, dest.right, bitmapWidth), y = Centred(dest.top, dest.bottom, bitmapHeight);
      Copy(dc, x.at, y.at, x.length, y.length, bits, x.from, y.from);
      break;
    }
    case pmTile:
      // A bitmap narrower or lower than a pixel leaves nothing to tile (and
      // the loop would not advance).
      if (bitmapWidth <= 0 || bitmapHeight <= 0) break;
      if (!TileByRows(dc, bits, bitmap, dest, bitmapWidth, bitmapHeight))
        TileOneByOne(dc, bits, dest, bitmapWidth, bitmapHeight);
      break;
    case pmLeftTop:
      Copy(dc, dest.left, dest.top, std::min(Bounded(int64_t{dest.left} + bitmapWidth), dest.right) - dest.left,
           std::min(Bounded(int64_t{dest.top} + bitmapHeight), dest.bottom) - dest.top, bits, 0, 0);
      break;
    default: {  // pmRightBottom and every other value
      int32_t x = Bounded(int64_t{dest.right} - bitmapWidth), y = Bounded(int64_t{dest.bottom} - bitmapHeight);
      int32_t sourceX = 0, sourceY = 0;
      if (x < dest.left) sourceX = dest.left - x, x = dest.left;
      if (y < dest.top) sourceY = dest.top - y, y = dest.top;
      Copy(dc, x, y, dest.right - x, dest.bottom - y, bits, sourceX, sourceY);
      break;
    }
  }
}

HPALETTE PlaceBitmap(gdi::DeviceContext& dc, IPicture* picture, const RECT& bounds, const RECT& dest, int16_t mode) {
  OLE_HANDLE paletteHandle = 0;
  picture->get_hPal(&paletteHandle);
  const HPALETTE palette{paletteHandle};
  if (palette) {
    dc.SelectPalette(palette, false);
    dc.RealizePalette();
  }
  if (mode == pmZoom) {
    Render(dc, picture, bounds, dest);
    return palette;
  }
  OLE_HANDLE handle = 0;
  OLE_XSIZE_HIMETRIC width = 0;
  OLE_YSIZE_HIMETRIC height = 0;
  picture->get_Handle(&handle);
  picture->get_Width(&width);
  picture->get_Height(&height);
  SIZE size{width, height};
  dc.HIMETRICtoDP(&size);

  const HDC memory = CreateCompatibleDC(HDC{});
  gdi::DeviceContext* bits = gdi::DeviceContextFromHandle(memory);
  if (bits) {
    const HBITMAP old = bits->SelectObject(HBITMAP{handle});
    // A handle that is no bitmap selects nothing: then there is nothing to copy.
    if (old) {
      CopyBitmap(dc, *bits, HBITMAP{handle}, dest, size.cx, size.cy, mode);
      bits->SelectObject(old);
    }
  }
  if (memory) DeleteDC(memory);
  return palette;
}

}  // namespace

int16_t PanelPictureType(IPicture* picture) {
  int16_t type = PICTYPE_NONE;
  if (picture && picture->get_Type(&type) != S_OK) type = PICTYPE_NONE;
  return type;
}

HPALETTE DrawPanelPicture(gdi::DeviceContext& dc, IPicture* picture, const RECT& bounds, const RECT& dest,
                          int16_t mode) {
  switch (PanelPictureType(picture)) {
    case PICTYPE_METAFILE: Render(dc, picture, bounds, dest); return HPALETTE{};
    case PICTYPE_ICON: PlaceIcon(dc, picture, bounds, dest, mode); return HPALETTE{};
    case PICTYPE_BITMAP: return PlaceBitmap(dc, picture, bounds, dest, mode);
    default: return HPALETTE{};
  }
}

}  // namespace teskar
