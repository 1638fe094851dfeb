// Reading the registry file. The parse works on its own copy of the text,
// kept as the data's arena: names and values are unescaped in place there
// and stay views into it, so that a parse allocates a few blocks whatever the
// number of keys, and they all go at once with the data.
#include <algorithm>
#include <charconv>
#include <cstring>

#include "com/registry.h"
#include "folded_name.h"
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
    std::string_view previous;  // the key before, whose parents all exist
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
        std::string_view path = CheckedPath(Unescape(line.substr(1, line.size() - 2)));
        // A file we wrote lists a key's parents before it, mostly the key
        // before or its parents: those need no look-up. Any other order works too.
        for (size_t at = path.find('\\'); at != std::string_view::npos; at = path.find('\\', at + 1)) {
          std::string_view parent = path.substr(0, at);
          if (IsKeyOrParent(parent, previous)) continue;
          auto [made, isNew] = data_.Add(parent, FoldedNameIndex::Hash(parent));
          if (!isNew) continue;
          data_.keys_[made].madeAsParent = true;  // its own line, if it comes, is no duplicate
          AppendToOrder(made);
        }
        auto [number, isNew] = data_.Add(path, FoldedNameIndex::Hash(path));
        RegistryData::Key& key = data_.keys_[number];
        if (isNew) {
          AppendToOrder(number);
        } else if (key.madeAsParent) {
          key.madeAsParent = false;
        } else {
          Fail("duplicate key");
        }
        key.firstValue = static_cast<uint32_t>(data_.values_.size());
        ++declared;
        current_ = number;
        previous = key.name;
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
  static constexpr uint32_t kNoKey = UINT32_MAX;

  // Sized once for the keys and values the text lists, so that nothing grows while it fills.
  void Reserve() {
    size_t keys = 0, lines = 0;
    for (size_t at = text_.find('\n'); at != std::string_view::npos; at = text_.find('\n', at + 1)) {
      ++lines;
      if (at + 1 < text_.size() && text_[at + 1] == '[') ++keys;
    }
    data_.keys_.reserve(keys);
    data_.order_.reserve(keys);
    data_.index_.Reserve(keys);
    data_.values_.reserve(lines > keys + 2 ? lines - keys - 2 : 0);  // less the header and the end line
  }

  // Keys come sorted from a file we wrote: then each costs one compare with the one before.
  void AppendToOrder(uint32_t key) {
    if (keysInOrder_ && !data_.order_.empty() &&
        !CaseInsensitiveLess()(data_.NameOf(data_.order_.back()), data_.NameOf(key)))
      keysInOrder_ = false;
    data_.order_.push_back(key);
  }

  void SortKeys() {
    std::sort(data_.order_.begin(), data_.order_.end(),
              [this](uint32_t a, uint32_t b) { return CaseInsensitiveLess()(data_.NameOf(a), data_.NameOf(b)); });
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

  // Whether path names the key `of` or one of its parents (ASCII case ignored).
  static bool IsKeyOrParent(std::string_view path, std::string_view of) {
    return StartsWithFolded(of, path) && (of.size() == path.size() || of[path.size()] == '\\');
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
  uint32_t current_ = kNoKey;  // the key whose values are being read
  bool keysInOrder_ = true;
  bool valuesInOrder_ = true;  // the current key's
};

RegistryData RegistryData::Parse(std::string_view text, const std::string& sourceName) {
  return RegistryParser(text, sourceName).Run();
}
