#include "com/registry.h"

#include <algorithm>
#include <charconv>
#include <set>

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

class Parser {
 public:
  Parser(std::string_view text, const std::string& source) : text_(text), source_(source) {}

  RegistryData Run() {
    std::string_view line;
    if (!NextLine(line) || line != kHeader) Fail("missing header \"" + std::string(kHeader) + "\"");
    RegistryData data;
    std::string key;
    size_t keysSeen = 0;
    while (NextLine(line)) {
      if (line.starts_with("end ")) {
        size_t count = ParseCount(line.substr(4));
        if (count != keysSeen) Fail("key count " + std::to_string(count) + " does not match");
        if (pos_ != text_.size()) Fail("data after the end line");
        return data;
      }
      if (line.starts_with("[")) {
        if (!line.ends_with("]")) Fail("unterminated key");
        key = CheckedPath(Unescape(line.substr(1, line.size() - 2)));
        if (!seen_.insert(key).second) Fail("duplicate key");
        data.CreateKey(key);
        ++keysSeen;
        continue;
      }
      if (key.empty()) Fail("value outside a key");
      size_t eq = line.find('=');
      if (eq == std::string_view::npos) Fail("expected name=data");
      std::string name = Unescape(line.substr(0, eq));
      if (data.ValuesOf(key)->contains(name)) Fail("duplicate value");
      data.SetValue(key, name, Unescape(line.substr(eq + 1)));
    }
    Fail("truncated: no end line");
  }

 private:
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
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '%') {
        out += text[i];
        continue;
      }
      unsigned value = 0;
      if (i + 2 >= text.size()) Fail("bad escape");
      auto [p, ec] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
      if (ec != std::errc() || p != text.data() + i + 3) Fail("bad escape");
      out += static_cast<char>(value);
      i += 2;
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
  std::set<std::string, CaseInsensitiveLess> seen_;
};

}  // namespace

bool CaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Fold(x) < Fold(y); });
}

bool RegistryData::HasKey(std::string_view path) const { return keys_.find(path) != keys_.end(); }

void RegistryData::CreateKey(std::string_view path) {
  for (size_t at = path.find('\\'); at != std::string_view::npos; at = path.find('\\', at + 1))
    keys_.try_emplace(std::string(path.substr(0, at)));
  keys_.try_emplace(std::string(path));
}

bool RegistryData::DeleteTree(std::string_view path) {
  auto it = keys_.find(path);
  if (it == keys_.end()) return false;
  keys_.erase(it);
  std::string prefix = std::string(path) + '\\';
  std::erase_if(keys_, [&](const auto& entry) { return StartsWithFolded(entry.first, prefix); });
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
  for (const auto& [key, values] : keys_) {
    if (key.size() <= prefix.size() || !StartsWithFolded(key, prefix)) continue;
    std::string_view rest = std::string_view(key).substr(prefix.size());
    if (rest.find('\\') == std::string_view::npos) names.emplace_back(rest);
  }
  return names;
}

std::string RegistryData::Serialize() const {
  std::string out(kHeader);
  out += '\n';
  for (const auto& [key, values] : keys_) {
    out += '[' + Escape(key, true) + "]\n";
    for (const auto& [name, data] : values) out += EscapeValueName(name) + '=' + Escape(data, false) + '\n';
  }
  out += "end " + std::to_string(keys_.size()) + '\n';
  return out;
}

RegistryData RegistryData::Parse(std::string_view text, const std::string& sourceName) {
  return Parser(text, sourceName).Run();
}
