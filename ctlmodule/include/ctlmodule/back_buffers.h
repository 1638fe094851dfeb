#pragma once
// The back buffers controls paint into before the picture goes on screen,
// kept between paints: a control repainted at the same size takes its
// buffer back warm (cleared, as a new one would be) instead of allocating and
// faulting in fresh memory on every paint. Kept while they fit in the budget,
// the most recently used first.
#include <cstdint>
#include <memory>

#include "gdi/bitmap.h"

namespace ctlmodule::back_buffers {

// At most this many pixels kept (one 4096 x 4096 control).
constexpr int64_t kKeptPixels = int64_t{4096} * 4096;

// A cleared (all zero) buffer of the size: a kept one when there is one, else
// a new one; null when no bitmap of that size can be made.
std::shared_ptr<gdi::Bitmap> Take(int32_t width, int32_t height);
// Keeps the buffer for the next paint of its size.
void Give(std::shared_ptr<gdi::Bitmap> buffer);

// New buffers made so far, and the buffers kept now (for tests).
uint64_t Allocations();
int KeptCount();
// Lets every kept buffer go.
void Release();

}  // namespace ctlmodule::back_buffers
