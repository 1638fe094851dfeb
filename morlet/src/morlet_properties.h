#pragma once
// The label's stored properties and how they are read from its stream: the
// common head (version, extent, stock-property mask, stock values), three
// short values, the caption and a 20-byte tail kept as it came.
#include <array>
#include <cstdint>
#include <string>

#include "com/stream.h"
#include "gdi/types.h"

namespace morlet {

struct MorletFont {
  std::string face = "\x82\x6c\x82\x72 \x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e";  // ＭＳ Ｐゴシック, code page 932
  double points = 9;
  uint16_t charset = 128;
  uint8_t style = 0;
  uint16_t weight = 400;
};

struct MorletProperties {
  uint32_t version = 0x00010000;
  int32_t extentWidth = 0, extentHeight = 0;
  uint32_t stockMask = 0xED;
  COLORREF foreColor = 0x80000012;  // button text
  COLORREF backColor = 0x8000000F;  // button face
  MorletFont font;
  int16_t borderStyle = 0;
  bool enabled = true;
  int16_t appearance = 0;
  std::array<int16_t, 3> shorts{0, 1, 1};
  std::string caption;  // code page 932
  std::array<uint8_t, 20> tail{};
};

// Reads the whole stored stream. On failure *out is untouched and *why says
// what was wrong (the stream ends early, a length runs past it, an unknown
// version or font object).
HRESULT ReadMorletProperties(IStream* stream, MorletProperties* out, std::string* why);

}  // namespace morlet
