/*
 * Checks the framing that LoadObjectFromStream and SaveObjectToStream use for persisted objects: a
 * zero flag byte, a 16-byte class identifier, then the object's own data. For pictures that data
 * is a four-byte marker, a four-byte little-endian size and the file image. Round trips compare
 * exact bytes. The malformed cases check both the returned HRESULT and the stream position where
 * reading stopped, so a loader that reads ahead or trusts a size field fails. ForwardOnlyStream
 * stands for sources that cannot report their size or seek.
 */
#include <gtest/gtest.h>

#include "gdi/image_io.h"
#include "gdi/objects.h"
#include "ole/font.h"
#include "ole/object_stream.h"
#include "ole/picture.h"
#include "test_support.h"

namespace {

using namespace ole_test;

// Font data as saved for the Arial font built in the first test; later cases cut or alter it, and
// the "version 0" case replaces its first byte with zero.
const Bytes kArial8 = {0x01, 0x00, 0x00, 0x00, 0x90, 0x01, 0x80, 0x38, 0x01, 0x00, 0x05, 'A', 'r', 'i', 'a', 'l'};

// The size field is passed as raw bytes apart from the data, so a case can give a cut field, a
// size larger than the data, or 0xFFFFFFFF. The default marker is the valid one; the "wrong
// marker" case passes an upper-case variant.
Bytes Picture(Bytes sizeField, Bytes data, Bytes marker = {'l', 't', 0, 0}) {
  return Concat({{0x00}, kPictureClsidBytes, marker, sizeField, data});
}

// A stream that cannot tell its size or seek: readers must not trust a size field.
class ForwardOnlyStream final : public ComObject<IStream> {
 public:
  // Every call other than Read fails with E_NOTIMPL, so a loader can learn the length only by
  // reading; position() exposes the inner MemoryStream's offset for the checks.
  explicit ForwardOnlyStream(Bytes bytes) : inner_(MakeComObject<MemoryStream>(std::move(bytes))) {}
  HRESULT Read(void* buffer, uint32_t size, uint32_t* read) override { return inner_->Read(buffer, size, read); }
  HRESULT Write(const void*, uint32_t, uint32_t*) override { return E_NOTIMPL; }
  HRESULT Seek(int64_t, StreamSeek, uint64_t*) override { return E_NOTIMPL; }
  HRESULT GetSize(uint64_t*) override { return E_NOTIMPL; }
  uint64_t position() const { return inner_->position(); }

 private:
  ComPtr<MemoryStream> inner_;
};

TEST(ObjectStream, FontIsWrittenAsFlagClassIdentifierAndFontData) {
  FONTDESC desc;
  desc.lpstrName = u"Arial";
  desc.cySize = CY{80000};
  desc.sCharset = 0;
  ComPtr<IFont> font;
  ASSERT_EQ(OleCreateFontIndirect(desc, IID_IFont, font.PutVoid()), S_OK);
  auto stream = MakeComObject<MemoryStream>();
  ASSERT_EQ(SaveObjectToStream(stream.Get(), font.Get()), S_OK);
  // The saved layout is flag byte 0, the font class identifier, then the font data, with nothing
  // after it.
  const Bytes expected = Concat({{0x00}, kFontClsidBytes, kArial8});
  EXPECT_EQ(stream->bytes(), expected);

  // Two extra bytes after the saved object show whether the loader stops at the end of the font
  // data instead of reading to the end of the stream.
  auto in = StreamOver(Concat({expected, {0x55, 0x66}}));
  ComPtr<IFontDisp> loaded;
  ASSERT_EQ(LoadObjectFromStream(in.Get(), IID_IFontDisp, loaded.PutVoid()), S_OK);
  EXPECT_EQ(in->position(), expected.size());
  // The object was loaded as IFontDisp and is queried back to IFont so that IsEqual can compare it
  // with the original.
  EXPECT_EQ(font->IsEqual(ComPtr<IDispatch>(loaded.Get()).As<IFont>().Get()), S_OK);
}

TEST(ObjectStream, ObjectsThatCannotSaveLeaveTheStreamUntouched) {
  auto stream = MakeComObject<MemoryStream>();
  auto notPersistent = MakeComObject<ChangeRecorder>();
  // Each refusal has its own code: no persistence interface gives E_NOINTERFACE, a null object
  // gives E_POINTER, and the icon below gives E_NOTIMPL. The final check shows that none of them
  // wrote a byte.
  EXPECT_EQ(SaveObjectToStream(stream.Get(), notPersistent.Get()), E_NOINTERFACE);
  EXPECT_EQ(SaveObjectToStream(stream.Get(), nullptr), E_POINTER);
  // An icon made from a bare handle has no file image to save.
  PICTDESC desc;
  desc.picType = PICTYPE_ICON;
  desc.hicon = CreateIconFromImages(gdi::Bitmap(2, 2), gdi::Bitmap(2, 2));
  ComPtr<IPicture> icon;
  ASSERT_EQ(OleCreatePictureIndirect(&desc, IID_IPicture, true, icon.PutVoid()), S_OK);
  EXPECT_EQ(SaveObjectToStream(stream.Get(), icon.Get()), E_NOTIMPL);
  EXPECT_TRUE(stream->bytes().empty());
}

TEST(ObjectStream, MalformedObjectsGiveAnErrorAndReadNoFurtherThanTheyMust) {
  const Bytes bmp = *gdi::EncodeBmp(gdi::Bitmap(3, 3, 0xFF0000), 24);
  // The first 30 bytes of a valid BMP, declared with size 30, so the size field is honest but the
  // image is incomplete.
  Bytes cutBmp = Bytes(bmp.begin(), bmp.begin() + 30);
  // Not a known class, so loading stops right after it at 17 (1 flag + 16 identifier bytes), and
  // the message prints it as a braced GUID.
  const Bytes unknownClsid = {0xDE, 0xAD, 0xBE, 0xEF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  // Positions count consumed bytes: 1 for the flag and 16 for the class identifier, then for
  // pictures 4 marker and 4 size bytes, so picture data starts at 25. The 3-byte "GIF" case
  // therefore stops at 28 and the 30-byte cut BMP at 55, which means the declared data was read in
  // full before it was rejected.
  struct Case {
    const char* what;
    Bytes stream;
    HRESULT expected;
    uint64_t position;  // where reading stopped
    const char* says;   // part of the message
  } cases[] = {
      {"empty stream", {}, STG_E_READFAULT, 0, "flag byte"},
      {"flag byte 0x01", Concat({{0x01}, kFontClsidBytes, kArial8}), PERSIST_E_BADOBJECTFLAG, 1, "flag byte is 1"},
      {"flag byte 0xFF", Concat({{0xFF}, kPictureClsidBytes}), PERSIST_E_BADOBJECTFLAG, 1, "flag byte is 255"},
      {"class identifier cut", Concat({{0x00}, Bytes(kFontClsidBytes.begin(), kFontClsidBytes.begin() + 9)}),
       STG_E_READFAULT, 10, "class identifier"},
      {"unknown class", Concat({{0x00}, unknownClsid, kArial8}), CLASS_E_CLASSNOTAVAILABLE, 17,
       "{EFBEADDE-0000-0000-0000-000000000001}"},
      {"font data cut", Concat({{0x00}, kFontClsidBytes, Bytes(kArial8.begin(), kArial8.end() - 2)}), STG_E_READFAULT,
       31, "face name"},
      {"font data version 0", Concat({{0x00}, kFontClsidBytes, {0x00}, Bytes(kArial8.begin() + 1, kArial8.end())}),
       CTL_E_INVALIDFILEFORMAT, 18, "version 0"},
      {"wrong marker", Picture({3, 0, 0, 0}, {1, 2, 3}, {'L', 'T', 0, 0}), CTL_E_INVALIDPICTURE, 21, "\"lt\""},
      {"marker cut", Concat({{0x00}, kPictureClsidBytes, {'l', 't'}}), STG_E_READFAULT, 19, "header"},
      {"size cut", Picture({3, 0}, {}), STG_E_READFAULT, 23, "header"},
      {"size beyond the bytes", Picture({0xE8, 0x03, 0, 0}, Bytes(10, 0x42)), STG_E_READFAULT, 25, "claims 1000 bytes"},
      {"size of 4 GiB", Picture({0xFF, 0xFF, 0xFF, 0xFF}, Bytes(10, 0x42)), CTL_E_INVALIDPICTURE, 25, "too large"},
      {"neither BMP nor icon", Picture({3, 0, 0, 0}, {'G', 'I', 'F'}), CTL_E_INVALIDPICTURE, 28, "neither"},
      {"BMP cut inside its pixels", Picture({30, 0, 0, 0}, cutBmp), CTL_E_INVALIDPICTURE, 55, "bitmap picture"},
      {"icon directory only", Picture({6, 0, 0, 0}, {0, 0, 1, 0, 5, 0}), CTL_E_INVALIDPICTURE, 31, "icon picture"},
  };
  for (const Case& c : cases) {
    auto stream = StreamOver(c.stream);
    ComPtr<IUnknown> object;
    std::string error;
    // The optional string receives a readable message; each case checks only that it contains the
    // "says" text.
    EXPECT_EQ(LoadObjectFromStream(stream.Get(), IID_IUnknown, object.PutVoid(), &error), c.expected) << c.what;
    // No object may be handed out on any failure.
    EXPECT_FALSE(object) << c.what;
    EXPECT_EQ(stream->position(), c.position) << c.what;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
  }
}

TEST(ObjectStream, AStreamThatCannotTellItsSizeIsReadOnlyAsFarAsItGoes) {
  const Bytes bmp = *gdi::EncodeBmp(gdi::Bitmap(2, 2, 0x00FF00), 24);
  // The size field takes only this low byte, which is correct only while the encoded 2 x 2 BMP is
  // shorter than 256 bytes.
  const uint8_t size = static_cast<uint8_t>(bmp.size());
  // Loading succeeds through a stream that cannot report its size, because every declared byte is
  // present.
  auto whole = MakeComObject<ForwardOnlyStream>(Picture({size, 0, 0, 0}, bmp));
  ComPtr<IPicture> picture;
  ASSERT_EQ(LoadObjectFromStream(whole.Get(), IID_IPicture, picture.PutVoid()), S_OK);
  int16_t type = 0;
  picture->get_Type(&type);
  EXPECT_EQ(type, PICTYPE_BITMAP);

  // 60 MiB promised, 10 bytes present: a read fault, not a 60 MiB buffer.
  auto lying = MakeComObject<ForwardOnlyStream>(Picture({0, 0, 0xC0, 0x03}, Bytes(10, 0x42)));
  EXPECT_EQ(LoadObjectFromStream(lying.Get(), IID_IPicture, picture.PutVoid()), STG_E_READFAULT);
}

TEST(ObjectStream, AFailedLoadLeavesAPictureAsItWas) {
  const Bytes ico = *gdi::EncodeIco(std::vector<gdi::Icon>{gdi::MakeIcon(gdi::Bitmap(2, 2, 0xFF))});
  ComPtr<IPicture> picture;
  ASSERT_EQ(CreatePictureFromFileImage(ico, IID_IPicture, picture.PutVoid()), S_OK);
  OLE_HANDLE before = 0, after = 0;
  picture->get_Handle(&before);
  // Load on IPersistStreamInit takes the picture data without the flag byte and class identifier.
  // Here that is the marker, a size of 3, then three bytes that start like a BMP but are far too
  // short.
  auto bad = StreamOver({'l', 't', 0, 0, 3, 0, 0, 0, 'B', 'M', 0});
  EXPECT_EQ(picture.As<IPersistStreamInit>()->Load(bad.Get()), CTL_E_INVALIDPICTURE);
  picture->get_Handle(&after);
  // The handle is unchanged, and the save below still writes the original ICO image, so a failed
  // Load replaced nothing.
  EXPECT_EQ(after, before);
  auto stream = MakeComObject<MemoryStream>();
  uint32_t written = 0;
  ASSERT_EQ(picture->SaveAsFile(stream.Get(), &written), S_OK);
  EXPECT_EQ(stream->bytes(), ico);
  EXPECT_EQ(written, ico.size());
}

}  // namespace
