/*
 * Tests the stock font object from the outside: loading and saving its stream record byte for
 * byte, refusing bad records and out-of-range values, the link between bold and weight, automation
 * access, change notifications, the drawing fonts it hands out and their lifetime, and cloning.
 * The helpers load through IPersistStreamInit::Load, save through Save, and read every getter into
 * a FontView so whole states can be compared.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "com/dispatch.h"
#include "gdi/objects.h"
#include "ole/font.h"
#include "ole/object_stream.h"
#include "test_support.h"

namespace {

using namespace ole_test;

// "ＭＳ Ｐゴシック" in code page 932.
const Bytes kFaceName = {0x82, 0x6C, 0x82, 0x72, 0x20, 0x82, 0x6F, 0x83, 0x53, 0x83, 0x56, 0x83, 0x62, 0x83, 0x4E};

// A 9 pt Shift-JIS font of normal weight, as the controls store their Font.
const Bytes kGothic9 = Concat({{
                                   0x01,                    // version
                                   0x80, 0x00,              // charset 128
                                   0x00,                    // style flags
                                   0x90, 0x01,              // weight 400
                                   0x90, 0x5F, 0x01, 0x00,  // size 90000 = 9 pt
                                   0x0F,                    // name length
                               },
                               kFaceName});

// The font is created with default settings and then loaded, so the result reflects only what the
// record holds. The check on position shows that Load consumes exactly its own record.
ComPtr<IFont> LoadFont(const Bytes& data) {
  ComPtr<IFont> result;
  FONTDESC desc;
  EXPECT_EQ(OleCreateFontIndirect(desc, IID_IFont, result.PutVoid()), S_OK);
  auto stream = StreamOver(data);
  EXPECT_EQ(result.As<IPersistStreamInit>()->Load(stream.Get()), S_OK);
  EXPECT_EQ(stream->position(), data.size()) << "the font reads exactly its own data";
  return result;
}

Bytes SaveFont(IFont* font) {
  auto stream = MakeComObject<MemoryStream>();
  // Wraps the raw pointer so that As can query for IPersistStreamInit; callers may pass a
  // temporary font that lives until the end of their statement.
  ComPtr<IFont> keep(font);
  EXPECT_EQ(keep.As<IPersistStreamInit>()->Save(stream.Get(), true), S_OK);
  return stream->bytes();
}

// Everything the font's getters report.
struct FontView {
  std::string name;  // UTF-8
  int64_t size = 0;  // points in ten-thousandths
  int16_t weight = 0, charset = 0;
  bool bold = false, italic = false, underline = false, strikethrough = false;
  friend bool operator==(const FontView&, const FontView&) = default;
  friend std::ostream& operator<<(std::ostream& out, const FontView& v) {
    return out << v.name << " " << v.size << " weight " << v.weight << " charset " << v.charset << " b" << v.bold
               << " i" << v.italic << " u" << v.underline << " s" << v.strikethrough;
  }
};

// A flag as its getter answers it: each getter must succeed and write its
// answer whatever the variable held before.
bool Flag(IFont* font, HRESULT (IFont::*get)(bool*)) {
  bool fromTrue = true, fromFalse = false;
  EXPECT_EQ((font->*get)(&fromTrue), S_OK);
  EXPECT_EQ((font->*get)(&fromFalse), S_OK);
  EXPECT_EQ(fromTrue, fromFalse) << "the getter left its variable as it was";
  return fromFalse;
}

FontView ViewOf(IFont* font) {
  FontView v;
  Bstr name;
  // The targets start at sentinel values, so a getter that reports success without writing would
  // show up as a wrong value.
  CY size{-1};
  v.weight = v.charset = -1;
  EXPECT_EQ(font->get_Name(&name), S_OK);
  EXPECT_EQ(font->get_Size(&size), S_OK);
  EXPECT_EQ(font->get_Weight(&v.weight), S_OK);
  EXPECT_EQ(font->get_Charset(&v.charset), S_OK);
  v.name = name.ToUtf8();
  v.size = size.int64;
  v.bold = Flag(font, &IFont::get_Bold);
  v.italic = Flag(font, &IFont::get_Italic);
  v.underline = Flag(font, &IFont::get_Underline);
  v.strikethrough = Flag(font, &IFont::get_Strikethrough);
  return v;
}

ComPtr<IFont> NewFont(FONTDESC desc = {}) {
  ComPtr<IFont> font;
  EXPECT_EQ(OleCreateFontIndirect(desc, IID_IFont, font.PutVoid()), S_OK);
  return font;
}

TEST(FontData, StoredGothicNinePointReadsFieldByFieldAndSavesTheSameBytes) {
  ComPtr<IFont> font = LoadFont(kGothic9);
  EXPECT_EQ(ViewOf(font.Get()), (FontView{"ＭＳ Ｐゴシック", 90000, 400, 128}));
  EXPECT_EQ(SaveFont(font.Get()), kGothic9);
}

TEST(FontData, StyleBitsWeightAndSizeLandInTheirFields) {
  FONTDESC desc;
  desc.lpstrName = u"Arial";
  desc.cySize = CY{123456};
  desc.sWeight = 700;
  desc.sCharset = 0;
  desc.fItalic = true;
  desc.fStrikethrough = true;
  // The description's weight 700 and size 123456 appear little-endian in the weight and size
  // fields. Italic and strikethrough set style bits 0x02 and 0x08, and put_Underline then adds
  // 0x04.
  Bytes expected = {0x01, 0x00, 0x00, 0x02 | 0x08, 0xBC, 0x02, 0x40, 0xE2, 0x01, 0x00, 0x05, 'A', 'r', 'i', 'a', 'l'};
  ComPtr<IFont> font = NewFont(desc);
  EXPECT_EQ(SaveFont(font.Get()), expected);
  EXPECT_EQ(SaveFont(LoadFont(expected).Get()), expected);
  font->put_Underline(true);
  expected[3] = 0x02 | 0x04 | 0x08;
  EXPECT_EQ(SaveFont(font.Get()), expected);
}

TEST(FontData, UnknownStyleBitsAndOddValuesSurviveARoundTrip) {
  // The record holds style bits beyond the known ones and extreme values, yet it comes back
  // unchanged, so loading must keep the raw fields rather than normalize them.
  Bytes odd = {0x01, 0xFF, 0x7F, 0xF1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
  EXPECT_EQ(SaveFont(LoadFont(odd).Get()), odd);
}

TEST(FontData, BadDataIsRefusedAndTheFontKeepsItsProperties) {
  struct Case {
    const char* what;
    Bytes data;
    HRESULT expected;
  } cases[] = {
      {"empty", {}, STG_E_READFAULT},
      {"version 2", {0x02, 0x80, 0x00, 0x00, 0x90, 0x01, 0x90, 0x5F, 0x01, 0x00, 0x00}, CTL_E_INVALIDFILEFORMAT},
      {"fixed fields cut", {0x01, 0x80, 0x00, 0x00, 0x90}, STG_E_READFAULT},
      {"name cut", Bytes(kGothic9.begin(), kGothic9.end() - 1), STG_E_READFAULT},
  };
  // Each case starts from a fresh default font, and a default font saves as kGothic9. Saving after
  // the failed Load therefore shows that the font is untouched. A wrong version gives
  // CTL_E_INVALIDFILEFORMAT, while truncation gives STG_E_READFAULT.
  for (const Case& c : cases) {
    ComPtr<IFont> font = NewFont();
    auto stream = StreamOver(c.data);
    EXPECT_EQ(font.As<IPersistStreamInit>()->Load(stream.Get()), c.expected) << c.what;
    EXPECT_EQ(SaveFont(font.Get()), kGothic9) << c.what << ": the default font is unchanged";
  }
}

TEST(FontObject, DescriptionsTheFontCannotHoldAreRefused) {
  FONTDESC tooHeavy;
  tooHeavy.sWeight = 1001;
  FONTDESC negative;
  negative.cySize = CY{-1};
  FONTDESC longName;
  longName.lpstrName = std::u16string(256, u'x');
  // Each description differs from the default in one field only, so the field alone triggers
  // E_INVALIDARG, and no object is handed back.
  for (const FONTDESC& d : {tooHeavy, negative, longName}) {
    ComPtr<IFont> font;
    EXPECT_EQ(OleCreateFontIndirect(d, IID_IFont, font.PutVoid()), E_INVALIDARG);
    EXPECT_FALSE(font);
  }
}

TEST(FontObject, BoldIsTheWeightSeenAsAFlag) {
  ComPtr<IFont> font = NewFont();
  bool bold = false;
  int16_t weight = 0;
  // put_Bold(true) sets the weight to FW_BOLD. Reading it back, FW_SEMIBOLD counts as bold and
  // FW_MEDIUM does not, and a refused weight leaves the previous one in place.
  font->put_Bold(true);
  font->get_Weight(&weight);
  EXPECT_EQ(weight, FW_BOLD);
  font->put_Weight(FW_SEMIBOLD);
  font->get_Bold(&bold);
  EXPECT_TRUE(bold);
  font->put_Weight(FW_MEDIUM);
  font->get_Bold(&bold);
  EXPECT_FALSE(bold);
  EXPECT_EQ(font->put_Weight(1001), E_INVALIDARG);
  font->get_Weight(&weight);
  EXPECT_EQ(weight, FW_MEDIUM);
}

TEST(FontObject, PropertiesThroughDispatch) {
  ComPtr<IFont> font = NewFont();
  ComPtr<IDispatch> disp = font.As<IFontDisp>();
  ASSERT_TRUE(disp);
  EXPECT_TRUE(font.As<IDispatch>());
  DispatchCall call(disp.Get());
  Variant v;
  // Through automation, Size is a VT_R8 count of points, so the stored 90000 reads as 9.0 and the
  // 10.5 put below is stored as 105000.
  ASSERT_EQ(call.Get(u"Size", &v), S_OK);
  EXPECT_EQ(v.vt(), VT_R8);
  EXPECT_DOUBLE_EQ(v.R8(), 9.0);
  ASSERT_EQ(call.Get(DISPID_FONT_NAME, &v), S_OK);
  EXPECT_EQ(v.Str().ToUtf8(), "ＭＳ Ｐゴシック");

  // Names are matched without regard to case, and Underline accepts an integer 1 as true.
  EXPECT_EQ(call.Put(u"size", Variant(10.5)), S_OK);
  EXPECT_EQ(call.Put(u"Name", Variant(Bstr::FromUtf8("ＭＳ ゴシック"))), S_OK);
  EXPECT_EQ(call.Put(DISPID_FONT_BOLD, Variant(true)), S_OK);
  EXPECT_EQ(call.Put(DISPID_FONT_ITALIC, Variant(true)), S_OK);
  EXPECT_EQ(call.Put(DISPID_FONT_UNDER, Variant(int32_t{1})), S_OK);
  EXPECT_EQ(call.Put(DISPID_FONT_STRIKE, Variant(false)), S_OK);
  EXPECT_EQ(call.Put(DISPID_FONT_CHARSET, Variant(int16_t{0})), S_OK);

  EXPECT_EQ(ViewOf(font.Get()), (FontView{"ＭＳ ゴシック", 105000, FW_BOLD, 0, true, true, true, false}));

  ASSERT_EQ(call.Get(u"Weight", &v), S_OK);
  EXPECT_EQ(v.vt(), VT_I2);
  EXPECT_EQ(v.I2(), FW_BOLD);
  ASSERT_EQ(call.Get(u"Bold", &v), S_OK);
  EXPECT_EQ(v.Bool(), VARIANT_TRUE);
}

TEST(FontObject, InvalidDispatchPutsRaiseThePropertyValueErrorAndChangeNothing) {
  ComPtr<IFont> font = NewFont();
  DispatchCall call(font.As<IDispatch>().Get());
  const std::pair<const char16_t*, Variant> bad[] = {
      {u"Weight", Variant(int16_t{-1})},
      {u"Weight", Variant(int16_t{1001})},
      {u"Size", Variant(-1.0)},
      {u"Size", Variant(1e12)},
      {u"Name", Variant(Bstr(std::u16string(300, u'a')))},
  };
  // Each bad put fails with DISP_E_EXCEPTION and carries CTL_E_INVALIDPROPERTYVALUE together with
  // its fixed description.
  for (const auto& [name, value] : bad) {
    EXCEPINFO info;
    EXPECT_EQ(call.Put(name, value, &info), DISP_E_EXCEPTION);
    EXPECT_EQ(info.scode, CTL_E_INVALIDPROPERTYVALUE);
    EXPECT_EQ(info.bstrDescription.ToUtf8(), "プロパティの値が正しくありません");
  }
  // The font still saves as the default record, so none of the refused values was partly applied.
  EXPECT_EQ(SaveFont(font.Get()), kGothic9);
}

TEST(FontObject, SinksHearOfEveryPropertyThatChangesAndOfNothingElse) {
  ComPtr<IFont> font = NewFont();
  ComPtr<IConnectionPoint> point;
  ASSERT_EQ(font.As<IConnectionPointContainer>()->FindConnectionPoint(IID_IPropertyNotifySink, point.Put()), S_OK);
  auto recorder = MakeComObject<ChangeRecorder>();
  uint32_t cookie = 0;
  ASSERT_EQ(point->Advise(recorder.Get(), &cookie), S_OK);

  // Putting a value the font already holds fires no notification and leaves IsDirty at S_FALSE.
  font->put_Size(CY{90000});  // its current value
  font->put_Italic(false);
  EXPECT_TRUE(recorder->changes.empty());
  EXPECT_EQ(font.As<IPersistStreamInit>()->IsDirty(), S_FALSE);

  font->put_Size(CY{120000});
  // Going from weight 400 to bold changes two properties, so both BOLD and WEIGHT are reported.
  // FW_HEAVY after that is still bold, so only WEIGHT is reported, which is why WEIGHT appears
  // twice in the list.
  font->put_Bold(true);        // the weight changes with it
  font->put_Weight(FW_HEAVY);  // still bold: only the weight changes
  DispatchCall(font.As<IDispatch>().Get()).Put(u"Strikethrough", Variant(true));
  font->put_Name(Bstr::FromUtf8("Arial"));
  font->put_Charset(0);
  font->put_Underline(true);
  EXPECT_EQ(recorder->changes,
            (std::vector<DISPID>{DISPID_FONT_SIZE, DISPID_FONT_BOLD, DISPID_FONT_WEIGHT, DISPID_FONT_WEIGHT,
                                 DISPID_FONT_STRIKE, DISPID_FONT_NAME, DISPID_FONT_CHARSET, DISPID_FONT_UNDER}));
  EXPECT_EQ(font.As<IPersistStreamInit>()->IsDirty(), S_OK);

  ASSERT_EQ(point->Unadvise(cookie), S_OK);
  // After Unadvise the recorder hears nothing more, and its count stays at the eight changes
  // above.
  font->put_Italic(true);
  EXPECT_EQ(recorder->changes.size(), 8u);
}

LOGFONT LogFontOf(HFONT font) {
  LOGFONT lf;
  EXPECT_TRUE(GetObject(font, &lf));
  return lf;
}

TEST(FontObject, HandsOutDrawingFontsOfItsSizeAndOfARequestedHeight) {
  FONTDESC desc;
  desc.lpstrName = u"Arial";
  desc.fUnderline = true;
  desc.sWeight = FW_BOLD;
  ComPtr<IFont> font = NewFont(desc);
  HFONT own;
  ASSERT_EQ(font->get_hFont(&own), S_OK);
  LOGFONT lf = LogFontOf(own);
  // The charset check below expects Shift-JIS, which the description never set, so it comes from
  // the default.
  EXPECT_EQ(lf.lfHeight, -12) << "9 pt at 96 dpi is a character height of 12 pixels";
  EXPECT_EQ(lf.lfFaceName, "Arial");
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_EQ(lf.lfUnderline, 1);
  EXPECT_EQ(lf.lfItalic, 0);
  EXPECT_EQ(lf.lfCharSet, SHIFTJIS_CHARSET);

  HFONT again;
  font->get_hFont(&again);
  EXPECT_EQ(again, own) << "the same size gives the same font";

  // The expected heights are points × 96 / 72, rounded: 8 pt is 10.67 and expects 11, and 7.5 pt
  // expects exactly 10.
  const std::pair<int64_t, int32_t> sizes[] = {{80000, 11}, {120000, 16}, {240000, 32}, {75000, 10}};
  for (auto [cy, pixels] : sizes) {
    font->put_Size(CY{cy});
    HFONT sized;
    font->get_hFont(&sized);
    EXPECT_EQ(LogFontOf(sized).lfHeight, -pixels) << cy;
  }
  EXPECT_FALSE(GetObjectKind(own)) << "a change of size retires the fonts handed out";

  HFONT tall;
  ASSERT_EQ(font->GetHfontForHeight(40, &tall), S_OK);
  EXPECT_EQ(LogFontOf(tall).lfHeight, -40);
  EXPECT_EQ(LogFontOf(tall).lfFaceName, "Arial");
  EXPECT_EQ(font->GetHfontForHeight(0, &tall), E_INVALIDARG);

  // A metafile rectangle 100 logical units high that stands for 5080 HIMETRIC (2 inches).
  font->put_Size(CY{90000});
  // With 100 logical units standing for 5080 HIMETRIC, 9 pt (317.5 HIMETRIC) is 317.5 × 100 / 5080
  // = 6.25, which expects a height of 6.
  ASSERT_EQ(font->SetRatio(100, 5080), S_OK);
  HFONT scaled;
  font->get_hFont(&scaled);
  EXPECT_EQ(LogFontOf(scaled).lfHeight, -6);
  EXPECT_EQ(font->SetRatio(0, 5080), E_INVALIDARG);
}

TEST(FontObject, FontsHandedOutAreDeletedWithTheObject) {
  HFONT handed;
  {
    ComPtr<IFont> font = NewFont();
    font->get_hFont(&handed);
    EXPECT_EQ(GetObjectKind(handed), gdi::ObjectKind::Font);
  }
  // Releasing the last reference deletes every font that was handed out.
  EXPECT_FALSE(GetObjectKind(handed));
}

TEST(FontObject, ManyHeightsRetireTheOldestFontsOnly) {
  ComPtr<IFont> font = NewFont();
  std::vector<HFONT> handed;
  // Twenty different heights are requested. The first handle no longer names a font afterwards, so
  // fewer than twenty are kept, and repeating the newest height returns the same handle.
  for (int32_t height = 10; height < 30; ++height) {
    HFONT f;
    ASSERT_EQ(font->GetHfontForHeight(height, &f), S_OK);
    handed.push_back(f);
  }
  EXPECT_FALSE(GetObjectKind(handed.front()));
  EXPECT_EQ(GetObjectKind(handed.back()), gdi::ObjectKind::Font);
  HFONT again;
  font->GetHfontForHeight(29, &again);
  EXPECT_EQ(again, handed.back());
}

TEST(FontObject, CloneIsAnEqualButSeparateFont) {
  ComPtr<IFont> font = NewFont();
  font->put_Italic(true);
  ComPtr<IFont> clone;
  ASSERT_EQ(font->Clone(clone.Put()), S_OK);
  EXPECT_EQ(font->IsEqual(clone.Get()), S_OK);
  EXPECT_EQ(SaveFont(clone.Get()), SaveFont(font.Get()));
  // Changing the clone makes the two fonts compare unequal, yet the original keeps its 9 pt, so
  // the clone does not share state with it.
  clone->put_Size(CY{100000});
  EXPECT_EQ(font->IsEqual(clone.Get()), S_FALSE);
  CY size;
  font->get_Size(&size);
  EXPECT_EQ(size.int64, 90000);
}

}  // namespace
