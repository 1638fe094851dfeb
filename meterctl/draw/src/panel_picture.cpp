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

// The whole picture, upright, scaled into r.
void Render(gdi::DeviceContext& dc, IPicture* picture, const RECT& bounds, const RECT& r) {
  OLE_XSIZE_HIMETRIC width = 0;
  OLE_YSIZE_HIMETRIC height = 0;
  picture->get_Width(&width);
  picture->get_Height(&height);
  picture->Render(dc.handle(), r.left, r.top, r.right - r.left, r.bottom - r.top, 0, height, width, -height, &bounds);
}

void PlaceIcon(gdi::DeviceContext& dc, IPicture* picture, const RECT& bounds, const RECT& d, int16_t mode) {
  const int32_t dw = d.right - d.left, dh = d.bottom - d.top;
  if (dw < kIconSize || dh < kIconSize) mode = pmZoom;
  switch (mode) {
    case pmZoom:
    case pmTile: Render(dc, picture, bounds, d); break;
    case pmCenter: {
      const int32_t x = d.left + dw / 2 - kIconSize / 2, y = d.top + dh / 2 - kIconSize / 2;
      Render(dc, picture, bounds, {x, y, x + kIconSize, y + kIconSize});
      break;
    }
    case pmLeftTop: Render(dc, picture, bounds, {d.left, d.top, d.left + kIconSize, d.top + kIconSize}); break;
    case pmRightBottom:
      Render(dc, picture, bounds, {d.right - kIconSize, d.bottom - kIconSize, d.right, d.bottom});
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

void Copy(gdi::DeviceContext& to, int32_t x, int32_t y, int32_t w, int32_t h, gdi::DeviceContext& from, int32_t sx,
          int32_t sy) {
  ++ThreadDrawWork().pictureCopies;
  to.BitBlt(x, y, w, h, &from, sx, sy, SRCCOPY);
}

// The tiles one by one: from (d.left, d.top) in steps of the bitmap's size,
// cut at d's right and bottom edges.
void TileOneByOne(gdi::DeviceContext& dc, gdi::DeviceContext& bits, const RECT& d, int32_t bw, int32_t bh) {
  for (int64_t y = d.top; y <= d.bottom; y += bh)
    for (int64_t x = d.left; x <= d.right; x += bw) {
      const int32_t cx = static_cast<int32_t>(std::min<int64_t>(x + bw, d.right) - x);
      const int32_t cy = static_cast<int32_t>(std::min<int64_t>(y + bh, d.bottom) - y);
      Copy(dc, static_cast<int32_t>(x), static_cast<int32_t>(y), cx, cy, bits, 0, 0);
    }
}

// The same pixels by rows: the bitmap once into a strip as wide as d and one
// tile high, the strip doubled across until it holds the whole row of tiles,
// then the row copied down d. A tiny bitmap over a large panel so costs a few
// thousand copies instead of one per tile. Needs both contexts unscaled and a
// bitmap that fills a whole tile (a smaller one leaves each tile's rest as it
// was, which the strip cannot know).
bool TileByRows(gdi::DeviceContext& dc, gdi::DeviceContext& bits, HBITMAP bitmap, const RECT& d, int32_t bw,
                int32_t bh) {
  const int32_t dw = d.right - d.left, dh = d.bottom - d.top;
  BITMAP size;
  if (dc.IsRecording() || dc.GetMapMode() != MM_TEXT || bits.GetMapMode() != MM_TEXT || !GetObject(bitmap, &size) ||
      size.bmWidth < bw || size.bmHeight < bh || dw <= 0 || dh <= 0)
    return false;
  const int32_t rows = std::min(bh, dh);
  const HDC stripDc = CreateCompatibleDC(HDC{});
  gdi::DeviceContext* strip = gdi::DeviceContextFromHandle(stripDc);
  const OwnedObject<HBITMAP> stripBitmap(strip ? CreateCompatibleBitmap(HDC{}, dw, rows) : HBITMAP{});
  if (!static_cast<HBITMAP>(stripBitmap)) {
    if (stripDc) DeleteDC(stripDc);
    return false;
  }
  const HBITMAP old = strip->SelectObject(static_cast<HBITMAP>(stripBitmap));
  Copy(*strip, 0, 0, std::min(bw, dw), rows, bits, 0, 0);
  for (int32_t filled = std::min(bw, dw); filled < dw; filled += std::min(filled, dw - filled))
    Copy(*strip, filled, 0, std::min(filled, dw - filled), rows, *strip, 0, 0);
  for (int64_t y = d.top; y < d.bottom; y += bh)
    Copy(dc, d.left, static_cast<int32_t>(y), dw, static_cast<int32_t>(std::min<int64_t>(bh, d.bottom - y)), *strip, 0,
         0);
  strip->SelectObject(old);
  DeleteDC(stripDc);
  return true;
}

// The pixel-for-pixel placements of a bitmap of bw x bh pixels.
void CopyBitmap(gdi::DeviceContext& dc, gdi::DeviceContext& bits, HBITMAP bitmap, const RECT& d, int32_t bw, int32_t bh,
                int16_t mode) {
  switch (mode) {
    case pmCenter: {
      const Span x = Centred(d.left, d.right, bw), y = Centred(d.top, d.bottom, bh);
      Copy(dc, x.at, y.at, x.length, y.length, bits, x.from, y.from);
      break;
    }
    case pmTile:
      // A bitmap narrower or lower than a pixel leaves nothing to tile (and
      // the loop would not advance).
      if (bw <= 0 || bh <= 0) break;
      if (!TileByRows(dc, bits, bitmap, d, bw, bh)) TileOneByOne(dc, bits, d, bw, bh);
      break;
    case pmLeftTop:
      Copy(dc, d.left, d.top, std::min(Bounded(int64_t{d.left} + bw), d.right) - d.left,
           std::min(Bounded(int64_t{d.top} + bh), d.bottom) - d.top, bits, 0, 0);
      break;
    default: {  // pmRightBottom and every other value
      int32_t x = Bounded(int64_t{d.right} - bw), y = Bounded(int64_t{d.bottom} - bh);
      int32_t sx = 0, sy = 0;
      if (x < d.left) sx = d.left - x, x = d.left;
      if (y < d.top) sy = d.top - y, y = d.top;
      Copy(dc, x, y, d.right - x, d.bottom - y, bits, sx, sy);
      break;
    }
  }
}

HPALETTE PlaceBitmap(gdi::DeviceContext& dc, IPicture* picture, const RECT& bounds, const RECT& d, int16_t mode) {
  OLE_HANDLE palette = 0;
  picture->get_hPal(&palette);
  const HPALETTE hPal{palette};
  if (hPal) {
    dc.SelectPalette(hPal, false);
    dc.RealizePalette();
  }
  if (mode == pmZoom) {
    Render(dc, picture, bounds, d);
    return hPal;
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
      CopyBitmap(dc, *bits, HBITMAP{handle}, d, size.cx, size.cy, mode);
      bits->SelectObject(old);
    }
  }
  if (memory) DeleteDC(memory);
  return hPal;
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
