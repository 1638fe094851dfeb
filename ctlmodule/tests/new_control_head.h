#pragma once
// The head a new control of stock mask 0xED writes at 100 x 50 pixels:
// version 1.1, the extent, the mask, ForeColor (button text), BackColor
// (button face), the standard font object (9 pt "ＭＳ Ｐゴシック", Shift-JIS),
// BorderStyle 0, Enabled, Appearance 0.
#include <string>

#include "base/codepage.h"
#include "stream_bytes.h"

inline StreamBytes NewControlHead() {
  StreamBytes b;
  b.U32(0x00010001).U32(2646).U32(1323).U32(0xED).U32(0x80000012).U32(0x8000000F);
  b.U8(0).Guid(MakeGuid("{0BE35203-8F91-11CE-9DE3-00AA004BB851}"));
  const std::string face = Utf8ToCp932("ＭＳ Ｐゴシック");
  b.U8(1).U16(128).U8(0).U16(400).U32(90000).U8(uint8_t(face.size())).Text(face);
  b.U16(0).U8(1).U16(0);
  return b;
}
