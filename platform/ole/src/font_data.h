#pragma once
// The font object's own data in a property stream:
//   version      1 byte   always 1
//   charset      16-bit
//   style flags  1 byte   kStyleItalic | kStyleUnderline | kStyleStrikethrough
//   weight       16-bit   (bold is carried by the weight, not by a flag)
//   size         32-bit   points x 10000
//   name length  1 byte   n
//   name         n bytes  code page 932, no terminator
#include <cstdint>
#include <string>

#include "com/stream.h"

namespace ole {

inline constexpr uint8_t kFontDataVersion = 1;

enum : uint8_t {
  kStyleItalic = 0x02,
  kStyleUnderline = 0x04,
  kStyleStrikethrough = 0x08,
};

struct FontData {
  int16_t charset = 0;
  uint8_t styleFlags = 0;  // other bits than the three above are kept as read
  int16_t weight = 0;
  uint32_t size = 0;
  std::string faceName;  // code page 932, at most 255 bytes
};

// Reads exactly one record and nothing past it.
HRESULT ReadFontData(IStream* stream, FontData* data, std::string* error);
// E_INVALIDARG for a face name longer than 255 bytes.
HRESULT WriteFontData(IStream* stream, const FontData& data);

}  // namespace ole
