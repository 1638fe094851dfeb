#pragma once
// What one thread's meter paints have done, counted so that tests can check
// that a paint does only the work that can reach its pixels: tick lines and
// tick values drawn, tick values formatted, bitmap copies made for a panel
// picture. Reset it, paint, read it.
#include <cstdint>

namespace teskar {

struct DrawWork {
  int64_t tickLines = 0;        // tick lines handed to the drawing layer (main and auxiliary)
  int64_t valuesFormatted = 0;  // tick values turned into text
  int64_t valuesDrawn = 0;      // tick values handed to the text output
  int64_t valueCharacters = 0;  // characters of tick values handed to the text output
  int64_t pictureCopies = 0;    // bitmap copies made to place a panel picture
};

DrawWork& ThreadDrawWork();

}  // namespace teskar
