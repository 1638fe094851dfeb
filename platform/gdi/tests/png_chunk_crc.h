#pragma once
// What forging a PNG chunk takes: the CRC-32 chunks carry (over the chunk
// type and data) and big-endian 32-bit fields. Shared by the PNG tests and
// the PNG fuzz target.
#include <cstddef>
#include <cstdint>

namespace gdi::testing {

inline uint32_t PngCrc32(const uint8_t* data, size_t size) {
  uint32_t crc = 0xFFFFFFFF;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

inline void PutBigEndian32(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

}  // namespace gdi::testing
