/*
 * Checks VariantChangeType against a table of conversions and their automation error codes. It
 * also checks reading through a by-reference source, writing through a shared reference, Bstr
 * conversion through code page 932, and name comparison that ignores case. Each table case starts
 * from a target that already holds a sentinel value. A failed conversion must leave that sentinel
 * in place, and a successful one must produce exactly the expected type and value.
 */
#include "com/coerce.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct Case {
  const char* what;
  Variant from;
  VARTYPE to;
  HRESULT hr;
  // Only compared when hr is a success code. Failing cases leave it empty.
  Variant expected;
};

TEST(VariantChangeType, ConvertsOrReportsTheAutomationErrors) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"i2 widens", Variant(int16_t{-7}), VT_I4, S_OK, Variant(int32_t{-7})},
      {"i4 fits i2", Variant(int32_t{32767}), VT_I2, S_OK, Variant(int16_t{32767})},
      {"i4 over i2", Variant(int32_t{32768}), VT_I2, DISP_E_OVERFLOW, {}},
      {"i4 under i2", Variant(int32_t{-32769}), VT_I2, DISP_E_OVERFLOW, {}},
      {"half to even down", Variant(2.5), VT_I4, S_OK, Variant(int32_t{2})},
      {"half to even up", Variant(3.5), VT_I2, S_OK, Variant(int16_t{4})},
      {"negative half", Variant(-2.5), VT_I4, S_OK, Variant(int32_t{-2})},
      {"nearest", Variant(2.6f), VT_I4, S_OK, Variant(int32_t{3})},
      {"r8 over i4", Variant(2147483648.0), VT_I4, DISP_E_OVERFLOW, {}},
      {"r8 rounds into i4", Variant(2147483647.4), VT_I4, S_OK, Variant(int32_t{2147483647})},
      {"r4 over i2", Variant(32767.5f), VT_I2, DISP_E_OVERFLOW, {}},
      {"nan to int", Variant(nan), VT_I4, DISP_E_OVERFLOW, {}},
      {"inf to int", Variant(inf), VT_I2, DISP_E_OVERFLOW, {}},
      {"r8 over r4", Variant(1e39), VT_R4, DISP_E_OVERFLOW, {}},
      {"r8 to r4", Variant(0.3), VT_R4, S_OK, Variant(0.3f)},
      {"bool true is -1", Variant(true), VT_I2, S_OK, Variant(int16_t{-1})},
      {"number to bool", Variant(int32_t{5}), VT_BOOL, S_OK, Variant(true)},
      {"zero to bool", Variant(0.0), VT_BOOL, S_OK, Variant(false)},
      {"empty to i4", Variant(), VT_I4, S_OK, Variant(int32_t{0})},
      {"empty to text", Variant(), VT_BSTR, S_OK, Variant(u"")},
      {"text to r4", Variant(u" 14.1 "), VT_R4, S_OK, Variant(14.1f)},
      {"text rounds to i2", Variant(u"2.5"), VT_I2, S_OK, Variant(int16_t{2})},
      {"text over i2", Variant(u"40000"), VT_I2, DISP_E_OVERFLOW, {}},
      {"text over r4", Variant(u"1e39"), VT_R4, DISP_E_OVERFLOW, {}},
      {"text over a double", Variant(u"1e400"), VT_R4, DISP_E_OVERFLOW, {}},
      {"text under a double", Variant(u" -1e400 "), VT_R8, DISP_E_OVERFLOW, {}},
      {"text over a double to i4", Variant(u"1e400"), VT_I4, DISP_E_OVERFLOW, {}},
      {"text over a double to bool", Variant(u"1e400"), VT_BOOL, DISP_E_OVERFLOW, {}},
      {"text too small for a double is zero", Variant(u"1e-400"), VT_R8, S_OK, Variant(0.0)},
      {"overflowing text with junk is no number", Variant(u"1e400x"), VT_R8, DISP_E_TYPEMISMATCH, {}},
      {"bad text", Variant(u"12abc"), VT_I4, DISP_E_TYPEMISMATCH, {}},
      {"blank text", Variant(u""), VT_R8, DISP_E_TYPEMISMATCH, {}},
      {"text true", Variant(u"TRUE"), VT_BOOL, S_OK, Variant(true)},
      {"r4 to text", Variant(0.3f), VT_BSTR, S_OK, Variant(u"0.3")},
      {"r8 to text", Variant(14.1), VT_BSTR, S_OK, Variant(u"14.1")},
      {"i4 to text", Variant(int32_t{-42}), VT_BSTR, S_OK, Variant(u"-42")},
      {"bool to text", Variant(false), VT_BSTR, S_OK, Variant(u"False")},
      {"error to i4", Variant::Error(E_FAIL), VT_I4, DISP_E_TYPEMISMATCH, {}},
      {"number to object", Variant(int32_t{1}), VT_DISPATCH, DISP_E_TYPEMISMATCH, {}},
  };
  for (const auto& c : cases) {
    // The sentinel 12345 shows whether a failed conversion wrote to the target.
    Variant out(int32_t{12345});
    HRESULT hr = VariantChangeType(&out, c.from, 0, c.to);
    EXPECT_EQ(hr, c.hr) << c.what << ": " << DescribeHResult(hr);
    if (SUCCEEDED(c.hr)) EXPECT_EQ(out, c.expected) << c.what;
    else EXPECT_EQ(out, Variant(int32_t{12345})) << c.what << " must leave the target alone";
  }
}

TEST(VariantChangeType, NanAndInfinityStayFloats) {
  Variant out;
  // NaN and infinity stay float values when narrowed to VT_R4, although they overflow every
  // integer target.
  ASSERT_EQ(VariantChangeType(&out, Variant(std::numeric_limits<double>::quiet_NaN()), 0, VT_R4), S_OK);
  EXPECT_TRUE(std::isnan(out.R4()));
  ASSERT_EQ(VariantChangeType(&out, Variant(-std::numeric_limits<double>::infinity()), 0, VT_R4), S_OK);
  EXPECT_TRUE(std::isinf(out.R4()));
}

TEST(VariantChangeType, ReadsThroughAReferenceAndNeverReturnsOne) {
  float value = 7.75f;
  Variant out;
  ASSERT_EQ(VariantChangeType(&out, Variant::ByRef(&value), 0, VT_R8), S_OK);
  EXPECT_EQ(out, Variant(7.75));
  // A by-reference result type is refused outright, so the result is always a plain value.
  EXPECT_EQ(VariantChangeType(&out, Variant(1.0), 0, VT_R4 | VT_BYREF), DISP_E_BADVARTYPE);
}

TEST(Variant, ByReferenceWritesReachTheVariable) {
  int16_t flag = 2;
  Variant ref = Variant::ByRef(&flag);
  // The copy shares the pointer, so a store through the copy changes flag, and the original reads
  // the new value.
  Variant copy = ref;  // copies the pointer, not the variable
  EXPECT_EQ(copy.StoreThrough(Variant(int16_t{4})), S_OK);
  EXPECT_EQ(flag, 4);
  EXPECT_EQ(ref.Dereferenced(), Variant(int16_t{4}));
  EXPECT_EQ(copy.StoreThrough(Variant(4.0)), DISP_E_TYPEMISMATCH);
}

// Converting to code page 932 and back gives the same text, and NamesEqual ignores case but not
// length.
TEST(Bstr, ConvertsThroughCodePage932) {
  Bstr text = Bstr::FromUtf8("プロパティの値が正しくありません");
  EXPECT_EQ(Bstr::FromCp932(text.ToCp932()), text);
  EXPECT_EQ(text.ToUtf8(), "プロパティの値が正しくありません");
  EXPECT_TRUE(NamesEqual(u"levelType", u"LEVELTYPE"));
  EXPECT_FALSE(NamesEqual(u"Level", u"Levels"));
}

}  // namespace
