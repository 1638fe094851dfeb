// The logical-to-device mapping of a context: mapping modes, origins and
// extents, point conversion, HIMETRIC sizes and the device capabilities.
#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "dc_impl.h"
#include "metafile_record.h"

namespace gdi {

double DeviceContext::Impl::ScaleX() const {
  if (s.mapMode == MM_TEXT || s.windowExt.cx == 0) return 1.0;
  double sx = static_cast<double>(s.viewportExt.cx) / s.windowExt.cx;
  if (s.mapMode == MM_ISOTROPIC && s.windowExt.cy != 0) {
    double sy = static_cast<double>(s.viewportExt.cy) / s.windowExt.cy;
    return std::copysign(std::min(std::abs(sx), std::abs(sy)), sx);
  }
  return sx;
}

double DeviceContext::Impl::ScaleY() const {
  if (s.mapMode == MM_TEXT || s.windowExt.cy == 0) return 1.0;
  double sy = static_cast<double>(s.viewportExt.cy) / s.windowExt.cy;
  if (s.mapMode == MM_ISOTROPIC && s.windowExt.cx != 0) {
    double sx = static_cast<double>(s.viewportExt.cx) / s.windowExt.cx;
    return std::copysign(std::min(std::abs(sx), std::abs(sy)), sy);
  }
  return sy;
}

raster::PointD DeviceContext::Impl::ToSurface(double x, double y) const {
  return {(x - s.windowOrg.x) * ScaleX() + s.viewportOrg.x + origin.x,
          (y - s.windowOrg.y) * ScaleY() + s.viewportOrg.y + origin.y};
}

int64_t DeviceContext::Impl::PixelX(int32_t x) const {
  if (s.mapMode == MM_TEXT) return int64_t{x} - s.windowOrg.x + s.viewportOrg.x + origin.x;
  return PixelOf(ToSurface(x, 0).x + 0.5);
}

int64_t DeviceContext::Impl::PixelY(int32_t y) const {
  if (s.mapMode == MM_TEXT) return int64_t{y} - s.windowOrg.y + s.viewportOrg.y + origin.y;
  return PixelOf(ToSurface(0, y).y + 0.5);
}

double DeviceContext::Impl::FromSurfaceX(double x) const {
  return (x - origin.x - s.viewportOrg.x) / ScaleX() + s.windowOrg.x;
}

double DeviceContext::Impl::FromSurfaceY(double y) const {
  return (y - origin.y - s.viewportOrg.y) / ScaleY() + s.windowOrg.y;
}

int32_t DeviceContext::SetMapMode(int32_t mode) {
  if (mode != MM_TEXT && mode != MM_ISOTROPIC && mode != MM_ANISOTROPIC) return 0;
  Record(*impl_, record::Set{record::Setting::MapMode, static_cast<uint32_t>(mode)});
  int32_t previous = impl_->s.mapMode;
  impl_->s.mapMode = mode;
  if (mode == MM_TEXT) {
    impl_->s.windowExt = impl_->s.viewportExt = SIZE{1, 1};
  }
  return previous;
}
int32_t DeviceContext::GetMapMode() const { return impl_->s.mapMode; }

POINT DeviceContext::SetWindowOrg(int32_t x, int32_t y) {
  Record(*impl_, record::SetMapping{record::Mapping::WindowOrg, x, y});
  POINT previous = impl_->s.windowOrg;
  impl_->s.windowOrg = {x, y};
  return previous;
}

POINT DeviceContext::SetViewportOrg(int32_t x, int32_t y) {
  Record(*impl_, record::SetMapping{record::Mapping::ViewportOrg, x, y});
  POINT previous = impl_->s.viewportOrg;
  impl_->s.viewportOrg = {x, y};
  return previous;
}

SIZE DeviceContext::SetWindowExt(int32_t cx, int32_t cy) {
  SIZE previous = impl_->s.windowExt;
  // Extents matter only in the scalable modes; zero would divide by zero.
  if (impl_->s.mapMode == MM_TEXT || cx == 0 || cy == 0) return previous;
  Record(*impl_, record::SetMapping{record::Mapping::WindowExt, cx, cy});
  impl_->s.windowExt = {cx, cy};
  return previous;
}

SIZE DeviceContext::SetViewportExt(int32_t cx, int32_t cy) {
  SIZE previous = impl_->s.viewportExt;
  if (impl_->s.mapMode == MM_TEXT || cx == 0 || cy == 0) return previous;
  Record(*impl_, record::SetMapping{record::Mapping::ViewportExt, cx, cy});
  impl_->s.viewportExt = {cx, cy};
  return previous;
}

POINT DeviceContext::GetWindowOrg() const { return impl_->s.windowOrg; }
POINT DeviceContext::GetViewportOrg() const { return impl_->s.viewportOrg; }
SIZE DeviceContext::GetWindowExt() const { return impl_->s.windowExt; }
SIZE DeviceContext::GetViewportExt() const { return impl_->s.viewportExt; }

bool DeviceContext::LPtoDP(POINT* points, int32_t count) const {
  if (!points || count < 0) return false;
  for (int32_t i = 0; i < count; ++i) {
    raster::PointD p = impl_->ToSurface(points[i].x, points[i].y);
    points[i] = {ClampToInt(p.x - impl_->origin.x), ClampToInt(p.y - impl_->origin.y)};
  }
  return true;
}

bool DeviceContext::DPtoLP(POINT* points, int32_t count) const {
  if (!points || count < 0) return false;
  for (int32_t i = 0; i < count; ++i) {
    points[i] = {ClampToInt(impl_->FromSurfaceX(static_cast<double>(points[i].x) + impl_->origin.x)),
                 ClampToInt(impl_->FromSurfaceY(static_cast<double>(points[i].y) + impl_->origin.y))};
  }
  return true;
}

bool DeviceContext::LPtoDP(RECT* r) const { return r && LPtoDP(reinterpret_cast<POINT*>(r), 2); }
bool DeviceContext::DPtoLP(RECT* r) const { return r && DPtoLP(reinterpret_cast<POINT*>(r), 2); }

namespace {
constexpr int32_t kHimetricPerInch = 2540;
}

void DeviceContext::HIMETRICtoDP(SIZE* size) const {
  if (!size) return;
  size->cx = MulDiv(size->cx, kLogPixels, kHimetricPerInch);
  size->cy = MulDiv(size->cy, kLogPixels, kHimetricPerInch);
}

void DeviceContext::DPtoHIMETRIC(SIZE* size) const {
  if (!size) return;
  size->cx = MulDiv(size->cx, kHimetricPerInch, kLogPixels);
  size->cy = MulDiv(size->cy, kHimetricPerInch, kLogPixels);
}

void DeviceContext::HIMETRICtoLP(SIZE* size) const {
  if (!size) return;
  HIMETRICtoDP(size);
  size->cx = ClampToInt(size->cx / impl_->ScaleX());
  size->cy = ClampToInt(size->cy / impl_->ScaleY());
}

void DeviceContext::LPtoHIMETRIC(SIZE* size) const {
  if (!size) return;
  size->cx = ClampToInt(size->cx * impl_->ScaleX());
  size->cy = ClampToInt(size->cy * impl_->ScaleY());
  DPtoHIMETRIC(size);
}

int32_t DeviceContext::GetDeviceCaps(int32_t index) const {
  const Bitmap* b = impl_->surface();
  int32_t width = b ? b->width() : 0, height = b ? b->height() : 0;
  switch (index) {
    case TECHNOLOGY: return impl_->recording ? DT_METAFILE : DT_RASDISPLAY;
    case HORZRES: return width;
    case VERTRES: return height;
    case HORZSIZE: return MulDiv(width, 254, kLogPixels * 10);  // millimetres
    case VERTSIZE: return MulDiv(height, 254, kLogPixels * 10);
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case RASTERCAPS: return RC_BITBLT | RC_STRETCHBLT;
    case LOGPIXELSX:
    case LOGPIXELSY: return kLogPixels;
    case SIZEPALETTE: return 0;
    default: return 0;
  }
}

}  // namespace gdi
