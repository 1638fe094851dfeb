#pragma once
// The heads of the controls' streams: version 1.1, the extent in HIMETRIC,
// the stock mask, the stock properties the mask names, then BorderStyle 0,
// Enabled, Appearance 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/codepage.h"
#include "stream_bytes.h"

// How every control's stream begins: version 1.1, the extent, the mask.
inline StreamBytes VersionExtentAndMask(uint32_t extentX, uint32_t extentY, uint32_t stockMask) {
  StreamBytes b;
  b.U32(0x00010001).U32(extentX).U32(extentY).U32(stockMask);
  return b;
}

// A saved stream begins with version 1.1 and names stockMask after its extent.
inline ::testing::AssertionResult BeginsWithVersionAndMask(const std::vector<uint8_t>& saved, uint32_t stockMask) {
  const StreamBytes expected = VersionExtentAndMask(0, 0, stockMask);
  if (saved.size() < expected.size()) return ::testing::AssertionFailure() << "only " << saved.size() << " bytes";
  if (!std::equal(saved.begin(), saved.begin() + 4, expected.bytes.begin()))
    return ::testing::AssertionFailure() << "another version";
  if (!std::equal(saved.begin() + 12, saved.begin() + 16, expected.bytes.begin() + 12))
    return ::testing::AssertionFailure() << "another stock mask: " << int(saved[12]);
  return ::testing::AssertionSuccess();
}

// The head of a control of stock mask 0xE1 (BackColor its only stored stock
// colour, no font).
inline StreamBytes BackColorHead(uint32_t extentX, uint32_t extentY, uint32_t backColor) {
  StreamBytes b = VersionExtentAndMask(extentX, extentY, 0xE1);
  b.U32(backColor).U16(0).U8(1).U16(0);  // BackColor, BorderStyle, Enabled, Appearance
  return b;
}

// The head a new control of stock mask 0xED writes at 100 x 50 pixels:
// ForeColor (button text), BackColor (button face), the standard font object
// (9 pt "ＭＳ Ｐゴシック", Shift-JIS).
inline StreamBytes NewControlHead() {
  StreamBytes b = VersionExtentAndMask(2646, 1323, 0xED);
  b.U32(0x80000012).U32(0x8000000F);
  b.U8(0).Guid(MakeGuid("{0BE35203-8F91-11CE-9DE3-00AA004BB851}"));
  const std::string face = Utf8ToCp932("ＭＳ Ｐゴシック");
  b.U8(1).U16(128).U8(0).U16(400).U32(90000).U8(uint8_t(face.size())).Text(face);
  b.U16(0).U8(1).U16(0);
  return b;
}
