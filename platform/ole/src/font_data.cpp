/*
 * Reads and writes a font's stored data in one fixed layout: a version byte, a 16-bit charset, a
 * style byte, a 16-bit weight, a 32-bit size, a name-length byte and that many name bytes.
 * ReadFontData fills FontData only after every field was read, so a failed read leaves it
 * untouched.
 */
#include "font_data.h"

#include "ole/object_stream.h"
#include "stream_bytes.h"

namespace ole {

HRESULT ReadFontData(IStream* stream, FontData* data, std::string* error) {
  uint8_t version = 0, style = 0, nameLength = 0;
  uint16_t charset = 0, weight = 0;
  uint32_t size = 0;
  HRESULT hr = ReadU8(stream, &version);
  if (FAILED(hr)) return Fail(hr, error, "the font data ends before its version byte");
  if (version != kFontDataVersion)
    return Fail(CTL_E_INVALIDFILEFORMAT, error, "font data of version " + std::to_string(version) + ", not 1");
  if (FAILED(hr = ReadU16(stream, &charset)) || FAILED(hr = ReadU8(stream, &style)) ||
      FAILED(hr = ReadU16(stream, &weight)) || FAILED(hr = ReadU32(stream, &size)) ||
      FAILED(hr = ReadU8(stream, &nameLength)))
    return Fail(hr, error, "the font data ends inside its fixed fields");
  // The one-byte length limits the name to 255 bytes; a length of 0 gives an empty name.
  std::string name(nameLength, '\0');
  if (FAILED(hr = ReadExact(stream, name.data(), nameLength)))
    return Fail(hr, error, "the font data ends inside its face name");
  data->charset = static_cast<int16_t>(charset);
  data->styleFlags = style;
  data->weight = static_cast<int16_t>(weight);
  data->size = size;
  data->faceName = std::move(name);
  return S_OK;
}

HRESULT WriteFontData(IStream* stream, const FontData& data) {
  // A longer name cannot be described by the one-byte length, so it is refused before anything is
  // written.
  if (data.faceName.size() > 255) return E_INVALIDARG;
  // Every field is encoded in memory first, then written to the stream in one step.
  ByteWriter out;
  out.U8(kFontDataVersion);
  // Signed values are kept as their 16-bit pattern; ReadFontData casts them back.
  out.U16(static_cast<uint16_t>(data.charset));
  out.U8(data.styleFlags);
  out.U16(static_cast<uint16_t>(data.weight));
  out.U32(data.size);
  out.U8(static_cast<uint8_t>(data.faceName.size()));
  out.Raw(data.faceName.data(), data.faceName.size());
  return out.WriteTo(stream);
}

}  // namespace ole
