#include <algorithm>

#include "com/registry.h"
#include "folded_name.h"
#include "key_path.h"
#include "registry_format.h"

namespace {

// Characters that would be read as syntax are escaped as %XX.
bool NeedsEscape(unsigned char c, bool inKey) {
  return c < 0x20 || c == 0x7F || c == '%' || c == '=' || (inKey && (c == '[' || c == ']'));
}

void AppendHexEscape(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += '%';
  out += kHex[c >> 4];
  out += kHex[c & 15];
}

void AppendEscaped(std::string& out, std::string_view text, bool inKey) {
  size_t plain = 0;  // the start of the run of bytes that need no escape
  for (size_t i = 0; i < text.size(); ++i) {
    if (!NeedsEscape(static_cast<unsigned char>(text[i]), inKey)) continue;
    out.append(text.substr(plain, i - plain));
    AppendHexEscape(out, static_cast<unsigned char>(text[i]));
    plain = i + 1;
  }
  out.append(text.substr(plain));
}

// The length of AppendEscaped's text.
size_t EscapedSize(std::string_view text, bool inKey) {
  size_t size = text.size();
  for (char c : text) size += NeedsEscape(static_cast<unsigned char>(c), inKey) ? 2 : 0;
  return size;
}

// A value's name starts its line: one that would read as a key line ("[...")
// or the end line ("end ...") has its first character escaped.
void AppendValueName(std::string& out, std::string_view name) {
  if (name.starts_with('[') || name.starts_with("end ")) {
    AppendHexEscape(out, static_cast<unsigned char>(name[0]));
    name.remove_prefix(1);
  }
  AppendEscaped(out, name, false);
}

// The length of AppendValueName's text.
size_t ValueNameSize(std::string_view name) {
  return EscapedSize(name, false) + (name.starts_with('[') || name.starts_with("end ") ? 2 : 0);
}

bool ValueNameLess(const RegistryValue& value, std::string_view name) {
  return CaseInsensitiveLess()(value.name, name);
}

}  // namespace

RegistryData::RegistryData(const RegistryData& other) {
  // A compact copy: the live keys and values only, their bytes in one block.
  // Names that start at the same byte (a key line's path and the parents made
  // with it) are all prefixes of the longest: its bytes are copied once and
  // the others are views into them, so that a deep key costs its own length,
  // not every parent's path again.
  const size_t count = other.order_.size();
  std::vector<std::pair<const char*, uint32_t>> byStart;  // each name's first byte, its key's place in order_
  byStart.reserve(count);
  size_t bytes = 0, values = 0;
  for (uint32_t at = 0; at < count; ++at) {
    const uint32_t key = other.order_[at];
    byStart.emplace_back(other.NameOf(key).data(), at);
    for (const RegistryValue& value : other.ValuesOfKey(key)) bytes += value.name.size() + value.data.size();
    values += other.keys_[key].valueCount;
  }
  auto nameAt = [&](uint32_t at) { return other.NameOf(other.order_[at]); };
  std::sort(byStart.begin(), byStart.end(), [&](const auto& a, const auto& b) {
    return a.first != b.first ? std::less<const char*>()(a.first, b.first)
                              : nameAt(a.second).size() > nameAt(b.second).size();
  });
  for (size_t i = 0; i < count; ++i)
    if (i == 0 || byStart[i].first != byStart[i - 1].first) bytes += nameAt(byStart[i].second).size();
  arena_.Reserve(bytes);
  keys_.resize(count);
  values_.reserve(values);
  index_.Reserve(count);
  order_.reserve(count);
  std::string_view longest;  // the copy of the longest name starting where this one does
  for (size_t i = 0; i < count; ++i) {
    std::string_view name = nameAt(byStart[i].second);
    if (i == 0 || byStart[i].first != byStart[i - 1].first) longest = arena_.Copy(name);
    keys_[byStart[i].second].name = longest.substr(0, name.size());
  }
  for (uint32_t number = 0; number < count; ++number) {
    const Key& from = other.keys_[other.order_[number]];
    Key& key = keys_[number];
    key.hash = from.hash;
    key.firstValue = static_cast<uint32_t>(values_.size());
    key.valueCount = from.valueCount;
    for (const RegistryValue& value : other.ValuesOfKey(other.order_[number]))
      values_.push_back(RegistryValue{arena_.Copy(value.name), arena_.Copy(value.data)});
    index_.FindOrAdd(key.name, key.hash, number, [this](uint32_t k) { return NameOf(k); });
    order_.push_back(number);
  }
}

RegistryData& RegistryData::operator=(RegistryData other) noexcept {
  std::swap(arena_, other.arena_);
  keys_.swap(other.keys_);
  values_.swap(other.values_);
  std::swap(index_, other.index_);
  order_.swap(other.order_);
  return *this;
}

bool operator==(const RegistryData& a, const RegistryData& b) {
  if (a.order_.size() != b.order_.size()) return false;
  for (size_t i = 0; i < a.order_.size(); ++i) {
    if (a.NameOf(a.order_[i]) != b.NameOf(b.order_[i])) return false;
    std::span<const RegistryValue> x = a.ValuesOfKey(a.order_[i]), y = b.ValuesOfKey(b.order_[i]);
    if (!std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const RegistryValue& v, const RegistryValue& w) {
          return v.name == w.name && v.data == w.data;
        }))
      return false;
  }
  return true;
}

uint32_t RegistryData::Find(std::string_view path) const { return Find(path, FoldedNameIndex::Hash(path)); }

uint32_t RegistryData::Find(std::string_view path, uint32_t hash) const {
  return index_.Find(path, hash, [this](uint32_t key) { return NameOf(key); });
}

size_t RegistryData::ExistingLevels(std::string_view path, const std::vector<KeyLevel>& levels, size_t count,
                                    uint32_t& deepest) const {
  for (size_t level = count; level > 0; --level) {
    deepest = Find(path.substr(0, levels[level - 1].end), levels[level - 1].hash);
    if (deepest != FoldedNameIndex::kMissing) return level;
  }
  deepest = FoldedNameIndex::kMissing;
  return 0;
}

std::pair<uint32_t, bool> RegistryData::Add(std::string_view storedName, uint32_t hash) {
  const uint32_t number = static_cast<uint32_t>(keys_.size());
  uint32_t found = index_.FindOrAdd(storedName, hash, number, [this](uint32_t key) { return NameOf(key); });
  if (found != number) return {found, false};
  keys_.push_back(Key{storedName, hash});
  return {number, true};
}

std::vector<uint32_t>::const_iterator RegistryData::OrderPosition(std::string_view name) const {
  return std::lower_bound(order_.begin(), order_.end(), name,
                          [this](uint32_t key, std::string_view n) { return CaseInsensitiveLess()(NameOf(key), n); });
}

uint32_t RegistryData::Ensure(std::string_view path) {
  uint32_t key = Find(path);
  if (key != FoldedNameIndex::kMissing) return key;
  if (KeyPathDepth(path) > kMaxKeyDepth)
    throw RegistryError(KeyPathTooDeep() + ": " + std::string(path.substr(0, 64)) + "...");
  std::vector<KeyLevel> levels;
  SplitKeyPath(path, levels);
  size_t level = ExistingLevels(path, levels, levels.size() - 1, key);
  // The missing keys' names are views into one copy of the path.
  const std::string_view stored = arena_.Copy(path);
  for (; level < levels.size(); ++level) {
    std::string_view name = stored.substr(0, levels[level].end);
    key = Add(name, levels[level].hash).first;
    order_.insert(OrderPosition(name), key);
  }
  return key;
}

std::span<const RegistryValue> RegistryData::ValuesOfKey(uint32_t key) const {
  return {values_.data() + keys_[key].firstValue, keys_[key].valueCount};
}

bool RegistryData::HasKey(std::string_view path) const { return Find(path) != FoldedNameIndex::kMissing; }

void RegistryData::CreateKey(std::string_view path) { Ensure(path); }

bool RegistryData::DeleteTree(std::string_view path) {
  uint32_t key = Find(path);
  if (key == FoldedNameIndex::kMissing) return false;
  index_.Remove(keys_[key].hash, key);
  order_.erase(OrderPosition(NameOf(key)));
  // The subkeys are one range in file order (not always right after the key: "A-x" sorts between "A" and
  // "A\B"): every name that starts with the path and a backslash.
  std::string prefix = std::string(path) + '\\';
  auto first = OrderPosition(prefix), last = first;
  while (last != order_.end() && StartsWithFolded(NameOf(*last), prefix)) ++last;
  for (auto it = first; it != last; ++it) index_.Remove(keys_[*it].hash, *it);
  order_.erase(first, last);
  return true;
}

std::optional<std::string> RegistryData::GetValue(std::string_view path, std::string_view name) const {
  std::span<const RegistryValue> values = ValuesOf(path);
  auto it = std::lower_bound(values.begin(), values.end(), name, ValueNameLess);
  if (it == values.end() || CaseInsensitiveLess()(name, it->name)) return std::nullopt;
  return std::string(it->data);
}

void RegistryData::SetValue(std::string_view path, std::string_view name, std::string_view data) {
  Key& key = keys_[Ensure(path)];
  std::span<RegistryValue> values(values_.data() + key.firstValue, key.valueCount);
  auto it = std::lower_bound(values.begin(), values.end(), name, ValueNameLess);
  if (it != values.end() && !CaseInsensitiveLess()(name, it->name)) {
    it->data = arena_.Copy(data);  // the name keeps its first spelling
    return;
  }
  const size_t offset = static_cast<size_t>(it - values.begin());
  if (key.firstValue + key.valueCount != values_.size()) {
    // Only the last run can grow in place: this one moves to the end.
    const size_t from = key.firstValue;
    const size_t needed = values_.size() + key.valueCount + 1;  // no reallocation while copying from itself
    if (needed > values_.capacity()) values_.reserve(std::max(needed, 2 * values_.capacity()));
    key.firstValue = static_cast<uint32_t>(values_.size());
    for (size_t i = 0; i < key.valueCount; ++i) values_.push_back(values_[from + i]);
  }
  values_.insert(values_.begin() + key.firstValue + offset, RegistryValue{arena_.Copy(name), arena_.Copy(data)});
  ++key.valueCount;
}

std::span<const RegistryValue> RegistryData::ValuesOf(std::string_view path) const {
  uint32_t key = Find(path);
  if (key == FoldedNameIndex::kMissing) return {};
  return ValuesOfKey(key);
}

std::vector<std::string> RegistryData::SubKeys(std::string_view path) const {
  std::vector<std::string> names;
  std::string prefix = path.empty() ? "" : std::string(path) + '\\';
  for (auto it = OrderPosition(prefix); it != order_.end() && StartsWithFolded(NameOf(*it), prefix); ++it) {
    std::string_view rest = NameOf(*it).substr(prefix.size());
    if (!rest.empty() && rest.find('\\') == std::string_view::npos) names.emplace_back(rest);
  }
  return names;
}

size_t RegistryData::SerializedSize(size_t atMost) const {
  size_t size = kRegistryHeader.size() + 1;
  for (uint32_t key : order_) {
    if (size > atMost) return size;
    size += EscapedSize(NameOf(key), true) + 3;
    for (const RegistryValue& value : ValuesOfKey(key))
      size += ValueNameSize(value.name) + EscapedSize(value.data, false) + 2;
  }
  return size + 5 + std::to_string(order_.size()).size();
}

std::string RegistryData::Serialize() const {
  std::string out;
  out.reserve(SerializedSize());
  out.append(kRegistryHeader);
  out += '\n';
  for (uint32_t key : order_) {
    out += '[';
    AppendEscaped(out, NameOf(key), true);
    out += "]\n";
    for (const RegistryValue& value : ValuesOfKey(key)) {
      AppendValueName(out, value.name);
      out += '=';
      AppendEscaped(out, value.data, false);
      out += '\n';
    }
  }
  out += "end ";
  out += std::to_string(order_.size());
  out += '\n';
  return out;
}
