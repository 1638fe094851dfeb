// The creation, inspection and deletion calls of pens, brushes, fonts,
// bitmaps, palettes and icons.
#include <algorithm>
#include <new>

#include "gdi/device_context.h"
#include "gdi/image_io.h"
#include "gdi/objects.h"
#include "object_table.h"

using namespace gdi;

namespace {

// Registers a non-stock object, so Remove can later free the id that the returned handle wraps.
template <class H, class T>
H AddObject(ObjectKind kind, T object) {
  return H{ObjectTable::Get().Add(kind, std::make_shared<T>(std::move(object)))};
}

}  // namespace

HPEN CreatePen(int32_t style, int32_t width, COLORREF color) {
  // Styles outside PS_SOLID through PS_INSIDEFRAME give a null handle, and a negative width is
  // clamped: CreatePen(PS_SOLID, -3, c) records width 0.
  if (style < PS_SOLID || style > PS_INSIDEFRAME) return {};
  return AddObject<HPEN>(ObjectKind::Pen, PenObject{style, std::max(width, 0), color});
}

// Only the x of lopnWidth is used as the width; its y is ignored.
HPEN CreatePenIndirect(const LOGPEN& pen) { return CreatePen(pen.lopnStyle, pen.lopnWidth.x, pen.lopnColor); }

HBRUSH CreateSolidBrush(COLORREF color) { return AddObject<HBRUSH>(ObjectKind::Brush, BrushObject{BS_SOLID, color}); }

HBRUSH CreateBrushIndirect(const LOGBRUSH& brush) {
  // Only solid and null styles are kept; any other style gives a null handle.
  if (brush.lbStyle != BS_SOLID && brush.lbStyle != BS_NULL) return {};
  return AddObject<HBRUSH>(ObjectKind::Brush, BrushObject{brush.lbStyle, brush.lbColor});
}

HFONT CreateFontIndirect(const LOGFONT& font) { return AddObject<HFONT>(ObjectKind::Font, FontObject{font}); }

// Covers pens, brushes, fonts and the palette; any other index gives a null handle, so the default
// bitmap is not reachable from here.
HGDIOBJ GetStockObject(int32_t which) {
  const StockObjects& s = Stock();
  switch (which) {
    case WHITE_BRUSH: return s.whiteBrush;
    case LTGRAY_BRUSH: return s.ltgrayBrush;
    case GRAY_BRUSH: return s.grayBrush;
    case DKGRAY_BRUSH: return s.dkgrayBrush;
    case BLACK_BRUSH: return s.blackBrush;
    case NULL_BRUSH: return s.nullBrush;
    case WHITE_PEN: return s.whitePen;
    case BLACK_PEN: return s.blackPen;
    case NULL_PEN: return s.nullPen;
    case SYSTEM_FONT: return s.systemFont;
    case DEFAULT_GUI_FONT: return s.guiFont;
    case DEFAULT_PALETTE: return s.defaultPalette;
    default: return {};
  }
}

COLORREF GetSysColor(int32_t index) {
  // The classic grey desktop scheme.
  static constexpr COLORREF kColors[] = {
      RGB(192, 192, 192),  // COLOR_SCROLLBAR
      RGB(0, 128, 128),    // COLOR_BACKGROUND
      RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
      RGB(128, 128, 128),  // COLOR_INACTIVECAPTION
      RGB(192, 192, 192),  // COLOR_MENU
      RGB(255, 255, 255),  // COLOR_WINDOW
      RGB(0, 0, 0),        // COLOR_WINDOWFRAME
      RGB(0, 0, 0),        // COLOR_MENUTEXT
      RGB(0, 0, 0),        // COLOR_WINDOWTEXT
      RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
      RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
      RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
      RGB(128, 128, 128),  // COLOR_APPWORKSPACE
      RGB(0, 0, 128),      // COLOR_HIGHLIGHT
      RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
      RGB(192, 192, 192),  // COLOR_BTNFACE
      RGB(128, 128, 128),  // COLOR_BTNSHADOW
      RGB(128, 128, 128),  // COLOR_GRAYTEXT
      RGB(0, 0, 0),        // COLOR_BTNTEXT
      RGB(192, 192, 192),  // COLOR_INACTIVECAPTIONTEXT
      RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
      RGB(0, 0, 0),        // COLOR_3DDKSHADOW
      RGB(192, 192, 192),  // COLOR_3DLIGHT
      RGB(0, 0, 0),        // COLOR_INFOTEXT
      RGB(255, 255, 225),  // COLOR_INFOBK
  };
  // Valid indices run from 0 to 24, one per table entry; anything else gives 0, which is black.
  if (index < 0 || index >= static_cast<int32_t>(std::size(kColors))) return 0;
  return kColors[index];
}

HBRUSH GetSysColorBrush(int32_t index) {
  // One brush per system colour, made on first use and kept like a stock object.
  static std::mutex mutex;
  // Every slot starts null, which marks a brush not yet made.
  static HBRUSH brushes[COLOR_INFOBK + 1];
  if (index < 0 || index > COLOR_INFOBK) return {};
  std::lock_guard lock(mutex);
  // Made under the mutex, so two threads asking for the same colour share one brush; being stock,
  // it survives DeleteObject.
  if (!brushes[index])
    brushes[index] = HBRUSH{ObjectTable::Get().Add(
        ObjectKind::Brush, std::make_shared<BrushObject>(BrushObject{BS_SOLID, GetSysColor(index)}), true)};
  return brushes[index];
}

bool GetObject(HPEN pen, LOGPEN* out) {
  auto p = FindPen(pen);
  // A null output pointer or a handle that is not a live pen gives false, with nothing written.
  if (!p || !out) return false;
  *out = LOGPEN{p->style, POINT{p->width, 0}, p->color};
  return true;
}

bool GetObject(HBRUSH brush, LOGBRUSH* out) {
  auto b = FindBrush(brush);
  if (!b || !out) return false;
  *out = LOGBRUSH{b->style, b->color, 0};
  return true;
}

bool GetObject(HFONT font, LOGFONT* out) {
  auto f = FindFont(font);
  if (!f || !out) return false;
  *out = f->logfont;
  return true;
}

// Describes the pixels as width, height, width times 4 bytes a row, one plane and 32 bits a pixel;
// a 10 x 3 bitmap gives 40 bytes a row.
bool GetObject(HBITMAP bitmap, BITMAP* out) {
  auto b = FindBitmap(bitmap);
  if (!b || !out) return false;
  *out = BITMAP{b->pixels->width(), b->pixels->height(), b->pixels->width() * 4, 1, 32};
  return true;
}

HBITMAP CreateCompatibleBitmap(HDC dc, int32_t width, int32_t height) {
  // A handle that names no live context fails, but a null dc is accepted, and then the size alone
  // decides.
  if (dc && !DeviceContextFromHandle(dc)) return {};
  // The product is taken in 64 bits so that two large sides cannot overflow before the comparison.
  if (width < 0 || height < 0 || width > kMaxBitmapSide || height > kMaxBitmapSide ||
      static_cast<int64_t>(width) * height > kMaxBitmapPixels)
    return {};
  // A zero size gives the 1 x 1 bitmap a fresh memory context holds.
  if (width == 0 || height == 0) width = height = 1;
  // Only bad_alloc is caught; the pixels are made before any handle, so a failure leaves nothing
  // in the table.
  try {
    return CreateBitmapOver(std::make_shared<Bitmap>(width, height));
  } catch (const std::bad_alloc&) {
    return {};  // no memory for it: null, as for any size that cannot be made
  }
}

HBITMAP CreateBitmapFromPixels(Bitmap pixels) { return CreateBitmapOver(std::make_shared<Bitmap>(std::move(pixels))); }

// The pixels are shared, not copied: GetBitmapPixels on the handle returns this same pointer, so a
// change made through either one shows in both.
HBITMAP CreateBitmapOver(std::shared_ptr<Bitmap> pixels) {
  if (!pixels) return {};
  return AddObject<HBITMAP>(ObjectKind::Bitmap, BitmapObject{std::move(pixels)});
}

std::shared_ptr<Bitmap> GetBitmapPixels(HBITMAP bitmap) {
  auto b = FindBitmap(bitmap);
  return b ? b->pixels : nullptr;
}

HPALETTE CreatePalette(std::span<const PALETTEENTRY> entries) {
  // An empty list or one of more than 65536 entries gives a null handle; otherwise the entries are
  // copied into the palette.
  if (entries.empty() || entries.size() > 65536) return {};
  return AddObject<HPALETTE>(ObjectKind::Palette, PaletteObject{{entries.begin(), entries.end()}});
}

// An unknown handle gives 0. With an empty output span the call returns the palette's entry count;
// otherwise it copies from start until the palette or the span runs out. For example, 20 entries,
// start 18 and room for 5 copies 2 entries.
uint32_t GetPaletteEntries(HPALETTE palette, uint32_t start, std::span<PALETTEENTRY> out) {
  auto p = FindPalette(palette);
  if (!p) return 0;
  if (out.empty()) return static_cast<uint32_t>(p->entries.size());
  uint32_t n = 0;
  for (; start + n < p->entries.size() && n < out.size(); ++n) out[n] = p->entries[start + n];
  return n;
}

HICON CreateIconFromImages(Bitmap color, Bitmap mask) {
  if (color.empty()) return {};
  // A mask of another size is replaced by a new one of the colour image's size, which then goes
  // through the same mapping below.
  if (mask.width() != color.width() || mask.height() != color.height()) mask = Bitmap(color.width(), color.height());
  // Kept as the AND image of the drawing: white keeps the destination, black clears it.
  for (Pixel& p : mask.pixels()) p = p ? 0x00FFFFFF : 0;
  return AddObject<HICON>(ObjectKind::Icon, IconObject{std::move(color), std::move(mask)});
}

HICON CreateIconIndirect(const Icon& icon) { return CreateIconFromImages(icon.color, icon.mask); }

bool GetIconSize(HICON icon, SIZE* out) {
  auto i = FindIcon(icon);
  if (!i || !out) return false;
  *out = SIZE{i->color.width(), i->color.height()};
  return true;
}

// Only a live icon handle is removed; any other kind, or an unknown id, gives false and removes
// nothing.
bool DestroyIcon(HICON icon) { return FindIcon(icon) && ObjectTable::Get().Remove(icon.value) != nullptr; }

// Unknown handles and device contexts give false; stock objects report success but stay in the
// table, so GetStockObject keeps returning a live handle.
bool DeleteObject(HGDIOBJ object) {
  auto kind = ObjectTable::Get().KindOf(object.value);
  if (!kind || *kind == ObjectKind::DC) return false;
  if (ObjectTable::Get().IsStock(object.value)) return true;
  return ObjectTable::Get().Remove(object.value) != nullptr;
}

std::optional<ObjectKind> GetObjectKind(HGDIOBJ object) { return ObjectTable::Get().KindOf(object.value); }
