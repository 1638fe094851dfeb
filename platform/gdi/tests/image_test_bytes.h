#pragma once
// Builds small image files byte by byte for the reader tests, so that each
// fixture shows exactly which field it sets.
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace image_test {

class Bytes {
 public:
  Bytes& u8(uint8_t v) {
    data.push_back(v);
    return *this;
  }
  Bytes& u16(uint16_t v) { return u8(v & 0xFF).u8(v >> 8); }
  Bytes& u32(uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
  Bytes& i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }
  Bytes& raw(std::initializer_list<uint8_t> bytes) {
    data.insert(data.end(), bytes);
    return *this;
  }
  Bytes& raw(const std::vector<uint8_t>& bytes) {
    data.insert(data.end(), bytes.begin(), bytes.end());
    return *this;
  }
  std::vector<uint8_t> data;
};

struct InfoHeader {
  uint32_t size = 40;
  int32_t width = 1;
  int32_t height = 1;
  uint16_t bitCount = 24;
  uint32_t compression = 0;
  uint32_t sizeImage = 0;
  uint32_t colorsUsed = 0;
};

inline Bytes& AppendInfoHeader(Bytes& b, const InfoHeader& h) {
  b.u32(h.size).i32(h.width).i32(h.height).u16(1).u16(h.bitCount).u32(h.compression).u32(h.sizeImage);
  b.i32(0).i32(0).u32(h.colorsUsed).u32(0);
  for (uint32_t i = 40; i < h.size; i += 4) b.u32(0);  // longer header forms: zero fields
  return b;
}

// A BMP file header for a DIB of `dibSize` bytes whose pixels start `bitsOffset` into the file.
inline Bytes BmpFileHeader(uint32_t dibSize, uint32_t bitsOffset) {
  Bytes b;
  b.raw({'B', 'M'}).u32(14 + dibSize).u32(0).u32(bitsOffset);
  return b;
}

// header + table + bits as a whole BMP file, pixels right after the table.
inline std::vector<uint8_t> BmpFile(const InfoHeader& h, std::initializer_list<uint32_t> table,
                                    const std::vector<uint8_t>& bits) {
  Bytes dib;
  AppendInfoHeader(dib, h);
  for (uint32_t c : table) dib.u32(c);
  const uint32_t offset = 14 + static_cast<uint32_t>(dib.data.size());
  dib.raw(bits);
  Bytes file = BmpFileHeader(static_cast<uint32_t>(dib.data.size()), offset);
  file.raw(dib.data);
  return file.data;
}

inline uint32_t ReadU32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t{b[at + 3]} << 24);
}
inline uint16_t ReadU16(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

}  // namespace image_test
