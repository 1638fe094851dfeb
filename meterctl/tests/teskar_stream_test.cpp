// The meter's persisted stream: the defaults' exact layout, a stream with
// every property changed loading back to the same values and bytes, and
// streams that cannot be read leaving the defaults.
#include <gmock/gmock.h>

#include "base/codepage.h"
#include "ole/font.h"
#include "picture_files.h"
#include "stream_bytes.h"
#include "teskar_fixture.h"

using namespace teskar;

namespace {

using ::testing::HasSubstr;

// A new meter's whole stream, field by field in the order it is written.
// Offsets of the fields the tests below corrupt are recorded on the way.
struct DefaultStream {
  // The expected stream bytes, built in write order.
  StreamBytes s;
  // Each offset is s.size() taken just before its field is written, and end is the total length.
  // cut and patched use these offsets to truncate or corrupt known spots.
  size_t frameType = 0, panelPicture = 0, level = 0, minLabel = 0, mouseIcon = 0, end = 0;

  explicit DefaultStream(SIZE extent) {
    // The header carries the meter's live extent, so the expected bytes depend on the fixture's
    // Extent().
    s.U32(0x00010000).U32(uint32_t(extent.cx)).U32(uint32_t(extent.cy));
    s.U32(0xE5);
    s.U32(0x8000000F);  // BackColor
    std::string face = Utf8ToCp932("ＭＳ Ｐゴシック");
    // The face length byte counts the bytes of the code page 932 encoding, not characters.
    s.U8(0).Guid(CLSID_StdFont).U8(1).U16(128).U8(0).U16(400).U32(90000).U8(uint8_t(face.size())).Text(face);
    s.U16(0).U8(1).U16(0);  // BorderStyle, Enabled, Appearance
    frameType = s.size();
    // These four fields are 16 bits each, so BevelOuterWidth is at frameType+2, BevelInnerWidth at
    // +4 and BorderWidth at +6.
    s.U16(1).U16(500).U16(500).U16(500);  // FrameType, BevelOuterWidth, BevelInnerWidth, BorderWidth
    s.U32(0xC0C0C0);                      // BorderColor
    s.U16(0);                             // MeterType
    s.U32(0x000000);                      // PanelColor
    panelPicture = s.size();
    // The size word of this picture sits at panelPicture+21: one flag byte, a 16-byte class id,
    // then four text bytes.
    EmptyPicture();
    level = s.size();
    // Level is an 8-byte double, so cut(level+3) ends in the middle of it.
    s.F64(0.0).F64(0.0).F64(1.0).F64(0.3).F64(0.7);  // Level, Min, Max, LoLimit, HiLimit
    s.U16(80).U16(225).U16(uint16_t(-45));           // NeedleLength, MinPosition, MaxPosition
    s.U8(1);                                         // ShowScaleValue
    s.U16(0).U16(1);                                 // IntegerFigure, FloatFigure
    minLabel = s.size();
    // An empty label is a single zero length byte, and minLabel is the first of them.
    for (int i = 0; i < 7; ++i) s.U8(0);          // Min, Max, Middle, LoLimit, HiLimit, Title, Unit labels
    s.U16(20).U16(1000).U32(0xC0C0C0);            // JointSize, JointBevelWidth, JointColor
    s.U16(5).U16(2);                              // ScaleDivision, AuxScaleDivision
    s.U32(0x00FFFF).U32(0x00FF00).U32(0x0000FF);  // LoColor, MiddleColor, HiColor
    s.U16(15).U16(25).U16(100);                   // ScaleLength, BeltSize, ScaleLineWidth
    s.U32(0xFFFFFF).U32(0xFFFFFF).U32(0xFFFFFF);  // ScaleColor, ScaleValueColor, LabelColor
    s.U16(100).U16(0).U32(0x0000FF);              // NeedleWidth, NeedleType, NeedleColor
    s.U8(1).U8(1).U8(1);                          // ShowLoBelt, ShowMiddleBelt, ShowHiBelt
    s.U16(0);                                     // PanelPictureMode
    s.U8(0).U8(0);                                // GreaterThanHi, LessThanLo
    // The mouse icon's flag byte, which the bad-stream test sets to 1.
    mouseIcon = s.size();
    EmptyPicture();
    s.U16(0);  // MousePointer
    end = s.size();
  }
  // An empty picture is 25 bytes: a flag byte, the class id, four literal bytes and a zero size
  // word.
  void EmptyPicture() { s.U8(0).Guid(CLSID_StdPicture).Text(std::string("lt\0\0", 4)).U32(0); }
};

class TeskarStreamTest : public TeskarTest {
 protected:
  // The extent is read from the control because the header stores it.
  SIZE Extent() {
    SIZE extent;
    control->GetExtent(&extent);
    return extent;
  }
};

TEST_F(TeskarStreamTest, TheDefaultsSaveInTheDocumentedLayout) {
  DefaultStream expected(Extent());
  EXPECT_EQ(Save(), expected.s.bytes);
}

TEST_F(TeskarStreamTest, EveryPropertyChangedLoadsBackToTheSameValuesAndBytes) {
  // The values sit at edges: Min above Max, the 16-bit extremes, a 300-byte label that one length
  // byte cannot hold, and kana and kanji that need code page 932.
  const PropertyValues changes = {
      {u"FrameType", Variant(int16_t{4})},
      {u"BevelOuterWidth", Variant(int16_t{100})},
      {u"BevelInnerWidth", Variant(int16_t{200})},
      {u"BorderWidth", Variant(int16_t{300})},
      {u"BorderColor", Variant(int32_t{0x123456})},
      {u"MeterType", Variant(int16_t{1})},
      {u"PanelColor", Variant(int32_t(0x80000005u))},
      {u"Level", Variant(-2.5)},
      {u"Min", Variant(10.0)},
      {u"Max", Variant(-10.0)},
      {u"LoLimit", Variant(0.125)},
      {u"HiLimit", Variant(1e300)},
      {u"NeedleLength", Variant(int16_t{10000})},
      {u"MinPosition", Variant(int16_t{-32768})},
      {u"MaxPosition", Variant(int16_t{32767})},
      {u"ShowScaleValue", Variant(false)},
      {u"IntegerFigure", Variant(int16_t{3})},
      {u"FloatFigure", Variant(int16_t{0})},
      {u"MinLabel", Variant(Bstr::FromUtf8("最小"))},
      {u"MaxLabel", Variant(Bstr::FromUtf8("max"))},
      {u"MiddleLabel", Variant(Bstr::FromUtf8("ﾐﾄﾞﾙ"))},
      {u"LoLimitLabel", Variant(Bstr::FromUtf8("lo"))},
      {u"HiLimitLabel", Variant(Bstr::FromUtf8(std::string(300, 'h')))},
      {u"TitleLabel", Variant(Bstr::FromUtf8("油温"))},
      {u"UnitLabel", Variant(Bstr::FromUtf8("℃"))},
      {u"JointSize", Variant(int16_t{100})},
      {u"JointBevelWidth", Variant(int16_t{0})},
      {u"JointColor", Variant(int32_t{0x010203})},
      {u"ScaleDivision", Variant(int16_t{10})},
      {u"AuxScaleDivision", Variant(int16_t{5})},
      {u"LoColor", Variant(int32_t{0x111111})},
      {u"MiddleColor", Variant(int32_t{0x222222})},
      {u"HiColor", Variant(int32_t{0x333333})},
      {u"ScaleLength", Variant(int16_t{0})},
      {u"BeltSize", Variant(int16_t{100})},
      {u"ScaleLineWidth", Variant(int16_t{1})},
      {u"ScaleColor", Variant(int32_t{0x444444})},
      {u"ScaleValueColor", Variant(int32_t{0x555555})},
      {u"LabelColor", Variant(int32_t{0x666666})},
      {u"NeedleWidth", Variant(int16_t{9999})},
      {u"NeedleType", Variant(int16_t{1})},
      {u"NeedleColor", Variant(int32_t{0x777777})},
      {u"ShowLoBelt", Variant(false)},
      {u"ShowMiddleBelt", Variant(false)},
      {u"ShowHiBelt", Variant(false)},
      {u"PanelPictureMode", Variant(int16_t{9})},
      {u"GreaterThanHi", Variant(true)},
      {u"LessThanLo", Variant(true)},
      {u"MousePointer", Variant(int16_t{99})},
      {u"BackColor", Variant(int32_t{0x00ABCDEF})},
      {u"BorderStyle", Variant(int16_t{1})},
      {u"Enabled", Variant(false)},
      {u"Appearance", Variant(int16_t{1})},
  };
  // PutEach may assert inside, so a fatal failure there stops the test here.
  ASSERT_NO_FATAL_FAILURE(PutEach(changes));
  ComPtr<IPicture> icon = PictureOf(IconFile());
  ASSERT_TRUE(icon);
  // The same icon goes into both pictures; after loading only their types are checked.
  ASSERT_EQ(Put(u"MouseIcon", PictureVariant(icon.Get())), S_OK);
  ASSERT_EQ(Put(u"PanelPicture", PictureVariant(icon.Get())), S_OK);
  const std::vector<uint8_t> saved = Save();
  // Longer labels and two real pictures must make the stream longer than the defaults.
  ASSERT_GT(saved.size(), DefaultStream(Extent()).end);

  // A fresh meter loads it.
  control->Close();
  control = MakeComObject<CTeskarCtrl>();
  control->SetClientSite(site.Get());
  control->InitNew();
  ASSERT_EQ(control->Activate(form, RECT{10, 20, 170, 140}), S_OK);
  ASSERT_EQ(control->GetWindow(&window), S_OK);
  // If the load fails, the control's own reason is printed with the failure.
  ASSERT_EQ(Load(saved), S_OK) << control->LastStreamError();
  ExpectReads(changes);
  int16_t type = 0;
  ASSERT_NE(control->MouseIcon(), nullptr);
  control->MouseIcon()->get_Type(&type);
  EXPECT_EQ(type, PICTYPE_ICON);
  control->PanelPicture()->get_Type(&type);
  EXPECT_EQ(type, PICTYPE_ICON);
  // Loading also sets the previous level to the loaded Level.
  EXPECT_EQ(control->PrevLevel(), -2.5);
  // A load leaves the control unmodified.
  EXPECT_FALSE(control->IsModified());
  // Saving again reproduces the loaded bytes exactly, so no field changes on the round trip.
  EXPECT_EQ(Save(), saved);
}

// Loading applies no range test and no budget; the next put of a width does.
TEST_F(TeskarStreamTest, StoredValuesOutsideTheSetRangesLoadUnchanged) {
  DefaultStream d(Extent());
  std::vector<uint8_t> bytes = d.s.bytes;
  // Writes low byte first: 6000 is 0x1770, giving 0x70 then 0x17.
  auto put16 = [&](size_t at, int16_t v) {
    bytes[at] = uint8_t(v);
    bytes[at + 1] = uint8_t(uint16_t(v) >> 8);
  };
  put16(d.frameType, 7);         // FrameType
  put16(d.frameType + 2, 6000);  // BevelOuterWidth
  put16(d.frameType + 4, 6000);  // BevelInnerWidth
  put16(d.frameType + 6, 6000);  // BorderWidth
  ASSERT_EQ(Load(bytes), S_OK) << control->LastStreamError();
  EXPECT_EQ(Get(u"FrameType").I2(), 7);
  EXPECT_EQ(Get(u"BevelOuterWidth").I2(), 6000);
  EXPECT_EQ(Get(u"BorderWidth").I2(), 6000);
  // The put applies the budget: 6000+6000+6000 exceeds 10000 by 8000. BevelInnerWidth is cut
  // first, from 6000 to 0, and the remaining 2000 comes off BevelOuterWidth, leaving 4000.
  ASSERT_EQ(Put(u"BorderWidth", Variant(int16_t{6000})), S_OK);
  EXPECT_EQ(Get(u"BevelInnerWidth").I2(), 0);
  EXPECT_EQ(Get(u"BevelOuterWidth").I2(), 4000);
  EXPECT_EQ(Get(u"BorderWidth").I2(), 6000);
}

TEST_F(TeskarStreamTest, AStreamThatCannotBeReadLeavesTheDefaults) {
  DefaultStream d(Extent());
  struct Bad {
    const char* what;
    std::vector<uint8_t> bytes;
    HRESULT error;
  };
  // Keeps only the first n bytes of the default stream.
  auto cut = [&](size_t n) { return std::vector<uint8_t>(d.s.bytes.begin(), d.s.bytes.begin() + long(n)); };
  // Overwrites the default stream at `at` with the given bytes.
  auto patched = [&](size_t at, std::vector<uint8_t> with) {
    std::vector<uint8_t> b = d.s.bytes;
    std::copy(with.begin(), with.end(), b.begin() + long(at));
    return b;
  };
  // The long label form is 0xFF followed by a 16-bit length, here 0x1000. The picture patch
  // overwrites the size word at panelPicture+21.
  const Bad bads[] = {
      {"empty", {}, STG_E_READFAULT},
      {"inside the level", cut(d.level + 3), STG_E_READFAULT},
      {"before the last value", cut(d.end - 1), STG_E_READFAULT},
      {"a label longer than the stream", patched(d.minLabel, {200}), CTL_E_INVALIDFILEFORMAT},
      {"a long label form longer than the stream", patched(d.minLabel, {0xFF, 0x00, 0x10}), CTL_E_INVALIDFILEFORMAT},
      {"a picture size beyond the stream", patched(d.panelPicture + 21, {0xFF, 0xFF, 0xFF, 0x7F}),
       CTL_E_INVALIDPICTURE},
      {"a picture flag other than zero", patched(d.mouseIcon, {1}), PERSIST_E_BADOBJECTFLAG},
  };
  for (const Bad& b : bads) {
    // Level and TitleLabel are moved off their defaults before each load, so the checks below can
    // see a failed load reset them rather than keep them.
    ASSERT_EQ(Put(u"Level", Variant(3.0)), S_OK);
    ASSERT_EQ(Put(u"TitleLabel", Variant(Bstr::FromUtf8("x"))), S_OK);
    EXPECT_EQ(Load(b.bytes), b.error) << b.what;
    // Every refusal must leave a reason for the host.
    EXPECT_FALSE(control->LastStreamError().empty()) << b.what;
    EXPECT_EQ(Get(u"Level").R8(), 0.0) << b.what;
    EXPECT_EQ(Get(u"TitleLabel").Str().ToUtf8(), "") << b.what;
    // After a failed load, saving gives exactly the default stream.
    EXPECT_EQ(Save(), d.s.bytes) << b.what;
  }
}

}  // namespace
