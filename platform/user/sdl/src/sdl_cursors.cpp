/*
 * Turns window-system cursor handles into SDL cursors, cached by handle id. For returns a cached
 * cursor when there is one. Otherwise it reads the cursor's shape, and uses SDL's system cursor
 * when the stock id appears in the table. Failing that, it builds a colour cursor from the shape's
 * picture and transparency mask. The destructor frees every cached cursor.
 */
#include "sdl_cursors.h"

#include <SDL2/SDL_surface.h>

#include <optional>

#include "user/cursor.h"

namespace {

struct SystemCursorPair {
  int stockId;
  SDL_SystemCursor sdl;
};

// The stock cursors SDL draws itself; the rest (up-arrow, icon, help, the
// old size cursor) use our pictures.
constexpr SystemCursorPair kSystemCursors[] = {
    {IDC_ARROW, SDL_SYSTEM_CURSOR_ARROW},       {IDC_IBEAM, SDL_SYSTEM_CURSOR_IBEAM},
    {IDC_WAIT, SDL_SYSTEM_CURSOR_WAIT},         {IDC_CROSS, SDL_SYSTEM_CURSOR_CROSSHAIR},
    {IDC_SIZENWSE, SDL_SYSTEM_CURSOR_SIZENWSE}, {IDC_SIZENESW, SDL_SYSTEM_CURSOR_SIZENESW},
    {IDC_SIZEWE, SDL_SYSTEM_CURSOR_SIZEWE},     {IDC_SIZENS, SDL_SYSTEM_CURSOR_SIZENS},
    {IDC_SIZEALL, SDL_SYSTEM_CURSOR_SIZEALL},   {IDC_NO, SDL_SYSTEM_CURSOR_NO},
    {IDC_HAND, SDL_SYSTEM_CURSOR_HAND},         {IDC_APPSTARTING, SDL_SYSTEM_CURSOR_WAITARROW},
};

// This is a linear search of the table. A stock id not listed gets a picture cursor instead.
std::optional<SDL_SystemCursor> SystemCursorFor(int stockId) {
  for (const SystemCursorPair& p : kSystemCursors)
    if (p.stockId == stockId) return p.sdl;
  return std::nullopt;
}

SDL_Cursor* CursorFromPicture(const CursorShape& shape) {
  const gdi::Bitmap& image = *shape.image;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  for (int32_t y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int32_t x = 0; x < image.width(); ++x) {
      // An empty mask means no pixel is clear. Otherwise the mask holds one flag per pixel, row by
      // row: pixel (3, 2) of a 16-wide image is entry 2*16+3 = 35.
      bool clear = !shape.transparent->empty() && (*shape.transparent)[static_cast<size_t>(y * image.width() + x)];
      // Clear pixels become ARGB 0, fully transparent. Every other pixel gets alpha 0xFF over its
      // 0x00RRGGBB colour.
      row[x] = clear ? 0 : (0xFF000000u | image.at(x, y));
    }
  }
  SDL_Cursor* cursor = SDL_CreateColorCursor(surface, shape.hotSpot.x, shape.hotSpot.y);
  SDL_FreeSurface(surface);
  return cursor;
}

}  // namespace

SdlCursors::~SdlCursors() {
  for (auto& [id, cursor] : made_) SDL_FreeCursor(cursor);
}

SDL_Cursor* SdlCursors::For(HCURSOR cursor) {
  if (auto it = made_.find(cursor.id); it != made_.end()) return it->second;
  CursorShape shape;
  if (!GetCursorShape(cursor, &shape)) return nullptr;
  std::optional<SDL_SystemCursor> system = SystemCursorFor(shape.stockId);
  SDL_Cursor* made = system ? SDL_CreateSystemCursor(*system) : CursorFromPicture(shape);
  // A null cursor is not stored, so a handle that failed is tried again on the next call.
  if (made) made_[cursor.id] = made;
  return made;
}
