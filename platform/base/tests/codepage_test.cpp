#include "base/codepage.h"

#include <gtest/gtest.h>

TEST(Codepage, RoundTripsJapaneseTexts) {
  // "プロパティの値が正しくありません" and half-width katakana "ﾊﾟﾈﾙ".
  const std::string utf8 =
      "\u30D7\u30ED\u30D1\u30C6\u30A3\u306E\u5024\u304C\u6B63\u3057\u304F"
      "\u3042\u308A\u307E\u305B\u3093 \uFF8A\uFF9F\uFF88\uFF99";
  std::string cp932 = Utf8ToCp932(utf8);
  EXPECT_EQ(cp932.substr(0, 2), "\x83\x76");                      // プ
  EXPECT_EQ(cp932.substr(cp932.size() - 4), "\xCA\xDF\xC8\xD9");  // one byte each
  EXPECT_EQ(Cp932ToUtf8(cp932), utf8);
  EXPECT_EQ(Cp932ToUtf16(cp932), Utf8ToUtf16(utf8));
  EXPECT_EQ(Utf16ToCp932(Utf8ToUtf16(utf8)), cp932);
}

TEST(Codepage, UsesTheVendorMappings) {
  // 0x8160 is the wave dash, which CP932 maps to U+FF5E (full-width tilde).
  EXPECT_EQ(Cp932ToUtf16("\x81\x60"), u"\uFF5E");
  // NEC row 13: circled digit one.
  EXPECT_EQ(Cp932ToUtf16("\x87\x40"), u"\u2460");
}

TEST(Codepage, BadBytesAreReplacedNotDropped) {
  EXPECT_EQ(Cp932ToUtf16("A\x83"), u"A\uFFFD");  // truncated lead byte
  EXPECT_EQ(Utf16ToCp932(u"A\u00E9B"), "A?B");   // not in the code page
  EXPECT_EQ(Cp932ToUtf16(""), u"");
}

TEST(Codepage, SevenBitTextsDecodeAsTheConverterDecodesThem) {
  // Every 7-bit byte, alone and beside a double-byte character (which sends
  // the text through the converter): the two paths must agree.
  for (int b = 0; b < 0x80; ++b) {
    const std::string alone(1, static_cast<char>(b));
    const std::u16string viaConverter = Cp932ToUtf16(alone + "\x83\x76");
    ASSERT_EQ(viaConverter.size(), 2u) << b;
    EXPECT_EQ(Cp932ToUtf16(alone), viaConverter.substr(0, 1)) << b;
    EXPECT_EQ(Cp932ToUtf8(alone), Utf16ToUtf8(viaConverter.substr(0, 1))) << b;
  }
}
