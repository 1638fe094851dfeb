/*
 * An open-addressed table of name numbers placed by folded hash, with linear probing and
 * tombstones for removed entries.
 */
#include "com/folded_name_index.h"

#include <bit>

#include "folded_name.h"

uint32_t FoldedNameIndex::Hash(std::string_view name) { return FromFoldedHash(HashFolded(name)); }

void FoldedNameIndex::Reserve(size_t count) {
  // The load, counting tombstones, is kept at most half the slots. Rehashing sizes the table for
  // live entries plus the new ones: 16 slots with 6 used and 1 removed, adding 2, gives 18 > 16,
  // so it rehashes to bit_ceil(16) = 16 and drops the tombstone.
  if ((used_ + removed_ + count) * 2 > slots_.size()) Rehash(used_ + count);
}

void FoldedNameIndex::Rehash(size_t count) {
  std::vector<Slot> old = std::move(slots_);
  // The size is a power of two of at least 16, as Mask requires.
  slots_.assign(std::bit_ceil(std::max<size_t>(16, count * 2)), Slot{});
  removed_ = 0;
  for (const Slot& slot : old) {
    if (slot.number == kEmpty || slot.number == kRemoved) continue;
    size_t at = slot.hash & Mask();
    while (slots_[at].number != kEmpty) at = (at + 1) & Mask();
    slots_[at] = slot;
  }
}

void FoldedNameIndex::Remove(uint32_t hash, uint32_t number) {
  if (slots_.empty()) return;
  for (size_t at = hash & Mask();; at = (at + 1) & Mask()) {
    Slot& slot = slots_[at];
    // An empty slot ends the probe. Removed slots are stepped over, so entries placed past them
    // are still found.
    if (slot.number == kEmpty) return;
    if (slot.number == number) {
      // The slot is marked removed rather than emptied, so probe chains that pass through it stay
      // intact.
      slot.number = kRemoved;
      --used_;
      ++removed_;
      return;
    }
  }
}
