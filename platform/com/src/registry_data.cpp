#include "com/registry.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

namespace {

constexpr std::string_view kHeader = "instruments-registry 1";

char Fold(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool StartsWithFolded(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (Fold(text[i]) != Fold(prefix[i])) return false;
  return true;
}

// Characters that would be read as syntax are escaped as %XX.
bool NeedsEscape(unsigned char c, bool inKey) {
  return c < 0x20 || c == 0x7F || c == '%' || c == '=' || (inKey && (c == '[' || c == ']'));
}

std::string HexEscape(unsigned char c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  return {'%', kHex[c >> 4], kHex[c & 15]};
}

std::string Escape(std::string_view text, bool inKey) {
  std::string out;
  for (unsigned char c : text) {
    if (NeedsEscape(c, inKey)) {
      out += HexEscape(c);
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// A value's name starts its line: one that would read as a key line ("[...")
// or the end line ("end ...") has its first character escaped.
std::string EscapeValueName(std::string_view name) {
  std::string out = Escape(name, false);
  if (out.starts_with('[') || out.starts_with("end ")) out.replace(0, 1, HexEscape(static_cast<unsigned char>(out[0])));
  return out;
}

}  // namespace

// Reads the file's text; a friend of RegistryData, to fill it key by key.
class RegistryParser {
 public:
  RegistryParser(std::string_view text, const std::string& source) : text_(text), source_(source) {}

  RegistryData Run() {
    std::string_view line;
    if (!NextLine(line) || line != kHeader) Fail("missing header \"" + std::string(kHeader) + "\"");
    RegistryData data;
    RegistryData::Values* values = nullptr;  // the current key's
    size_t declared = 0;
    // Parents made before their own line (never in a file we wrote): their line is no duplicate.
    std::unordered_set<const RegistryData::Key*> madeAsParents;
    // Sized once for the keys the text lists, so that the table does not grow while it fills.
    size_t listed = 0;
    for (size_t at = text_.find("\n["); at != std::string_view::npos; at = text_.find("\n[", at + 2)) ++listed;
    data.keys_.reserve(listed);
    std::string_view previous;  // the key before, whose parents all exist
    while (NextLine(line)) {
      if (line.starts_with("end ")) {
        size_t count = ParseCount(line.substr(4));
        if (count != declared) Fail("key count " + std::to_string(count) + " does not match");
        if (pos_ != text_.size()) Fail("data after the end line");
        return data;
      }
      if (line.starts_with("[")) {
        if (!line.ends_with("]")) Fail("unterminated key");
        std::string path = CheckedPath(Unescape(line.substr(1, line.size() - 2)));
        // A file we wrote lists a key's parents before it, mostly the key
        // before or its parents: those need no look-up. Any other order works too.
        for (size_t at = path.find('\\'); at != std::string::npos; at = path.find('\\', at + 1)) {
          std::string_view parent = std::string_view(path).substr(0, at);
          if (IsKeyOrParent(parent, previous)) continue;
          auto [made, isNew] = data.Ensure(std::string(parent));
          if (isNew) madeAsParents.insert(&made);
        }
        auto [key, isNew] = data.Ensure(std::move(path));
        if (!isNew && madeAsParents.erase(&key) == 0) Fail("duplicate key");
        ++declared;
        values = &key.second;
        previous = key.first;
        continue;
      }
      if (!values) Fail("value outside a key");
      size_t eq = line.find('=');
      if (eq == std::string_view::npos) Fail("expected name=data");
      if (!values->try_emplace(Unescape(line.substr(0, eq)), Unescape(line.substr(eq + 1))).second)
        Fail("duplicate value");
    }
    Fail("truncated: no end line");
  }

 private:
  // Whether path names the key `of` or one of its parents (ASCII case ignored).
  static bool IsKeyOrParent(std::string_view path, std::string_view of) {
    return StartsWithFolded(of, path) && (of.size() == path.size() || of[path.size()] == '\\');
  }

  bool NextLine(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) Fail("truncated: last line has no line break");
    line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    ++lineNumber_;
    return true;
  }

  std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
      size_t escape = text.find('%', i);
      out.append(text.substr(i, escape == std::string_view::npos ? std::string_view::npos : escape - i));
      if (escape == std::string_view::npos) break;
      unsigned value = 0;
      if (escape + 2 >= text.size()) Fail("bad escape");
      auto [p, ec] = std::from_chars(text.data() + escape + 1, text.data() + escape + 3, value, 16);
      if (ec != std::errc() || p != text.data() + escape + 3) Fail("bad escape");
      out += static_cast<char>(value);
      i = escape + 3;
    }
    return out;
  }

  std::string CheckedPath(std::string path) {
    if (path.empty() || path.front() == '\\' || path.back() == '\\' ||
        path.find("\\\\") != std::string::npos)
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
    throw RegistryError("component registry " + source_ + " is damaged (line " +
                        std::to_string(lineNumber_) + "): " + why);
  }

  std::string_view text_;
  const std::string& source_;
  size_t pos_ = 0;
  size_t lineNumber_ = 0;
};

namespace {
thread_local uint64_t t_nameCompares = 0;
}  // namespace

uint64_t RegistryNameCompares() { return t_nameCompares; }

bool CaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const {
  ++t_nameCompares;
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Fold(x) < Fold(y); });
}

size_t CaseInsensitiveHash::operator()(std::string_view name) const {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a over the folded bytes
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(Fold(c))) * 1099511628211ull;
  return static_cast<size_t>(hash);
}

bool CaseInsensitiveEqual::operator()(std::string_view a, std::string_view b) const {
  ++t_nameCompares;
  return a.size() == b.size() && StartsWithFolded(a, b);
}

RegistryData::RegistryData(const RegistryData& other) : keys_(other.keys_) {
  for (const Key* key : other.order_) order_.emplace_hint(order_.end(), &*keys_.find(key->first));
}

RegistryData& RegistryData::operator=(RegistryData other) noexcept {
  keys_.swap(other.keys_);
  order_.swap(other.order_);
  return *this;
}

std::pair<RegistryData::Key&, bool> RegistryData::Ensure(std::string path) {
  auto [it, isNew] = keys_.try_emplace(std::move(path));
  // Keys come in file order when a file is read: then the hint is right and the insertion costs one compare.
  if (isNew) order_.emplace_hint(order_.end(), &*it);
  return {*it, isNew};
}

void RegistryData::Erase(std::set<const Key*, KeyOrder>::iterator at) {
  const Key* key = *at;
  order_.erase(at);
  keys_.erase(keys_.find(key->first));
}

bool RegistryData::HasKey(std::string_view path) const { return keys_.find(path) != keys_.end(); }

void RegistryData::CreateKey(std::string_view path) {
  for (size_t at = path.find('\\'); at != std::string_view::npos; at = path.find('\\', at + 1))
    Ensure(std::string(path.substr(0, at)));
  Ensure(std::string(path));
}

bool RegistryData::DeleteTree(std::string_view path) {
  auto it = order_.find(path);
  if (it == order_.end()) return false;
  Erase(it);
  // The subkeys are one range in file order: every name that starts with the path and a backslash.
  std::string prefix = std::string(path) + '\\';
  for (auto sub = order_.lower_bound(std::string_view(prefix));
       sub != order_.end() && StartsWithFolded((*sub)->first, prefix);)
    Erase(sub++);
  return true;
}

std::optional<std::string> RegistryData::GetValue(std::string_view path, std::string_view name) const {
  const Values* values = ValuesOf(path);
  if (!values) return std::nullopt;
  auto it = values->find(name);
  if (it == values->end()) return std::nullopt;
  return it->second;
}

void RegistryData::SetValue(std::string_view path, std::string_view name, std::string_view data) {
  CreateKey(path);
  keys_.find(path)->second[std::string(name)] = std::string(data);
}

const RegistryData::Values* RegistryData::ValuesOf(std::string_view path) const {
  auto it = keys_.find(path);
  return it == keys_.end() ? nullptr : &it->second;
}

std::vector<std::string> RegistryData::SubKeys(std::string_view path) const {
  std::vector<std::string> names;
  std::string prefix = path.empty() ? "" : std::string(path) + '\\';
  for (auto it = order_.lower_bound(std::string_view(prefix));
       it != order_.end() && StartsWithFolded((*it)->first, prefix); ++it) {
    std::string_view rest = std::string_view((*it)->first).substr(prefix.size());
    if (!rest.empty() && rest.find('\\') == std::string_view::npos) names.emplace_back(rest);
  }
  return names;
}

std::string RegistryData::Serialize() const {
  std::string out(kHeader);
  out += '\n';
  for (const Key* key : order_) {
    out += '[' + Escape(key->first, true) + "]\n";
    for (const auto& [name, data] : key->second) out += EscapeValueName(name) + '=' + Escape(data, false) + '\n';
  }
  out += "end " + std::to_string(keys_.size()) + '\n';
  return out;
}

RegistryData RegistryData::Parse(std::string_view text, const std::string& sourceName) {
  return RegistryParser(text, sourceName).Run();
}
