#pragma once
// Numbers (of registry keys) found by their name with ASCII case ignored:
// open addressing in one table, sized once for the names a parse expects and
// grown only past them. The index keeps numbers and hashes; the caller keeps
// the names and gives them by number (nameOf).
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

struct CaseInsensitiveEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

class FoldedNameIndex {
 public:
  static constexpr uint32_t kMissing = UINT32_MAX;

  // The hash the index files a name under: the same for every spelling of case.
  static uint32_t Hash(std::string_view name);
  // The same from the name's 64-bit folded hash (HashFolded, FoldedPrefixHasher).
  static uint32_t FromFoldedHash(uint64_t hash) { return static_cast<uint32_t>(hash ^ (hash >> 32)); }

  // Room for `count` names without growing.
  void Reserve(size_t count);

  // The number stored under name, or kMissing.
  template <class NameOf>
  uint32_t Find(std::string_view name, uint32_t hash, const NameOf& nameOf) const {
    if (slots_.empty()) return kMissing;
    for (size_t at = hash & Mask();; at = (at + 1) & Mask()) {
      const Slot& slot = slots_[at];
      if (slot.number == kEmpty) return kMissing;
      if (slot.number != kRemoved && slot.hash == hash && CaseInsensitiveEqual()(nameOf(slot.number), name))
        return slot.number;
    }
  }

  // The number already stored under name, or else `number`, now stored under it.
  template <class NameOf>
  uint32_t FindOrAdd(std::string_view name, uint32_t hash, uint32_t number, const NameOf& nameOf) {
    if ((used_ + removed_ + 1) * 2 > slots_.size()) Rehash((used_ + 1) * 2);  // doubles
    Slot* free = nullptr;
    for (size_t at = hash & Mask();; at = (at + 1) & Mask()) {
      Slot& slot = slots_[at];
      if (slot.number == kEmpty) {
        if (!free) free = &slot;
        break;
      }
      if (slot.number == kRemoved) {
        if (!free) free = &slot;
      } else if (slot.hash == hash && CaseInsensitiveEqual()(nameOf(slot.number), name)) {
        return slot.number;
      }
    }
    if (free->number == kRemoved) --removed_;
    *free = Slot{number, hash};
    ++used_;
    return number;
  }

  // Takes out `number`, stored under hash.
  void Remove(uint32_t hash, uint32_t number);

 private:
  static constexpr uint32_t kEmpty = UINT32_MAX;
  static constexpr uint32_t kRemoved = UINT32_MAX - 1;
  struct Slot {
    uint32_t number = kEmpty;
    uint32_t hash = 0;
  };

  size_t Mask() const { return slots_.size() - 1; }
  // A new table with room for `count` names at most half full; removed slots go.
  void Rehash(size_t count);

  std::vector<Slot> slots_;
  size_t used_ = 0;
  size_t removed_ = 0;
};
