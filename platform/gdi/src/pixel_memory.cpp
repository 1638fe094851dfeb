#include "gdi/pixel_memory.h"

#include <sys/mman.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <mutex>
#include <new>
#include <vector>

#include "pixel_blocks.h"

namespace gdi {
namespace {

constexpr size_t kPage = 4096;

thread_local bool t_lastWasZero = false;

size_t RoundUp(size_t bytes, size_t unit) { return (bytes + unit - 1) / unit * unit; }

// Blocks shared by buffers below kOwnBlocksFrom: each block's free room as
// offset -> length, neighbours merged; a block with nothing in use is unmapped.
class SharedBlocks {
 public:
  // `zero` tells whether the room was never handed out since the block was mapped.
  void* Take(size_t bytes, bool& zero) {
    std::lock_guard lock(mutex_);
    for (Block& block : blocks_)
      if (void* memory = TakeFrom(block, bytes, zero)) return memory;
    blocks_.push_back(Block{pixel_blocks::TakeOne(), {{0, kPixelBlockBytes}}});
    return TakeFrom(blocks_.back(), bytes, zero);
  }

  void Give(void* memory, size_t bytes) {
    std::lock_guard lock(mutex_);
    char* at = static_cast<char*>(memory);
    auto block = std::find_if(blocks_.begin(), blocks_.end(),
                              [&](const Block& b) { return at >= b.base && at < b.base + kPixelBlockBytes; });
    if (block == blocks_.end()) return;
    auto next = block->free.emplace(static_cast<size_t>(at - block->base), bytes).first;
    if (auto after = std::next(next); after != block->free.end() && next->first + next->second == after->first) {
      next->second += after->second;
      block->free.erase(after);
    }
    if (next != block->free.begin()) {
      auto before = std::prev(next);
      if (before->first + before->second == next->first) {
        before->second += next->second;
        block->free.erase(next);
      }
    }
    // Keep one empty block for the next buffer; let further ones go.
    const bool empty = block->free.size() == 1 && block->free.begin()->second == kPixelBlockBytes;
    if (empty && std::count_if(blocks_.begin(), blocks_.end(), [](const Block& b) { return b.Empty(); }) > 1) {
      munmap(block->base, kPixelBlockBytes);
      blocks_.erase(block);
    }
  }

  int Count() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(blocks_.size());
  }

 private:
  struct Block {
    char* base;
    std::map<size_t, size_t> free;
    size_t untouchedFrom = 0;  // nothing from here on was ever handed out: still the system's zeros
    bool Empty() const { return free.size() == 1 && free.begin()->second == kPixelBlockBytes; }
  };

  // First fit: the lowest free room that holds `bytes`.
  static void* TakeFrom(Block& block, size_t bytes, bool& zero) {
    auto room = std::find_if(block.free.begin(), block.free.end(), [&](const auto& r) { return r.second >= bytes; });
    if (room == block.free.end()) return nullptr;
    const size_t offset = room->first, left = room->second - bytes;
    block.free.erase(room);
    if (left > 0) block.free.emplace(offset + bytes, left);
    zero = offset >= block.untouchedFrom;
    block.untouchedFrom = std::max(block.untouchedFrom, offset + bytes);
    return block.base + offset;
  }

  std::mutex mutex_;
  std::vector<Block> blocks_;
};

// Buffers of kOwnBlocksFrom and more given back: kept for the next buffer of
// the same span (a picture made and dropped on every paint), up to a budget.
class KeptBlocks {
 public:
  char* Take(size_t span) {
    std::lock_guard lock(mutex_);
    auto same = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.span == span; });
    if (same == kept_.end()) return nullptr;
    char* memory = same->memory;
    bytes_ -= span;
    kept_.erase(same);
    return memory;
  }

  void Give(char* memory, size_t span) {
    std::lock_guard lock(mutex_);
    kept_.insert(kept_.begin(), Kept{memory, span});
    bytes_ += span;
    while (bytes_ > kKeptBytes) {
      munmap(kept_.back().memory, kept_.back().span);
      bytes_ -= kept_.back().span;
      kept_.pop_back();
    }
  }

 private:
  static constexpr size_t kKeptBytes = kPixelBlockBytes;
  struct Kept {
    char* memory;
    size_t span;
  };
  std::mutex mutex_;
  std::vector<Kept> kept_;  // most recently given first
  size_t bytes_ = 0;
};

KeptBlocks& TheKeptBlocks() {
  static auto* blocks = new KeptBlocks;
  return *blocks;
}

SharedBlocks& TheSharedBlocks() {
  static auto* blocks = new SharedBlocks;  // outlives every bitmap, also static ones
  return *blocks;
}

}  // namespace

void* AllocatePixelMemory(size_t bytes) {
  t_lastWasZero = false;
  if (bytes < kSharedBlockFrom) return ::operator new(bytes);
  if (bytes < kOwnBlocksFrom) {
    bool zero = false;
    void* memory = TheSharedBlocks().Take(RoundUp(bytes, kPage), zero);
    t_lastWasZero = zero;
    return memory;
  }
  const size_t span = RoundUp(bytes, kPixelBlockBytes);
  if (char* kept = TheKeptBlocks().Take(span)) return kept;
  char* fresh = span == kPixelBlockBytes ? pixel_blocks::TakeOne() : pixel_blocks::Map(span);
  t_lastWasZero = true;
  return fresh;
}

void FreePixelMemory(void* memory, size_t bytes) noexcept {
  if (memory == nullptr) return;
  if (bytes < kSharedBlockFrom) return ::operator delete(memory);
  if (bytes < kOwnBlocksFrom) return TheSharedBlocks().Give(memory, RoundUp(bytes, kPage));
  TheKeptBlocks().Give(static_cast<char*>(memory), RoundUp(bytes, kPixelBlockBytes));
}

bool LastPixelMemoryWasZero() { return t_lastWasZero; }

int SharedPixelBlockCount() { return TheSharedBlocks().Count(); }

}  // namespace gdi
