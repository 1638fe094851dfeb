// The cursor and icon table, the stock cursors and the current cursor.
#include "user/cursor.h"

#include <map>
#include <unordered_map>

#include "gdi/device_context.h"
#include "gdi/objects.h"
#include "stock_cursor_images.h"
#include "window_system.h"

using namespace user;

namespace {

// stockId is nonzero only for stock cursors, and icon is set only for cursors made from an icon;
// DestroyCursor refuses both kinds. transparent holds one byte per pixel, row by row, where 1
// means see-through.
struct CursorRecord {
  int stockId = 0;
  HICON icon;  // the icon this cursor shows, when made from one
  gdi::Bitmap image;
  std::vector<uint8_t> transparent;
  POINT hotSpot;
};

// Each handle's id keys its record. The stock and fromIcon maps let repeat requests return the
// handle already made.
struct CursorTable {
  std::unordered_map<uint32_t, CursorRecord> cursors;
  std::map<int, HCURSOR> stock;                    // created on first use, then shared for good
  std::unordered_map<uint32_t, HCURSOR> fromIcon;  // by icon handle value
  uint32_t nextHandle = 0x00100000;                // never reused
  HCURSOR current;
};

// One table, made on first use.
CursorTable& Table() {
  static CursorTable table;
  return table;
}

constexpr int kStockIds[] = {IDC_ARROW, IDC_IBEAM,    IDC_WAIT,        IDC_CROSS,  IDC_UPARROW, IDC_SIZE,
                             IDC_ICON,  IDC_SIZENWSE, IDC_SIZENESW,    IDC_SIZEWE, IDC_SIZENS,  IDC_SIZEALL,
                             IDC_NO,    IDC_HAND,     IDC_APPSTARTING, IDC_HELP};

// Once the counter has wrapped to 0, no more cursors are made, so a handle value is never issued
// twice.
HCURSOR AddCursor(CursorRecord record) {
  CursorTable& table = Table();
  if (table.nextHandle == 0) return nullptr;
  HCURSOR handle{table.nextHandle++};
  table.cursors[handle.id] = std::move(record);
  return handle;
}

// The width is that of the longest row, and shorter rows are padded as transparent. '#' is black,
// '.' is white and any other character is see-through, so the row "#.x" gives black, white,
// transparent.
CursorRecord RecordFromArt(const StockCursorArt& art, int stockId) {
  int32_t width = 0;
  for (auto row : art.rows) width = std::max<int32_t>(width, static_cast<int32_t>(row.size()));
  auto height = static_cast<int32_t>(art.rows.size());
  CursorRecord record{stockId, HICON{}, gdi::Bitmap(width, height),
                      std::vector<uint8_t>(static_cast<size_t>(width * height), 1), art.hotSpot};
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < static_cast<int32_t>(art.rows[y].size()); ++x) {
      char c = art.rows[y][x];
      if (c != '#' && c != '.') continue;
      record.image.set(x, y, c == '#' ? 0x000000 : 0xFFFFFF);
      record.transparent[static_cast<size_t>(y * width + x)] = 0;
    }
  }
  return record;
}

// An empty mask means fully opaque; otherwise the mask needs one byte per pixel, so a 16x16 image
// needs 256 bytes.
bool ValidMask(const gdi::Bitmap& image, const std::vector<uint8_t>& transparent) {
  return transparent.empty() ||
         transparent.size() == static_cast<size_t>(image.width()) * static_cast<size_t>(image.height());
}

// A cursor made from an icon lives as long as its icon.
bool Alive(HCURSOR cursor) {
  CursorTable& table = Table();
  auto it = table.cursors.find(cursor.id);
  if (it == table.cursors.end()) return false;
  SIZE size;
  if (it->second.icon && !GetIconSize(it->second.icon, &size)) {
    table.fromIcon.erase(it->second.icon.value);
    table.cursors.erase(it);
    return false;
  }
  return true;
}

// The icon's picture: drawn on black and on white, a pixel that follows the
// background is transparent.
CursorRecord RecordFromIcon(HICON icon, SIZE size) {
  auto onBlack = std::make_shared<gdi::Bitmap>(size.cx, size.cy, 0x000000);
  auto onWhite = std::make_shared<gdi::Bitmap>(size.cx, size.cy, 0xFFFFFF);
  for (const auto& surface : {onBlack, onWhite}) {
    gdi::DeviceContext dc(surface, POINT{0, 0}, gdi::Region(surface->bounds()));
    dc.DrawIcon(0, 0, icon);
  }
  // The image is the render on black, and the hot spot is the centre: 16,16 for a 32x32 icon.
  CursorRecord record{0, icon, *onBlack, std::vector<uint8_t>(static_cast<size_t>(size.cx) * size.cy, 0),
                      POINT{size.cx / 2, size.cy / 2}};
  for (int32_t y = 0; y < size.cy; ++y)
    for (int32_t x = 0; x < size.cx; ++x)
      if (onBlack->at(x, y) == 0x000000 && onWhite->at(x, y) == 0xFFFFFF)
        record.transparent[static_cast<size_t>(y * size.cx + x)] = 1;
  return record;
}

}  // namespace

HCURSOR CursorFromIcon(HICON icon) {
  CursorTable& table = Table();
  SIZE size;
  if (!GetIconSize(icon, &size) || size.cx <= 0 || size.cy <= 0) return nullptr;
  // The cached cursor is reused only while it is alive; a dead one was just erased by Alive and is
  // replaced below.
  if (auto it = table.fromIcon.find(icon.value); it != table.fromIcon.end() && Alive(it->second)) return it->second;
  HCURSOR cursor = AddCursor(RecordFromIcon(icon, size));
  table.fromIcon[icon.value] = cursor;
  return cursor;
}

HCURSOR LoadCursor(const void* instance, int cursorId) {
  // Only system cursors are served, so a non-null instance gives null.
  if (instance) return nullptr;
  CursorTable& table = Table();
  // Each stock cursor is built once, and every later call returns that same handle.
  if (auto it = table.stock.find(cursorId); it != table.stock.end()) return it->second;
  // An id outside kStockIds gives null.
  if (std::find(std::begin(kStockIds), std::end(kStockIds), cursorId) == std::end(kStockIds)) return nullptr;
  HCURSOR handle = AddCursor(RecordFromArt(StockCursorArtFor(cursorId), cursorId));
  table.stock[cursorId] = handle;
  return handle;
}

HCURSOR CreateCursorFromIconImage(const gdi::Bitmap& image, std::vector<uint8_t> transparent) {
  return CreateCursorFromImage(image, std::move(transparent), POINT{image.width() / 2, image.height() / 2});
}

HCURSOR CreateCursorFromImage(const gdi::Bitmap& image, std::vector<uint8_t> transparent, POINT hotSpot) {
  // An empty image, or a mask of the wrong size, gives null. A missing mask becomes all zeros,
  // which is fully opaque.
  if (image.empty() || !ValidMask(image, transparent)) return nullptr;
  if (transparent.empty()) transparent.assign(static_cast<size_t>(image.width()) * image.height(), 0);
  return AddCursor(CursorRecord{0, HICON{}, image, std::move(transparent), hotSpot});
}

bool DestroyCursor(HCURSOR cursor) {
  CursorTable& table = Table();
  auto it = table.cursors.find(cursor.id);
  if (it == table.cursors.end() || it->second.stockId != 0 || it->second.icon)
    return false;  // the icon's owner destroys it
  table.cursors.erase(it);
  // Clears the current cursor through SetCursor, so the display is told as well.
  if (table.current == cursor) SetCursor(nullptr);
  return true;
}

HCURSOR SetCursor(HCURSOR cursor) {
  CursorTable& table = Table();
  HCURSOR old = table.current;
  // A dead handle changes nothing, and the current cursor is returned. Null is accepted and clears
  // the current cursor.
  if (cursor && !Alive(cursor)) return old;
  table.current = cursor;
  // The display hears only of a real change, and only when a display exists.
  if (cursor != old)
    if (Display* display = System().display.get()) display->ShowCursorShape(cursor);
  return old;
}

HCURSOR GetCursor() {
  HCURSOR current = Table().current;
  // The current cursor may have died with its icon; then null is reported.
  return current && Alive(current) ? current : HCURSOR();
}

bool GetCursorPos(POINT* out) {
  if (!out) return false;
  *out = System().cursorPos;
  return true;
}

bool GetCursorShape(HCURSOR cursor, CursorShape* out) {
  // The image and mask pointers point into the table's record, so they are usable only while that
  // cursor exists.
  if (!Alive(cursor)) return false;
  auto& cursors = Table().cursors;
  auto it = cursors.find(cursor.id);
  if (it == cursors.end() || !out) return false;
  *out = CursorShape{it->second.stockId, &it->second.image, &it->second.transparent, it->second.hotSpot};
  return true;
}

namespace user {

// Unlike SetCursor, this clears the current cursor without telling the display.
void ResetCurrentCursor() { Table().current = nullptr; }

}  // namespace user
