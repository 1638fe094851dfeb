/*
 * Checks GUID text parsing and printing in the braced form, the 16-byte stream layout, and the
 * names and descriptions printed for HRESULT codes.
 */
#include "com/guid.h"

#include <gtest/gtest.h>

#include "com/hresult.h"

namespace {

constexpr GUID kNivaroLib = MakeGuid("{D8D22660-4A94-11CF-996F-444553540000}");

TEST(Guid, ParsesAndPrintsTheBracedForm) {
  // The text's groups map to Data1, Data2, Data3 and the eight Data4 bytes in order.
  EXPECT_EQ(kNivaroLib.Data1, 0xD8D22660u);
  EXPECT_EQ(kNivaroLib.Data2, 0x4A94);
  EXPECT_EQ(kNivaroLib.Data3, 0x11CF);
  EXPECT_EQ(kNivaroLib.Data4[0], 0x99);
  EXPECT_EQ(kNivaroLib.Data4[7], 0x00);
  // Printing uses upper-case hex digits inside braces.
  EXPECT_EQ(GuidToString(kNivaroLib), "{D8D22660-4A94-11CF-996F-444553540000}");
}

TEST(Guid, RoundTripsThroughTextInEitherCase) {
  for (const char* text : {"{0BE35203-8F91-11CE-9DE3-00AA004BB851}", "{725eb248-106e-11d0-a949-0040051a7a82}",
                           "{00000000-0000-0000-0000-000000000000}", "{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}"}) {
    auto g = GuidFromString(text);
    ASSERT_TRUE(g) << text;
    // Lower-case input parses to the same GUID that its upper-case printed form parses back to.
    EXPECT_EQ(GuidFromString(GuidToString(*g)), g);
  }
}

TEST(Guid, RejectsMalformedText) {
  // Refused: empty text, missing braces, a last group one digit short or long, a wrong separator,
  // a non-hex digit, and a missing closing brace.
  for (const char* text : {"", "D8D22660-4A94-11CF-996F-444553540000", "{D8D22660-4A94-11CF-996F-44455354000}",
                           "{D8D22660-4A94-11CF-996F-4445535400000}", "{D8D22660+4A94-11CF-996F-444553540000}",
                           "{D8D2266G-4A94-11CF-996F-444553540000}", "{D8D22660-4A94-11CF-996F-444553540000"})
    EXPECT_FALSE(GuidFromString(text)) << text;
}

TEST(Guid, StreamLayoutIsLittleEndianFieldsThenBytes) {
  constexpr GUID font = MakeGuid("{0BE35203-8F91-11CE-9DE3-00AA004BB851}");
  auto bytes = GuidToBytes(font);
  // Data1 0x0BE35203 is written as 03 52 E3 0B, Data2 and Data3 are also byte-swapped, and Data4
  // is written as is.
  const uint8_t expected[16] = {0x03, 0x52, 0xE3, 0x0B, 0x91, 0x8F, 0xCE, 0x11,
                                0x9D, 0xE3, 0x00, 0xAA, 0x00, 0x4B, 0xB8, 0x51};
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), expected));
  EXPECT_EQ(GuidFromBytes(expected), font);
}

TEST(HResult, NamesAndPrintsTheCodesCallersSee) {
  EXPECT_EQ(static_cast<uint32_t>(SELFREG_E_TYPELIB), 0x80040200u);
  EXPECT_EQ(static_cast<uint32_t>(CTL_E_INVALIDPROPERTYVALUE), 0x800A017Cu);
  EXPECT_TRUE(FAILED(DISP_E_EXCEPTION));
  EXPECT_TRUE(SUCCEEDED(S_FALSE));
  EXPECT_EQ(DescribeHResult(SELFREG_E_CLASS), "0x80040201 SELFREG_E_CLASS (a class could not be registered)");
  EXPECT_STREQ(HResultName(REGDB_E_CLASSNOTREG), "REGDB_E_CLASSNOTREG");
  EXPECT_EQ(DescribeHResult(static_cast<HRESULT>(0x8123ABCDu)), "0x8123ABCD");
}

}  // namespace
