/*
 * Keeps one process-wide map from numeric ids to shared objects tagged with their kind, guarded by
 * one mutex, plus the typed look-ups and the stock objects built over it. Add hands out ids in
 * increasing order, and Find returns an object only when its recorded kind matches the kind asked
 * for. Remove drops the entry but hands the shared object back, so the object lives on while
 * anything still holds it. Stock entries can be found, but Remove refuses them, so they stay for
 * the life of the process. Stock() registers its objects on the first call and returns the same
 * handles on every later call.
 */
#include "object_table.h"

namespace gdi {

ObjectTable& ObjectTable::Get() {
  // Made on the first call; the language runs this initialisation once even when threads race to
  // it.
  static ObjectTable* table = new ObjectTable();  // never destroyed: handles may be freed during exit
  return *table;
}

// Gives any kind for a live id, and nullopt for an id never handed out or already removed.
std::optional<ObjectKind> ObjectTable::KindOf(uint32_t id) const {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(id);
  if (it == entries_.end()) return std::nullopt;
  return it->second.kind;
}

// False both for an unknown id and for a live object that is not stock.
bool ObjectTable::IsStock(uint32_t id) const {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(id);
  return it != entries_.end() && it->second.stock;
}

// Null both for an unknown id and for a stock one, which stays in the table; DeleteObject checks
// IsStock first to tell the two apart.
std::shared_ptr<void> ObjectTable::Remove(uint32_t id) {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(id);
  if (it == entries_.end() || it->second.stock) return nullptr;
  // Moved out before the erase so that the caller, not the table, releases the last reference it
  // holds.
  std::shared_ptr<void> object = std::move(it->second.object);
  entries_.erase(it);
  return object;
}

// Each look-up passes the kind that matches its handle type, so a handle of another kind gives
// null instead of a wrong cast.
std::shared_ptr<const PenObject> FindPen(HPEN h) {
  return ObjectTable::Get().Find<PenObject>(h.value, ObjectKind::Pen);
}
std::shared_ptr<const BrushObject> FindBrush(HBRUSH h) {
  return ObjectTable::Get().Find<BrushObject>(h.value, ObjectKind::Brush);
}
std::shared_ptr<const FontObject> FindFont(HFONT h) {
  return ObjectTable::Get().Find<FontObject>(h.value, ObjectKind::Font);
}
std::shared_ptr<const PaletteObject> FindPalette(HPALETTE h) {
  return ObjectTable::Get().Find<PaletteObject>(h.value, ObjectKind::Palette);
}
// Bitmaps, regions and contexts come back non-const: their contents can be changed through the
// handle, unlike pens, brushes, fonts, palettes and icons.
std::shared_ptr<BitmapObject> FindBitmap(HBITMAP h) {
  return ObjectTable::Get().Find<BitmapObject>(h.value, ObjectKind::Bitmap);
}
std::shared_ptr<const IconObject> FindIcon(HICON h) {
  return ObjectTable::Get().Find<IconObject>(h.value, ObjectKind::Icon);
}
std::shared_ptr<RegionObject> FindRegion(HRGN h) {
  return ObjectTable::Get().Find<RegionObject>(h.value, ObjectKind::Region);
}
std::shared_ptr<DcObject> FindDc(HDC h) { return ObjectTable::Get().Find<DcObject>(h.value, ObjectKind::DC); }

namespace {

// Registers with stock set, so Remove refuses the entry and DeleteObject reports success while
// leaving it in place.
template <class H, class T>
H AddStock(ObjectKind kind, T object) {
  return H{ObjectTable::Get().Add(kind, std::make_shared<T>(std::move(object)), /*stock=*/true)};
}

}  // namespace

// The lambda runs only on the first call; each stock object gets its id here, and later calls
// return the same handles.
const StockObjects& Stock() {
  static const StockObjects stock = [] {
    StockObjects s;
    s.blackPen = AddStock<HPEN>(ObjectKind::Pen, PenObject{PS_SOLID, 0, RGB(0, 0, 0)});
    s.whitePen = AddStock<HPEN>(ObjectKind::Pen, PenObject{PS_SOLID, 0, RGB(255, 255, 255)});
    s.nullPen = AddStock<HPEN>(ObjectKind::Pen, PenObject{PS_NULL, 0, 0});
    s.whiteBrush = AddStock<HBRUSH>(ObjectKind::Brush, BrushObject{BS_SOLID, RGB(255, 255, 255)});
    s.ltgrayBrush = AddStock<HBRUSH>(ObjectKind::Brush, BrushObject{BS_SOLID, RGB(192, 192, 192)});
    s.grayBrush = AddStock<HBRUSH>(ObjectKind::Brush, BrushObject{BS_SOLID, RGB(128, 128, 128)});
    s.dkgrayBrush = AddStock<HBRUSH>(ObjectKind::Brush, BrushObject{BS_SOLID, RGB(64, 64, 64)});
    s.blackBrush = AddStock<HBRUSH>(ObjectKind::Brush, BrushObject{BS_SOLID, RGB(0, 0, 0)});
    s.nullBrush = AddStock<HBRUSH>(ObjectKind::Brush, BrushObject{BS_NULL, 0});
    LOGFONT system;
    system.lfHeight = 16;
    system.lfWeight = FW_BOLD;
    system.lfCharSet = SHIFTJIS_CHARSET;
    system.lfFaceName = "System";
    s.systemFont = AddStock<HFONT>(ObjectKind::Font, FontObject{system});
    LOGFONT gui;
    gui.lfHeight = -12;
    gui.lfCharSet = SHIFTJIS_CHARSET;
    gui.lfFaceName = "\x82\x6c\x82\x72 \x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e";  // "ＭＳ Ｐゴシック"
    s.guiFont = AddStock<HFONT>(ObjectKind::Font, FontObject{gui});
    // The twenty colours every palette device reserves: the classic sixteen and four more.
    static constexpr uint8_t kColors[20][3] = {{0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},
                                               {0, 0, 128},     {128, 0, 128},   {0, 128, 128},   {192, 192, 192},
                                               {192, 220, 192}, {166, 202, 240}, {255, 251, 240}, {160, 160, 164},
                                               {128, 128, 128}, {255, 0, 0},     {0, 255, 0},     {255, 255, 0},
                                               {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
    PaletteObject palette;
    // Each colour becomes one entry with a zero fourth byte, in the table's order, so the default
    // palette holds 20 entries.
    for (auto& c : kColors) palette.entries.push_back({c[0], c[1], c[2], 0});
    s.defaultPalette = AddStock<HPALETTE>(ObjectKind::Palette, std::move(palette));
    // Its pixels are shared through the stock entry, which is never removed.
    s.defaultBitmap = AddStock<HBITMAP>(ObjectKind::Bitmap, BitmapObject{std::make_shared<Bitmap>(1, 1)});
    return s;
  }();
  return stock;
}

}  // namespace gdi
