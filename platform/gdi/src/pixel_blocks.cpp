#include "pixel_blocks.h"

#include <sys/mman.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <new>
#include <vector>

#include "gdi/pixel_memory.h"

namespace gdi {
namespace {

std::atomic<uint64_t> g_mappings{0};

// Faults every page of the block in, leaving it all zero; false when the
// system has no memory for it now.
bool FaultIn(char* block) {
  if (madvise(block, kPixelBlockBytes, MADV_POPULATE_WRITE) == 0) return true;
  if (errno != EINVAL) return false;
  // Kernels before 5.14: write each page's first byte (the zero it holds).
  for (size_t at = 0; at < kPixelBlockBytes; at += 4096) static_cast<volatile char*>(block)[at] = 0;
  return true;
}

// Blocks mapped and faulted in while the program has nothing else to do,
// handed out before fresh ones.
class ReadyBlocks {
 public:
  char* Take() {
    std::lock_guard lock(mutex_);
    if (ready_.empty()) return nullptr;
    char* block = ready_.back();
    ready_.pop_back();
    return block;
  }

  void SetTarget(int count) {
    std::lock_guard lock(mutex_);
    target_ = count > 0 ? static_cast<size_t>(count) : 0;
    while (ready_.size() > target_) {
      munmap(ready_.back(), kPixelBlockBytes);
      ready_.pop_back();
    }
  }

  void Refill() {
    std::lock_guard lock(mutex_);
    while (ready_.size() < target_) {
      // Without memory to spare now, blocks are mapped when asked for, as without ready ones.
      char* block = nullptr;
      try {
        block = pixel_blocks::Map(kPixelBlockBytes);
      } catch (const std::bad_alloc&) {
        return;
      }
      if (!FaultIn(block)) {
        munmap(block, kPixelBlockBytes);
        return;
      }
      ready_.push_back(block);
    }
  }

  size_t Count() {
    std::lock_guard lock(mutex_);
    return ready_.size();
  }

 private:
  std::mutex mutex_;
  std::vector<char*> ready_;
  size_t target_ = 0;
};

ReadyBlocks& TheReadyBlocks() {
  static auto* blocks = new ReadyBlocks;  // outlives every bitmap, also static ones
  return *blocks;
}

}  // namespace

namespace pixel_blocks {

char* Map(size_t bytes) {
  // Map one block more than asked and cut the unaligned ends off.
  void* raw = mmap(nullptr, bytes + kPixelBlockBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  ++g_mappings;
  char* start = static_cast<char*>(raw);
  char* aligned = start + (kPixelBlockBytes - reinterpret_cast<uintptr_t>(start) % kPixelBlockBytes) % kPixelBlockBytes;
  if (aligned > start) munmap(start, static_cast<size_t>(aligned - start));
  char* end = start + bytes + kPixelBlockBytes;
  if (end > aligned + bytes) munmap(aligned + bytes, static_cast<size_t>(end - (aligned + bytes)));
  // Advice only: where huge pages are off the block still works, page by page.
  madvise(aligned, bytes, MADV_HUGEPAGE);
  return aligned;
}

char* TakeOne() {
  if (char* ready = TheReadyBlocks().Take()) return ready;
  return Map(kPixelBlockBytes);
}

}  // namespace pixel_blocks

void KeepPixelBlocksReady(int count) { TheReadyBlocks().SetTarget(count); }

void MakePixelBlocksReady() { TheReadyBlocks().Refill(); }

int ReadyPixelBlockCount() { return static_cast<int>(TheReadyBlocks().Count()); }

uint64_t PixelBlockMappings() { return g_mappings; }

}  // namespace gdi
