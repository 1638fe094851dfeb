#pragma once
// Filling a run of pixels with one colour: the innermost loop of every fill,
// written so the compiler emits wide stores whatever the optimisation level.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace gdi::raster {

inline void FillPixels(uint32_t* to, size_t count, uint32_t colour) {
  typedef uint32_t Lanes __attribute__((vector_size(32)));
  const Lanes wide = {colour, colour, colour, colour, colour, colour, colour, colour};
  size_t i = 0;
  for (; i + 8 <= count; i += 8) std::memcpy(to + i, &wide, sizeof wide);
  for (; i < count; ++i) to[i] = colour;
}

}  // namespace gdi::raster
