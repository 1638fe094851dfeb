#pragma once
// Cursors as SDL cursors: SDL's own system cursor where it has one, our
// picture of the cursor otherwise. Made once per handle and kept, since a
// handle is never reused.
#include <SDL2/SDL_mouse.h>

#include <unordered_map>

#include "user/win_types.h"

class SdlCursors {
 public:
  SdlCursors() = default;
  SdlCursors(const SdlCursors&) = delete;
  SdlCursors& operator=(const SdlCursors&) = delete;
  ~SdlCursors();

  // Null when the handle is dead or SDL cannot make the cursor.
  SDL_Cursor* For(HCURSOR cursor);

 private:
  std::unordered_map<uint32_t, SDL_Cursor*> made_;
};
