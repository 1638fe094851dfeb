#pragma once
// Bytes that stay where they are for as long as the arena lives, taken from a
// few large blocks: the registry's names and data are views into it, so that
// a parse makes no allocation per key and everything goes at once with it.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

class StringArena {
 public:
  StringArena() = default;
  StringArena(StringArena&&) noexcept = default;
  StringArena& operator=(StringArena&&) noexcept = default;

  // Room for `size` bytes, to fill; it stays until the arena goes.
  char* Allocate(size_t size);
  // A copy of text that stays until the arena goes.
  std::string_view Copy(std::string_view text);
  // Makes the next `size` bytes come from one block.
  void Reserve(size_t size);

 private:
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* next_ = nullptr;
  size_t left_ = 0;
};
