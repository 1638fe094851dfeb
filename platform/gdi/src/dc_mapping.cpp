// The logical-to-device mapping of a context: mapping modes, origins and
// extents, point conversion, HIMETRIC sizes and the device capabilities.
#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "dc_impl.h"
#include "metafile_record.h"

namespace gdi {

namespace {
// The scale of one axis: viewport over window extent; the isotropic mode keeps
// the smaller magnitude of the two axes, with this axis's sign.
double AxisScale(int32_t mapMode, int32_t viewportExt, int32_t windowExt, int32_t otherViewportExt,
                 int32_t otherWindowExt) {
  // MM_TEXT ignores the extents, and a zero window extent would divide by zero, so both give a
  // unit scale. Otherwise the scale is viewport over window: anisotropic viewport 200 over window
  // 100 gives 2.0.
  if (mapMode == MM_TEXT || windowExt == 0) return 1.0;
  double scale = static_cast<double>(viewportExt) / windowExt;
  // Example: x has viewport 300 over window 100 (3.0) and y has -100 over 100 (-1.0). Each axis
  // takes magnitude min(3, 1) = 1 with its own sign, so x gets 1 and y gets -1. With no usable
  // other window extent, the axis keeps its own scale.
  if (mapMode == MM_ISOTROPIC && otherWindowExt != 0) {
    double other = static_cast<double>(otherViewportExt) / otherWindowExt;
    return std::copysign(std::min(std::abs(scale), std::abs(other)), scale);
  }
  return scale;
}
}  // namespace

double DeviceContext::Impl::ScaleX() const {
  return AxisScale(s.mapMode, s.viewportExt.cx, s.windowExt.cx, s.viewportExt.cy, s.windowExt.cy);
}

double DeviceContext::Impl::ScaleY() const {
  return AxisScale(s.mapMode, s.viewportExt.cy, s.windowExt.cy, s.viewportExt.cx, s.windowExt.cx);
}

// The window origin is subtracted, the result is scaled, then the viewport origin and the
// shared-surface origin are added. Example: windowOrg 10, scale 2, viewportOrg 5, origin 100, so x
// = 20 maps to (20-10)*2+5+100 = 125.
raster::PointD DeviceContext::Impl::ToSurface(double x, double y) const {
  return {(x - s.windowOrg.x) * ScaleX() + s.viewportOrg.x + origin.x,
          (y - s.windowOrg.y) * ScaleY() + s.viewportOrg.y + origin.y};
}

int64_t DeviceContext::Impl::PixelX(int32_t x) const {
  // In MM_TEXT the sum is exact in int64, since four int32 terms cannot overflow it. Scaled modes
  // add 0.5 and floor through PixelOf, so halves go up (2.5 gives 3, -2.5 gives -2) and the result
  // stays within ±2^40.
  if (s.mapMode == MM_TEXT) return int64_t{x} - s.windowOrg.x + s.viewportOrg.x + origin.x;
  return PixelOf(ToSurface(x, 0).x + 0.5);
}

int64_t DeviceContext::Impl::PixelY(int32_t y) const {
  if (s.mapMode == MM_TEXT) return int64_t{y} - s.windowOrg.y + s.viewportOrg.y + origin.y;
  return PixelOf(ToSurface(0, y).y + 0.5);
}

double DeviceContext::Impl::FromSurfaceX(double x) const {
  // This inverts ToSurface. The divisor is nonzero while extents come through SetExtent, which
  // refuses zero, or from the 1x1 reset.
  return (x - origin.x - s.viewportOrg.x) / ScaleX() + s.windowOrg.x;
}

double DeviceContext::Impl::FromSurfaceY(double y) const {
  return (y - origin.y - s.viewportOrg.y) / ScaleY() + s.windowOrg.y;
}

int32_t DeviceContext::SetMapMode(int32_t mode) {
  // An unknown mode returns 0 before anything is recorded, so a refused call leaves no record and
  // no state change.
  if (mode != MM_TEXT && mode != MM_ISOTROPIC && mode != MM_ANISOTROPIC) return 0;
  Record(*impl_, record::Set{record::Setting::MapMode, static_cast<uint32_t>(mode)});
  int32_t previous = impl_->s.mapMode;
  impl_->s.mapMode = mode;
  // Leaving a scaled mode resets both extents to 1x1, so a later switch back starts from unit
  // scale rather than from the old extents.
  if (mode == MM_TEXT) {
    impl_->s.windowExt = impl_->s.viewportExt = SIZE{1, 1};
  }
  return previous;
}
int32_t DeviceContext::GetMapMode() const { return impl_->s.mapMode; }

namespace {
// Records and sets one origin; returns the one it replaces.
POINT SetOrigin(DeviceContext::Impl& impl, record::Mapping which, POINT& origin, int32_t x, int32_t y) {
  // Origins are recorded and applied in every mode, unlike extents.
  Record(impl, record::SetMapping{which, x, y});
  POINT previous = origin;
  origin = {x, y};
  return previous;
}

// Records and sets one extent; returns the one it replaces. Extents matter only
// in the scalable modes, and zero would divide by zero.
SIZE SetExtent(DeviceContext::Impl& impl, record::Mapping which, SIZE& extent, int32_t cx, int32_t cy) {
  SIZE previous = extent;
  // In MM_TEXT, or with a zero component, nothing is recorded or changed, and the current extent
  // is still returned.
  if (impl.s.mapMode == MM_TEXT || cx == 0 || cy == 0) return previous;
  Record(impl, record::SetMapping{which, cx, cy});
  extent = {cx, cy};
  return previous;
}
}  // namespace

POINT DeviceContext::SetWindowOrg(int32_t x, int32_t y) {
  return SetOrigin(*impl_, record::Mapping::WindowOrg, impl_->s.windowOrg, x, y);
}

POINT DeviceContext::SetViewportOrg(int32_t x, int32_t y) {
  return SetOrigin(*impl_, record::Mapping::ViewportOrg, impl_->s.viewportOrg, x, y);
}

SIZE DeviceContext::SetWindowExt(int32_t cx, int32_t cy) {
  return SetExtent(*impl_, record::Mapping::WindowExt, impl_->s.windowExt, cx, cy);
}

SIZE DeviceContext::SetViewportExt(int32_t cx, int32_t cy) {
  return SetExtent(*impl_, record::Mapping::ViewportExt, impl_->s.viewportExt, cx, cy);
}

POINT DeviceContext::GetWindowOrg() const { return impl_->s.windowOrg; }
POINT DeviceContext::GetViewportOrg() const { return impl_->s.viewportOrg; }
SIZE DeviceContext::GetWindowExt() const { return impl_->s.windowExt; }
SIZE DeviceContext::GetViewportExt() const { return impl_->s.viewportExt; }

bool DeviceContext::LPtoDP(POINT* points, int32_t count) const {
  // Null points or a negative count fail. A count of zero succeeds and touches nothing.
  if (!points || count < 0) return false;
  for (int32_t i = 0; i < count; ++i) {
    raster::PointD p = impl_->ToSurface(points[i].x, points[i].y);
    // Device coordinates leave out the shared-surface origin, so it is taken off again. ClampToInt
    // rounds and saturates, so 3.5e9 becomes INT32_MAX.
    points[i] = {ClampToInt(p.x - impl_->origin.x), ClampToInt(p.y - impl_->origin.y)};
  }
  return true;
}

bool DeviceContext::DPtoLP(POINT* points, int32_t count) const {
  if (!points || count < 0) return false;
  for (int32_t i = 0; i < count; ++i) {
    // The shared-surface origin is added first, turning device coordinates into surface pixels for
    // FromSurface.
    points[i] = {ClampToInt(impl_->FromSurfaceX(static_cast<double>(points[i].x) + impl_->origin.x)),
                 ClampToInt(impl_->FromSurfaceY(static_cast<double>(points[i].y) + impl_->origin.y))};
  }
  return true;
}

// The RECT is treated as two POINTs: left/top, then right/bottom.
bool DeviceContext::LPtoDP(RECT* r) const { return r && LPtoDP(reinterpret_cast<POINT*>(r), 2); }
bool DeviceContext::DPtoLP(RECT* r) const { return r && DPtoLP(reinterpret_cast<POINT*>(r), 2); }

namespace {
constexpr int32_t kHimetricPerInch = 2540;
}

void DeviceContext::HIMETRICtoDP(SIZE* size) const {
  if (!size) return;
  // 2540 HIMETRIC units make one inch, which is kLogPixels pixels. MulDiv does the multiply and
  // divide in wider precision and rounds.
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
  // Device pixels are divided by the scale to get logical units. At scale 2, 100 pixels become 50
  // logical units.
  size->cx = ClampToInt(size->cx / impl_->ScaleX());
  size->cy = ClampToInt(size->cy / impl_->ScaleY());
}

void DeviceContext::LPtoHIMETRIC(SIZE* size) const {
  if (!size) return;
  // This is the reverse order: logical units are scaled to device pixels first, then converted to
  // HIMETRIC.
  size->cx = ClampToInt(size->cx * impl_->ScaleX());
  size->cy = ClampToInt(size->cy * impl_->ScaleY());
  DPtoHIMETRIC(size);
}

int32_t DeviceContext::GetDeviceCaps(int32_t index) const {
  const Bitmap* b = impl_->surface();
  // A context without a surface reports zero width and height.
  int32_t width = b ? b->width() : 0, height = b ? b->height() : 0;
  switch (index) {
    case TECHNOLOGY: return impl_->recording ? DT_METAFILE : DT_RASDISPLAY;
    case HORZRES: return width;
    case VERTRES: return height;
    // Pixels divided by kLogPixels give inches, and times 25.4 give millimetres. It is written as
    // 254 / (kLogPixels*10) so MulDiv stays in integers.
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
