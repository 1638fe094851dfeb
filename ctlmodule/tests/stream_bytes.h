#pragma once
// Writing an expected persisted stream field by field, little-endian.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "com/guid.h"

struct StreamBytes {
  std::vector<uint8_t> bytes;

  StreamBytes& U8(uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  StreamBytes& U16(uint16_t v) { return U8(uint8_t(v)).U8(uint8_t(v >> 8)); }
  StreamBytes& U32(uint32_t v) { return U16(uint16_t(v)).U16(uint16_t(v >> 16)); }
  StreamBytes& F32(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return U32(bits);
  }
  StreamBytes& F64(double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, 8);
    return U32(uint32_t(bits)).U32(uint32_t(bits >> 32));
  }
  StreamBytes& Text(const std::string& s) {
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }
  StreamBytes& Guid(const GUID& g) {
    auto b = GuidToBytes(g);
    bytes.insert(bytes.end(), b.begin(), b.end());
    return *this;
  }
  size_t size() const { return bytes.size(); }
};

// The last ownSize bytes of a saved stream: the control's own values, which
// follow its head (empty when the stream is shorter).
inline std::vector<uint8_t> OwnValuesOf(const std::vector<uint8_t>& saved, size_t ownSize) {
  if (saved.size() < ownSize) return {};
  return std::vector<uint8_t>(saved.end() - static_cast<std::ptrdiff_t>(ownSize), saved.end());
}

// A saved stream with its last ownSize bytes (the control's own values)
// replaced by own.
inline std::vector<uint8_t> WithOwnValues(std::vector<uint8_t> saved, size_t ownSize, const StreamBytes& own) {
  saved.resize(saved.size() - std::min(ownSize, saved.size()));
  saved.insert(saved.end(), own.bytes.begin(), own.bytes.end());
  return saved;
}
