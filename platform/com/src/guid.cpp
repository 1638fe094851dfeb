/*
 * Parses, formats, serializes and hashes GUIDs.
 */
#include "com/guid.h"

#include <cstdio>
#include <cstring>

std::optional<GUID> GuidFromString(std::string_view text) { return guid_detail::Parse(text); }

std::string GuidToString(const GUID& g) {
  char text[39];
  // This is the braced uppercase form, 38 characters plus the terminator, which exactly fills
  // text[39].
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.Data1, g.Data2, g.Data3,
                g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
  return text;
}

std::array<uint8_t, 16> GuidToBytes(const GUID& g) {
  std::array<uint8_t, 16> b{};
  // Data1, Data2 and Data3 are written little-endian and Data4 byte by byte. GuidFromBytes reads
  // the same layout back, so the two round-trip.
  for (int i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>(g.Data1 >> (8 * i));
  for (int i = 0; i < 2; ++i) b[4 + i] = static_cast<uint8_t>(g.Data2 >> (8 * i));
  for (int i = 0; i < 2; ++i) b[6 + i] = static_cast<uint8_t>(g.Data3 >> (8 * i));
  std::memcpy(&b[8], g.Data4.data(), 8);
  return b;
}

GUID GuidFromBytes(const uint8_t (&b)[16]) {
  GUID g;
  g.Data1 = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
  g.Data2 = static_cast<uint16_t>(b[4] | b[5] << 8);
  g.Data3 = static_cast<uint16_t>(b[6] | b[7] << 8);
  std::memcpy(g.Data4.data(), &b[8], 8);
  return g;
}

size_t GuidHash::operator()(const GUID& g) const noexcept {
  // Data1 fills the high half and Data2 and Data3 the low half. After multiplication, this is
  // mixed with Data4's eight bytes so that every field affects the hash.
  uint64_t lo = uint64_t(g.Data1) << 32 | uint32_t(g.Data2) << 16 | g.Data3;
  uint64_t hi;
  std::memcpy(&hi, g.Data4.data(), 8);
  return std::hash<uint64_t>{}(lo * 0x9E3779B97F4A7C15ull ^ hi);
}
