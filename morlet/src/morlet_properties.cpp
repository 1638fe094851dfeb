/*
 * Parses the label's stored property stream into a MorletProperties. ReadMorletProperties starts
 * from the struct's defaults and reads each field in stream order through a FieldReader. The
 * reader decodes little-endian integers and length-prefixed strings from the IStream and keeps
 * only the first failure with its reason; every later read returns zero without touching the
 * stream. Stock values are read only for bits set in the stock mask, and the font goes through
 * ReadFont, which also checks the font object's class and version. The result is moved into *out
 * only when no read failed.
 */
#include "morlet_properties.h"

#include "com/guid.h"
#include "ole/extent.h"

namespace morlet {

namespace {

// The only font class ReadFont accepts; the 16 bytes read there are rebuilt into a GUID before
// this comparison.
constexpr GUID kStandardFontClsid = MakeGuid("{0BE35203-8F91-11CE-9DE3-00AA004BB851}");

// Reads little-endian fields; every read is checked against the bytes present.
class FieldReader {
 public:
  explicit FieldReader(IStream* stream) : stream_(stream) {}

  // Once one read fails, no more bytes are read and every call returns false, so callers can chain
  // reads and check failed() once at the end.
  bool Bytes(void* out, uint32_t size, const char* what) {
    if (failed_) return false;
    if (FAILED(ReadExact(stream_, out, size))) {
      failed_ = true;
      why_ = std::string("the stream ends inside ") + what;
    }
    return !failed_;
  }
  uint8_t U8(const char* what) {
    uint8_t v = 0;
    Bytes(&v, 1, what);
    return v;
  }
  uint16_t U16(const char* what) {
    uint8_t b[2]{};
    Bytes(b, 2, what);
    // Low byte first: bytes 0x2C 0x01 give 0x012C = 300.
    return static_cast<uint16_t>(b[0] | b[1] << 8);
  }
  uint32_t U32(const char* what) {
    uint8_t b[4]{};
    Bytes(b, 4, what);
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
  }
  // One length byte, or 0xFF followed by a 16-bit length: 03 'a' 'b' 'c' gives "abc", and FF 2C 01
  // asks for 300 bytes. After a failure it returns an empty string without reading.
  std::string String(const char* what) {
    uint32_t length = U8(what);
    if (length == 0xFF) length = U16(what);
    std::string s(failed_ ? 0 : length, '\0');
    if (!s.empty()) Bytes(s.data(), length, what);
    return s;
  }
  void Fail(std::string why) {
    if (!failed_) why_ = std::move(why);
    failed_ = true;
  }
  bool failed() const { return failed_; }
  const std::string& why() const { return why_; }

 private:
  IStream* stream_;
  bool failed_ = false;
  std::string why_;
};

void ReadFont(FieldReader& in, MorletFont* font) {
  if (in.U8("the font flag") != 0) return in.Fail("the font is not stored as an object");
  uint8_t raw[16];
  if (!in.Bytes(raw, 16, "the font's class identifier")) return;
  GUID clsid;
  clsid.Data1 = uint32_t(raw[0]) | uint32_t(raw[1]) << 8 | uint32_t(raw[2]) << 16 | uint32_t(raw[3]) << 24;
  clsid.Data2 = static_cast<uint16_t>(raw[4] | raw[5] << 8);
  clsid.Data3 = static_cast<uint16_t>(raw[6] | raw[7] << 8);
  for (int i = 0; i < 8; ++i) clsid.Data4[i] = raw[8 + i];
  if (clsid != kStandardFontClsid) return in.Fail("the font object is of an unknown class " + GuidToString(clsid));
  if (in.U8("the font data") != 1) return in.Fail("the font data has an unknown version");
  font->charset = in.U16("the font data");
  font->style = in.U8("the font data");
  font->weight = in.U16("the font data");
  // Sizes are stored in ten-thousandths of a point: 90000 gives 9.
  font->points = in.U32("the font data") / 10000.0;
  uint8_t nameLength = in.U8("the font data");
  font->face.assign(nameLength, '\0');
  if (nameLength) in.Bytes(font->face.data(), nameLength, "the font's face name");
}

}  // namespace

HRESULT ReadMorletProperties(IStream* stream, MorletProperties* out, std::string* why) {
  if (!stream || !out) return E_POINTER;
  FieldReader in(stream);
  MorletProperties p;
  p.version = in.U32("the version");
  // Only the upper 16 bits must be 1, so 0x00010000 and 0x0001FFFF both pass.
  if (!in.failed() && p.version >> 16 != 1) in.Fail("the stream is of an unknown version");
  p.extentWidth = static_cast<int32_t>(in.U32("the extent"));
  p.extentHeight = static_cast<int32_t>(in.U32("the extent"));
  if (!in.failed() && (p.extentWidth < 0 || p.extentHeight < 0))
    in.Fail("the stored extent " + std::to_string(p.extentWidth) + " x " + std::to_string(p.extentHeight) +
            " is negative");
  // Larger than any screen: kept to the largest control rather than refused.
  p.extentWidth = BoundedExtent(p.extentWidth);
  p.extentHeight = BoundedExtent(p.extentHeight);
  // A field whose bit is clear keeps its default. Fields are read in stream order, not bit order:
  // 0x08 ForeColor comes before 0x01 BackColor.
  p.stockMask = in.U32("the stock-property mask");
  if (p.stockMask & 0x08) p.foreColor = in.U32("ForeColor");
  if (p.stockMask & 0x01) p.backColor = in.U32("BackColor");
  if (p.stockMask & 0x04) ReadFont(in, &p.font);
  if (p.stockMask & 0x20) p.borderStyle = static_cast<int16_t>(in.U16("BorderStyle"));
  if (p.stockMask & 0x40) p.enabled = in.U8("Enabled") != 0;
  if (p.stockMask & 0x80) p.appearance = static_cast<int16_t>(in.U16("Appearance"));
  for (int16_t& value : p.shorts) value = static_cast<int16_t>(in.U16("the short values"));
  p.caption = in.String("the caption");
  in.Bytes(p.tail.data(), static_cast<uint32_t>(p.tail.size()), "the 20-byte tail");
  // No path writes *out on failure, so a caller's earlier properties survive.
  if (in.failed()) {
    if (why) *why = in.why();
    return STG_E_READFAULT;
  }
  *out = std::move(p);
  return S_OK;
}

}  // namespace morlet
