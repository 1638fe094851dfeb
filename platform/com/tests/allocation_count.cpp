#include "allocation_count.h"

#include <cstdlib>
#include <new>

namespace {
thread_local uint64_t t_allocations = 0;
thread_local uint64_t t_bytes = 0;

void* Allocate(std::size_t size) noexcept {
  ++t_allocations;
  t_bytes += size;
  return std::malloc(size == 0 ? 1 : size);
}
}  // namespace

uint64_t AllocationsOnThisThread() { return t_allocations; }

uint64_t BytesAllocatedOnThisThread() { return t_bytes; }

// Every plain form of new and delete, so that each block is freed as it was
// taken (malloc and free) wherever it is made, modules included. The array
// and aligned forms stay the library's (or a sanitizer's), a pair of their own.
void* operator new(std::size_t size) {
  if (void* block = Allocate(size)) return block;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
