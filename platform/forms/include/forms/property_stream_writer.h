#pragma once
// Writes a control's stored property stream from the values a screen's
// table gives: version, extent, stock-property mask and stock values, then
// the control's own values in its exchange order. Screens hold tables and
// let this produce the bytes, so no stream is written by hand.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "com/guid.h"
#include "forms/screen_font.h"
#include "gdi/types.h"

namespace forms {

// Stock-property bits of the mask, and their values.
enum StockBits : uint32_t {
  kStockBackColor = 0x01,
  kStockFont = 0x04,
  kStockForeColor = 0x08,
  kStockBorderStyle = 0x20,
  kStockEnabled = 0x40,
  kStockAppearance = 0x80,
};

struct StockValues {
  uint32_t mask = 0;
  COLORREF foreColor = 0;
  COLORREF backColor = 0;
  ScreenFont font;
  int16_t borderStyle = 0;
  bool enabled = true;
  int16_t appearance = 0;
};

class PropertyStreamWriter {
 public:
  // The common head: version (major.minor), extent in HIMETRIC, mask, and
  // the stock values the mask names, in their fixed order.
  PropertyStreamWriter(uint16_t major, uint16_t minor, SIZE extentHimetric, const StockValues& stock);

  PropertyStreamWriter& Short(int16_t value);
  PropertyStreamWriter& Color(COLORREF value);
  PropertyStreamWriter& Float(float value);
  PropertyStreamWriter& Double(double value);
  PropertyStreamWriter& Bool(uint8_t storedByte);       // 0x00 FALSE, 0x01 or 0xFF TRUE
  PropertyStreamWriter& String(std::string_view utf8);  // written in code page 932
  PropertyStreamWriter& Font(const ScreenFont& font);
  PropertyStreamWriter& EmptyPicture();  // a picture object that holds no picture
  PropertyStreamWriter& Raw(std::span<const uint8_t> bytes);

  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  void U8(uint8_t v) { bytes_.push_back(v); }
  void U16(uint16_t v);
  void U32(uint32_t v);
  void ObjectHead(const GUID& clsid);  // the flag byte and the object's class identifier

  std::vector<uint8_t> bytes_;
};

}  // namespace forms
