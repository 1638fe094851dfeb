#pragma once
// Where pixel memory's 2 MiB blocks come from: mapped from the system, or
// taken from the few kept ready (mapped and faulted in ahead of need).
#include <cstddef>

namespace gdi::pixel_blocks {

// `bytes` (a multiple of the block size) at a block boundary, advised for
// huge pages; all zero. Throws std::bad_alloc.
char* Map(size_t bytes);
// One block, all zero: a ready one when there is one, else a fresh mapping.
// Throws std::bad_alloc.
char* TakeOne();

}  // namespace gdi::pixel_blocks
