#pragma once
// Registry names compared and hashed with ASCII case ignored ('a'-'z' read as
// 'A'-'Z', every other byte as it is), eight bytes at a time where they can be.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

// Bytes of names this thread has compared or hashed: the work done on names, counted for tests.
inline thread_local uint64_t t_foldedNameBytes = 0;

inline char Fold(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Fold applied to each of the eight bytes of a word.
inline uint64_t FoldWord(uint64_t word) {
  constexpr uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
  uint64_t low7 = word & ~kHigh;                        // no carry between bytes below
  uint64_t atLeastA = low7 + kOnes * (0x80 - 'a');      // high bit set where the byte is >= 'a'
  uint64_t aboveZ = low7 + kOnes * (0x80 - 'z' - 1);    // high bit set where the byte is > 'z'
  uint64_t lower = atLeastA & ~aboveZ & ~word & kHigh;  // ASCII only: bytes from 0x80 stay
  return word ^ (lower >> 2);                           // 0x80 >> 2 is the case bit 0x20
}

inline uint64_t LoadWord(const char* bytes) {
  uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// <0, 0 or >0 as a sorts before, with or after b: bytes compared as char, folded.
inline int CompareFolded(std::string_view a, std::string_view b) {
  size_t common = std::min(a.size(), b.size()), i = 0;
  for (; i + 8 <= common; i += 8) {
    uint64_t x = LoadWord(a.data() + i), y = LoadWord(b.data() + i);
    if (x != y && FoldWord(x) != FoldWord(y)) break;
  }
  for (; i < common; ++i) {
    char x = Fold(a[i]), y = Fold(b[i]);
    if (x != y) {
      t_foldedNameBytes += i + 1;
      return x < y ? -1 : 1;
    }
  }
  t_foldedNameBytes += common;
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

inline bool StartsWithFolded(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && CompareFolded(text.substr(0, prefix.size()), prefix) == 0;
}

// Hashes of the folded bytes of a name's first `length` bytes, a word at a
// time, asked for in order of length: each costs the bytes since the one
// before, so that every parent of a key path is hashed in one pass along it.
class FoldedPrefixHasher {
 public:
  explicit FoldedPrefixHasher(std::string_view name) : name_(name) {}

  // length: at most the name's, and never less than the one asked for before.
  uint64_t HashOf(size_t length) {
    for (; hashed_ + 8 <= length; hashed_ += 8) words_ = Mix(words_, FoldWord(LoadWord(name_.data() + hashed_)));
    uint64_t hash = words_;
    if (length > hashed_) {
      uint64_t tail = 0;
      std::memcpy(&tail, name_.data() + hashed_, length - hashed_);
      hash = Mix(hash, FoldWord(tail));
    }
    t_foldedNameBytes += length - counted_;
    counted_ = length;
    hash = Mix(hash, length);
    return hash ^ (hash >> 29);
  }

 private:
  static uint64_t Mix(uint64_t hash, uint64_t word) {
    constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    return (std::rotl(hash, 23) ^ word) * kMultiplier;
  }

  std::string_view name_;
  uint64_t words_ = 0;  // the hash of the whole words before hashed_
  size_t hashed_ = 0;
  size_t counted_ = 0;
};

inline uint64_t HashFolded(std::string_view name) { return FoldedPrefixHasher(name).HashOf(name.size()); }
