/*
 * Comparators and a hasher for registry names that ignore ASCII case, counting each comparison per
 * thread for tests.
 */
#include "folded_name.h"

#include "com/folded_name_index.h"
#include "com/registry.h"

namespace {
thread_local uint64_t t_nameCompares = 0;
}  // namespace

uint64_t RegistryNameCompares() { return t_nameCompares; }

uint64_t RegistryNameBytes() { return t_foldedNameBytes; }

bool CaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const {
  ++t_nameCompares;
  return CompareFolded(a, b) < 0;
}

size_t CaseInsensitiveHash::operator()(std::string_view name) const { return static_cast<size_t>(HashFolded(name)); }

bool CaseInsensitiveEqual::operator()(std::string_view a, std::string_view b) const {
  ++t_nameCompares;
  // Unequal lengths skip the comparison entirely; they still count in t_nameCompares but add no
  // bytes to t_foldedNameBytes.
  return a.size() == b.size() && CompareFolded(a, b) == 0;
}
