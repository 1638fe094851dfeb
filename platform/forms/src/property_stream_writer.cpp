/*
 * Builds a control's stored-property byte stream. The constructor writes a header of version,
 * extent and a stock-property mask, followed by each stock value the mask selects in a fixed
 * order. The chained writers then append further values. Every multi-byte value is split into
 * bytes low first, so the stream is little-endian whatever the host.
 */
#include "forms/property_stream_writer.h"

#include <bit>
#include <cstring>

#include "base/codepage.h"
#include "base/numeric.h"
#include "com/guid.h"

namespace forms {

namespace {
// The standard font object, whose data follows its class identifier.
constexpr GUID kStandardFontClsid = MakeGuid("{0BE35203-8F91-11CE-9DE3-00AA004BB851}");
// The standard picture object, whose data follows its class identifier and a small header.
constexpr GUID kStandardPictureClsid = MakeGuid("{0BE35204-8F91-11CE-9DE3-00AA004BB851}");
}  // namespace

PropertyStreamWriter::PropertyStreamWriter(uint16_t major, uint16_t minor, SIZE extent, const StockValues& stock) {
  // Major goes in the high half and minor in the low half: version 1.2 gives 0x00010002, written
  // as 02 00 01 00.
  U32(static_cast<uint32_t>(major) << 16 | minor);
  U32(static_cast<uint32_t>(extent.cx));
  U32(static_cast<uint32_t>(extent.cy));
  U32(stock.mask);
  if (stock.mask & kStockForeColor) Color(stock.foreColor);
  if (stock.mask & kStockBackColor) Color(stock.backColor);
  if (stock.mask & kStockFont) Font(stock.font);
  if (stock.mask & kStockBorderStyle) Short(stock.borderStyle);
  if (stock.mask & kStockEnabled) Bool(stock.enabled ? 1 : 0);
  if (stock.mask & kStockAppearance) Short(stock.appearance);
}

void PropertyStreamWriter::U16(uint16_t v) {
  U8(static_cast<uint8_t>(v));
  U8(static_cast<uint8_t>(v >> 8));
}

void PropertyStreamWriter::U32(uint32_t v) {
  U16(static_cast<uint16_t>(v));
  U16(static_cast<uint16_t>(v >> 16));
}

PropertyStreamWriter& PropertyStreamWriter::Short(int16_t value) {
  U16(static_cast<uint16_t>(value));
  return *this;
}

PropertyStreamWriter& PropertyStreamWriter::Color(COLORREF value) {
  U32(value);
  return *this;
}

PropertyStreamWriter& PropertyStreamWriter::Float(float value) {
  U32(std::bit_cast<uint32_t>(value));
  return *this;
}

PropertyStreamWriter& PropertyStreamWriter::Double(double value) {
  uint64_t bits = std::bit_cast<uint64_t>(value);
  // Low 32 bits first, matching the byte order of the rest.
  U32(static_cast<uint32_t>(bits));
  U32(static_cast<uint32_t>(bits >> 32));
  return *this;
}

PropertyStreamWriter& PropertyStreamWriter::Bool(uint8_t storedByte) {
  // The caller's byte is written as given, without being turned into 0 or 1.
  U8(storedByte);
  return *this;
}

PropertyStreamWriter& PropertyStreamWriter::String(std::string_view utf8) {
  std::string text = Utf8ToCp932(utf8);
  // Lengths are those of the converted bytes. Under 255 they take one byte; longer ones take 0xFF
  // and then 16 bits, so 300 bytes are prefixed FF 2C 01.
  if (text.size() < 255) {
    U8(static_cast<uint8_t>(text.size()));
  } else {
    U8(0xFF);
    U16(static_cast<uint16_t>(text.size()));  // screen texts stay far below 64 KiB
  }
  bytes_.insert(bytes_.end(), text.begin(), text.end());
  return *this;
}

void PropertyStreamWriter::ObjectHead(const GUID& clsid) {
  // A zero marker comes first, then the GUID in its in-memory layout: the three integer fields
  // little-endian, then Data4 as its eight bytes.
  U8(0x00);  // an object follows
  U32(clsid.Data1);
  U16(clsid.Data2);
  U16(clsid.Data3);
  bytes_.insert(bytes_.end(), clsid.Data4.begin(), clsid.Data4.end());
}

PropertyStreamWriter& PropertyStreamWriter::EmptyPicture() {
  ObjectHead(kStandardPictureClsid);
  for (uint8_t b : {0x6C, 0x74, 0x00, 0x00}) U8(b);  // "lt", then two zero bytes
  U32(0);                                            // no picture data
  return *this;
}

PropertyStreamWriter& PropertyStreamWriter::Font(const ScreenFont& font) {
  ObjectHead(kStandardFontClsid);
  std::string face = Utf8ToCp932(font.face);
  U8(1);  // font data version
  U16(font.charset);
  U8(0);  // no italic, underline or strike-through
  U16(static_cast<uint16_t>(font.weight));
  // The size is in ten-thousandths of a point, rounded: 9 pt gives 90000 and 14.25 pt gives
  // 142500.
  U32(static_cast<uint32_t>(TruncToInt(font.points * 10000 + 0.5)));
  U8(static_cast<uint8_t>(face.size()));
  bytes_.insert(bytes_.end(), face.begin(), face.end());
  return *this;
}

PropertyStreamWriter& PropertyStreamWriter::Raw(std::span<const uint8_t> bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return *this;
}

}  // namespace forms
