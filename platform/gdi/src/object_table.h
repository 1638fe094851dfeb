#pragma once
// The process-wide table behind every handle, and the object records it holds.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "gdi/bitmap.h"
#include "gdi/handles.h"
#include "gdi/objects.h"
#include "gdi/region.h"
#include "gdi/types.h"

namespace gdi {

class DeviceContext;
struct MetafileRecord;

// Pens, brushes, fonts and palettes never change once made, so a context or
// a recording can share them instead of copying.
struct PenObject {
  int32_t style = PS_SOLID;
  int32_t width = 0;
  COLORREF color = 0;
};
struct BrushObject {
  uint32_t style = BS_SOLID;
  COLORREF color = 0;
};
struct FontObject {
  LOGFONT logfont;
};
struct PaletteObject {
  std::vector<PALETTEENTRY> entries;
};
struct BitmapObject {
  std::shared_ptr<Bitmap> pixels;
};
struct IconObject {
  Bitmap color;
  Bitmap mask;
};
struct RegionObject {
  Region region;
};
struct DcObject {
  DeviceContext* dc = nullptr;
  std::unique_ptr<DeviceContext> owned;  // set for CreateCompatibleDC
};

class ObjectTable {
 public:
  static ObjectTable& Get();

  template <class T>
  uint32_t Add(ObjectKind kind, std::shared_ptr<T> object, bool stock = false) {
    std::lock_guard lock(mutex_);
    uint32_t id = next_++;
    entries_[id] = Entry{kind, std::move(object), stock};
    return id;
  }
  template <class T>
  std::shared_ptr<T> Find(uint32_t id, ObjectKind kind) const {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(id);
    if (it == entries_.end() || it->second.kind != kind) return nullptr;
    return std::static_pointer_cast<T>(it->second.object);
  }
  std::optional<ObjectKind> KindOf(uint32_t id) const;
  bool IsStock(uint32_t id) const;
  // Removes the entry; its object lives on while a context holds it.
  std::shared_ptr<void> Remove(uint32_t id);

 private:
  struct Entry {
    ObjectKind kind;
    std::shared_ptr<void> object;
    bool stock = false;
  };
  mutable std::mutex mutex_;
  std::unordered_map<uint32_t, Entry> entries_;
  uint32_t next_ = 0x10;  // ids below are never handed out, so small integers are never valid
};

// Typed look-ups: null for a stale, deleted or wrong-kind handle.
std::shared_ptr<const PenObject> FindPen(HPEN h);
std::shared_ptr<const BrushObject> FindBrush(HBRUSH h);
std::shared_ptr<const FontObject> FindFont(HFONT h);
std::shared_ptr<const PaletteObject> FindPalette(HPALETTE h);
std::shared_ptr<BitmapObject> FindBitmap(HBITMAP h);
std::shared_ptr<const IconObject> FindIcon(HICON h);
std::shared_ptr<RegionObject> FindRegion(HRGN h);
std::shared_ptr<DcObject> FindDc(HDC h);

// Stock objects, made once.
struct StockObjects {
  HPEN blackPen, whitePen, nullPen;
  HBRUSH whiteBrush, ltgrayBrush, grayBrush, dkgrayBrush, blackBrush, nullBrush;
  HFONT systemFont, guiFont;
  HPALETTE defaultPalette;
  HBITMAP defaultBitmap;  // the 1 x 1 bitmap of a fresh memory context
};
const StockObjects& Stock();

}  // namespace gdi
