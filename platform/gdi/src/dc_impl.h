#pragma once
// The inside of a device context: its drawing state, its surface and clip,
// and the helpers the drawing files share.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "gdi/device_context.h"
#include "object_table.h"
#include "raster/pie_rows.h"
#include "raster/row_shape.h"

namespace gdi {

struct MetafileRecord;

// Everything SaveDC keeps.
struct DcState {
  std::shared_ptr<const PenObject> pen;
  HPEN hpen;
  std::shared_ptr<const BrushObject> brush;
  HBRUSH hbrush;
  std::shared_ptr<const FontObject> font;
  HFONT hfont;
  std::shared_ptr<const PaletteObject> palette;
  HPALETTE hpalette;
  std::shared_ptr<BitmapObject> bitmap;  // null for a context over a shared surface
  HBITMAP hbitmap;
  std::optional<Region> clip;  // device units of this context (before the origin)
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int32_t bkMode = OPAQUE;
  uint32_t textAlign = TA_LEFT | TA_TOP;
  int32_t polyFillMode = ALTERNATE;
  int32_t stretchMode = BLACKONWHITE;
  int32_t mapMode = MM_TEXT;
  POINT windowOrg{}, viewportOrg{};
  SIZE windowExt{1, 1}, viewportExt{1, 1};
  POINT position{};
};

struct DeviceContext::Impl {
  DcState s;
  std::vector<DcState> saved;
  HDC handle;
  // A context over a shared surface draws there at `origin`, within `visible`.
  std::shared_ptr<Bitmap> sharedSurface;
  POINT origin{};
  std::optional<Region> visible;
  std::shared_ptr<MetafileRecord> recording;
  mutable std::optional<Region> effectiveClip;  // surface pixels; rebuilt after a clip change
  mutable const Bitmap* clipSurface = nullptr;  // ... or when the surface is replaced or resized
  mutable SIZE clipSurfaceSize{};

  Bitmap* surface() const;
  // The clip in surface pixels: the surface, the visible region, the clip region.
  const Region& Clip() const;
  void ClipChanged() { effectiveClip.reset(); }

  // Logical to surface coordinates (doubles: no overflow for any int input).
  double ScaleX() const;
  double ScaleY() const;
  raster::PointD ToSurface(double x, double y) const;
  // The pixel a logical point falls on (rounded to nearest in scaled modes).
  int64_t PixelX(int32_t x) const;
  int64_t PixelY(int32_t y) const;
  // Surface to logical (for GetClipBox and DPtoLP).
  double FromSurfaceX(double x) const;
  double FromSurfaceY(double y) const;
  // Pen width in pixels: 0 for the null pen, 1 for a cosmetic pen.
  double PenWidth() const;
  Pixel Resolve(COLORREF color) const;
};

// A surface coordinate as a pixel index, limited far beyond any surface so
// that no later arithmetic on it can overflow.
inline int64_t PixelOf(double v) {
  constexpr double kLimit = static_cast<double>(int64_t{1} << 40);
  if (!(v > -kLimit)) return -(int64_t{1} << 40);
  if (!(v < kLimit)) return int64_t{1} << 40;
  return static_cast<int64_t>(std::floor(v));
}

// Rounds a logical or device value back into the int range.
inline int32_t ClampToInt(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int32_t>(
      std::clamp(std::round(v), static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

// Painting primitives (dc_paint.cpp).
enum class PaintOp { Copy, Invert };
// Pixels the painting primitives have written so far (tests count work with it).
uint64_t& PaintedPixelCount();
void PaintShape(const DeviceContext::Impl& d, const raster::RowShape& shape, Pixel color, PaintOp op = PaintOp::Copy);
// A shape of several colours, row by row, painted in one pass, each row's
// geometry worked out once for all colours; a row's later spans paint over
// its earlier ones (shapes drawn one after another, taken row by row).
struct ColoredSpan {
  Span span;
  Pixel color;
};
class ColoredRows {
 public:
  virtual ~ColoredRows() = default;
  virtual raster::RowRange rows() const = 0;
  // Row y's spans within [lo, hi) into out (cleared first).
  virtual void Row(int32_t y, int32_t lo, int32_t hi, std::vector<ColoredSpan>& out) const = 0;
};
void PaintColoredRows(const DeviceContext::Impl& d, const ColoredRows& shape);
void PaintRegion(const DeviceContext::Impl& d, const Region& surfaceRegion, Pixel color, PaintOp op = PaintOp::Copy);
// A one-pixel line from a to b, b itself excluded (surface pixels). A dash
// pattern (alternating on and off lengths, starting at the line's first
// pixel) leaves gaps, painted in `gap` when there is one.
struct Dashes {
  std::span<const uint8_t> pattern;  // empty: solid
  std::optional<Pixel> gap;
};
void PaintThinLine(const DeviceContext::Impl& d, int64_t x0, int64_t y0, int64_t x1, int64_t y1, Pixel color,
                   const Dashes& dashes = {});
void PaintPixel(const DeviceContext::Impl& d, int64_t x, int64_t y, Pixel color);

// The run on each row of a null-pen shape about to be painted over others:
// what it will hide need not be worked out before (one run per row).
class CoverRuns final : public ColoredRows {
 public:
  // Rows of `shape` within the clip box; `shape` gives one run per row.
  CoverRuns(const raster::RowShape& shape, Pixel color, const RECT& clipBox);
  // The ellipse the cover is, when it is one (pies then skip the rows it hides whole).
  std::optional<raster::EllipseD> ellipse;
  Span At(int64_t y) const;
  raster::RowRange rows() const override { return rows_; }
  void Row(int32_t y, int32_t lo, int32_t hi, std::vector<ColoredSpan>& out) const override;
  // Appends the parts of `span` that `hidden` (the cover's run on its row, At(y)) leaves showing.
  static void AppendUnhidden(Span span, Span hidden, Pixel color, std::vector<ColoredSpan>& out);

 private:
  raster::RowRange rows_{};
  std::vector<Span> runs_;
  Pixel color_;
};

// Pie in surface pixels, leaving out what `cover` (if any) hides (dc_shapes.cpp).
void DrawPie(const DeviceContext::Impl& d, const RECT& box, POINT start, POINT end, const CoverRuns* cover);
// A pie as rows: its brush and pen parts, and its radii as strokes of a wide
// pen with their segments; none when the radii are thin lines.
struct PieStroke {
  raster::ShapePtr shape;
  raster::PointD a, b;
  double width;
};
struct PieRowParts {
  std::optional<raster::PieRows> pie;  // none: neither pen nor brush
  Pixel brush = 0, pen = 0;
  std::vector<PieStroke> radii;
};
std::optional<PieRowParts> PieRowPartsOf(const DeviceContext::Impl& d, const RECT& box, POINT start, POINT end);
// What the null pen's Ellipse on `box`, or Pie with `radials`, fills with the brush.
raster::ShapePtr NullPenFill(const DeviceContext::Impl& d, const RECT& box,
                             std::optional<std::pair<POINT, POINT>> radials);
// The ellipse the null pen's Ellipse on `box` fills.
raster::EllipseD NullPenEllipse(const DeviceContext::Impl& d, const RECT& box);

// Selection of object records without a handle (playback of a recording).
void SelectPenObject(DeviceContext::Impl& d, std::shared_ptr<const PenObject> pen, HPEN handle);
void SelectBrushObject(DeviceContext::Impl& d, std::shared_ptr<const BrushObject> brush, HBRUSH handle);
void SelectFontObject(DeviceContext::Impl& d, std::shared_ptr<const FontObject> font, HFONT handle);
void SelectPaletteObject(DeviceContext::Impl& d, std::shared_ptr<const PaletteObject> palette, HPALETTE handle);
void SetClip(DeviceContext::Impl& d, std::optional<Region> clip);

// Rectangle painting with a brush record (dc_rects.cpp), shared by the
// public calls and playback.
bool FillRectWith(DeviceContext::Impl& d, const RECT& r, const BrushObject* brush);
bool FrameRectWith(DeviceContext::Impl& d, const RECT& r, const BrushObject* brush);
bool FillRegionWith(DeviceContext::Impl& d, const Region& deviceRegion, const BrushObject* brush);

// Copies from a pixel source (surface pixels of the source) to the
// destination's logical rectangle (dc_blit.cpp).
bool BlitPixels(DeviceContext::Impl& d, int32_t x, int32_t y, int32_t w, int32_t h, const Bitmap& source, int64_t sx,
                int64_t sy, int64_t sw, int64_t sh, uint32_t rop);
bool DrawIconWith(DeviceContext::Impl& d, int32_t x, int32_t y, const IconObject& icon, int32_t w, int32_t h,
                  uint32_t flags);

}  // namespace gdi
