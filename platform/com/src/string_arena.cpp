/*
 * Copies strings into blocks it owns, so the views it returns stay valid as long as the arena
 * does. When the current block lacks room, a new one is started and the old one's remainder is
 * left unused.
 */
#include "com/string_arena.h"

#include <algorithm>
#include <cstring>

namespace {
// Small registries take small blocks; a registry changed a lot takes larger ones.
constexpr size_t kFirstBlock = 4096;
constexpr size_t kLargestBlock = 1 << 20;
}  // namespace

void StringArena::Reserve(size_t size) {
  if (size <= left_) return;
  // Block sizes double per block, 4096, 8192 and so on, reaching 1 MiB at the ninth block and
  // staying there; a larger request gets a block of its own size.
  size_t grown = std::min(kFirstBlock << std::min<size_t>(blocks_.size(), 8), kLargestBlock);
  size_t blockSize = std::max(size, grown);
  blocks_.push_back(std::make_unique_for_overwrite<char[]>(blockSize));
  next_ = blocks_.back().get();
  left_ = blockSize;
}

char* StringArena::Allocate(size_t size) {
  Reserve(size);
  char* start = next_;
  next_ += size;
  left_ -= size;
  return start;
}

std::string_view StringArena::Copy(std::string_view text) {
  // Empty text takes no space.
  if (text.empty()) return {};
  char* copy = Allocate(text.size());
  std::memcpy(copy, text.data(), text.size());
  return {copy, text.size()};
}
