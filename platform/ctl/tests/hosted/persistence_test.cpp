// The persisted stream: the exact layout, save-then-load, and streams that
// cannot be read (each gives an error and leaves the control at its defaults).
#include <gmock/gmock.h>

#include <cstring>

#include "base/codepage.h"
#include "base/numeric.h"
#include "control_fixture.h"
#include "gdi/image_io.h"
#include "ole/extent.h"
#include "ole/font.h"
#include "ole/object_stream.h"
#include "ole/picture.h"
#include "stream_bytes.h"

namespace {

using ::testing::HasSubstr;

// The test control at its defaults with extent 4260 x 661. Offsets of fields
// the tests below corrupt are recorded on the way.
struct DefaultStream {
  StreamBytes s;
  // Each offset is taken with size() just before its field is written, so it points at that
  // field's first byte.
  size_t fontFlag, stockMask, captionLength, flagByte, pictureFlag, pictureSize;

  DefaultStream() {
    // A version word, then the extent's width and height. After a load, GetLoadedVersion reports
    // the version. The extent sits at byte offsets 4 and 8, which the extent test overwrites.
    s.U32(0x00010001).U32(4260).U32(661);
    stockMask = s.size();
    // The stock-property mask. A control without ForeColor and Font writes 0xE1, so the bits 0x04
    // and 0x08 set here cover those two. Bits 0x02 and 0x10 must stay clear.
    s.U32(0xED);
    s.U32(0x80000012).U32(0x8000000F);  // ForeColor, BackColor
    fontFlag = s.size();
    std::string face = Utf8ToCp932("ＭＳ Ｐゴシック");
    // The font block: flag byte 0, the font class GUID, the font's fields, a one-byte face length
    // and the face in code page 932. Its size is 1 + 16 + 1 + 2 + 1 + 2 + 4 + 1 + the face bytes,
    // the sum the mask test uses to skip it.
    s.U8(0).Guid(CLSID_StdFont).U8(1).U16(128).U8(0).U16(400).U32(90000).U8(uint8_t(face.size())).Text(face);
    s.U16(0).U8(1).U16(0);            // BorderStyle, Enabled, Appearance
    s.U16(1).U16(1).U16(1);           // FrameType, BevelWidth, BorderWidth
    s.F32(0.0f).F32(0.0f).F32(1.0f);  // Value, Min, Max
    s.U32(0xC0C0C0);                  // FrameColor
    captionLength = s.size();
    // Strings carry a one-byte length, here 6 for six code page 932 bytes.
    s.U8(6).Text("\x83\x51\x81\x5B\x83\x57");  // "ゲージ"
    flagByte = s.size();
    s.U8(1);
    s.F64(0.5);
    pictureFlag = s.size();
    // The picture block: flag byte 0, the picture class GUID and four fixed bytes, followed by a
    // 32-bit data size of 0, so no picture data follows.
    s.U8(0).Guid(CLSID_StdPicture).Text(std::string("lt\0\0", 4));
    pictureSize = s.size();
    s.U32(0);
  }
};

class PersistenceTest : public ControlTest {
 protected:
  // Gives every persisted property a value other than its default.
  void ChangeEverything() {
    ASSERT_EQ(Put(u"Value", Variant(0.3f)), S_OK);
    ASSERT_EQ(Put(u"Min", Variant(-1.5f)), S_OK);
    ASSERT_EQ(Put(u"Max", Variant(16.0f)), S_OK);
    ASSERT_EQ(Put(u"FrameColor", Variant(int32_t{0x00FF00})), S_OK);
    // 300 single-byte characters plus one half-width kana make 301 bytes in code page 932, more
    // than one length byte can count.
    ASSERT_EQ(Put(u"Caption", Variant(Bstr::FromUtf8(std::string(300, 'x') + "ｱ"))), S_OK);
    ASSERT_EQ(Put(u"Flag", Variant(true)), S_OK);  // automation TRUE: stored as -1
    ASSERT_EQ(Put(u"Ratio", Variant(0.1)), S_OK);
    ASSERT_EQ(Put(u"FrameType", Variant(int16_t{4})), S_OK);
    ASSERT_EQ(Put(u"BevelWidth", Variant(int16_t{7})), S_OK);
    ASSERT_EQ(Put(u"BorderWidth", Variant(int16_t{0})), S_OK);
    ASSERT_EQ(Put(u"BackColor", Variant(int32_t{0x00000000})), S_OK);
    // 0x80000005 is above INT32_MAX, so the cast stores it as a negative int32 with the same bits.
    ASSERT_EQ(Put(u"ForeColor", Variant(static_cast<int32_t>(0x80000005u))), S_OK);
    ASSERT_EQ(Put(u"Appearance", Variant(int16_t{1})), S_OK);
    FONTDESC desc;
    desc.lpstrName = u"Arial";
    desc.sWeight = 700;
    desc.fItalic = true;
    desc.cySize = CY{123456};
    ComPtr<IFont> font;
    ASSERT_EQ(OleCreateFontIndirect(desc, IID_IFont, font.PutVoid()), S_OK);
    control->SetFont(font.Get());
    auto bmp = gdi::EncodeBmp(gdi::Bitmap(2, 3, 0x00FF0000));
    ASSERT_TRUE(bmp);
    ComPtr<IPicture> picture;
    ASSERT_EQ(CreatePictureFromFileImage(bmp.value(), IID_IPicture, picture.PutVoid()), S_OK);
    control->SetPicture(picture);
  }
  // A fresh control with the same extent as DefaultStream, saved. These are the bytes expected
  // after any reset or refused load.
  std::vector<uint8_t> DefaultsSaved() {
    auto fresh = MakeComObject<CTestGaugeCtrl>();
    fresh->InitNew();
    fresh->SetExtent(SIZE{4260, 661});
    auto stream = MakeComObject<MemoryStream>();
    EXPECT_EQ(fresh->Save(stream.Get(), true), S_OK);
    return stream->bytes();
  }
  // A failed load: the error, a message, and every property at its default.
  // Returns the error text.
  std::string ExpectRefusedAndAtDefaults(std::vector<uint8_t> bytes, HRESULT expected, const std::string& context) {
    // ChangeEverything runs first, so a load that merely left the old state in place would not
    // save as the defaults.
    ChangeEverything();
    EXPECT_EQ(Load(std::move(bytes)), expected) << context;
    std::string why = control->LastStreamError();
    EXPECT_FALSE(why.empty()) << context;
    EXPECT_EQ(Save(), DefaultsSaved()) << context;
    EXPECT_EQ(control->PrevValue(), 0.0f) << context;
    return why;
  }
};

TEST_F(PersistenceTest, DefaultsSaveInTheDocumentedLayout) { EXPECT_EQ(Save(), DefaultStream().s.bytes); }

TEST_F(PersistenceTest, SaveThenLoadIsBitExact) {
  ChangeEverything();
  std::vector<uint8_t> first = Save();
  EXPECT_FALSE(control->IsModified());

  auto other = MakeComObject<CTestGaugeCtrl>();
  auto in = MakeComObject<MemoryStream>(first);
  ASSERT_EQ(other->Load(in.Get()), S_OK) << other->LastStreamError();
  auto out = MakeComObject<MemoryStream>();
  ASSERT_EQ(other->Save(out.Get(), true), S_OK);
  // Loading into another control and saving again must give the same bytes, so nothing is lost or
  // altered on the way.
  EXPECT_EQ(out->bytes(), first);

  // 0.3 travels as 0x3E99999A; the automation TRUE as 0xFF.
  StreamBytes point3;
  point3.F32(0.3f);
  EXPECT_NE(std::search(first.begin(), first.end(), point3.bytes.begin(), point3.bytes.end()), first.end());
  EXPECT_EQ(point3.bytes, (std::vector<uint8_t>{0x9A, 0x99, 0x99, 0x3E}));
  Variant value;
  DispatchCall(static_cast<IDispatch*>(other.Get())).Get(u"Value", &value);
  EXPECT_EQ(value.R4(), 0.3f);
  EXPECT_EQ(other->PrevValue(), 0.3f);  // loading sets the previous value, fires nothing
  Bstr face;
  other->GetFont()->get_Name(&face);
  EXPECT_EQ(face.ToUtf8(), "Arial");
  int32_t width = 0;
  other->Picture()->get_Width(&width);
  // Two pixels at 96 per inch in HIMETRIC is 2 x 2540 / 96 = 52.9, which MulDiv rounds to 53.
  EXPECT_EQ(width, MulDiv(2, 2540, 96));
  EXPECT_EQ(other->GetLoadedVersion(), 0x00010001u);
}

TEST_F(PersistenceTest, AnyNonZeroBoolByteReadsTrue) {
  DefaultStream d;
  // 1, 2, 0x80 and 0xFF all read as true, and only 0 reads as false. The byte is kept as loaded,
  // so 0xFF saves back unchanged.
  for (uint8_t byte : {uint8_t{0x01}, uint8_t{0x02}, uint8_t{0x80}, uint8_t{0xFF}}) {
    std::vector<uint8_t> bytes = d.s.bytes;
    bytes[d.flagByte] = byte;
    ASSERT_EQ(Load(bytes), S_OK);
    EXPECT_EQ(Get(u"Flag").Bool(), VARIANT_TRUE) << int(byte);
  }
  std::vector<uint8_t> bytes = d.s.bytes;
  bytes[d.flagByte] = 0;
  ASSERT_EQ(Load(bytes), S_OK);
  EXPECT_EQ(Get(u"Flag").Bool(), VARIANT_FALSE);
  bytes[d.flagByte] = 0xFF;
  ASSERT_EQ(Load(bytes), S_OK);
  EXPECT_EQ(Save(), bytes);  // 0xFF is kept on the next save
}

TEST_F(PersistenceTest, LoadingRunsNoNotificationAndClearsModified) {
  DefaultStream d;
  // FrameType is changed before the load so the test sees the load overwrite it with the stream's
  // 1.
  ASSERT_EQ(Put(u"FrameType", Variant(int16_t{2})), S_OK);
  ASSERT_EQ(Load(d.s.bytes), S_OK);
  EXPECT_FALSE(control->IsModified());
  EXPECT_EQ(control->CaptionNotifications(), 0);
  EXPECT_EQ(Get(u"FrameType").I2(), 1);
}

TEST_F(PersistenceTest, AStreamCutAnywhereIsRefusedAndLeavesTheDefaults) {
  ChangeEverything();
  std::vector<uint8_t> full = Save();
  // Every prefix is tried, from empty up to one byte short. Calling ChangeEverything before each
  // load makes the reset to defaults visible every time.
  for (size_t length = 0; length < full.size(); ++length) {
    std::vector<uint8_t> cut(full.begin(), full.begin() + static_cast<ptrdiff_t>(length));
    ChangeEverything();
    HRESULT hr = Load(cut);
    // Mostly the stream simply ends; a cut inside a length-prefixed block is caught before the read.
    EXPECT_TRUE(hr == STG_E_READFAULT || hr == CTL_E_INVALIDFILEFORMAT) << length << " " << HResultHex(hr);
    EXPECT_FALSE(control->LastStreamError().empty()) << length;
    EXPECT_EQ(Save(), DefaultsSaved()) << "cut at " << length;
  }
}

TEST_F(PersistenceTest, UnknownFlagBytesAreRefused) {
  DefaultStream d;
  struct Case {
    size_t offset;
    const char* name;
  };
  // The font and picture flag bytes accept only 0. Both 1 and 0xFF are refused, and the message
  // names the block.
  for (Case k : {Case{d.fontFlag, "Font"}, Case{d.pictureFlag, "Picture"}}) {
    for (uint8_t flag : {uint8_t{0x01}, uint8_t{0xFF}}) {
      std::vector<uint8_t> bytes = d.s.bytes;
      bytes[k.offset] = flag;
      EXPECT_THAT(ExpectRefusedAndAtDefaults(bytes, PERSIST_E_BADOBJECTFLAG, k.name), HasSubstr(k.name));
    }
  }
}

TEST_F(PersistenceTest, WrongObjectClassIsRefused) {
  DefaultStream d;
  std::vector<uint8_t> bytes = d.s.bytes;
  // Flips the first byte of the font class GUID, which sits just after the flag byte.
  bytes[d.fontFlag + 1] ^= 0xFF;
  ExpectRefusedAndAtDefaults(bytes, CLASS_E_CLASSNOTAVAILABLE, "font class");
}

TEST_F(PersistenceTest, LengthsBeyondTheBytesPresentAreRefusedBeforeReading) {
  DefaultStream d;
  std::vector<uint8_t> caption = d.s.bytes;
  // Caption claims 200 bytes, but only 40 follow its length byte: 6 of caption, 1 flag, 8 ratio, 1
  // picture flag, 16 GUID, 4 fixed and 4 size. This is found before reading and reported as an
  // invalid format.
  caption[d.captionLength] = 200;
  EXPECT_THAT(ExpectRefusedAndAtDefaults(caption, CTL_E_INVALIDFILEFORMAT, "caption length"), HasSubstr("Caption"));

  std::vector<uint8_t> picture = d.s.bytes;
  picture[d.pictureSize] = 100;  // 100 bytes of picture that are not there
  EXPECT_THAT(ExpectRefusedAndAtDefaults(picture, STG_E_READFAULT, "picture size"), HasSubstr("Picture"));
  // All four size bytes at 0xFF give 4294967295. This is refused as an invalid picture, not as a
  // read fault.
  for (int i = 0; i < 4; ++i) picture[d.pictureSize + i] = 0xFF;  // 4 GB: refused before anything is allocated
  EXPECT_THAT(ExpectRefusedAndAtDefaults(picture, CTL_E_INVALIDPICTURE, "huge picture"), HasSubstr("Picture"));

  std::vector<uint8_t> wide = d.s.bytes;  // the 32-bit length escape
  wide[d.captionLength] = 0xFF;
  // A length byte of 0xFF switches to a 16-bit length. The two inserted 0xFF bytes make that
  // length 65535, one more than the largest one accepted.
  wide.insert(wide.begin() + static_cast<ptrdiff_t>(d.captionLength) + 1, {0xFF, 0xFF});
  ExpectRefusedAndAtDefaults(wide, CTL_E_INVALIDFILEFORMAT, "caption 0xFFFF");
}

TEST_F(PersistenceTest, StockMaskWithPropertiesWeDoNotPersistIsRefused) {
  DefaultStream d;
  for (uint8_t bit : {uint8_t{0x02}, uint8_t{0x10}}) {
    std::vector<uint8_t> bytes = d.s.bytes;
    bytes[d.stockMask] |= bit;
    ExpectRefusedAndAtDefaults(bytes, CTL_E_INVALIDFILEFORMAT, "mask bit " + std::to_string(bit));
  }
}

TEST_F(PersistenceTest, AMaskWithoutAStockValueLoadsItsDefault) {
  // A stream written by a control with mask 0xE1 (no ForeColor, no Font).
  DefaultStream d;
  std::vector<uint8_t> bytes(d.s.bytes.begin(), d.s.bytes.begin() + static_cast<ptrdiff_t>(d.stockMask));
  StreamBytes rest;
  // Mask 0xE1 is followed only by BackColor, BorderStyle, Enabled and Appearance. ForeColor and
  // the font block are left out.
  rest.U32(0xE1).U32(0x00000000).U16(0).U8(1).U16(0);
  bytes.insert(bytes.end(), rest.bytes.begin(), rest.bytes.end());
  // Skips DefaultStream's font block, using the sum from its construction, and then the five bytes
  // of BorderStyle, Enabled and Appearance. This lands on FrameType, the first of the control's
  // own fields.
  size_t ownStart = d.fontFlag + 1 + 16 + 1 + 2 + 1 + 2 + 4 + 1 + Utf8ToCp932("ＭＳ Ｐゴシック").size() + 5;
  bytes.insert(bytes.end(), d.s.bytes.begin() + static_cast<ptrdiff_t>(ownStart), d.s.bytes.end());
  // Set before the load, so the check below shows the absent ForeColor taking its default rather
  // than keeping this value.
  ASSERT_EQ(Put(u"ForeColor", Variant(int32_t{0x123456})), S_OK);
  ASSERT_EQ(Load(bytes), S_OK) << control->LastStreamError();
  EXPECT_EQ(control->GetForeColor(), 0x80000012u);
  EXPECT_EQ(control->GetBackColor(), 0x00000000u);
}

TEST_F(PersistenceTest, LongStringsUseTheWideLengthUpTo65534Bytes) {
  ASSERT_EQ(Put(u"Caption", Variant(Bstr::FromUtf8(std::string(65534, 'a')))), S_OK);
  std::vector<uint8_t> saved = Save();
  DefaultStream d;
  // 65534 is written as the 0xFF escape followed by 0xFFFE, least significant byte first.
  EXPECT_EQ(saved[d.captionLength], 0xFF);
  EXPECT_EQ(saved[d.captionLength + 1], 0xFE);
  EXPECT_EQ(saved[d.captionLength + 2], 0xFF);
  ASSERT_EQ(Load(saved), S_OK);
  EXPECT_EQ(Get(u"Caption").Str().size(), 65534u);
}

TEST_F(PersistenceTest, AStringTooLongForTheStreamIsRefusedAndNothingIsWritten) {
  ASSERT_EQ(Put(u"Caption", Variant(Bstr::FromUtf8(std::string(65535, 'a')))), S_OK);
  auto stream = MakeComObject<MemoryStream>();
  // 65535 bytes fit neither length form. Save refuses before writing a single byte, and the
  // control stays modified.
  EXPECT_EQ(control->Save(stream.Get(), true), E_INVALIDARG);
  EXPECT_TRUE(stream->bytes().empty());
  EXPECT_THAT(control->LastStreamError(), HasSubstr("Caption"));
  EXPECT_TRUE(control->IsModified());  // nothing was saved
}

TEST_F(PersistenceTest, ResetKeepsTheExtentAndRestoresEveryDefault) {
  ChangeEverything();
  // Reset restores every default but not the extent, so the result still matches DefaultsSaved
  // with its 4260 x 661.
  control->OnResetState();
  EXPECT_EQ(Save(), DefaultsSaved());
}

}  // namespace

namespace {

// The stored extent becomes the control's size: a negative one is refused, one
// larger than any screen is kept to the largest control, and the container's
// SetExtent follows the same rules.
TEST_F(PersistenceTest, StoredAndRequestedExtentsAreBounded) {
  struct Case {
    int32_t width, height;  // HIMETRIC
    bool refused;
    int32_t pixelsWide, pixelsHigh;
  };
  // 4260 x 96 / 2540 = 161.0 and 661 x 96 / 2540 = 24.98, which gives 161 x 25 pixels. A negative
  // dimension is refused, and each dimension above kMaxControlHimetric is held to
  // kMaxControlPixels on its own.
  const Case cases[] = {
      {4260, 661, false, 161, 25},
      {0, 0, false, 0, 0},
      {-1, 661, true, 0, 0},
      {4260, INT32_MIN, true, 0, 0},
      {kMaxControlHimetric, kMaxControlHimetric, false, kMaxControlPixels, kMaxControlPixels},
      {kMaxControlHimetric + 1, 661, false, kMaxControlPixels, 25},
      {INT32_MAX, INT32_MAX, false, kMaxControlPixels, kMaxControlPixels},
  };
  for (const Case& c : cases) {
    std::string name = std::to_string(c.width) + " x " + std::to_string(c.height);
    DefaultStream d;
    std::vector<uint8_t> bytes = d.s.bytes;
    std::memcpy(&bytes[4], &c.width, 4);
    std::memcpy(&bytes[8], &c.height, 4);
    // 2646 x 1323 HIMETRIC is 100 x 50 pixels, the size a refused load must leave in place.
    ASSERT_EQ(control->SetExtent(SIZE{2646, 1323}), S_OK);
    HRESULT loaded = Load(bytes);
    int32_t cx = -1, cy = -1;
    control->GetControlSize(&cx, &cy);
    if (c.refused) {
      EXPECT_EQ(loaded, CTL_E_INVALIDFILEFORMAT) << name;
      EXPECT_THAT(control->LastStreamError(), HasSubstr("is negative")) << name;
      EXPECT_EQ(cx, 100) << name << ": the extent before the load stays";
      EXPECT_EQ(cy, 50) << name;
    } else {
      EXPECT_EQ(loaded, S_OK) << name << ": " << control->LastStreamError();
      EXPECT_EQ(cx, c.pixelsWide) << name;
      EXPECT_EQ(cy, c.pixelsHigh) << name;
    }
    EXPECT_EQ(control->SetExtent(SIZE{c.width, c.height}), c.refused ? E_INVALIDARG : S_OK) << name;
    if (!c.refused) {
      control->GetControlSize(&cx, &cy);
      EXPECT_EQ(cx, c.pixelsWide) << name;
      EXPECT_EQ(cy, c.pixelsHigh) << name;
    }
  }
  // A size asked for in pixels is bounded the same way.
  EXPECT_TRUE(control->SetControlSize(40000, 10));
  int32_t cx = 0, cy = 0;
  control->GetControlSize(&cx, &cy);
  EXPECT_EQ(cx, kMaxControlPixels);
  EXPECT_EQ(cy, 10);
}

}  // namespace
