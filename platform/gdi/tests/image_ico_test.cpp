/*
 * Tests for the icon codec. Icons are encoded to ICO bytes and checked field by field,
 * round-tripped with their masks and alpha, read from hand-made directory entries holding either a
 * DIB image or a PNG, and chosen by requested size; malformed files must fail with a matching
 * error. An icon's DIB header height counts the colour rows and the mask rows together, and in the
 * 1-bit mask that follows, a set bit marks a transparent pixel. A separate group checks how a
 * file's kind is told from its first bytes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "gdi/image_io.h"
#include "gdi/standard_palette.h"
#include "image_test_bytes.h"

namespace {

using image_test::ReadU16;
using image_test::ReadU32;

// kClear is the mask value for a transparent pixel; it equals kWhite in value but only appears in
// masks.
constexpr gdi::Pixel kRed = 0xFF0000, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kClear = 0xFFFFFF;

// A 32 x 32 16-colour icon: four coloured tiles with a transparent border.
gdi::Icon TileIcon() {
  gdi::Bitmap picture(32, 32, kWhite);
  gdi::Bitmap mask(32, 32, 0);
  const gdi::Pixel tiles[4] = {0x00FF00, kRed, 0xFFFF00, 0x00FFFF};
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // Border pixels are black and clear in the mask. Inside, (y / 16) * 2 + x / 16 picks a
      // quadrant colour, so (20, 5) takes tile 1, red, darkened by 0, 1 or 2 steps.
      if (x == 0 || y == 0 || x == 31 || y == 31) {
        picture.set(x, y, 0);
        mask.set(x, y, kClear);
      } else {
        picture.set(x, y, tiles[(y / 16) * 2 + x / 16] - 0x010101 * ((x + y) % 3));  // near, not exact
      }
    }
  // The colours are mapped onto the 16-colour palette, which is what makes the colour part 4-bit.
  return gdi::MakeIcon(gdi::MapToPalette(picture, gdi::Vga16Palette()), mask);
}

// A whole icon file with one entry holding `image`.
std::vector<uint8_t> IcoFile(const std::vector<uint8_t>& image, uint8_t w = 2, uint8_t h = 2) {
  image_test::Bytes f;
  // Directory: reserved 0, type 1 for an icon, one entry.
  f.u16(0).u16(1).u16(1);
  // The entry holds width, height, colour count 0, reserved, 1 plane, 4 bits, the image length,
  // and offset 22 = 6 + 16, straight after the only entry.
  f.u8(w).u8(h).u8(0).u8(0).u16(1).u16(4).u32(static_cast<uint32_t>(image.size())).u32(22);
  f.raw(image);
  return f.data;
}

// A 2 x 2 4-bit icon image: colours (top-down) red blue / blue red, top-right pixel transparent.
std::vector<uint8_t> TinyIconImage() {
  image_test::Bytes b;
  // Height 4 for a 2 x 2 image because the colour rows and mask rows share it.
  image_test::AppendInfoHeader(b, {.width = 2, .height = 4, .bitCount = 4, .colorsUsed = 2});
  b.u32(kRed).u32(kBlue);
  // 0x10 is indices 1 then 0, blue then red, for the bottom row; 0x01 is red then blue for the
  // top.
  b.raw({0x10, 0, 0, 0, 0x01, 0, 0, 0});  // colour rows, bottom-up
  // 0x40 is the second bit of the top mask row, so the top-right pixel is transparent.
  b.raw({0x00, 0, 0, 0, 0x40, 0, 0, 0});  // mask rows, bottom-up: top row's second pixel
  return b.data;
}

TEST(IcoWrite, SixteenColourIconFieldByField) {
  gdi::Icon icon = TileIcon();
  ASSERT_EQ(icon.color.bitsPerPixel, 4);
  auto ico = gdi::EncodeIco(std::vector<gdi::Icon>{icon});
  ASSERT_TRUE(ico) << ico.error();
  const std::vector<uint8_t>& f = *ico;
  // 16 table entries of 4 bytes; a 32-pixel 4-bit row is 16 bytes, and a 32-pixel mask row is 4
  // bytes, already word aligned.
  const size_t image = 40 + 16 * 4 + 32 * 16 + 32 * 4;  // header, table, colour rows, mask rows
  ASSERT_EQ(f.size(), 6 + 16 + image);
  EXPECT_EQ(ReadU16(f, 0), 0);  // reserved
  EXPECT_EQ(ReadU16(f, 2), 1);  // icon
  EXPECT_EQ(ReadU16(f, 4), 1);  // one image
  EXPECT_EQ(f[6], 32);          // width
  EXPECT_EQ(f[7], 32);          // height
  EXPECT_EQ(f[8], 16);          // colours
  EXPECT_EQ(f[9], 0);
  EXPECT_EQ(ReadU16(f, 10), 1);  // planes
  EXPECT_EQ(ReadU16(f, 12), 4);  // bits
  EXPECT_EQ(ReadU32(f, 14), image);
  EXPECT_EQ(ReadU32(f, 18), 22u);  // offset
  EXPECT_EQ(ReadU32(f, 22), 40u);  // info header
  EXPECT_EQ(ReadU32(f, 26), 32u);
  EXPECT_EQ(ReadU32(f, 30), 64u);  // colour and mask heights together
  EXPECT_EQ(ReadU16(f, 36), 4);
  // The table starts at 62 = 22 + 40.
  EXPECT_EQ(ReadU32(f, 62 + 4 * 9), 0x00FF0000u);  // table entry 9: bright red
  // Bottom mask row: every pixel transparent; the next: only the two edges.
  const size_t mask = 22 + 40 + 64 + 512;
  // The mask follows the 22-byte directory, 40-byte header, 64-byte table and 512 bytes of colour
  // rows; 0x80 and 0x01 are the first and last columns of a row.
  EXPECT_EQ(std::vector<uint8_t>(f.begin() + mask, f.begin() + mask + 4),
            (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(std::vector<uint8_t>(f.begin() + mask + 4, f.begin() + mask + 8), (std::vector<uint8_t>{0x80, 0, 0, 0x01}));
}

TEST(IcoRoundTrip, ImagesComeBackWithMaskAndAlpha) {
  gdi::Icon tiles = TileIcon();
  gdi::Bitmap deep(16, 16, 0x336699);
  std::vector<uint8_t> ramp(256);
  for (int i = 0; i < 256; ++i) ramp[i] = static_cast<uint8_t>(i);
  // Alpha runs 0 to 255 over the 16 x 16 pixels in row-major order; the mask is left empty.
  gdi::Icon alphaIcon{deep, {}, ramp};
  // 32 bits is what keeps the alpha channel in the written image.
  alphaIcon.color.bitsPerPixel = 32;

  auto ico = gdi::EncodeIco(std::vector<gdi::Icon>{tiles, alphaIcon});
  ASSERT_TRUE(ico) << ico.error();
  auto back = gdi::DecodeIco(*ico);
  ASSERT_TRUE(back) << back.error();
  ASSERT_EQ(back->size(), 2u);

  const gdi::Icon& t = (*back)[0];
  EXPECT_EQ(t.color, tiles.color);
  EXPECT_EQ(t.mask, tiles.mask);
  EXPECT_EQ(t.alpha, tiles.alpha);
  EXPECT_EQ(t.color.bitsPerPixel, 4);
  EXPECT_EQ(t.color.colorTable, std::vector<gdi::Pixel>(gdi::Vga16Palette().begin(), gdi::Vga16Palette().end()));

  const gdi::Icon& a = (*back)[1];
  EXPECT_EQ(a.color, deep);
  EXPECT_EQ(a.alpha, ramp);
  // The mask written beside the alpha cuts at half opacity: 127 clear, 128 drawn.
  EXPECT_EQ(a.mask.at(15, 7), kClear);
  EXPECT_EQ(a.mask.at(0, 8), 0u);
}

// The transparent pixel reads back with alpha 0, and every other pixel with 255.
TEST(IcoRead, HandMadeFourBitIcon) {
  auto icons = gdi::DecodeIco(IcoFile(TinyIconImage()));
  ASSERT_TRUE(icons) << icons.error();
  ASSERT_EQ(icons->size(), 1u);
  const gdi::Icon& i = icons->front();
  EXPECT_EQ(i.color.width(), 2);
  EXPECT_EQ(i.color.height(), 2);
  EXPECT_EQ(std::vector<gdi::Pixel>(i.color.pixels().begin(), i.color.pixels().end()),
            (std::vector<gdi::Pixel>{kRed, kBlue, kBlue, kRed}));
  EXPECT_EQ(std::vector<gdi::Pixel>(i.mask.pixels().begin(), i.mask.pixels().end()),
            (std::vector<gdi::Pixel>{0, kClear, 0, 0}));
  EXPECT_EQ(i.alpha, (std::vector<uint8_t>{255, 0, 255, 255}));
}

TEST(IcoRead, PngEntryAndAlphaIconWithoutMask) {
  gdi::Bitmap b(2, 1);
  b.set(0, 0, kRed);
  b.set(1, 0, kBlue);
  // Alpha 10 lies below half, so the decoded mask marks that pixel clear.
  auto png = gdi::EncodePng(b, std::vector<uint8_t>{255, 10});
  ASSERT_TRUE(png);
  auto fromPng = gdi::DecodeIco(IcoFile(*png));
  ASSERT_TRUE(fromPng) << fromPng.error();
  EXPECT_EQ(fromPng->front().color, b);
  EXPECT_EQ(fromPng->front().alpha, (std::vector<uint8_t>{255, 10}));
  EXPECT_EQ(fromPng->front().mask.at(1, 0), kClear);

  // 32 bits with alpha and no mask rows after the colour rows.
  image_test::Bytes dib;
  // Height 2 counts one colour row and one mask row, but only the colour row is present; the
  // decoder accepts this and keeps the fourth byte as alpha.
  image_test::AppendInfoHeader(dib, {.width = 1, .height = 2, .bitCount = 32});
  dib.raw({0x33, 0x22, 0x11, 0x80});
  auto noMask = gdi::DecodeIco(IcoFile(dib.data, 1, 1));
  ASSERT_TRUE(noMask) << noMask.error();
  EXPECT_EQ(noMask->front().color.at(0, 0), 0x112233u);
  EXPECT_EQ(noMask->front().alpha, (std::vector<uint8_t>{0x80}));
}

TEST(IcoRead, BestEntryForARequestedSize) {
  auto icon = [](int side, int bits) {
    gdi::Bitmap b(side, side);
    b.bitsPerPixel = bits;
    return gdi::MakeIcon(b);
  };
  const std::vector<gdi::Icon> icons{icon(16, 4), icon(32, 4), icon(32, 24), icon(48, 8)};
  struct Case {
    int size;
    int expected;
  };
  // As these cases expect: an exact size prefers the deeper entry, 24 goes to 32 and 40 to 48, and
  // requests past the largest or below the smallest get that end.
  for (Case c : {Case{32, 2}, Case{16, 0}, Case{24, 2}, Case{40, 3}, Case{64, 3}, Case{8, 0}}) {
    EXPECT_EQ(gdi::BestIconIndex(icons, c.size), c.expected) << c.size;
  }
  EXPECT_EQ(gdi::BestIconIndex({}, 32), -1);

  auto ico = gdi::EncodeIco(icons);
  ASSERT_TRUE(ico) << ico.error();
  // With no size given, DecodeIcoBest is expected to pick the 32 x 32 24-bit entry.
  auto best = gdi::DecodeIcoBest(*ico);
  ASSERT_TRUE(best) << best.error();
  EXPECT_EQ(best->color.width(), 32);
  EXPECT_EQ(best->color.bitsPerPixel, 24);
}

TEST(IcoRoundTrip, ThroughAFile) {
  const char* dir = std::getenv("TEST_OUTPUT_DIR");
  const std::string path = std::string(dir ? dir : "/tmp") + "/tiles.ico";
  std::vector<gdi::Icon> icons{TileIcon()};
  ASSERT_TRUE(gdi::WriteIco(icons, path));
  auto back = gdi::ReadIcoBest(path);
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(back->color, icons[0].color);
  // ReadIco on a path that was never written must fail.
  EXPECT_FALSE(gdi::ReadIco(path + ".missing"));
}

TEST(IcoWrite, RejectsWhatCannotBeWritten) {
  // Refused: no icons, a width of 257 over the 256 limit, a mask of another size than the picture,
  // and two alpha values for four pixels.
  EXPECT_FALSE(gdi::EncodeIco({}));
  EXPECT_FALSE(gdi::EncodeIco(std::vector<gdi::Icon>{gdi::MakeIcon(gdi::Bitmap(257, 16))}));
  EXPECT_FALSE(gdi::EncodeIco(std::vector<gdi::Icon>{gdi::MakeIcon(gdi::Bitmap(16, 16), gdi::Bitmap(8, 8))}));
  EXPECT_FALSE(gdi::EncodeIco(std::vector<gdi::Icon>{gdi::Icon{gdi::Bitmap(2, 2), {}, {1, 2}}}));
}

TEST(IcoRead, MalformedFilesGiveErrors) {
  const std::vector<uint8_t> good = IcoFile(TinyIconImage());
  ASSERT_TRUE(gdi::DecodeIco(good));
  // Copies the given bytes over the good file at offset at.
  auto patched = [&](size_t at, std::initializer_list<uint8_t> bytes) {
    std::vector<uint8_t> f = good;
    std::copy(bytes.begin(), bytes.end(), f.begin() + at);
    return f;
  };
  auto truncated = [&](size_t keep) { return std::vector<uint8_t>(good.begin(), good.begin() + keep); };
  std::vector<uint8_t> rle = TinyIconImage();
  // Byte 16 of the info header is the compression field, after size, width, height, planes and bit
  // count.
  rle[16] = 2;  // compression: 4-bit run-length
  image_test::Bytes tooBig;
  // A 512-pixel 1-bit row is 64 bytes; height 1024 holds 512 colour rows and 512 mask rows, after
  // an 8-byte table.
  image_test::AppendInfoHeader(tooBig, {.width = 512, .height = 1024, .bitCount = 1});
  tooBig.raw(std::vector<uint8_t>(8 + 64 * 512 * 2, 0));

  struct Bad {
    const char* name;
    std::vector<uint8_t> file;
    const char* reason;
  };
  // The directory count is at byte 4, and the entry's image size and offset are at 14 and 18.
  const std::vector<Bad> cases = {
      {"empty", {}, "cut short"},
      {"reserved word set", patched(0, {1}), "not an icon file"},
      {"unknown type", patched(2, {3}), "not an icon file"},
      {"no images", patched(4, {0}), "no images"},
      {"directory longer than the file", patched(4, {0xFF, 0xFF}), "directory cut short"},
      {"image past the end", patched(18, {0xF0, 0x00, 0x00, 0x00}), "past the end"},
      {"offset plus size wraps around", patched(14, {0x20, 0, 0, 0, 0xF0, 0xFF, 0xFF, 0xFF}), "past the end"},
      {"image size larger than the file", patched(14, {0xFF, 0xFF, 0, 0}), "past the end"},
      {"mask cut off",
       [&] {
         // Dropping 4 bytes and shrinking the stored size by 4 keeps the entry consistent, so only
         // the last mask row is missing.
         auto f = truncated(good.size() - 4);
         f[14] -= 4;
         return f;
       }(),
       "mask is truncated"},
      {"colour rows cut off",
       [&] {
         // Dropping 12 bytes removes both mask rows and the last colour row.
         auto f = truncated(good.size() - 12);
         f[14] -= 12;
         return f;
       }(),
       "truncated"},
      {"run-length icon image", IcoFile(rle), "run-length"},
      {"image wider than an icon", IcoFile(tooBig.data), "larger than 256"},
      {"PNG entry wider than an icon", IcoFile(*gdi::EncodePng(gdi::Bitmap(300, 1))), "larger than 256"},
      {"broken PNG entry", IcoFile({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0}), "PNG"},
      {"garbage entry", IcoFile({1, 2, 3}), "cut short"},
  };
  // Each file must fail through DecodeIco with its reason, and through DecodeIcoBest too.
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = gdi::DecodeIco(c.file);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find(c.reason), std::string::npos) << r.error();
    EXPECT_FALSE(gdi::DecodeIcoBest(c.file));
  }
}

TEST(IcoRead, ManyEntriesSharingOneImageStayBounded) {
  // 2000 directory entries all pointing at one 256 x 256 image: each alone
  // is fine, together they would be half a gigabyte of pixels.
  image_test::Bytes image;
  // A 256-pixel 1-bit row is 32 bytes, and 512 rows hold the colour and mask rows.
  image_test::AppendInfoHeader(image, {.width = 256, .height = 512, .bitCount = 1, .colorsUsed = 2});
  image.u32(0).u32(0xFFFFFF).raw(std::vector<uint8_t>(32 * 256 * 2, 0));
  const uint16_t count = 2000;
  image_test::Bytes f;
  f.u16(0).u16(1).u16(count);
  // Every entry points past the whole directory, at 6 + 16 * 2000 = 32006.
  const uint32_t offset = 6 + 16u * count;
  for (int i = 0; i < count; ++i)
    f.u8(0).u8(0).u8(2).u8(0).u16(1).u16(1).u32(static_cast<uint32_t>(image.data.size())).u32(offset);
  f.raw(image.data);
  auto r = gdi::DecodeIco(f.data);
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().find("too large in total"), std::string::npos) << r.error();
}

}  // namespace

namespace {

// The full 8-byte PNG signature is needed, an icon or cursor is told by type word 1 or 2 after a
// zero reserved word, and short or unmatched input is unknown.
TEST(ImageFileKind, FromTheFirstBytes) {
  struct Case {
    std::vector<uint8_t> bytes;
    gdi::ImageFileKind expected;
  };
  const std::vector<Case> cases = {
      {{'B', 'M', 0, 0}, gdi::ImageFileKind::kBmp},
      {{0, 0, 1, 0, 1, 0}, gdi::ImageFileKind::kIcon},
      {{0, 0, 2, 0, 1, 0}, gdi::ImageFileKind::kCursor},
      {{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}, gdi::ImageFileKind::kPng},
      {{0x89, 'P', 'N', 'G'}, gdi::ImageFileKind::kUnknown},
      {{0, 0, 3, 0}, gdi::ImageFileKind::kUnknown},
      {{'B'}, gdi::ImageFileKind::kUnknown},
      {{}, gdi::ImageFileKind::kUnknown},
  };
  for (const Case& c : cases) EXPECT_EQ(gdi::DetectImageFileKind(c.bytes), c.expected);
}

}  // namespace
