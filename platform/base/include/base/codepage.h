#pragma once
// Conversion between code page 932 (the byte strings the controls store and
// draw) and Unicode. This is the project's only code-page conversion.
#include <string>
#include <string_view>

// Bytes that are not valid code page 932 decode to U+FFFD, one per bad byte.
std::u16string Cp932ToUtf16(std::string_view cp932);
std::string Cp932ToUtf8(std::string_view cp932);

// Characters that code page 932 cannot hold encode to '?'.
std::string Utf16ToCp932(std::u16string_view utf16);
std::string Utf8ToCp932(std::string_view utf8);

// UTF-8 <-> UTF-16 without going through code page 932.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
