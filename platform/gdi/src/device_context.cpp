// Device context state: construction, selection, clipping, save/restore,
// colours and modes.
#include "gdi/device_context.h"

#include <algorithm>
#include <cmath>

#include "dc_impl.h"
#include "metafile_record.h"

namespace gdi {
namespace {

// Wraps the context in a DC entry of the object table and hands back the table's key as the
// handle. A non-null owned pointer makes the table entry responsible for destroying the context.
// The constructors pass none; CreateCompatibleDC attaches ownership afterwards.
HDC Register(DeviceContext* dc, std::unique_ptr<DeviceContext> owned = nullptr) {
  auto entry = std::make_shared<DcObject>();
  entry->dc = dc;
  entry->owned = std::move(owned);
  return HDC{ObjectTable::Get().Add(ObjectKind::DC, std::move(entry))};
}

// Gives a fresh state the stock black pen, white brush, system font and default palette. Each
// handle is kept beside its looked-up object so that later drawing needs no table lookups. No
// bitmap is chosen here; only the memory-context constructor sets one.
void InitDefaults(DcState& s) {
  const StockObjects& stock = Stock();
  s.hpen = stock.blackPen;
  s.pen = FindPen(s.hpen);
  s.hbrush = stock.whiteBrush;
  s.brush = FindBrush(s.hbrush);
  s.hfont = stock.systemFont;
  s.font = FindFont(s.hfont);
  s.hpalette = stock.defaultPalette;
  s.palette = FindPalette(s.hpalette);
}

}  // namespace

// A memory context draws into whatever bitmap is selected, starting with the stock default bitmap.
DeviceContext::DeviceContext() : impl_(std::make_unique<Impl>()) {
  InitDefaults(impl_->s);
  impl_->s.hbitmap = Stock().defaultBitmap;
  impl_->s.bitmap = FindBitmap(impl_->s.hbitmap);
  impl_->handle = Register(this);
}

// A surface context draws into a shared bitmap. Its origin and visible region are combined with
// the user clip in Clip(). SelectObject(HBITMAP) refuses such a context, so the surface stays
// fixed.
DeviceContext::DeviceContext(std::shared_ptr<Bitmap> surface, POINT origin, const Region& visible)
    : impl_(std::make_unique<Impl>()) {
  InitDefaults(impl_->s);
  impl_->sharedSurface = std::move(surface);
  impl_->origin = origin;
  impl_->visible = visible;
  impl_->handle = Register(this);
}

// The no-op deleter borrows the caller's bitmap, which must outlive this context.
DeviceContext::DeviceContext(Bitmap& surface, POINT origin, const Region& visible)
    : DeviceContext(std::shared_ptr<Bitmap>(&surface, [](Bitmap*) {}), origin, visible) {}

// A recording context has no surface: surface() and Surface() return null, and drawing calls are
// stored in the metafile record instead.
DeviceContext::DeviceContext(RecordingTag) : impl_(std::make_unique<Impl>()) {
  InitDefaults(impl_->s);
  impl_->recording = std::make_shared<MetafileRecord>();
  impl_->handle = Register(this);
}

DeviceContext::~DeviceContext() {
  // An owned context is being destroyed by DeleteDC, which removed the entry already.
  auto entry = FindDc(impl_->handle);
  // Comparing entry->dc with this keeps the destructor from removing a table entry that refers to
  // some other context.
  if (entry && entry->dc == this) ObjectTable::Get().Remove(impl_->handle.value);
}

HDC DeviceContext::handle() const { return impl_->handle; }
bool DeviceContext::IsRecording() const { return impl_->recording != nullptr; }
DeviceContext& DeviceContext::AttributeDC() { return *this; }

// Precedence: a recording has no surface, then the shared surface wins, then the selected bitmap's
// pixels.
std::shared_ptr<Bitmap> DeviceContext::Surface() const {
  if (impl_->recording) return nullptr;
  if (impl_->sharedSurface) return impl_->sharedSurface;
  return impl_->s.bitmap ? impl_->s.bitmap->pixels : nullptr;
}

void DeviceContext::SetSystemClip(POINT origin, const Region& visible) {
  impl_->origin = origin;
  impl_->visible = visible;
  impl_->ClipChanged();
}

POINT DeviceContext::Origin() const { return impl_->origin; }

DeviceContext* DeviceContextFromHandle(HDC dc) {
  auto entry = FindDc(dc);
  return entry ? entry->dc : nullptr;
}

// ---- Impl helpers -------------------------------------------------------

Bitmap* DeviceContext::Impl::surface() const {
  if (recording) return nullptr;
  if (sharedSurface) return sharedSurface.get();
  return s.bitmap ? s.bitmap->pixels.get() : nullptr;
}

// Built lazily and cached until ClipChanged resets it or the surface changes. The result is the
// surface bounds, cut to the visible region, cut to the user clip shifted by the origin. Example:
// a 100x50 bitmap with origin (10,20) and user clip (0,0,30,30) gives (10,20,40,50).
const Region& DeviceContext::Impl::Clip() const {
  Bitmap* b = surface();
  SIZE size = b ? SIZE{b->width(), b->height()} : SIZE{};
  // The size check catches a bitmap resized in place, which keeps the same pointer.
  if (b != clipSurface || size != clipSurfaceSize) effectiveClip.reset();
  if (!effectiveClip) {
    clipSurface = b;
    clipSurfaceSize = size;
    Region clip(b ? b->bounds() : RECT{});
    if (visible) clip.Intersect(*visible);
    if (s.clip) {
      Region user = *s.clip;
      // If the user clip cannot be offset, the effective clip becomes empty and nothing is drawn.
      if (user.Offset(origin.x, origin.y)) clip.Intersect(user);
      else clip = Region();
    }
    effectiveClip = std::move(clip);
  }
  return *effectiveClip;
}

// A null pen yields 0. Otherwise the logical width is scaled by |ScaleX| and raised to at least
// one pixel. Example: width 3 at scale 0.25 gives 0.75, which becomes 1.
double DeviceContext::Impl::PenWidth() const {
  if (!s.pen || s.pen->style == PS_NULL) return 0;
  double w = s.pen->width * std::abs(ScaleX());
  return w <= 1.0 ? 1.0 : w;
}

Pixel DeviceContext::Impl::Resolve(COLORREF color) const {
  // The high byte picks the colour kind: 0x01 is a palette index in the low 16 bits, 0x80 is a
  // system colour index in the low byte, and anything else uses the low 24 bits as RGB.
  switch (color >> 24) {
    case 0x01: {  // an entry of the selected palette
      uint32_t index = color & 0xFFFF;
      // An index past the palette's end, or no palette at all, resolves to pixel 0.
      if (!s.palette || index >= s.palette->entries.size()) return 0;
      const PALETTEENTRY& e = s.palette->entries[index];
      return PixelFromColor(RGB(e.peRed, e.peGreen, e.peBlue));
    }
    case 0x80: return PixelFromColor(GetSysColor(static_cast<int32_t>(color & 0xFF)));
    default: return PixelFromColor(color & 0xFFFFFF);
  }
}

// ---- selection -----------------------------------------------------------

void SelectPenObject(DeviceContext::Impl& d, std::shared_ptr<const PenObject> pen, HPEN handle) {
  d.s.pen = std::move(pen);
  d.s.hpen = handle;
}
void SelectBrushObject(DeviceContext::Impl& d, std::shared_ptr<const BrushObject> brush, HBRUSH handle) {
  d.s.brush = std::move(brush);
  d.s.hbrush = handle;
}
void SelectFontObject(DeviceContext::Impl& d, std::shared_ptr<const FontObject> font, HFONT handle) {
  d.s.font = std::move(font);
  d.s.hfont = handle;
}
void SelectPaletteObject(DeviceContext::Impl& d, std::shared_ptr<const PaletteObject> palette, HPALETTE handle) {
  d.s.palette = std::move(palette);
  d.s.hpalette = handle;
}
void SetClip(DeviceContext::Impl& d, std::optional<Region> clip) {
  d.s.clip = std::move(clip);
  d.ClipChanged();
}

HPEN DeviceContext::SelectObject(HPEN pen) {
  auto p = FindPen(pen);
  if (!p) return {};
  HPEN previous = impl_->s.hpen;
  // The selection is recorded before it takes effect; an unknown handle returns an empty handle
  // and changes neither the state nor the record.
  Record(*impl_, record::SelectPen{p});
  SelectPenObject(*impl_, std::move(p), pen);
  return previous;
}

HBRUSH DeviceContext::SelectObject(HBRUSH brush) {
  auto b = FindBrush(brush);
  if (!b) return {};
  HBRUSH previous = impl_->s.hbrush;
  Record(*impl_, record::SelectBrush{b});
  SelectBrushObject(*impl_, std::move(b), brush);
  return previous;
}

HFONT DeviceContext::SelectObject(HFONT font) {
  auto f = FindFont(font);
  if (!f) return {};
  HFONT previous = impl_->s.hfont;
  Record(*impl_, record::SelectFont{f});
  SelectFontObject(*impl_, std::move(f), font);
  return previous;
}

HBITMAP DeviceContext::SelectObject(HBITMAP bitmap) {
  // Only a memory context holds a bitmap.
  if (impl_->recording || impl_->sharedSurface) return {};
  auto b = FindBitmap(bitmap);
  if (!b) return {};
  HBITMAP previous = impl_->s.hbitmap;
  impl_->s.bitmap = std::move(b);
  impl_->s.hbitmap = bitmap;
  impl_->ClipChanged();
  return previous;
}

int32_t DeviceContext::SelectObject(HRGN region) { return SelectClipRgn(region); }

HGDIOBJ DeviceContext::SelectObject(HGDIOBJ object) {
  auto kind = GetObjectKind(object);
  if (!kind) return {};
  switch (*kind) {
    case ObjectKind::Pen: return SelectObject(HPEN{object.value});
    case ObjectKind::Brush: return SelectObject(HBRUSH{object.value});
    case ObjectKind::Font: return SelectObject(HFONT{object.value});
    case ObjectKind::Bitmap: return SelectObject(HBITMAP{object.value});
    // For a region this returns the region handle itself on success rather than a previous
    // selection.
    case ObjectKind::Region: return SelectClipRgn(HRGN{object.value}) == ERROR ? HGDIOBJ{} : object;
    default: return {};
  }
}

HPEN DeviceContext::GetCurrentPen() const { return impl_->s.hpen; }
HBRUSH DeviceContext::GetCurrentBrush() const { return impl_->s.hbrush; }
HFONT DeviceContext::GetCurrentFont() const { return impl_->s.hfont; }
HBITMAP DeviceContext::GetCurrentBitmap() const { return impl_->s.hbitmap; }
HPALETTE DeviceContext::GetCurrentPalette() const { return impl_->s.hpalette; }

HPALETTE DeviceContext::SelectPalette(HPALETTE palette, bool forceBackground) {
  auto p = FindPalette(palette);
  if (!p) return {};
  HPALETTE previous = impl_->s.hpalette;
  Record(*impl_, record::SelectPalette{p, forceBackground});
  SelectPaletteObject(*impl_, std::move(p), palette);
  return previous;
}

uint32_t DeviceContext::RealizePalette() {
  Record(*impl_, record::RealizePalette{});
  // A 32-bit surface shows every colour as it is: all entries map.
  return impl_->s.palette ? static_cast<uint32_t>(impl_->s.palette->entries.size()) : 0;
}

// ---- clipping ------------------------------------------------------------

int32_t DeviceContext::SelectClipRgn(HRGN region) {
  // A null region removes the user clip.
  if (!region) return SelectClipRegion(nullptr);
  auto r = FindRegion(region);
  if (!r) return ERROR;
  // The clip holds its own copy, so later edits to the region object do not move it.
  Region copy = r->region;
  return SelectClipRegion(&copy);
}

int32_t DeviceContext::SelectClipRegion(const Region* region) {
  std::optional<Region> clip;
  if (region) clip = *region;
  Record(*impl_, record::SelectClip{clip});
  SetClip(*impl_, std::move(clip));
  // With no surface to intersect against, a recording reports the region's own kind, or
  // SIMPLEREGION once the clip is cleared.
  if (impl_->recording) return region ? region->kind() : SIMPLEREGION;
  return impl_->Clip().kind();
}

namespace {

// A logical rectangle in this context's device units (before the origin), as a region.
Region DeviceRect(const DeviceContext::Impl& d, int32_t l, int32_t t, int32_t r, int32_t b) {
  // Corners are ordered with min/max so that flipped mapping still gives a proper rectangle. The
  // origin is subtracted because Clip() adds it back to the user clip.
  raster::PointD p0 = d.ToSurface(l, t), p1 = d.ToSurface(r, b);
  RECT rect{ClampToInt(std::min(p0.x, p1.x) - d.origin.x), ClampToInt(std::min(p0.y, p1.y) - d.origin.y),
            ClampToInt(std::max(p0.x, p1.x) - d.origin.x), ClampToInt(std::max(p0.y, p1.y) - d.origin.y)};
  return Region(rect);
}

// Without a clip region every pixel of the device may be drawn.
Region CurrentClipOrAll(const DeviceContext::Impl& d) {
  if (d.s.clip) return *d.s.clip;
  // Half the int32 range on each side leaves room for Clip() to shift this region by the origin
  // without overflowing.
  return Region(RECT{INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2});
}

}  // namespace

int32_t DeviceContext::IntersectClipRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  Record(*impl_, record::IntersectClip{{left, top, right, bottom}});
  // With no previous clip, intersecting with the huge region leaves just the rectangle.
  SetClip(*impl_, CurrentClipOrAll(*impl_).Intersect(DeviceRect(*impl_, left, top, right, bottom)));
  // SetClip has just stored a clip here, so dereferencing s.clip on a recording is valid.
  return impl_->recording ? impl_->s.clip->kind() : impl_->Clip().kind();
}

int32_t DeviceContext::ExcludeClipRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  Record(*impl_, record::ExcludeClip{{left, top, right, bottom}});
  SetClip(*impl_, CurrentClipOrAll(*impl_).Subtract(DeviceRect(*impl_, left, top, right, bottom)));
  return impl_->recording ? impl_->s.clip->kind() : impl_->Clip().kind();
}

int32_t DeviceContext::GetClipBox(RECT* box) const {
  // A recording has no surface: its clip is what was set, or everything.
  Region everything(RECT{INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2});
  // A recording reports its stored clip, or the huge region when none is set. Other contexts
  // report the effective clip in surface pixels.
  const Region& clip = impl_->recording ? (impl_->s.clip ? *impl_->s.clip : everything) : impl_->Clip();
  if (box) {
    RECT b = clip.bounds();
    // Converting the bounds back to logical units can reverse the axes, so the corners are ordered
    // again.
    double x0 = impl_->FromSurfaceX(b.left), y0 = impl_->FromSurfaceY(b.top);
    double x1 = impl_->FromSurfaceX(b.right), y1 = impl_->FromSurfaceY(b.bottom);
    *box = RECT{ClampToInt(std::min(x0, x1)), ClampToInt(std::min(y0, y1)), ClampToInt(std::max(x0, x1)),
                ClampToInt(std::max(y0, y1))};
  }
  return clip.kind();
}

bool DeviceContext::PtVisible(int32_t x, int32_t y) const {
  if (impl_->recording) return true;
  int64_t px = impl_->PixelX(x), py = impl_->PixelY(y);
  // A pixel outside the int32 range cannot lie in any region.
  if (px < INT32_MIN || px > INT32_MAX || py < INT32_MIN || py > INT32_MAX) return false;
  return impl_->Clip().Contains(static_cast<int32_t>(px), static_cast<int32_t>(py));
}

// ---- save / restore ----------------------------------------------------

int32_t DeviceContext::SaveDC() {
  Record(*impl_, record::SaveDC{});
  // The whole state is copied, so the returned depth counts saves, starting at 1.
  impl_->saved.push_back(impl_->s);
  return static_cast<int32_t>(impl_->saved.size());
}

bool DeviceContext::RestoreDC(int32_t level) {
  int32_t depth = static_cast<int32_t>(impl_->saved.size());
  // A negative level counts back from the newest save. With depth 3, -1 gives 3 and -3 gives 1,
  // while level 0 or -4 fail. Only a valid restore is recorded.
  int32_t target = level < 0 ? depth + level + 1 : level;  // the level to return to
  if (target < 1 || target > depth) return false;
  Record(*impl_, record::RestoreDC{level});
  impl_->s = impl_->saved[target - 1];
  // The restored entry and every newer one are dropped.
  impl_->saved.resize(target - 1);
  // The restored state may carry a different clip or bitmap, so the cached clip is discarded.
  impl_->ClipChanged();
  return true;
}

// ---- colours and modes -------------------------------------------------

namespace {

template <class T>
T SetAndRecord(DeviceContext::Impl& d, T& field, T value, record::Setting which) {
  // The new value is recorded as a 32-bit setting before the field changes; the previous value is
  // returned.
  Record(d, record::Set{which, static_cast<uint32_t>(value)});
  T previous = field;
  field = value;
  return previous;
}

}  // namespace

COLORREF DeviceContext::SetTextColor(COLORREF c) {
  return SetAndRecord(*impl_, impl_->s.textColor, c, record::Setting::TextColor);
}
COLORREF DeviceContext::GetTextColor() const { return impl_->s.textColor; }
COLORREF DeviceContext::SetBkColor(COLORREF c) {
  return SetAndRecord(*impl_, impl_->s.bkColor, c, record::Setting::BkColor);
}
COLORREF DeviceContext::GetBkColor() const { return impl_->s.bkColor; }

int32_t DeviceContext::SetBkMode(int32_t mode) {
  // An unknown mode returns 0 and is neither applied nor recorded.
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return SetAndRecord(*impl_, impl_->s.bkMode, mode, record::Setting::BkMode);
}
int32_t DeviceContext::GetBkMode() const { return impl_->s.bkMode; }

uint32_t DeviceContext::SetTextAlign(uint32_t align) {
  return SetAndRecord(*impl_, impl_->s.textAlign, align, record::Setting::TextAlign);
}
uint32_t DeviceContext::GetTextAlign() const { return impl_->s.textAlign; }

int32_t DeviceContext::SetPolyFillMode(int32_t mode) {
  if (mode != ALTERNATE && mode != WINDING) return 0;
  return SetAndRecord(*impl_, impl_->s.polyFillMode, mode, record::Setting::PolyFillMode);
}
int32_t DeviceContext::GetPolyFillMode() const { return impl_->s.polyFillMode; }

int32_t DeviceContext::SetStretchBltMode(int32_t mode) {
  // Only modes from BLACKONWHITE through HALFTONE are accepted.
  if (mode < BLACKONWHITE || mode > HALFTONE) return 0;
  return SetAndRecord(*impl_, impl_->s.stretchMode, mode, record::Setting::StretchMode);
}
int32_t DeviceContext::GetStretchBltMode() const { return impl_->s.stretchMode; }

}  // namespace gdi

HDC CreateCompatibleDC(HDC dc) {
  // A null dc is allowed; a non-null handle that names no context fails.
  if (dc && !gdi::DeviceContextFromHandle(dc)) return {};
  auto owned = std::make_unique<gdi::DeviceContext>();
  HDC handle = owned->handle();
  auto entry = gdi::FindDc(handle);
  // Ownership moves into the table entry after registration, so the context lives until DeleteDC.
  entry->owned = std::move(owned);
  return handle;
}

bool DeleteDC(HDC dc) {
  auto entry = gdi::FindDc(dc);
  // Only contexts made by CreateCompatibleDC own themselves through the table; others cannot be
  // deleted here.
  if (!entry || !entry->owned) return false;
  // The entry is removed before the context is destroyed, so the destructor finds no entry to
  // remove.
  gdi::ObjectTable::Get().Remove(dc.value);
  entry->owned.reset();
  return true;
}
