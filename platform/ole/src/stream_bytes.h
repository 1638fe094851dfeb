#pragma once
// Little-endian fields read from and appended to the byte streams objects
// persist into. Readers fail with STG_E_READFAULT when the stream ends first.
#include <cstdint>
#include <string>
#include <vector>

#include "com/stream.h"

namespace ole {

HRESULT ReadU8(IStream* stream, uint8_t* value);
HRESULT ReadU16(IStream* stream, uint16_t* value);
HRESULT ReadU32(IStream* stream, uint32_t* value);
// How many bytes are left after the current position, when the stream can tell.
bool RemainingBytes(IStream* stream, uint64_t* remaining);

// Collects a record in memory so that it reaches the stream in one write.
class ByteWriter {
 public:
  void U8(uint8_t v) { bytes_.push_back(v); }
  void U16(uint16_t v);
  void U32(uint32_t v);
  void Raw(const void* data, size_t size);
  HRESULT WriteTo(IStream* stream) const;
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// Stores `message` in *error when error is given; returns hr.
HRESULT Fail(HRESULT hr, std::string* error, std::string message);

}  // namespace ole
