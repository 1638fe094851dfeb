#pragma once
// Little-endian reads from an untrusted byte span. Every read is checked
// against the bytes present; running past the end throws ImageFormatError
// with the caller's description of what was being read.
#include <cstddef>
#include <cstdint>
#include <span>

#include "image_error.h"

namespace gdi::image_detail {

class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes, size_t offset = 0) : bytes_(bytes), offset_(offset) {
    Require(offset <= bytes.size(), "offset past the end of the data");
  }

  size_t offset() const { return offset_; }
  size_t remaining() const { return bytes_.size() - offset_; }

  uint8_t U8(const char* what) { return Take(1, what)[0]; }
  uint16_t U16(const char* what) {
    const uint8_t* p = Take(2, what);
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
  }
  uint32_t U32(const char* what) {
    const uint8_t* p = Take(4, what);
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
  }
  int32_t I32(const char* what) { return static_cast<int32_t>(U32(what)); }
  std::span<const uint8_t> Bytes(size_t count, const char* what) { return {Take(count, what), count}; }
  void Skip(size_t count, const char* what) { Take(count, what); }

 private:
  const uint8_t* Take(size_t count, const char* what) {
    if (count > remaining()) Fail(std::string(what) + " cut short");
    const uint8_t* p = bytes_.data() + offset_;
    offset_ += count;
    return p;
  }

  std::span<const uint8_t> bytes_;
  size_t offset_;
};

}  // namespace gdi::image_detail
