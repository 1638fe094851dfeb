#pragma once
// The extended meter's stored stream as its control's exchange order lays
// it out, read field by field from the bytes alone: the head (version 1.0,
// extent, stock mask 0xE5 with BackColor, Font, BorderStyle, Enabled,
// Appearance), then the 51 own values. Written apart from the screens'
// stream writer, so that the two check each other.
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace meter_layout {

struct DecodedMeter {
  int32_t extentWidth = 0, extentHeight = 0;
  uint32_t backColor = 0;
  std::string fontFace;  // code page 932
  uint16_t fontCharset = 0, fontWeight = 0;
  uint32_t fontSize = 0;  // points x 10000
  uint32_t panelColor = 0;
  // The own values in their order: shorts, colours and bools as integers,
  // doubles as doubles, strings as strings; pictures as their data size.
  std::vector<int64_t> integers;
  std::vector<double> doubles;
  std::vector<std::string> strings;
  std::vector<uint8_t> bools;
};

// The own values' kinds in order: s short, c colour, p picture, d double, b bool, t string.
inline constexpr std::string_view kOwnKinds =
    "sssscscpdddddsssbssttttttt"
    "sscss"
    "ccc"
    "sss"
    "ccc"
    "ssc"
    "bbb"
    "sbb"
    "ps";
static_assert(kOwnKinds.size() == 51);

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  bool Take(void* out, size_t n) {
    if (pos_ + n > bytes_.size()) return ok_ = false;
    std::memcpy(out, bytes_.data() + pos_, n);
    pos_ += n;
    return ok_;
  }
  uint8_t U8() {
    uint8_t v = 0;
    Take(&v, 1);
    return v;
  }
  uint16_t U16() {
    uint8_t b[2]{};
    Take(b, 2);
    return static_cast<uint16_t>(b[0] | b[1] << 8);
  }
  uint32_t U32() { return U16() | uint32_t(U16()) << 16; }
  bool ok() const { return ok_; }
  bool atEnd() const { return pos_ == bytes_.size(); }

 private:
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  bool ok_ = true;
};

// The font and picture objects' class identifiers as stored (first bytes).
inline constexpr uint8_t kFontClsid[16] = {0x03, 0x52, 0xe3, 0x0b, 0x91, 0x8f, 0xce, 0x11,
                                           0x9d, 0xe3, 0x00, 0xaa, 0x00, 0x4b, 0xb8, 0x51};
inline constexpr uint8_t kPictureClsid[16] = {0x04, 0x52, 0xe3, 0x0b, 0x91, 0x8f, 0xce, 0x11,
                                              0x9d, 0xe3, 0x00, 0xaa, 0x00, 0x4b, 0xb8, 0x51};

// The decoded stream, or nothing with *why set when the bytes do not hold
// exactly this layout (short, long, or an unexpected head or object).
inline std::optional<DecodedMeter> Decode(std::span<const uint8_t> bytes, std::string* why) {
  auto fail = [why](const char* what) -> std::optional<DecodedMeter> {
    if (why) *why = what;
    return std::nullopt;
  };
  Reader in(bytes);
  DecodedMeter m;
  if (in.U32() != 0x00010000u) return fail("not version 1.0");
  m.extentWidth = static_cast<int32_t>(in.U32());
  m.extentHeight = static_cast<int32_t>(in.U32());
  if (in.U32() != 0xE5u) return fail("not the stock mask 0xE5");
  m.backColor = in.U32();
  uint8_t clsid[16]{};
  if (in.U8() != 0 || !in.Take(clsid, 16) || std::memcmp(clsid, kFontClsid, 16) != 0) return fail("no font object");
  if (in.U8() != 1) return fail("unknown font data version");
  m.fontCharset = in.U16();
  in.U8();
  m.fontWeight = in.U16();
  m.fontSize = in.U32();
  m.fontFace.resize(in.U8());
  in.Take(m.fontFace.data(), m.fontFace.size());
  in.U16();  // BorderStyle
  in.U8();   // Enabled
  in.U16();  // Appearance
  for (char kind : kOwnKinds) {
    switch (kind) {
      case 's': m.integers.push_back(static_cast<int16_t>(in.U16())); break;
      case 'c': m.integers.push_back(in.U32()); break;
      case 'b': m.bools.push_back(in.U8()); break;
      case 'd': {
        uint64_t bits = in.U32() | uint64_t(in.U32()) << 32;
        double d;
        std::memcpy(&d, &bits, sizeof d);
        m.doubles.push_back(d);
        break;
      }
      case 't': {
        uint32_t n = in.U8();
        if (n == 0xFF) n = in.U16();
        std::string s(n, '\0');
        in.Take(s.data(), n);
        m.strings.push_back(s);
        break;
      }
      case 'p': {
        uint8_t head[4]{};
        if (in.U8() != 0 || !in.Take(clsid, 16) || std::memcmp(clsid, kPictureClsid, 16) != 0 || !in.Take(head, 4) ||
            head[0] != 0x6C || head[1] != 0x74)
          return fail("no picture object");
        uint32_t size = in.U32();
        std::vector<uint8_t> data(size);
        if (size) in.Take(data.data(), size);
        m.integers.push_back(size);
        break;
      }
    }
    if (!in.ok()) return fail("the stream ends early");
  }
  if (!in.atEnd()) return fail("bytes follow the last value");
  m.panelColor = static_cast<uint32_t>(m.integers[6]);
  return m;
}

}  // namespace meter_layout
