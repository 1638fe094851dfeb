#pragma once
// Raster operations: bits 16..23 of a ROP code are the truth table of the
// result over (pattern, source, destination), applied bit by bit.
#include <cstdint>

#include "gdi/bitmap.h"

namespace gdi::raster {

inline Pixel ApplyRop(uint8_t table, Pixel pattern, Pixel source, Pixel dest) {
  switch (table) {  // the common ones directly
    case 0xCC: return source;
    case 0xF0: return pattern;
    case 0x88: return source & dest;
    case 0xEE: return source | dest;
    case 0x66: return source ^ dest;
    case 0x00: return 0;
    case 0xFF: return 0x00FFFFFF;
    default: break;
  }
  Pixel result = 0;
  for (int bit = 0; bit < 8; ++bit) {
    if (!(table & (1u << bit))) continue;
    Pixel p = (bit & 4) ? pattern : ~pattern;
    Pixel s = (bit & 2) ? source : ~source;
    Pixel d = (bit & 1) ? dest : ~dest;
    result |= p & s & d;
  }
  return result & 0x00FFFFFF;
}

inline uint8_t RopTable(uint32_t rop) { return static_cast<uint8_t>((rop >> 16) & 0xFF); }
inline bool RopUsesSource(uint8_t t) { return ((t >> 2) & 0x33) != (t & 0x33); }

}  // namespace gdi::raster
