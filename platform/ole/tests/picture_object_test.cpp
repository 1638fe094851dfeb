/*
 * Exercises picture objects made from BMP and ICO file images, GDI handles, metafiles and files on
 * disk. Pictures come from CreatePictureFromFileImage, OleCreatePictureIndirect or
 * LoadPictureFile. They are then read through IPicture getters and dispatch, rendered into a
 * Target whose pixels can be read back, and saved and reloaded through the object stream to
 * compare bytes. Sizes are checked in HIMETRIC, 2540 units per 96 pixels. Handle ownership is
 * checked with GetObjectKind after a picture is released.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "com/dispatch.h"
#include "gdi/device_context.h"
#include "gdi/image_io.h"
#include "gdi/metafile.h"
#include "gdi/objects.h"
#include "gdi/standard_palette.h"
#include "ole/object_stream.h"
#include "ole/picture.h"
#include "test_support.h"

namespace {

using namespace ole_test;
using gdi::Pixel;

// Pixels are packed as 0xRRGGBB; the palette test unpacks red from bits 16 to 23 of the same form.
constexpr Pixel kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;
constexpr Pixel kBlack = 0x000000, kYellow = 0xFFFF00, kCyan = 0x00FFFF, kMagenta = 0xFF00FF;
// A colour none of the drawn images use, so any pixel still holding it was not drawn.
constexpr Pixel kBackground = 0x123456;

// 4 x 2:  red green blue white / black yellow cyan magenta
gdi::Bitmap EightColours() {
  gdi::Bitmap b(4, 2);
  const Pixel colours[8] = {kRed, kGreen, kBlue, kWhite, kBlack, kYellow, kCyan, kMagenta};
  // i % 4 is the column and i / 4 the row, so i = 5 sets (1, 1) to yellow.
  for (int i = 0; i < 8; ++i) b.set(i % 4, i / 4, colours[i]);
  return b;
}

Bytes TinyBmp() { return *gdi::EncodeBmp(EightColours(), 24); }

// A 4 x 4 red icon whose top-left pixel is transparent (mask set, colour black).
Bytes TinyIco() {
  gdi::Bitmap color(4, 4, kRed), mask(4, 4, 0);
  // A set mask bit over a black colour pixel makes that pixel transparent, so only (0, 0) lets the
  // background through.
  mask.set(0, 0, 0xFFFFFF);
  color.set(0, 0, kBlack);
  return *gdi::EncodeIco(std::vector<gdi::Icon>{gdi::MakeIcon(color, mask)});
}

ComPtr<IPicture> PictureFrom(const Bytes& image) {
  ComPtr<IPicture> picture;
  std::string error;
  EXPECT_EQ(CreatePictureFromFileImage(image, IID_IPicture, picture.PutVoid(), &error), S_OK) << error;
  return picture;
}

// A small surface to render into, filled with kBackground.
struct Target {
  // The bitmap is created over the shared surface and selected into dc, so anything rendered into
  // dc lands in the pixels that at() reads; the destructor deletes that bitmap.
  explicit Target(int w, int h) : surface(std::make_shared<gdi::Bitmap>(w, h, kBackground)) {
    bitmap = CreateBitmapOver(surface);
    dc.SelectObject(bitmap);
  }
  ~Target() { DeleteObject(bitmap); }
  Pixel at(int x, int y) const { return surface->at(x, y); }

  std::shared_ptr<gdi::Bitmap> surface;
  HBITMAP bitmap;
  gdi::DeviceContext dc;
};

// A bitmap picture made from `bitmap`; `owned`: the picture deletes the handle.
HRESULT PictureOfBitmap(HBITMAP bitmap, bool owned, ComPtr<IPicture>* picture) {
  PICTDESC desc;
  desc.picType = PICTYPE_BITMAP;
  desc.hbitmap = bitmap;
  // owned becomes the third argument of OleCreatePictureIndirect, which decides whether releasing
  // the picture deletes the handle.
  return OleCreatePictureIndirect(&desc, IID_IPicture, owned, picture->PutVoid());
}

Bytes SaveObject(IUnknown* object) {
  auto stream = MakeComObject<MemoryStream>();
  EXPECT_EQ(SaveObjectToStream(stream.Get(), object), S_OK);
  return stream->bytes();
}

// Writes the size field low byte first: 0x00000046 gives 46 00 00 00.
Bytes LittleEndian32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }

TEST(PictureObject, BitmapFromABmpFileImage) {
  ComPtr<IPicture> picture = PictureFrom(TinyBmp());
  int16_t type = 0;
  // palette starts at 99 so that a getter which leaves it untouched cannot pass the zero check.
  OLE_HANDLE handle = 0, palette = 99;
  int32_t width = 0, height = 0;
  picture->get_Type(&type);
  picture->get_Handle(&handle);
  picture->get_hPal(&palette);
  picture->get_Width(&width);
  picture->get_Height(&height);
  EXPECT_EQ(type, PICTYPE_BITMAP);
  EXPECT_EQ(palette, 0u) << "a 24-bit bitmap has no palette";
  EXPECT_EQ(width, 106) << "4 px * 2540 / 96, rounded";
  EXPECT_EQ(height, 53) << "2 px * 2540 / 96, rounded";
  BITMAP info;
  // The handle is a live bitmap sized in pixels, while Width and Height above are in HIMETRIC.
  ASSERT_TRUE(GetObject(HBITMAP{handle}, &info));
  EXPECT_EQ(info.bmWidth, 4);
  EXPECT_EQ(info.bmHeight, 2);
}

TEST(PictureObject, DispatchReadsTheMembersAsIntegers) {
  ComPtr<IPicture> picture = PictureFrom(TinyIco());
  ComPtr<IDispatch> disp = picture.As<IPictureDisp>();
  ASSERT_TRUE(disp);
  DispatchCall call(disp.Get());
  OLE_HANDLE handle = 0;
  picture->get_Handle(&handle);
  struct Case {
    DISPID id;
    VARTYPE vt;
    int32_t value;
  } cases[] = {{DISPID_PICT_HANDLE, VT_I4, static_cast<int32_t>(handle)},
               {DISPID_PICT_HPAL, VT_I4, 0},
               {DISPID_PICT_TYPE, VT_I2, PICTYPE_ICON},
               {DISPID_PICT_WIDTH, VT_I4, 106},
               {DISPID_PICT_HEIGHT, VT_I4, 106}};
  // Type comes back as a 16-bit VT_I2 and the rest as VT_I4; the icon is 4 x 4 pixels, so both
  // dimensions are 106 HIMETRIC.
  for (const Case& c : cases) {
    Variant v;
    ASSERT_EQ(call.Get(c.id, &v), S_OK) << c.id;
    EXPECT_EQ(v.vt(), c.vt) << c.id;
    EXPECT_EQ(c.vt == VT_I2 ? v.I2() : v.I4(), c.value) << c.id;
  }
  // The handle read through dispatch is a live icon (what a custom mouse pointer uses).
  Variant v;
  // This time the member is looked up by name, in lower case, instead of by DISPID.
  call.Get(u"handle", &v);
  SIZE size;
  ASSERT_TRUE(GetIconSize(HICON{static_cast<uint32_t>(v.I4())}, &size));
  EXPECT_EQ(size, (SIZE{4, 4}));
  // The members are read-only through dispatch: putting Width fails as if the member did not
  // exist.
  EXPECT_EQ(call.Put(u"Width", Variant(int32_t{5})), DISP_E_MEMBERNOTFOUND);
}

TEST(PictureObject, BitmapRendersStretchedIntoTheRectangle) {
  ComPtr<IPicture> picture = PictureFrom(TinyBmp());
  Target target(10, 6);
  // Drawing the 4 x 2 image into the 8 x 4 rectangle at (1, 1) doubles each pixel, so target (1 +
  // x, 1 + y) shows source column x / 2 and row y / 2. For x = 5, y = 3 that is cyan.
  ASSERT_EQ(RenderPicture(picture.Get(), target.dc.handle(), RECT{1, 1, 9, 5}), S_OK);
  const Pixel top[4] = {kRed, kGreen, kBlue, kWhite}, bottom[4] = {kBlack, kYellow, kCyan, kMagenta};
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 4; ++y) EXPECT_EQ(target.at(1 + x, 1 + y), (y < 2 ? top : bottom)[x / 2]) << x << "," << y;
  // Rows 0 and 5 lie outside the rectangle and must keep the background.
  for (int x = 0; x < 10; ++x) {
    EXPECT_EQ(target.at(x, 0), kBackground);
    EXPECT_EQ(target.at(x, 5), kBackground);
  }
}

TEST(PictureObject, SourceRectangleIsInHimetricCountedFromTheBottom) {
  ComPtr<IPicture> picture = PictureFrom(TinyBmp());
  Target target(2, 2);
  // The right half, upright.
  ASSERT_EQ(picture->Render(target.dc.handle(), 0, 0, 2, 2, 53, 53, 53, -53, nullptr), S_OK);
  EXPECT_EQ(target.at(0, 0), kBlue);
  EXPECT_EQ(target.at(1, 0), kWhite);
  EXPECT_EQ(target.at(0, 1), kCyan);
  EXPECT_EQ(target.at(1, 1), kMagenta);
  // The left half with a positive height: upside down.
  ASSERT_EQ(picture->Render(target.dc.handle(), 0, 0, 2, 2, 0, 0, 53, 53, nullptr), S_OK);
  EXPECT_EQ(target.at(0, 0), kBlack);
  EXPECT_EQ(target.at(1, 0), kYellow);
  EXPECT_EQ(target.at(0, 1), kRed);
  EXPECT_EQ(target.at(1, 1), kGreen);
}

TEST(PictureObject, IconRendersThroughItsMask) {
  ComPtr<IPicture> picture = PictureFrom(TinyIco());
  int16_t type = 0;
  picture->get_Type(&type);
  EXPECT_EQ(type, PICTYPE_ICON);
  Target target(8, 8);
  // The 4 x 4 icon doubles to 8 x 8, so its one transparent pixel covers the target pixels where x
  // and y are both below 2.
  ASSERT_EQ(RenderPicture(picture.Get(), target.dc.handle(), RECT{0, 0, 8, 8}), S_OK);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(target.at(x, y), x < 2 && y < 2 ? kBackground : kRed) << x << "," << y;
}

TEST(PictureObject, EightBitBitmapCarriesItsColourTableAsAPalette) {
  gdi::Bitmap pixels(2, 1);
  auto table = gdi::StandardPalette256();
  pixels.set(0, 0, table[10]);
  pixels.set(1, 0, table[200]);
  // An 8-bit BMP stores indices into the 256-entry table, and the picture turns that table into
  // its palette.
  ComPtr<IPicture> picture = PictureFrom(*gdi::EncodeBmp(pixels, 8, table));
  OLE_HANDLE palette = 0, handle = 0;
  picture->get_hPal(&palette);
  picture->get_Handle(&handle);
  ASSERT_NE(palette, 0u);
  std::vector<PALETTEENTRY> entries(256);
  // Each entry must match the table in order, with flags 0.
  ASSERT_EQ(GetPaletteEntries(HPALETTE{palette}, 0, entries), 256u);
  for (size_t i = 0; i < 256; ++i) {
    Pixel p = table[i];
    EXPECT_EQ(entries[i], (PALETTEENTRY{uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), 0})) << i;
  }
  // Releasing the last reference must delete both handles, which makes them stale.
  picture.Reset();
  EXPECT_FALSE(GetObjectKind(HPALETTE{palette})) << "the picture deletes its palette";
  EXPECT_FALSE(GetObjectKind(HBITMAP{handle})) << "and its bitmap";
}

TEST(PictureObject, EmptyAndUninitialisedPictures) {
  PICTDESC none;
  ComPtr<IPicture> empty;
  // A default PICTDESC and a null one behave differently. The first renders as nothing and
  // succeeds; the second stays uninitialised, and rendering it fails with E_UNEXPECTED.
  ASSERT_EQ(OleCreatePictureIndirect(&none, IID_IPicture, true, empty.PutVoid()), S_OK);
  ComPtr<IPicture> blank;
  ASSERT_EQ(OleCreatePictureIndirect(nullptr, IID_IPicture, true, blank.PutVoid()), S_OK);
  int16_t type = 0;
  blank->get_Type(&type);
  EXPECT_EQ(type, PICTYPE_UNINITIALIZED);

  Target target(2, 2);
  EXPECT_EQ(RenderPicture(empty.Get(), target.dc.handle(), RECT{0, 0, 2, 2}), S_OK);
  EXPECT_EQ(RenderPicture(blank.Get(), target.dc.handle(), RECT{0, 0, 2, 2}), E_UNEXPECTED);
  EXPECT_EQ(target.at(0, 0), kBackground);

  // An empty picture saves with the valid marker and a zero size, and loading those bytes gives
  // PICTYPE_NONE.
  const Bytes emptyData = Concat({{0}, kPictureClsidBytes, {'l', 't', 0, 0, 0, 0, 0, 0}});
  EXPECT_EQ(SaveObject(empty.Get()), emptyData);
  ComPtr<IPicture> loaded;
  ASSERT_EQ(LoadObjectFromStream(StreamOver(emptyData).Get(), IID_IPicture, loaded.PutVoid()), S_OK);
  loaded->get_Type(&type);
  EXPECT_EQ(type, PICTYPE_NONE);
}

TEST(PictureObject, BmpAndIcoRoundTripByteForByte) {
  // For both image kinds the save is the image, unchanged, after the marker and size, and saving
  // the reloaded picture gives the same bytes again.
  for (const Bytes& image : {TinyBmp(), TinyIco()}) {
    const Bytes expected = Concat({{0}, kPictureClsidBytes, {'l', 't', 0, 0}, LittleEndian32(image.size()), image});
    EXPECT_EQ(SaveObject(PictureFrom(image).Get()), expected);
    // A trailing 0xAB byte shows whether the loader stops at the declared size.
    auto stream = StreamOver(Concat({expected, {0xAB}}));
    ComPtr<IPicture> loaded;
    std::string error;
    ASSERT_EQ(LoadObjectFromStream(stream.Get(), IID_IPicture, loaded.PutVoid(), &error), S_OK) << error;
    EXPECT_EQ(stream->position(), expected.size()) << "the picture reads exactly its own data";
    EXPECT_EQ(SaveObject(loaded.Get()), expected);
  }
}

TEST(PictureObject, BitmapMadeFromAHandleSavesAsABmp) {
  // A picture built from a handle has no file image, so saving must encode the bitmap; reloading
  // and rendering it at 4 x 2 checks that all eight pixels survive.
  HBITMAP bitmap = CreateBitmapFromPixels(EightColours());
  ComPtr<IPicture> picture;
  ASSERT_EQ(PictureOfBitmap(bitmap, true, &picture), S_OK);
  const Bytes saved = SaveObject(picture.Get());
  EXPECT_EQ(SaveObject(picture.Get()), saved) << "every save writes the same bytes";
  ComPtr<IPicture> loaded;
  ASSERT_EQ(LoadObjectFromStream(StreamOver(saved).Get(), IID_IPicture, loaded.PutVoid()), S_OK);
  Target target(4, 2);
  RenderPicture(loaded.Get(), target.dc.handle(), RECT{0, 0, 4, 2});
  EXPECT_EQ(*target.surface, EightColours());
  picture.Reset();
  EXPECT_FALSE(GetObjectKind(bitmap)) << "an owned handle goes with the picture";
}

TEST(PictureObject, HandlesNotOwnedStayWithTheCaller) {
  HBITMAP bitmap = CreateBitmapFromPixels(EightColours());
  ComPtr<IPicture> picture;
  ASSERT_EQ(PictureOfBitmap(bitmap, false, &picture), S_OK);
  picture.Reset();
  // With owned false, releasing the picture leaves the bitmap alive for the caller to delete.
  EXPECT_EQ(GetObjectKind(bitmap), gdi::ObjectKind::Bitmap);
  DeleteObject(bitmap);
  // After DeleteObject the handle no longer names a bitmap, and creation refuses it.
  EXPECT_EQ(PictureOfBitmap(bitmap, true, &picture), E_INVALIDARG) << "a stale handle";
}

TEST(PictureObject, MetafilePictureIsPlayedIntoTheRectangle) {
  gdi::MetafileDC recorder;
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  RECT left{0, 0, 2, 2};
  // The recording fills a 2 x 2 square inside a frame that the picture declares as 4 x 2 pixels.
  recorder.FillRect(left, red);
  DeleteObject(red);
  PICTDESC desc;
  desc.picType = PICTYPE_METAFILE;
  desc.hmeta = recorder.Close();
  desc.xExt = 106;  // 4 x 2 pixels
  desc.yExt = 53;
  ComPtr<IPicture> picture;
  ASSERT_EQ(OleCreatePictureIndirect(&desc, IID_IPicture, true, picture.PutVoid()), S_OK);
  Target target(8, 4);
  // Scaling 4 x 2 to 8 x 4 doubles each unit, so red covers x and y 0 to 3 and column 4 keeps the
  // background.
  ASSERT_EQ(RenderPicture(picture.Get(), target.dc.handle(), RECT{0, 0, 8, 4}), S_OK);
  EXPECT_EQ(target.at(0, 0), kRed);
  EXPECT_EQ(target.at(3, 3), kRed);
  EXPECT_EQ(target.at(4, 0), kBackground);
  EXPECT_EQ(target.dc.GetMapMode(), MM_TEXT) << "the target's mapping is restored";
}

TEST(PictureObject, LoadsFromAFileAndReportsAFileItCannotUse) {
  const char* dir = std::getenv("TEST_OUTPUT_DIR");
  // TEST_OUTPUT_DIR, when set, replaces /tmp as the place for the scratch file.
  std::string path = std::string(dir ? dir : "/tmp") + "/ole_picture_test.ico";
  {
    Bytes ico = TinyIco();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(ico.data()), ico.size());
  }
  ComPtr<IPicture> picture;
  ASSERT_EQ(LoadPictureFile(path, IID_IPicture, picture.PutVoid()), S_OK);
  int16_t type = 0;
  picture->get_Type(&type);
  EXPECT_EQ(type, PICTYPE_ICON);

  // Overwriting the file with text makes it an unusable image, and the error then names the path;
  // once the file is removed, loading gives a read fault instead.
  std::ofstream(path, std::ios::binary) << "not a picture";
  std::string error;
  EXPECT_EQ(LoadPictureFile(path, IID_IPicture, picture.PutVoid(), &error), CTL_E_INVALIDPICTURE);
  EXPECT_NE(error.find(path), std::string::npos) << error;
  std::remove(path.c_str());
  EXPECT_EQ(LoadPictureFile(path, IID_IPicture, picture.PutVoid(), &error), STG_E_READFAULT);
}

TEST(PictureObject, APathThatIsNoRegularFileIsRefusedForWhatItIs) {
  const char* dir = std::getenv("TEST_OUTPUT_DIR");
  // The process id keeps the names distinct between test processes running at once.
  std::string base = std::string(dir ? dir : "/tmp") + "/ole_picture_test_" + std::to_string(::getpid());
  std::string folder = base + ".folder", fifo = base + ".fifo";
  ::mkdir(folder.c_str(), 0755);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // Held open here for reading and writing, so that a reader that waits for a writer would not hang the test.
  int held = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(held, 0);
  struct Case {
    std::string path;
    const char* problem;
  };
  const Case cases[] = {
      {folder, "is a directory"},
      {fifo, "is not a regular file"},
      {"/dev/zero", "is not a regular file"},
  };
  // Each path gives STG_E_READFAULT, no picture, and a message of the fixed form "the picture file
  // <path> <problem>".
  for (const Case& c : cases) {
    ComPtr<IPicture> picture;
    std::string error;
    EXPECT_EQ(LoadPictureFile(c.path, IID_IPicture, picture.PutVoid(), &error), STG_E_READFAULT) << c.path;
    EXPECT_EQ(error, "the picture file " + c.path + " " + c.problem);
    EXPECT_FALSE(picture) << c.path;
  }
  ::close(held);
  ::unlink(fifo.c_str());
  ::rmdir(folder.c_str());
}

}  // namespace
