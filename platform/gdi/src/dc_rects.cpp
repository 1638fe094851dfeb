// Calls that paint exact rectangles and regions, without the pen: FillRect,
// FrameRect, InvertRect, DrawFocusRect, FillRgn, PatBlt and single pixels.
#include <algorithm>
#include <cmath>

#include "dc_impl.h"
#include "metafile_record.h"
#include "raster/rop.h"

namespace gdi {
namespace {

// A logical rectangle as surface pixels; an inverted rectangle is empty.
struct PixelBox {
  // Surface-pixel edges as doubles: the box covers [l, r) x [t, b).
  double l, t, r, b;
  // The negated test also counts a box as empty when any edge is NaN, since every comparison with
  // NaN is false.
  bool empty() const { return !(l < r && t < b); }
};

PixelBox SurfaceRect(const DeviceContext::Impl& d, const RECT& rect) {
  // Empty or inverted logical rectangles are rejected before mapping. For example, {left 10, right
  // 5} paints nothing, even under a mapping that flips the x axis; for valid input, min/max below
  // then order the mapped corners.
  if (rect.right <= rect.left || rect.bottom <= rect.top) return {0, 0, 0, 0};
  raster::PointD p0 = d.ToSurface(rect.left, rect.top), p1 = d.ToSurface(rect.right, rect.bottom);
  return {std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::max(p0.x, p1.x), std::max(p0.y, p1.y)};
}

// A one-pixel band along each edge inside the box. For example, box [0,4) x [0,3) keeps columns 0
// and 3 and rows 0 and 2.
raster::ShapePtr FrameShape(const PixelBox& b) {
  return raster::MakeDifference(raster::MakeBox(b.l, b.t, b.r, b.b),
                                raster::MakeBox(b.l + 1, b.t + 1, b.r - 1, b.b - 1));
}

// A region in logical units moved to surface pixels (the mapping's offset).
std::optional<Region> SurfaceRegion(const DeviceContext::Impl& d, Region region) {
  // The surface position of the logical origin serves as the region's offset. It is held as int64
  // so that a value outside int32 is refused here rather than wrapped.
  int64_t dx = d.PixelX(0), dy = d.PixelY(0);
  if (dx < INT32_MIN || dx > INT32_MAX || dy < INT32_MIN || dy > INT32_MAX) return std::nullopt;
  // When the offset fails or is out of range, nothing is painted, but FillRegionWith still returns
  // true.
  if (!region.Offset(static_cast<int32_t>(dx), static_cast<int32_t>(dy))) return std::nullopt;
  return region;
}

}  // namespace

// Returns false only for a missing brush. A null-style brush or an empty rectangle succeeds
// without painting. Only the brush's resolved colour is used.
bool FillRectWith(DeviceContext::Impl& d, const RECT& r, const BrushObject* brush) {
  if (!brush) return false;
  PixelBox b = SurfaceRect(d, r);
  if (brush->style == BS_NULL || b.empty()) return true;
  PaintShape(d, *raster::MakeBox(b.l, b.t, b.r, b.b), d.Resolve(brush->color));
  return true;
}

bool FrameRectWith(DeviceContext::Impl& d, const RECT& r, const BrushObject* brush) {
  if (!brush) return false;
  PixelBox b = SurfaceRect(d, r);
  if (brush->style == BS_NULL || b.empty()) return true;
  PaintShape(d, *FrameShape(b), d.Resolve(brush->color));
  return true;
}

// The region is taken by value, so moving it to surface pixels leaves the caller's region as it
// was.
bool FillRegionWith(DeviceContext::Impl& d, const Region& region, const BrushObject* brush) {
  if (!brush) return false;
  if (brush->style == BS_NULL) return true;
  auto surfaceRegion = SurfaceRegion(d, region);
  if (surfaceRegion) PaintRegion(d, *surfaceRegion, d.Resolve(brush->color));
  return true;
}

bool DeviceContext::FillRect(const RECT& r, HBRUSH brush) {
  auto b = FindBrush(brush);
  if (!b) return false;
  // When Record reports true, the call ends here and the surface is not touched. The brush lookup
  // still happens first, so a bad handle fails either way.
  if (Record(*impl_, record::FillRect{r, b})) return true;
  return FillRectWith(*impl_, r, b.get());
}

bool DeviceContext::FrameRect(const RECT& r, HBRUSH brush) {
  auto b = FindBrush(brush);
  if (!b) return false;
  if (Record(*impl_, record::FrameRect{r, b})) return true;
  return FrameRectWith(*impl_, r, b.get());
}

bool DeviceContext::InvertRect(const RECT& r) {
  if (Record(*impl_, record::InvertRect{r})) return true;
  PixelBox b = SurfaceRect(*impl_, r);
  // Invert ignores the colour argument, so 0 is passed.
  if (!b.empty()) PaintShape(*impl_, *raster::MakeBox(b.l, b.t, b.r, b.b), 0, PaintOp::Invert);
  return true;
}

bool DeviceContext::DrawFocusRect(const RECT& r) {
  if (Record(*impl_, record::FocusRect{r})) return true;
  PixelBox b = SurfaceRect(*impl_, r);
  if (b.empty()) return true;
  // A dotted frame, every other pixel inverted, so drawing it twice removes it.
  Region dots;
  {
    raster::ShapePtr frame = FrameShape(b);
    const Region& clip = impl_->Clip();
    RECT box = clip.bounds();
    raster::RowRange rows = frame->rows();
    Region::Builder builder;
    raster::SpanList spans, dotted;
    // Only rows inside both the frame and the clip bounds are visited. The int64 counter lets the
    // bounds be compared without int32 overflow.
    for (int64_t y = std::max<int64_t>(rows.top, box.top); y < std::min<int64_t>(rows.bottom, box.bottom); ++y) {
      frame->Row(static_cast<int32_t>(y), box.left, box.right, spans);
      dotted.clear();
      for (Span s : spans)
        for (int32_t x = s.x0; x < s.x1; ++x)
          if (((x + y) & 1) == 0) dotted.push_back({x, x + 1});
      builder.AddRow(static_cast<int32_t>(y), dotted);
    }
    dots = builder.Finish();
  }
  PaintRegion(*impl_, dots, 0, PaintOp::Invert);
  return true;
}

// Both handles are looked up before either is checked. Either one missing gives false.
bool DeviceContext::FillRgn(HRGN region, HBRUSH brush) {
  auto r = FindRegion(region);
  auto b = FindBrush(brush);
  if (!r || !b) return false;
  if (Record(*impl_, record::FillRgn{r->region, b})) return true;
  return FillRegionWith(*impl_, r->region, b.get());
}

bool DeviceContext::PaintRgn(HRGN region) {
  auto r = FindRegion(region);
  if (!r) return false;
  // A null brush in the record stands for the brush selected at playback. Direct drawing uses the
  // currently selected brush.
  if (Record(*impl_, record::FillRgn{r->region, nullptr})) return true;
  return FillRegionWith(*impl_, r->region, impl_->s.brush.get());
}

bool DeviceContext::PatBlt(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t rop) {
  uint8_t table = raster::RopTable(rop);
  // PatBlt has no source bitmap, so any raster operation that reads a source is refused before
  // recording.
  if (raster::RopUsesSource(table)) return false;
  if (Record(*impl_, record::PatBlt{x, y, width, height, rop})) return true;
  Impl& d = *impl_;
  Bitmap* surface = d.surface();
  if (!surface) return false;
  raster::PointD p0 = d.ToSurface(x, y),
                 p1 = d.ToSurface(static_cast<double>(x) + width, static_cast<double>(y) + height);
  raster::ShapePtr box =
      raster::MakeBox(std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::max(p0.x, p1.x), std::max(p0.y, p1.y));
  // With no brush, or a null-style brush, the pattern operand is 0.
  Pixel pattern = d.s.brush && d.s.brush->style != BS_NULL ? d.Resolve(d.s.brush->color) : 0;
  Region area;
  {
    const Region& clip = d.Clip();
    RECT cb = clip.bounds();
    raster::RowRange rows = box->rows();
    Region::Builder builder;
    raster::SpanList spans;
    for (int64_t row = std::max<int64_t>(rows.top, cb.top); row < std::min<int64_t>(rows.bottom, cb.bottom); ++row) {
      box->Row(static_cast<int32_t>(row), cb.left, cb.right, spans);
      builder.AddRow(static_cast<int32_t>(row), spans);
    }
    // Rows are first limited to the clip bounds, then the result is intersected with the exact
    // clip. The loop below therefore writes only clipped pixels.
    area = builder.Finish().Combined(clip, Region::Op::And);
  }
  for (const Region::Band& band : area.bands())
    for (int32_t row = band.top; row < band.bottom; ++row)
      for (Span s : area.SpansOf(band))
        for (int32_t col = s.x0; col < s.x1; ++col) {
          Pixel& p = surface->row(row)[col];
          // The operands are pattern, source (always 0 here) and the current destination pixel,
          // written back in place.
          p = raster::ApplyRop(table, pattern, 0, p);
        }
  return true;
}

COLORREF DeviceContext::SetPixel(int32_t x, int32_t y, COLORREF color) {
  // A recorded call reports the requested colour unchanged.
  if (Record(*impl_, record::SetPixel{x, y, color})) return color;
  Pixel p = impl_->Resolve(color);
  int64_t px = impl_->PixelX(x), py = impl_->PixelY(y);
  // A mapped position outside int32 fails rather than wrapping.
  if (px < INT32_MIN || px > INT32_MAX || py < INT32_MIN || py > INT32_MAX) return CLR_INVALID;
  if (!impl_->surface() || !impl_->Clip().Contains(static_cast<int32_t>(px), static_cast<int32_t>(py)))
    return CLR_INVALID;
  PaintPixel(*impl_, px, py, p);
  // Returns the colour actually stored after Resolve, which may differ from the one requested.
  return ColorFromPixel(p);
}

COLORREF DeviceContext::GetPixel(int32_t x, int32_t y) const {
  const Bitmap* surface = impl_->surface();
  if (!surface) return CLR_INVALID;
  int64_t px = impl_->PixelX(x), py = impl_->PixelY(y);
  // Unlike SetPixel, this checks the surface bounds explicitly before checking the clip.
  if (px < 0 || py < 0 || px >= surface->width() || py >= surface->height()) return CLR_INVALID;
  if (!impl_->Clip().Contains(static_cast<int32_t>(px), static_cast<int32_t>(py))) return CLR_INVALID;
  return ColorFromPixel(surface->at(static_cast<int32_t>(px), static_cast<int32_t>(py)));
}

}  // namespace gdi
