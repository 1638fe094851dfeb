// Reading the registry file. The parse works on its own copy of the text,
// kept as the data's arena: names and values are unescaped in place there
// and stay views into it, so that a parse allocates a few blocks whatever the
// number of keys, and they all go at once with the data.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>

#include "com/registry.h"
#include "folded_name.h"
#include "key_path.h"
#include "registry_format.h"

class RegistryParser {
 public:
  RegistryParser(std::string_view text, const std::string& source) : text_(text), source_(source) {}

  RegistryData Run() {
    if (text_.empty()) Fail("missing header \"" + std::string(kRegistryHeader) + "\"");
    bytes_ = data_.arena_.Allocate(text_.size());
    std::memcpy(bytes_, text_.data(), text_.size());
    std::string_view line;
    if (!NextLine(line) || line != kRegistryHeader) Fail("missing header \"" + std::string(kRegistryHeader) + "\"");
    Reserve();
    size_t declared = 0;
    while (NextLine(line)) {
      if (line.starts_with("end ")) {
        FinishValues();
        size_t count = ParseCount(line.substr(4));
        if (count != declared) Fail("key count " + std::to_string(count) + " does not match");
        if (pos_ != text_.size()) Fail("data after the end line");
        if (!keysInOrder_) SortKeys();
        return std::move(data_);
      }
      if (line.starts_with("[")) {
        FinishValues();
        if (!line.ends_with("]")) Fail("unterminated key");
        current_ = AddKeyLine(CheckedPath(Unescape(line.substr(1, line.size() - 2))));
        data_.keys_[current_].firstValue = static_cast<uint32_t>(data_.values_.size());
        ++declared;
        continue;
      }
      if (current_ == kNoKey) Fail("value outside a key");
      size_t eq = line.find('=');
      if (eq == std::string_view::npos) Fail("expected name=data");
      AddValue(RegistryValue{Unescape(line.substr(0, eq)), Unescape(line.substr(eq + 1))});
    }
    Fail("truncated: no end line");
  }

 private:
  static constexpr uint32_t kNoKey = FoldedNameIndex::kMissing;

  // Sized once for the keys and values the text lists, so that nothing grows while it fills.
  void Reserve() {
    size_t keys = 0, lines = 0;
    for (size_t at = text_.find('\n'); at != std::string_view::npos; at = text_.find('\n', at + 1)) {
      ++lines;
      if (at + 1 < text_.size() && text_[at + 1] == '[') ++keys;
    }
    data_.keys_.reserve(keys);
    parentOf_.reserve(keys);
    levels_.reserve(32);  // deeper than any registration goes
    data_.order_.reserve(keys);
    data_.index_.Reserve(keys);
    data_.values_.reserve(lines > keys + 2 ? lines - keys - 2 : 0);  // less the header and the end line
  }

  // The key a line names, with every missing parent made. A file we wrote
  // lists a key's parents before it, mostly the key before or its parents:
  // then the parent is found by walking up from the key before, without a
  // look-up. Otherwise each level of the path is hashed in one pass along it
  // and looked up from the deepest parent until one exists (then all above it
  // do), and the missing ones are made.
  uint32_t AddKeyLine(std::string_view path) {
    const void* lastBackslash = ::memrchr(path.data(), '\\', path.size());  // a word at a time, unlike rfind
    const size_t parentEnd = lastBackslash ? static_cast<size_t>(static_cast<const char*>(lastBackslash) - path.data())
                                           : std::string_view::npos;
    uint32_t parent = kNoKey, hash;
    bool madeParents = false;
    if (!lastBackslash) {
      hash = FoldedNameIndex::Hash(path);
    } else if (previous_ != kNoKey && IsKeyOrParent(path.substr(0, parentEnd), data_.NameOf(previous_))) {
      for (parent = previous_; data_.NameOf(parent).size() > parentEnd;) parent = parentOf_[parent];
      hash = FoldedNameIndex::Hash(path);
    } else {
      SplitKeyPath(path, levels_);
      size_t level = data_.ExistingLevels(path, levels_, levels_.size() - 1, parent);
      for (const size_t firstMade = level; level + 1 < levels_.size(); ++level) {
        parent = MakeKey(path.substr(0, levels_[level].end), levels_[level].hash, parent, level > firstMade).first;
        data_.keys_[parent].madeAsParent = true;  // its own line, if it comes, is no duplicate
        madeParents = true;
      }
      hash = levels_.back().hash;
    }
    auto [key, isNew] = MakeKey(path, hash, parent, madeParents);
    if (!isNew) {
      if (!data_.keys_[key].madeAsParent) Fail("duplicate key");
      data_.keys_[key].madeAsParent = false;
    }
    previous_ = key;
    return key;
  }

  // Whether path names the key `of` or one of its parents (ASCII case ignored).
  static bool IsKeyOrParent(std::string_view path, std::string_view of) {
    return StartsWithFolded(of, path) && (of.size() == path.size() || of[path.size()] == '\\');
  }

  // The key of that name, made under parent (kNoKey at the top) when new. One
  // that extends the key made just before it (its parent) is in order after
  // it without a compare; any other costs one compare with the last key,
  // which keeps keys in file order when they come sorted.
  std::pair<uint32_t, bool> MakeKey(std::string_view name, uint32_t hash, uint32_t parent, bool extendsLast) {
    const auto [key, isNew] = data_.Add(name, hash);
    if (!isNew) return {key, false};
    parentOf_.push_back(parent);
    if (keysInOrder_ && !extendsLast && !data_.order_.empty() &&
        !CaseInsensitiveLess()(data_.NameOf(data_.order_.back()), name))
      keysInOrder_ = false;
    data_.order_.push_back(key);
    return {key, true};
  }

  // The keys of a file in another order put in order of their names without
  // comparing whole paths: the subkeys of each key are ordered by their own
  // level's name, each subkey once as itself and once for all its subkeys,
  // which sort as its name followed by a backslash ("A" < "A-x" < "A\B").
  void SortKeys() {
    const uint32_t count = static_cast<uint32_t>(data_.keys_.size()), root = count;
    auto parentOf = [&](uint32_t key) { return parentOf_[key] == kNoKey ? root : parentOf_[key]; };
    // The subkeys of key k (the root's: the top keys) are entries [2 first[k], 2 first[k + 1]).
    std::vector<uint32_t> first(count + 2, 0);
    for (uint32_t key = 0; key < count; ++key) ++first[parentOf(key) + 1];
    for (uint32_t k = 0; k <= root; ++k) first[k + 1] += first[k];
    std::vector<uint32_t> entries(2 * size_t{count});  // 2 key: the key itself; 2 key + 1: its subkeys
    std::vector<uint32_t> filled(first.begin(), first.end() - 1);
    for (uint32_t key = 0; key < count; ++key) {
      const uint32_t at = 2 * filled[parentOf(key)]++;
      entries[at] = 2 * key;
      entries[at + 1] = 2 * key + 1;
    }
    for (uint32_t k = 0; k <= root; ++k) {
      const size_t levelStart = k == root ? 0 : data_.NameOf(k).size() + 1;
      auto entryLess = [&](uint32_t a, uint32_t b) {
        return LevelLess(data_.NameOf(a / 2).substr(levelStart), a % 2, data_.NameOf(b / 2).substr(levelStart), b % 2);
      };
      std::sort(entries.begin() + 2 * first[k], entries.begin() + 2 * first[k + 1], entryLess);
    }
    data_.order_.clear();
    std::vector<std::pair<uint32_t, uint32_t>> pending{{2 * first[root], 2 * first[root + 1]}};  // entries to walk
    while (!pending.empty()) {
      if (pending.back().first == pending.back().second) {
        pending.pop_back();
        continue;
      }
      const uint32_t entry = entries[pending.back().first++];
      if (entry % 2 == 0) {
        data_.order_.push_back(entry / 2);
      } else if (first[entry / 2] != first[entry / 2 + 1]) {
        pending.emplace_back(2 * first[entry / 2], 2 * first[entry / 2 + 1]);
      }
    }
  }

  // Whether the level name a, or all under it (a followed by a backslash),
  // sorts before b or all under b: bytes compared as char, folded.
  static bool LevelLess(std::string_view a, bool underA, std::string_view b, bool underB) {
    const size_t common = std::min(a.size(), b.size());
    if (int order = CompareFolded(a.substr(0, common), b.substr(0, common))) return order < 0;
    auto next = [common](std::string_view level, bool under) {
      return common < level.size() ? int{Fold(level[common])} : under ? int{'\\'} : INT_MIN;
    };
    return next(a, underA) < next(b, underB);
  }

  // Values come sorted from a file we wrote: then each costs one compare with the one before.
  void AddValue(const RegistryValue& value) {
    RegistryData::Key& key = data_.keys_[current_];
    if (key.valueCount > 0 && valuesInOrder_) {
      const RegistryValue& last = data_.values_.back();
      if (!CaseInsensitiveLess()(last.name, value.name)) {
        if (!CaseInsensitiveLess()(value.name, last.name)) Fail("duplicate value");
        valuesInOrder_ = false;
      }
    }
    data_.values_.push_back(value);
    ++key.valueCount;
  }

  // The current key's values sorted, once all are read; a duplicate name
  // found then is reported at the line where it first came twice.
  void FinishValues() {
    if (valuesInOrder_) return;
    valuesInOrder_ = true;
    const RegistryData::Key& key = data_.keys_[current_];
    auto first = data_.values_.begin() + key.firstValue, last = first + key.valueCount;
    auto less = [](const RegistryValue& a, const RegistryValue& b) { return CaseInsensitiveLess()(a.name, b.name); };
    std::sort(first, last, less);
    const char* repeated = nullptr;  // the earliest second occurrence of a name
    for (auto group = first; group != last;) {
      auto end = std::upper_bound(group, last, *group, less);
      if (end - group > 1) {
        std::vector<const char*> places;
        for (auto it = group; it != end; ++it) places.push_back(it->name.data());
        std::nth_element(places.begin(), places.begin() + 1, places.end());
        if (!repeated || places[1] < repeated) repeated = places[1];
      }
      group = end;
    }
    if (repeated) {
      // Unescaping may have made line breaks in the copy: the lines are counted in the text as read.
      lineNumber_ = 1 + static_cast<size_t>(std::count(text_.begin(), text_.begin() + (repeated - bytes_), '\n'));
      Fail("duplicate value");
    }
  }

  // The next line, a view into the copy.
  bool NextLine(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    const void* end = std::memchr(bytes_ + pos_, '\n', text_.size() - pos_);
    if (!end) Fail("truncated: last line has no line break");
    size_t length = static_cast<size_t>(static_cast<const char*>(end) - (bytes_ + pos_));
    line = std::string_view(bytes_ + pos_, length);
    pos_ += length + 1;
    ++lineNumber_;
    return true;
  }

  // The %XX escapes of a part of a line decoded where it lies in the copy:
  // the decoded text is never longer, and is written behind what is still to read.
  std::string_view Unescape(std::string_view text) {
    size_t read = text.find('%');
    if (read == std::string_view::npos) return text;
    char* const start = bytes_ + (text.data() - bytes_);
    char* out = start + read;
    while (read != std::string_view::npos) {
      unsigned value = 0;
      if (read + 2 >= text.size()) Fail("bad escape");
      auto [p, ec] = std::from_chars(text.data() + read + 1, text.data() + read + 3, value, 16);
      if (ec != std::errc() || p != text.data() + read + 3) Fail("bad escape");
      *out++ = static_cast<char>(value);
      read += 3;
      size_t next = text.find('%', read);
      size_t plain = (next == std::string_view::npos ? text.size() : next) - read;
      std::memmove(out, start + read, plain);
      out += plain;
      read = next;
    }
    return std::string_view(start, static_cast<size_t>(out - start));
  }

  std::string_view CheckedPath(std::string_view path) {
    if (path.empty() || path.front() == '\\' || path.back() == '\\' || path.find("\\\\") != std::string_view::npos)
      Fail("malformed key path");
    // Levels are never empty: a path no longer than this cannot be too deep.
    if (path.size() > 2 * RegistryData::kMaxKeyDepth && KeyPathDepth(path) > RegistryData::kMaxKeyDepth)
      Fail(KeyPathTooDeep());
    return path;
  }

  size_t ParseCount(std::string_view text) {
    size_t count = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (ec != std::errc() || p != text.data() + text.size()) Fail("malformed end line");
    return count;
  }

  [[noreturn]] void Fail(const std::string& why) {
    throw RegistryError("component registry " + source_ + " is damaged (line " + std::to_string(lineNumber_) +
                        "): " + why);
  }

  std::string_view text_;  // as read; the parse works on its copy at bytes_
  const std::string& source_;
  RegistryData data_;
  char* bytes_ = nullptr;
  size_t pos_ = 0;
  size_t lineNumber_ = 0;
  std::vector<KeyLevel> levels_;    // of the key line being read
  std::vector<uint32_t> parentOf_;  // by key number; kNoKey for a top key
  uint32_t previous_ = kNoKey;      // the key of the line before
  uint32_t current_ = kNoKey;       // the key whose values are being read
  bool keysInOrder_ = true;
  bool valuesInOrder_ = true;  // the current key's
};

RegistryData RegistryData::Parse(std::string_view text, const std::string& sourceName) {
  return RegistryParser(text, sourceName).Run();
}
