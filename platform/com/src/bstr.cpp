/*
 * Converts Bstr text between UTF-16 and the UTF-8 and CP932 byte encodings, and compares member
 * names with ASCII letters case-folded.
 */
#include "com/bstr.h"

#include "base/codepage.h"

Bstr Bstr::FromUtf8(std::string_view utf8) { return Bstr(Utf8ToUtf16(utf8)); }
Bstr Bstr::FromCp932(std::string_view cp932) { return Bstr(Cp932ToUtf16(cp932)); }
std::string Bstr::ToUtf8() const { return Utf16ToUtf8(text_); }
std::string Bstr::ToCp932() const { return Utf16ToCp932(text_); }

// Lengths must match first. Only 'a'-'z' fold, so non-ASCII letters compare exactly: "Value"
// equals "VALUE" but not "Valu".
bool NamesEqual(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  auto fold = [](char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c; };
  for (size_t i = 0; i < a.size(); ++i)
    if (fold(a[i]) != fold(b[i])) return false;
  return true;
}
