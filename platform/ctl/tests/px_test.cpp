// The exchange calls on their own: every encoding byte for byte, bit-exact
// round trips (NaN and infinities too), reset without reading, and the first
// failure stopping the walk.
#include <bit>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "ctl/px.h"

namespace {

// Runs the walk on a saving exchange, fails the test with the error text if the walk failed, and
// returns the bytes it wrote.
std::vector<uint8_t> Saved(const std::function<void(CPropExchange&)>& walk) {
  CPropExchange px = CPropExchange::Saving();
  walk(px);
  EXPECT_TRUE(px.ok()) << px.errorText();
  return px.saved();
}

// Returns the exchange itself rather than the values, so a test can check its error, error text
// and offset after the walk.
template <class F>
CPropExchange Loaded(std::vector<uint8_t> bytes, F walk) {
  auto stream = MakeComObject<MemoryStream>(std::move(bytes));
  CPropExchange px = CPropExchange::Loading(stream.Get());
  walk(px);
  return px;
}

TEST(PX, ScalarEncodingsAreLittleEndianOfTheirWidth) {
  int16_t s = -2;
  int32_t l = 0x01020304;
  OLE_COLOR c = 0x800000FF;
  float f = 0.3f;
  double d = -1.5;
  BOOL t = -1, one = 1, zero = 0;
  auto bytes = Saved([&](CPropExchange& px) {
    PX_Short(px, "s", s, 0);
    PX_Long(px, "l", l, 0);
    PX_Color(px, "c", c, 0);
    PX_Float(px, "f", f, 0);
    PX_Double(px, "d", d, 0);
    PX_Bool(px, "t", t, 0);
    PX_Bool(px, "one", one, 0);
    PX_Bool(px, "zero", zero, 0);
  });
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01, 0xFF, 0x00, 0x00, 0x80, 0x9A, 0x99, 0x99,
                                         0x3E, 0,    0,    0,    0,    0,    0,    0xF8, 0xBF, 0xFF, 0x01, 0x00}));
}

TEST(PX, FloatsRoundTripBitForBitIncludingSpecialValues) {
  for (float f : {0.3f, -0.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                  std::numeric_limits<float>::denorm_min()}) {
    float in = f;
    auto bytes = Saved([&](CPropExchange& px) { PX_Float(px, "f", in, 0); });
    // Starts at 1.0f, which is none of the inputs, so a load that left `out` untouched fails the
    // comparison.
    float out = 1.0f;
    auto px = Loaded(bytes, [&](CPropExchange& p) { PX_Float(p, "f", out, 0); });
    ASSERT_TRUE(px.ok());
    // Compares bit patterns, because NaN never equals itself under == and -0.0f compares equal to
    // 0.0f.
    EXPECT_EQ(std::bit_cast<uint32_t>(out), std::bit_cast<uint32_t>(f));
  }
}

TEST(PX, StringsTakeTheShortOrTheWideLength) {
  struct Case {
    size_t length;
    std::vector<uint8_t> prefix;
  };
  // Lengths below 255 take one length byte. From 255 up, a 0xFF marker comes first, then the
  // length in two bytes, low byte first: 300 is 0x012C, giving FF 2C 01.
  for (Case k : {Case{0, {0x00}}, Case{254, {0xFE}}, Case{255, {0xFF, 0xFF, 0x00}}, Case{300, {0xFF, 0x2C, 0x01}},
                 Case{65534, {0xFF, 0xFE, 0xFF}}}) {
    std::string text(k.length, 'z');
    auto bytes = Saved([&](CPropExchange& px) { PX_String(px, "s", text, ""); });
    ASSERT_EQ(bytes.size(), k.prefix.size() + k.length);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(k.prefix.size())), k.prefix);
    std::string back;
    // Loads with a different default ("x"), so a match shows the stored text was read and the
    // default was not used.
    EXPECT_TRUE(Loaded(bytes, [&](CPropExchange& px) { PX_String(px, "s", back, "x"); }).ok());
    EXPECT_EQ(back, text);
  }
  // One past the largest length two bytes can follow the marker with; the save is refused and the
  // error names the property.
  std::string tooLong(65535, 'z');
  CPropExchange px = CPropExchange::Saving();
  EXPECT_FALSE(PX_String(px, "Label", tooLong, ""));
  EXPECT_EQ(px.error(), E_INVALIDARG);
  EXPECT_NE(px.errorText().find("Label"), std::string::npos);
}

TEST(PX, ResettingStoresDefaultsAndReadsNothing) {
  CPropExchange px = CPropExchange::Resetting();
  int16_t s = 5;
  float f = 5;
  std::string text = "old";
  ComPtr<IFont> font;
  ComPtr<IPicture> picture;
  uint32_t version = 0;
  EXPECT_TRUE(px.ExchangeVersion(version, 0x00010001));
  PX_Short(px, "s", s, 7);
  PX_Float(px, "f", f, 0.25f);
  PX_String(px, "t", text, "new");
  PX_Font(px, "Font", font, FONTDESC{});
  PX_Picture(px, "Picture", picture);
  EXPECT_TRUE(px.ok());
  EXPECT_EQ(version, 0x00010001u);
  EXPECT_EQ(s, 7);
  EXPECT_EQ(f, 0.25f);
  EXPECT_EQ(text, "new");
  ASSERT_TRUE(font);
  Bstr face;
  font->get_Name(&face);
  EXPECT_EQ(face.ToUtf8(), "ＭＳ Ｐゴシック");
  ASSERT_TRUE(picture);
  int16_t type = -1;
  picture->get_Type(&type);
  EXPECT_EQ(type, PICTYPE_NONE);
  // An offset of zero shows that resetting consumed no stream bytes, even for the version, font
  // and picture.
  EXPECT_EQ(px.offset(), 0u);
}

TEST(PX, TheFirstFailureStopsTheWalkAndLaterCallsChangeNothing) {
  int16_t a = 1, b = 2;
  // One byte cannot hold a short, so "A" fails with a read fault. "B" is then skipped, and both
  // variables keep their starting values.
  auto px = Loaded({0x05}, [&](CPropExchange& p) {
    PX_Short(p, "A", a, 0);
    PX_Short(p, "B", b, 0);
  });
  EXPECT_EQ(px.error(), STG_E_READFAULT);
  EXPECT_NE(px.errorText().find("A"), std::string::npos);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
}

// A stream can be saved up to the size a host loads (kMaxStoredStreamBytes)
// and no further: a value or an object past it stops the walk, named.
TEST(PX, SavingStopsAtTheLargestStreamAHostLoads) {
  // Leaves exactly four bytes of room, so the four-byte long fills the stream to the limit and the
  // following short goes past it.
  const std::vector<uint8_t> filler(kMaxStoredStreamBytes - 4);
  int32_t last = 7;
  int16_t oneMore = 1;
  CPropExchange px = CPropExchange::Saving();
  ASSERT_TRUE(px.Write(filler.data(), filler.size()));
  EXPECT_TRUE(PX_Long(px, "Last", last, 0)) << px.errorText();
  EXPECT_EQ(px.saved().size(), kMaxStoredStreamBytes);
  EXPECT_FALSE(PX_Short(px, "OneMore", oneMore, 0));
  EXPECT_EQ(px.error(), STG_E_MEDIUMFULL);
  EXPECT_NE(px.errorText().find("at most 67108864 bytes"), std::string::npos) << px.errorText();

  ComPtr<IPicture> empty;  // saved as 25 bytes
  CPropExchange objects = CPropExchange::Saving();
  // The filler is 24 bytes short of the limit, so the 25-byte empty picture would end one byte
  // past it, at 67108865. That is the figure the message reports.
  ASSERT_TRUE(objects.Write(filler.data(), filler.size() - 20));
  EXPECT_FALSE(PX_Picture(objects, "PanelPicture", empty));
  EXPECT_EQ(objects.error(), STG_E_MEDIUMFULL);
  EXPECT_EQ(objects.errorText(),
            "PanelPicture (25 bytes) would make the stream at least 67108865 bytes long; a stored "
            "stream holds at most 67108864 bytes (64 MiB)");
  // A refused object writes none of its bytes, so the stream keeps its length from before the
  // call.
  EXPECT_EQ(objects.saved().size(), filler.size() - 20);
}

TEST(PX, ObjectsAreWrittenAndReadByTheObjectsThemselves) {
  FONTDESC desc;
  desc.lpstrName = u"ＭＳ";
  desc.cySize = CY{123456};
  desc.sWeight = 700;
  desc.sCharset = 0;
  desc.fItalic = desc.fUnderline = desc.fStrikethrough = true;
  ComPtr<IFont> font;
  ASSERT_EQ(OleCreateFontIndirect(desc, IID_IFont, font.PutVoid()), S_OK);
  ComPtr<IPicture> picture;
  auto bytes = Saved([&](CPropExchange& px) {
    PX_Font(px, "Font", font, FONTDESC{});
    PX_Picture(px, "Picture", picture);  // none yet: an empty one is saved
  });
  // Each object starts with a flag byte and a 16-byte class identifier, followed by its own data:
  // the font's first, then the empty picture's.
  EXPECT_EQ(bytes.size(), (1u + 16 + 1 + 2 + 1 + 2 + 4 + 1 + 4) + (1u + 16 + 4 + 4));
  EXPECT_EQ(bytes[17], 1);     // font data version
  EXPECT_EQ(bytes[20], 0x0E);  // italic, underline, strike-through
  ComPtr<IFont> back;
  ComPtr<IPicture> picture2;
  auto px = Loaded(bytes, [&](CPropExchange& p) {
    PX_Font(p, "Font", back, FONTDESC{});
    PX_Picture(p, "Picture", picture2);
  });
  ASSERT_TRUE(px.ok()) << px.errorText();
  EXPECT_EQ(px.offset(), bytes.size());
  EXPECT_EQ(back->IsEqual(font.Get()), S_OK);
  // With the font's data version byte changed, loading fails as an invalid format, the error names
  // the property, and no font is handed out.
  bytes[17] = 2;  // a font data version nobody reads
  ComPtr<IFont> refused;
  auto bad = Loaded(bytes, [&](CPropExchange& p) { PX_Font(p, "Font", refused, FONTDESC{}); });
  EXPECT_EQ(bad.error(), CTL_E_INVALIDFILEFORMAT);
  EXPECT_NE(bad.errorText().find("Font"), std::string::npos);
  EXPECT_FALSE(refused);
}

}  // namespace
