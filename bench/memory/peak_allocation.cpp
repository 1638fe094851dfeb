/*
 * Replaces the global operator new and delete so that every allocation adds its usable size to a
 * live count and raises a shared peak; ResetPeak sets the start and the peak to what is live, and
 * PeakAboveStart reports the difference.
 */
#include "peak_allocation.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<size_t> live{0}, peak{0}, start{0};

void* Allocate(size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (!p) throw std::bad_alloc();
  // The usable size is counted, not the requested one, so that Release subtracts exactly what was
  // added; fetch_add returns the old total, hence the second addition.
  const size_t now = live.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
  size_t seen = peak.load();
  // On failure compare_exchange_weak reloads seen, so the loop ends once the peak is at least now.
  while (now > seen && !peak.compare_exchange_weak(seen, now)) {
  }
  return p;
}

void Release(void* p) {
  if (!p) return;
  live.fetch_sub(malloc_usable_size(p));
  std::free(p);
}
}  // namespace

namespace bench_memory {
void ResetPeak() {
  start = live.load();
  peak = start.load();
}
size_t PeakAboveStart() { return peak.load() - start.load(); }
}  // namespace bench_memory

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }
