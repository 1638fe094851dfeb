#pragma once
// The automation string: UTF-16, owned, with conversions to the byte strings
// the controls keep (code page 932) and to UTF-8 for tools and tests.
#include <compare>
#include <string>
#include <string_view>

class Bstr {
 public:
  Bstr() = default;
  Bstr(std::u16string text) : text_(std::move(text)) {}
  Bstr(const char16_t* text) : text_(text ? text : u"") {}
  Bstr(const char*) = delete;  // say which code page: FromUtf8 or FromCp932

  static Bstr FromUtf8(std::string_view utf8);
  static Bstr FromCp932(std::string_view cp932);

  std::string ToUtf8() const;
  std::string ToCp932() const;

  const std::u16string& str() const { return text_; }
  size_t size() const { return text_.size(); }
  bool empty() const { return text_.empty(); }

  friend bool operator==(const Bstr&, const Bstr&) = default;
  friend auto operator<=>(const Bstr&, const Bstr&) = default;

 private:
  std::u16string text_;
};

// Name comparison the way dispatch names match: ASCII letters case-insensitive.
bool NamesEqual(std::u16string_view a, std::u16string_view b);
