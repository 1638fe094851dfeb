#include "ctl/px.h"

#include <bit>
#include <cstring>

namespace {

// Fixed-width little-endian values.
template <class U>
bool ExchangeBits(CPropExchange& px, std::string_view name, U& bits) {
  uint8_t bytes[sizeof(U)];
  if (px.IsSaving()) {
    for (size_t i = 0; i < sizeof(U); ++i) bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
    return px.Write(bytes, sizeof(U));
  }
  if (!px.Read(name, bytes, sizeof(U))) return false;
  U value = 0;
  for (size_t i = 0; i < sizeof(U); ++i) value |= static_cast<U>(bytes[i]) << (8 * i);
  bits = value;
  return true;
}

// T travels as the unsigned integer U of the same width.
template <class U, class T>
bool ExchangeScalar(CPropExchange& px, std::string_view name, T& value, T defaultValue) {
  if (!px.ok()) return false;
  if (px.IsResetting()) {
    value = defaultValue;
    return true;
  }
  U bits = std::bit_cast<U>(value);
  if (!ExchangeBits(px, name, bits)) return false;
  if (px.IsLoading()) value = std::bit_cast<T>(bits);
  return true;
}

bool ExchangeByte(CPropExchange& px, std::string_view name, uint8_t& b) { return ExchangeBits(px, name, b); }

// Flag byte and class id in front of a persisted object.
bool ExchangeObjectHeader(CPropExchange& px, std::string_view name, const CLSID& clsid) {
  uint8_t flag = 0;
  std::string what = std::string(name) + "'s object flag";
  if (!ExchangeByte(px, what, flag)) return false;
  if (flag != 0)
    return px.Fail(kBadStreamFormat, std::string(name) + ": unknown object flag byte " + std::to_string(flag) +
                                                " at byte " + std::to_string(px.offset() - 1));
  auto bytes = GuidToBytes(clsid);
  if (px.IsSaving()) return px.Write(bytes.data(), bytes.size());
  uint8_t read[16];
  if (!px.Read(std::string(name) + "'s class identifier", read, 16)) return false;
  if (GuidFromBytes(read) != clsid)
    return px.Fail(kBadStreamFormat, std::string(name) + ": the object's class " +
                                                GuidToString(GuidFromBytes(read)) + " is not " + GuidToString(clsid));
  return true;
}

}  // namespace

bool PX_Short(CPropExchange& px, std::string_view name, int16_t& value, int16_t defaultValue) {
  return ExchangeScalar<uint16_t>(px, name, value, defaultValue);
}
bool PX_Long(CPropExchange& px, std::string_view name, int32_t& value, int32_t defaultValue) {
  return ExchangeScalar<uint32_t>(px, name, value, defaultValue);
}
bool PX_ULong(CPropExchange& px, std::string_view name, uint32_t& value, uint32_t defaultValue) {
  return ExchangeScalar<uint32_t>(px, name, value, defaultValue);
}
bool PX_Color(CPropExchange& px, std::string_view name, OLE_COLOR& value, OLE_COLOR defaultValue) {
  return ExchangeScalar<uint32_t>(px, name, value, defaultValue);
}
bool PX_Float(CPropExchange& px, std::string_view name, float& value, float defaultValue) {
  return ExchangeScalar<uint32_t>(px, name, value, defaultValue);
}
bool PX_Double(CPropExchange& px, std::string_view name, double& value, double defaultValue) {
  return ExchangeScalar<uint64_t>(px, name, value, defaultValue);
}

bool PX_Bool(CPropExchange& px, std::string_view name, BOOL& value, BOOL defaultValue) {
  if (!px.ok()) return false;
  if (px.IsResetting()) {
    value = defaultValue;
    return true;
  }
  uint8_t b = static_cast<uint8_t>(value & 0xFF);
  if (!ExchangeByte(px, name, b)) return false;
  // 0xFF came from an automation TRUE: reading it back as -1 keeps a re-save identical.
  if (px.IsLoading()) value = b == 0 ? FALSE : b == 0xFF ? -1 : TRUE;
  return true;
}

bool PX_String(CPropExchange& px, std::string_view name, std::string& value, std::string_view defaultValue) {
  if (!px.ok()) return false;
  if (px.IsResetting()) {
    value = defaultValue;
    return true;
  }
  if (px.IsSaving()) {
    size_t n = value.size();
    if (n > kMaxPersistedStringLength)
      return px.Fail(E_INVALIDARG, std::string(name) + " is " + std::to_string(n) +
                                       " bytes long; the stream holds strings of at most 65534 bytes");
    if (n < 255) {
      uint8_t length = static_cast<uint8_t>(n);
      if (!px.Write(&length, 1)) return false;
    } else {
      uint8_t prefix[3] = {0xFF, uint8_t(n & 0xFF), uint8_t(n >> 8)};
      if (!px.Write(prefix, 3)) return false;
    }
    return px.Write(value.data(), n);
  }
  std::string what = std::string(name) + "'s length";
  uint8_t first = 0;
  if (!ExchangeByte(px, what, first)) return false;
  uint64_t n = first;
  if (first == 0xFF) {
    uint16_t wide = 0;
    if (!ExchangeBits(px, what, wide)) return false;
    if (wide == 0xFFFF)
      return px.Fail(kBadStreamFormat,
                     std::string(name) + ": the 32-bit string length form is not supported (at byte " +
                         std::to_string(px.offset() - 3) + ")");
    n = wide;
  }
  std::vector<uint8_t> text;
  if (!px.ReadBlock(name, text, n)) return false;
  value.assign(text.begin(), text.end());
  return true;
}

bool PX_Font(CPropExchange& px, std::string_view name, FontDescription& value, const FontDescription& defaultValue) {
  if (!px.ok()) return false;
  if (px.IsResetting()) {
    value = defaultValue;
    return true;
  }
  if (!ExchangeObjectHeader(px, name, kStdFontClassId)) return false;
  FontDescription f = value;
  std::string field = std::string(name) + "'s data";
  uint8_t version = 1;
  uint16_t charset = static_cast<uint16_t>(f.charset);
  uint8_t style = static_cast<uint8_t>((f.italic ? 0x02 : 0) | (f.underline ? 0x04 : 0) | (f.strikethrough ? 0x08 : 0));
  uint16_t weight = static_cast<uint16_t>(f.weight);
  uint32_t size = static_cast<uint32_t>(f.size < 0 ? 0 : f.size > UINT32_MAX ? UINT32_MAX : f.size);
  if (!ExchangeByte(px, field, version)) return false;
  if (version != 1)
    return px.Fail(kBadStreamFormat, std::string(name) + ": unknown font data version " + std::to_string(version));
  if (!ExchangeBits(px, field, charset) || !ExchangeByte(px, field, style) || !ExchangeBits(px, field, weight) ||
      !ExchangeBits(px, field, size))
    return false;
  if (px.IsSaving()) {
    if (f.faceName.size() > 255)
      return px.Fail(E_INVALIDARG, std::string(name) + ": the face name is longer than 255 bytes");
    uint8_t length = static_cast<uint8_t>(f.faceName.size());
    return px.Write(&length, 1) && px.Write(f.faceName.data(), length);
  }
  uint8_t length = 0;
  std::vector<uint8_t> face;
  if (!ExchangeByte(px, field, length) || !px.ReadBlock(std::string(name) + "'s face name", face, length)) return false;
  f.faceName.assign(face.begin(), face.end());
  f.charset = static_cast<int16_t>(charset);
  f.italic = style & 0x02;
  f.underline = style & 0x04;
  f.strikethrough = style & 0x08;
  f.weight = static_cast<int16_t>(weight);
  f.size = size;
  value = std::move(f);
  return true;
}

bool PX_Picture(CPropExchange& px, std::string_view name, PictureData& value, const PictureData& defaultValue) {
  if (!px.ok()) return false;
  if (px.IsResetting()) {
    value = defaultValue;
    return true;
  }
  if (!ExchangeObjectHeader(px, name, kStdPictureClassId)) return false;
  uint8_t magic[4] = {0x6C, 0x74, 0x00, 0x00};
  if (px.IsSaving()) {
    if (value.bytes.size() > UINT32_MAX) return px.Fail(E_INVALIDARG, std::string(name) + " is too large to save");
    uint32_t size = static_cast<uint32_t>(value.bytes.size());
    return px.Write(magic, 4) && ExchangeBits(px, name, size) && px.Write(value.bytes.data(), size);
  }
  uint8_t read[4];
  if (!px.Read(std::string(name) + "'s header", read, 4)) return false;
  if (std::memcmp(read, magic, 4) != 0)
    return px.Fail(kBadStreamFormat, std::string(name) + ": the picture header is not \"lt\"");
  uint32_t size = 0;
  if (!ExchangeBits(px, std::string(name) + "'s size", size)) return false;
  PictureData picture;
  if (!px.ReadBlock(std::string(name) + "'s data", picture.bytes, size)) return false;
  value = std::move(picture);
  return true;
}
