#pragma once
// A software device context: drawing state (pen, brush, font, colours,
// mapping, clip) over a 32-bit surface, with the drawing calls by name.
// A context is either a raster context (it draws into its surface) or a
// recording context (MetafileDC, which records every call for playback).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "gdi/bitmap.h"
#include "gdi/constants.h"
#include "gdi/handles.h"
#include "gdi/objects.h"
#include "gdi/region.h"
#include "gdi/types.h"

namespace gdi {

class DeviceContext {
 public:
  // A memory context compatible with the screen: a 1 x 1 stock bitmap is
  // selected until SelectObject gives it another.
  DeviceContext();
  // A context over a shared surface (a window on the screen bitmap): logical
  // (0, 0) lands on `origin` in the surface and nothing is drawn outside
  // `visible` (given in surface pixels).
  DeviceContext(std::shared_ptr<Bitmap> surface, POINT origin, const Region& visible);
  // The same over a surface owned elsewhere, which must outlive the context.
  DeviceContext(Bitmap& surface, POINT origin, const Region& visible);
  ~DeviceContext();
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  HDC handle() const;
  bool IsRecording() const;
  // Where text metrics and extents are measured. Fonts are realised at the
  // screen's 96 dpi whatever the surface, and a recording context tracks its
  // font and mapping, so every context measures as a screen-compatible one
  // with the same font would: this is the context itself.
  DeviceContext& AttributeDC();
  // The surface drawn into (null for a recording context).
  std::shared_ptr<Bitmap> Surface() const;
  // Changes the system clip of a context over a shared surface (the window
  // layer calls it when the visible region changes).
  void SetSystemClip(POINT origin, const Region& visible);
  POINT Origin() const;

  // Selection. Each returns the previous object, or a null handle (and
  // selects nothing) for a bad handle.
  HPEN SelectObject(HPEN pen);
  HBRUSH SelectObject(HBRUSH brush);
  HFONT SelectObject(HFONT font);
  HBITMAP SelectObject(HBITMAP bitmap);  // memory contexts only
  int32_t SelectObject(HRGN region);     // as SelectClipRgn
  HGDIOBJ SelectObject(HGDIOBJ object);
  HPEN GetCurrentPen() const;
  HBRUSH GetCurrentBrush() const;
  HFONT GetCurrentFont() const;
  HBITMAP GetCurrentBitmap() const;
  HPALETTE GetCurrentPalette() const;
  HPALETTE SelectPalette(HPALETTE palette, bool forceBackground);
  uint32_t RealizePalette();

  // Clipping (regions in device units). Each returns the new clip's kind.
  int32_t SelectClipRgn(HRGN region);  // null handle: no clip
  int32_t SelectClipRegion(const Region* region);
  int32_t IntersectClipRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
  int32_t ExcludeClipRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
  int32_t GetClipBox(RECT* box) const;  // logical units
  bool PtVisible(int32_t x, int32_t y) const;

  int32_t SaveDC();               // returns the saved level (1, 2, ...), 0 on failure
  bool RestoreDC(int32_t level);  // a level or -1 for the last one

  COLORREF SetTextColor(COLORREF color);
  COLORREF GetTextColor() const;
  COLORREF SetBkColor(COLORREF color);
  COLORREF GetBkColor() const;
  int32_t SetBkMode(int32_t mode);
  int32_t GetBkMode() const;
  uint32_t SetTextAlign(uint32_t align);
  uint32_t GetTextAlign() const;
  int32_t SetPolyFillMode(int32_t mode);
  int32_t GetPolyFillMode() const;
  int32_t SetStretchBltMode(int32_t mode);
  int32_t GetStretchBltMode() const;

  // Mapping between logical and device units.
  int32_t SetMapMode(int32_t mode);  // previous mode, 0 if refused
  int32_t GetMapMode() const;
  POINT SetWindowOrg(int32_t x, int32_t y);
  POINT SetViewportOrg(int32_t x, int32_t y);
  SIZE SetWindowExt(int32_t cx, int32_t cy);
  SIZE SetViewportExt(int32_t cx, int32_t cy);
  POINT GetWindowOrg() const;
  POINT GetViewportOrg() const;
  SIZE GetWindowExt() const;
  SIZE GetViewportExt() const;
  bool LPtoDP(POINT* points, int32_t count = 1) const;
  bool DPtoLP(POINT* points, int32_t count = 1) const;
  bool LPtoDP(RECT* r) const;
  bool DPtoLP(RECT* r) const;
  // Sizes between HIMETRIC (0.01 mm) and pixels at 96 dpi; the LP forms go
  // through the mapping too.
  void HIMETRICtoDP(SIZE* size) const;
  void DPtoHIMETRIC(SIZE* size) const;
  void HIMETRICtoLP(SIZE* size) const;
  void LPtoHIMETRIC(SIZE* size) const;
  int32_t GetDeviceCaps(int32_t index) const;

  // Lines. The end point of a line is not drawn; the current position moves.
  bool MoveTo(int32_t x, int32_t y, POINT* previous = nullptr);
  POINT GetCurrentPosition() const;
  bool LineTo(int32_t x, int32_t y);
  bool Polyline(const POINT* points, int32_t count);
  // Separate polylines, one after another in `points`, of counts[i] points
  // each (at least two); the current position does not move.
  bool PolyPolyline(const POINT* points, const uint32_t* counts, int32_t polylines);
  bool Arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart, int32_t yStart, int32_t xEnd,
           int32_t yEnd);

  // Filled shapes: brush inside, pen outline; with the null pen a box shape
  // loses its last column and row.
  bool Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom);
  bool Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom);
  // Ellipses on each box in turn with the selected pen and brush: the pixels of an Ellipse call for each,
  // each pixel painted once; recorded as one call.
  bool Ellipses(std::span<const RECT> boxes);
  bool RoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t ellipseWidth, int32_t ellipseHeight);
  bool Chord(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart, int32_t yStart, int32_t xEnd,
             int32_t yEnd);
  bool Pie(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart, int32_t yStart, int32_t xEnd,
           int32_t yEnd);
  bool Polygon(const POINT* points, int32_t count);
  // Pies on one box, each drawn after selecting its pen and brush, then the
  // cover (an Ellipse on its box, or a Pie from start to end) drawn after
  // selecting its pen and brush: the pixels, records and selections of those
  // calls made one by one. With a null cover pen and a brush, the pies leave
  // out what the cover paints over instead of working it out.
  struct PieSlice {
    HPEN pen;
    HBRUSH brush;
    POINT start, end;
  };
  struct PieCover {
    RECT box;
    bool pie = false;
    POINT start{}, end{};
    HPEN pen;
    HBRUSH brush;
  };
  bool PiesUnderCover(const RECT& box, std::span<const PieSlice> slices, const PieCover& cover);
  bool Rectangle(const RECT& r) { return Rectangle(r.left, r.top, r.right, r.bottom); }
  bool Ellipse(const RECT& r) { return Ellipse(r.left, r.top, r.right, r.bottom); }

  // Rectangles painted exactly (no pen).
  bool FillRect(const RECT& r, HBRUSH brush);
  bool FrameRect(const RECT& r, HBRUSH brush);
  bool InvertRect(const RECT& r);
  bool DrawFocusRect(const RECT& r);
  bool FillRgn(HRGN region, HBRUSH brush);
  bool PaintRgn(HRGN region);  // with the selected brush
  bool PatBlt(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t rop);
  COLORREF SetPixel(int32_t x, int32_t y, COLORREF color);  // the colour set, CLR_INVALID if clipped
  COLORREF GetPixel(int32_t x, int32_t y) const;            // CLR_INVALID outside the surface

  // Text, in code page 932 bytes. A spacing array `dx` holds one advance
  // (logical units) per character, a double-byte character counting once.
  bool TextOut(int32_t x, int32_t y, std::string_view text);
  bool ExtTextOut(int32_t x, int32_t y, uint32_t options, const RECT* rect, std::string_view text,
                  const int32_t* dx = nullptr);
  bool GetTextExtentPoint(std::string_view text, SIZE* size);
  bool GetTextMetrics(TEXTMETRIC* metrics);
  std::string GetTextFace();  // the selected font's face name (code page 932)

  // Block transfers between contexts; StretchBlt is nearest-neighbour and
  // mirrors for negative sizes.
  bool BitBlt(int32_t x, int32_t y, int32_t width, int32_t height, DeviceContext* source, int32_t xSrc, int32_t ySrc,
              uint32_t rop);
  bool StretchBlt(int32_t x, int32_t y, int32_t width, int32_t height, DeviceContext* source, int32_t xSrc,
                  int32_t ySrc, int32_t widthSrc, int32_t heightSrc, uint32_t rop);
  // An icon at its own size, or stretched to (width, height) (0 = own size).
  bool DrawIcon(int32_t x, int32_t y, HICON icon);
  bool DrawIconEx(int32_t x, int32_t y, HICON icon, int32_t width, int32_t height, uint32_t flags = DI_NORMAL);

  struct Impl;
  Impl& impl() { return *impl_; }
  const Impl& impl() const { return *impl_; }

 protected:
  struct RecordingTag {};
  explicit DeviceContext(RecordingTag);

 private:
  std::unique_ptr<Impl> impl_;
};

// The context behind a handle (null for a bad handle).
DeviceContext* DeviceContextFromHandle(HDC dc);

}  // namespace gdi

// A memory context compatible with `dc` (or the screen for a null handle),
// owned by the table until DeleteDC.
HDC CreateCompatibleDC(HDC dc);
bool DeleteDC(HDC dc);
