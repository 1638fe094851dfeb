#pragma once
// A key path's levels: "A\B\C" has three, the keys A, A\B and A\B\C, each
// named by the path up to the end of its level.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "com/folded_name_index.h"
#include "com/registry.h"
#include "folded_name.h"

inline size_t KeyPathDepth(std::string_view path) {
  return 1 + static_cast<size_t>(std::count(path.begin(), path.end(), '\\'));
}

inline std::string KeyPathTooDeep() {
  return "key path deeper than " + std::to_string(RegistryData::kMaxKeyDepth) + " levels";
}

struct KeyLevel {
  size_t end;     // the level's key is path.substr(0, end)
  uint32_t hash;  // FoldedNameIndex::Hash of it
};

// Every level of the path, each hashed in one pass along it.
inline void SplitKeyPath(std::string_view path, std::vector<KeyLevel>& levels) {
  levels.clear();
  FoldedPrefixHasher hasher(path);
  for (size_t at = path.find('\\'); at != std::string_view::npos; at = path.find('\\', at + 1))
    levels.push_back(KeyLevel{at, FoldedNameIndex::FromFoldedHash(hasher.HashOf(at))});
  levels.push_back(KeyLevel{path.size(), FoldedNameIndex::FromFoldedHash(hasher.HashOf(path.size()))});
}
