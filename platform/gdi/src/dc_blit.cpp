// Block transfers: BitBlt, StretchBlt (nearest neighbour, mirroring for
// negative sizes) and icons, cut to the destination's clip and to the
// source surface.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "dc_impl.h"
#include "fast_paths.h"
#include "metafile_record.h"
#include "raster/rop.h"

namespace gdi {
namespace {

// The source rectangle of a call in the source's surface pixels.
struct SourceRect {
  int64_t x, y, w, h;
};

// A negative size runs from the named pixel leftwards (or upwards), the
// named pixel included: (x, w) with w < 0 covers x + w + 1 .. x.
int32_t MirrorStart(int32_t v, int32_t extent) { return extent < 0 && v < INT32_MAX ? v + 1 : v; }

SourceRect SourceOf(const DeviceContext::Impl& s, int32_t x, int32_t y, int32_t w, int32_t h) {
  x = MirrorStart(x, w);
  y = MirrorStart(y, h);
  int64_t x0 = s.PixelX(x), y0 = s.PixelY(y);
  int64_t x1 = s.PixelX(static_cast<int32_t>(std::clamp<int64_t>(int64_t{x} + w, INT32_MIN, INT32_MAX)));
  int64_t y1 = s.PixelY(static_cast<int32_t>(std::clamp<int64_t>(int64_t{y} + h, INT32_MIN, INT32_MAX)));
  return {x0, y0, x1 - x0, y1 - y0};
}

// The pixels of `source` inside `r` (pixels outside the source are zero),
// for a recording or for a copy within one surface.
Bitmap Crop(const Bitmap& source, int64_t x, int64_t y, int64_t w, int64_t h) {
  Bitmap out(static_cast<int32_t>(w), static_cast<int32_t>(h));
  for (int64_t row = 0; row < h; ++row) {
    int64_t sy = y + row;
    if (sy < 0 || sy >= source.height()) continue;
    for (int64_t col = 0; col < w; ++col) {
      int64_t sx = x + col;
      if (sx >= 0 && sx < source.width())
        out.set(static_cast<int32_t>(col), static_cast<int32_t>(row),
                source.at(static_cast<int32_t>(sx), static_cast<int32_t>(sy)));
    }
  }
  return out;
}

// Normalised source interval plus whether it runs backwards.
struct Axis {
  int64_t lo, size;
  bool flip;
};
Axis AxisOf(int64_t start, int64_t extent) {
  return extent < 0 ? Axis{start + extent, -extent, true} : Axis{start, extent, false};
}

}  // namespace

bool BlitPixels(DeviceContext::Impl& d, int32_t x, int32_t y, int32_t w, int32_t h, const Bitmap& sourceIn, int64_t sx,
                int64_t sy, int64_t sw, int64_t sh, uint32_t rop) {
  Bitmap* surface = d.surface();
  if (!surface || w == 0 || h == 0) return surface != nullptr;
  uint8_t table = raster::RopTable(rop);
  x = MirrorStart(x, w);
  y = MirrorStart(y, h);
  raster::PointD p0 = d.ToSurface(x, y), p1 = d.ToSurface(static_cast<double>(x) + w, static_cast<double>(y) + h);
  double dl = std::min(p0.x, p1.x), dr = std::max(p0.x, p1.x), dt = std::min(p0.y, p1.y), db = std::max(p0.y, p1.y);
  Axis ax = AxisOf(sx, sw), ay = AxisOf(sy, sh);
  if (ax.size == 0 || ay.size == 0 || ax.size > 65536 || ay.size > 65536) return false;
  bool flipX = (p1.x < p0.x) != ax.flip, flipY = (p1.y < p0.y) != ay.flip;

  // Copying within one surface reads from a copy of the source part.
  const Bitmap* source = &sourceIn;
  Bitmap copy;
  if (source == surface) {
    copy = Crop(sourceIn, ax.lo, ay.lo, ax.size, ay.size);
    source = &copy;
    ax.lo = ay.lo = 0;
  }

  const Region& clip = d.Clip();
  RECT box = clip.bounds();
  raster::ShapePtr dest = raster::MakeBox(dl, dt, dr, db);
  raster::RowRange rows = dest->rows();
  if (rows.top >= rows.bottom || clip.empty()) return true;
  double scaleX = ax.size / (dr - dl), scaleY = ay.size / (db - dt);
  // A 1:1 copy in x maps every column by a fixed offset (source = column +
  // offset); anything else looks each column up once in a map.
  const bool oneToOne = FastPathsEnabled() && scaleX == 1.0 && !flipX && dl == std::floor(dl);
  const int64_t columnOffset = oneToOne ? ax.lo - static_cast<int64_t>(dl) : 0;
  std::vector<int64_t> columnMap;
  if (!oneToOne) {
    columnMap.resize(static_cast<size_t>(std::max(0, box.right - box.left)));
    for (int32_t col = box.left; col < box.right; ++col) {
      double u = (col + 0.5 - dl) * scaleX;
      int64_t scol = std::clamp<int64_t>(static_cast<int64_t>(std::floor(std::clamp(u, -1.0, 1e12))), 0, ax.size - 1);
      if (flipX) scol = ax.size - 1 - scol;
      columnMap[col - box.left] = scol + ax.lo;
    }
  }
  // The destination is a box: its columns are the same on every row.
  raster::SpanList destSpans, visible, clipSpans;
  const bool rowsAlike = FastPathsEnabled();
  dest->Row(static_cast<int32_t>(rows.top), box.left, box.right, destSpans);
  const int64_t sourceWidth = source->width();
  for (const Region::Band& band : clip.bands()) {
    int64_t top = std::max<int64_t>(band.top, rows.top), bottom = std::min<int64_t>(band.bottom, rows.bottom);
    if (top >= bottom) continue;
    auto bs = clip.SpansOf(band);
    clipSpans.assign(bs.begin(), bs.end());
    if (rowsAlike) raster::IntersectSpans(destSpans, clipSpans, visible);
    for (int64_t row = top; row < bottom; ++row) {
      if (!rowsAlike) {
        dest->Row(static_cast<int32_t>(row), box.left, box.right, destSpans);
        raster::IntersectSpans(destSpans, clipSpans, visible);
      }
      double v = (row + 0.5 - dt) * scaleY;
      int64_t srow = std::clamp<int64_t>(static_cast<int64_t>(std::floor(std::clamp(v, -1.0, 1e12))), 0, ay.size - 1);
      if (flipY) srow = ay.size - 1 - srow;
      srow += ay.lo;
      if (srow < 0 || srow >= source->height()) continue;
      const Pixel* src = source->row(static_cast<int32_t>(srow));
      Pixel* dst = surface->row(static_cast<int32_t>(row));
      for (Span s : visible) {
        if (oneToOne) {
          // Only the columns whose source lies inside the source bitmap.
          int64_t c0 = std::max<int64_t>(s.x0, -columnOffset), c1 = std::min<int64_t>(s.x1, sourceWidth - columnOffset);
          if (c0 >= c1) continue;
          const Pixel* from = src + (c0 + columnOffset);
          Pixel* to = dst + c0;
          const size_t n = static_cast<size_t>(c1 - c0);
          auto run = [&](auto combine) {
            for (size_t i = 0; i < n; ++i) to[i] = combine(from[i], to[i]);
          };
          switch (table) {
            case 0xCC: std::memmove(to, from, n * sizeof(Pixel)); break;
            case 0x88: run([](Pixel sp, Pixel dp) { return sp & dp; }); break;
            case 0xEE: run([](Pixel sp, Pixel dp) { return sp | dp; }); break;
            case 0x66: run([](Pixel sp, Pixel dp) { return sp ^ dp; }); break;
            default: run([table](Pixel sp, Pixel dp) { return raster::ApplyRop(table, 0, sp, dp); }); break;
          }
          continue;
        }
        const int64_t* map = columnMap.data() + (s.x0 - box.left);
        auto run = [&](auto combine) {
          for (int32_t col = s.x0; col < s.x1; ++col) {
            int64_t sc = map[col - s.x0];
            if (sc >= 0 && sc < sourceWidth) dst[col] = combine(src[sc], dst[col]);
          }
        };
        // The common operations get their own loops.
        switch (table) {
          case 0xCC: run([](Pixel sp, Pixel) { return sp; }); break;
          case 0x88: run([](Pixel sp, Pixel dp) { return sp & dp; }); break;
          case 0xEE: run([](Pixel sp, Pixel dp) { return sp | dp; }); break;
          case 0x66: run([](Pixel sp, Pixel dp) { return sp ^ dp; }); break;
          default: run([table](Pixel sp, Pixel dp) { return raster::ApplyRop(table, 0, sp, dp); }); break;
        }
      }
    }
  }
  return true;
}

bool DeviceContext::BitBlt(int32_t x, int32_t y, int32_t width, int32_t height, DeviceContext* source, int32_t xSrc,
                           int32_t ySrc, uint32_t rop) {
  if (!raster::RopUsesSource(raster::RopTable(rop))) return PatBlt(x, y, width, height, rop);
  if (!source) return false;
  // One to one between two unscaled contexts: only the part inside the source
  // surface can be copied, so a huge rectangle shrinks to that part first.
  const Impl& s = source->impl();
  const Bitmap* pixels = s.surface();
  if (pixels && impl_->s.mapMode == MM_TEXT && s.s.mapMode == MM_TEXT && width > 0 && height > 0) {
    int64_t sx0 = s.PixelX(xSrc), sy0 = s.PixelY(ySrc);
    int64_t cut_left = std::max<int64_t>(0, -sx0), cut_top = std::max<int64_t>(0, -sy0);
    int64_t w = std::min<int64_t>(width, int64_t{pixels->width()} - sx0) - cut_left;
    int64_t h = std::min<int64_t>(height, int64_t{pixels->height()} - sy0) - cut_top;
    if (w <= 0 || h <= 0) return true;
    if (int64_t{x} + cut_left > INT32_MAX || int64_t{y} + cut_top > INT32_MAX) return true;
    x += static_cast<int32_t>(cut_left);
    y += static_cast<int32_t>(cut_top);
    xSrc += static_cast<int32_t>(cut_left);
    ySrc += static_cast<int32_t>(cut_top);
    width = static_cast<int32_t>(w);
    height = static_cast<int32_t>(h);
  }
  // The source rectangle has the destination's logical size in the source's units.
  return StretchBlt(x, y, width, height, source, xSrc, ySrc, width, height, rop);
}

bool DeviceContext::StretchBlt(int32_t x, int32_t y, int32_t width, int32_t height, DeviceContext* source, int32_t xSrc,
                               int32_t ySrc, int32_t widthSrc, int32_t heightSrc, uint32_t rop) {
  if (!raster::RopUsesSource(raster::RopTable(rop))) return PatBlt(x, y, width, height, rop);
  if (!source || source->IsRecording()) return false;
  const Impl& s = source->impl();
  Bitmap* pixels = s.surface();
  if (!pixels) return false;
  SourceRect r = SourceOf(s, xSrc, ySrc, widthSrc, heightSrc);
  if (impl_->recording) {
    Axis ax = AxisOf(r.x, r.w), ay = AxisOf(r.y, r.h);
    if (ax.size == 0 || ay.size == 0 || ax.size > 32768 || ay.size > 32768) return false;
    auto snapshot = std::make_shared<const Bitmap>(Crop(*pixels, ax.lo, ay.lo, ax.size, ay.size));
    Record(*impl_, record::Blit{x, y, width, height, std::move(snapshot), ax.flip ? ax.size : 0, ay.flip ? ay.size : 0,
                                r.w, r.h, rop});
    return true;
  }
  return BlitPixels(*impl_, x, y, width, height, *pixels, r.x, r.y, r.w, r.h, rop);
}

bool DrawIconWith(DeviceContext::Impl& d, int32_t x, int32_t y, const IconObject& icon, int32_t w, int32_t h,
                  uint32_t flags) {
  if (w == 0) w = icon.color.width();
  if (h == 0) h = icon.color.height();
  int64_t iw = icon.color.width(), ih = icon.color.height();
  bool ok = true;
  if (flags & DI_MASK) ok = BlitPixels(d, x, y, w, h, icon.mask, 0, 0, iw, ih, SRCAND);
  if (flags & DI_IMAGE)
    ok = BlitPixels(d, x, y, w, h, icon.color, 0, 0, iw, ih, (flags & DI_MASK) ? SRCINVERT : SRCCOPY) && ok;
  return ok;
}

bool DeviceContext::DrawIcon(int32_t x, int32_t y, HICON icon) { return DrawIconEx(x, y, icon, 0, 0, DI_NORMAL); }

bool DeviceContext::DrawIconEx(int32_t x, int32_t y, HICON icon, int32_t width, int32_t height, uint32_t flags) {
  auto i = FindIcon(icon);
  if (!i) return false;
  if (Record(*impl_, record::Icon{x, y, width, height, i, flags})) return true;
  return DrawIconWith(*impl_, x, y, *i, width, height, flags);
}

}  // namespace gdi
