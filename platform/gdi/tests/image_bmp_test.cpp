/*
 * Tests for the BMP and packed-DIB codec. Pictures built pixel by pixel are encoded and checked
 * byte by byte, then round-tripped through memory and through files. Hand-made files in each bit
 * depth and compression the reader knows are decoded and compared with their expected top-down
 * pixels. One list of hand-made files from ReadCases feeds several tests: plain decoding, decoding
 * into a larger target at offsets, decoding with the fast-path switch off and on, and malformed
 * variants that must fail with an error containing a given phrase. The fast-path switch is global
 * state, and the test that flips it leaves it set to true.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "gdi/fast_paths.h"
#include "gdi/image_io.h"
#include "gdi/standard_palette.h"
#include "image_test_bytes.h"

namespace {

using image_test::BmpFile;
using image_test::InfoHeader;
using image_test::ReadU16;
using image_test::ReadU32;

// Pixels are 0xRRGGBB values with a zero top byte; the files store each one as B, G, R bytes, as
// the expected bytes below show.
constexpr gdi::Pixel kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// Fills a w x h bitmap from values listed row by row from the top, so Make(3, 2, {a, b, c, d, e,
// f}) puts d at (0, 1); the list must hold at least w * h values because the iterator is never
// checked against its end.
gdi::Bitmap Make(int w, int h, std::initializer_list<gdi::Pixel> topDownPixels) {
  gdi::Bitmap b(w, h);
  auto it = topDownPixels.begin();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.set(x, y, *it++);
  return b;
}

// Files written by the tests go under TEST_OUTPUT_DIR when it is set, otherwise under /tmp.
std::string OutputPath(const std::string& name) {
  const char* dir = std::getenv("TEST_OUTPUT_DIR");
  return std::string(dir ? dir : "/tmp") + "/" + name;
}

// Three pixels of 3 bytes make 9 bytes a row, padded to the next multiple of 4, giving 12; two
// rows give the 24 bytes checked as the image size.
TEST(BmpWrite, TwentyFourBitFileFieldByField) {
  gdi::Bitmap b = Make(3, 2,
                       {kRed, kGreen, kBlue,  //
                        kWhite, 0x123456, 0});
  auto bmp = gdi::EncodeBmp(b, 24);
  ASSERT_TRUE(bmp) << bmp.error();
  const std::vector<uint8_t>& f = *bmp;
  ASSERT_EQ(f.size(), 14u + 40u + 2 * 12u);  // rows of 9 bytes padded to 12
  EXPECT_EQ(f[0], 'B');
  EXPECT_EQ(f[1], 'M');
  EXPECT_EQ(ReadU32(f, 2), f.size());  // file size
  EXPECT_EQ(ReadU32(f, 6), 0u);        // reserved
  EXPECT_EQ(ReadU32(f, 10), 54u);      // pixels follow the header directly
  EXPECT_EQ(ReadU32(f, 14), 40u);      // info header size
  EXPECT_EQ(ReadU32(f, 18), 3u);       // width
  EXPECT_EQ(ReadU32(f, 22), 2u);       // height, positive: bottom-up
  EXPECT_EQ(ReadU16(f, 26), 1u);       // planes
  EXPECT_EQ(ReadU16(f, 28), 24u);      // bits per pixel
  EXPECT_EQ(ReadU32(f, 30), 0u);       // uncompressed
  EXPECT_EQ(ReadU32(f, 34), 24u);      // image size
  EXPECT_EQ(ReadU32(f, 46), 0u);       // no colour table
  // Pixel data starts at 54, the 14-byte file header plus the 40-byte info header.
  const std::vector<uint8_t> pixels(f.begin() + 54, f.end());
  const std::vector<uint8_t> expected{
      0xFF, 0xFF, 0xFF, 0x56, 0x34, 0x12, 0x00, 0x00, 0x00, 0, 0, 0,  // bottom row first, B G R
      0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0, 0, 0,
  };
  EXPECT_EQ(pixels, expected);
}

// Grey 0x707070 is 0x10 per channel from 0x808080 but 0x70 from black, so index 2 is the nearest
// entry.
TEST(BmpWrite, EightBitMapsToNearestTableEntryExactFirst) {
  // Entries 1 and 3 are both pure red: an exact match takes the first.
  const std::vector<gdi::Pixel> table{0x000000, kRed, 0x808080, kRed};
  gdi::Bitmap b = Make(2, 1, {kRed, 0x707070});
  auto bmp = gdi::EncodeBmp(b, 8, table);
  ASSERT_TRUE(bmp) << bmp.error();
  const std::vector<uint8_t>& f = *bmp;
  // Four table entries of 4 bytes make 16; the row of two 1-byte indices pads to 4.
  ASSERT_EQ(f.size(), 14u + 40u + 16u + 4u);
  EXPECT_EQ(ReadU32(f, 10), 70u);  // after the 4-entry table
  EXPECT_EQ(ReadU16(f, 28), 8u);
  EXPECT_EQ(ReadU32(f, 46), 4u);               // colours used
  EXPECT_EQ(ReadU32(f, 54 + 4), 0x00FF0000u);  // table entry 1, B G R 0 in memory
  EXPECT_EQ(f[70], 1);                         // red
  EXPECT_EQ(f[71], 2);                         // grey 0x70 is nearest to 0x80
}

// Each depth the writer accepts is written and read back; the decoded bitmap must equal the source
// and report the depth it was written at. With an empty table, 4 and 8 bits use the 16-colour and
// 256-colour standard palettes, which the decoded colour table must then match.
TEST(BmpRoundTrip, EveryWrittenFormatReadsBackTheSamePixels) {
  gdi::Bitmap source = Make(5, 3,
                            {kRed, kGreen, kBlue, kWhite, 0,  //
                             0, kWhite, kBlue, kGreen, kRed,  //
                             kBlue, kBlue, kRed, kRed, kWhite});
  const std::vector<gdi::Pixel> rgbw{0, kRed, kGreen, kBlue, kWhite};
  struct Case {
    int bits;
    std::vector<gdi::Pixel> table;
  };
  // 24 and 32 bits carry no table; 8 and 4 bits are tried with the five-colour table and with an
  // empty one.
  for (const Case& c : std::vector<Case>{{24, {}}, {32, {}}, {8, rgbw}, {4, rgbw}, {8, {}}, {4, {}}}) {
    SCOPED_TRACE(c.bits);
    auto bmp = gdi::EncodeBmp(source, c.bits, c.table);
    ASSERT_TRUE(bmp) << bmp.error();
    auto back = gdi::DecodeBmp(*bmp);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(*back, source);
    EXPECT_EQ(back->bitsPerPixel, c.bits);
    // Only paletted depths keep a colour table, so only they are compared against one and
    // re-encoded.
    if (c.bits <= 8) {
      std::vector<gdi::Pixel> expectedTable = c.table;
      if (expectedTable.empty()) {
        auto standard = c.bits == 4 ? gdi::Vga16Palette() : gdi::StandardPalette256();
        expectedTable.assign(standard.begin(), standard.end());
      }
      EXPECT_EQ(back->colorTable, expectedTable);
      // Written again in its own format: the same file, byte for byte.
      auto again = gdi::EncodeBmp(*back);
      ASSERT_TRUE(again);
      EXPECT_EQ(*again, *bmp);
    }
  }
}

// WriteBmp and ReadBmp go through a real file; reading a path that was never written must fail.
TEST(BmpRoundTrip, ThroughAFile) {
  gdi::Bitmap b = Make(2, 2, {kRed, kGreen, kBlue, kWhite});
  const std::string path = OutputPath("roundtrip.bmp");
  ASSERT_TRUE(gdi::WriteBmp(b, path));
  auto back = gdi::ReadBmp(path);
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(*back, b);
  EXPECT_FALSE(gdi::ReadBmp(OutputPath("missing.bmp")));
}

// 16 bits is refused by the writer although the reader accepts it, a 256-entry table cannot be
// indexed by 4 bits, and an empty bitmap cannot be written.
TEST(BmpWrite, RejectsWhatCannotBeWritten) {
  gdi::Bitmap b(2, 2);
  EXPECT_FALSE(gdi::EncodeBmp(b, 16));
  EXPECT_FALSE(gdi::EncodeBmp(b, 4, gdi::StandardPalette256()));  // 256 entries for 4 bits
  EXPECT_FALSE(gdi::EncodeBmp(gdi::Bitmap(), 24));
}

// Hand-made files in every format the reader knows; each 2 x 2 (or as noted)
// and expected top-down.
struct ReadCase {
  // Shown through SCOPED_TRACE so a failing check names its file.
  const char* name;
  std::vector<uint8_t> file;
  std::vector<gdi::Pixel> expected;  // top-down, 2 per row
  // Depth the decoder must report in bitsPerPixel.
  int bitsPerPixel;
};

// BmpFile takes the header fields, then the colour table or the channel masks, then the raw pixel
// bytes.
std::vector<ReadCase> ReadCases() {
  std::vector<ReadCase> cases;
  // In a 1-bit row the leftmost pixel is the high bit: 0x80 sets the first pixel of the bottom
  // row, 0x40 the second of the top row. Each row pads to 4 bytes.
  cases.push_back({"1-bit bottom-up",
                   BmpFile({.width = 2, .height = 2, .bitCount = 1}, {0x000000, 0xFF0000},
                           {0x80, 0, 0, 0,    // bottom row: 1 0
                            0x40, 0, 0, 0}),  // top row: 0 1
                   {0x000000, kRed, kRed, 0x000000},
                   1});
  // A negative height makes rows run top-down; in 4-bit rows the high nibble is the left pixel, so
  // 0x12 gives indices 1 then 2, green then blue.
  cases.push_back({"4-bit top-down",
                   BmpFile({.width = 2, .height = -2, .bitCount = 4, .colorsUsed = 3}, {0x000000, 0x00FF00, 0x0000FF},
                           {0x12, 0, 0, 0, 0x21, 0, 0, 0}),
                   {kGreen, kBlue, kBlue, kGreen},
                   4});
  // Index 7 lies past the 2-entry table and comes out black; the top row 1 1 is red red.
  cases.push_back({"8-bit, index past the table shows black",
                   BmpFile({.width = 2, .height = 2, .bitCount = 8, .colorsUsed = 2}, {0xFFFFFF, 0xFF0000},
                           {0, 7, 0, 0, 1, 1, 0, 0}),
                   {kRed, kRed, kWhite, 0},
                   8});
  // Each 6-byte row pads to 8.
  cases.push_back({"24-bit bottom-up",
                   BmpFile({.width = 2, .height = 2}, {},
                           {0xFF, 0, 0, 0, 0xFF, 0, 0, 0,          // bottom: blue green
                            0, 0, 0xFF, 0x56, 0x34, 0x12, 0, 0}),  // top: red 0x123456
                   {kRed, 0x123456, kBlue, kGreen},
                   24});
  // Each pixel is B, G, R and a fourth byte, so 11 22 33 FF reads as 0x332211.
  cases.push_back({"32-bit, fourth byte dropped",
                   BmpFile({.width = 2, .height = -1, .bitCount = 32}, {}, {0x11, 0x22, 0x33, 0xFF, 1, 2, 3, 4}),
                   {0x332211, 0x030201},
                   32});
  // Without bitfields 16 bits are read as 5 bits per channel; the bytes are little-endian, so 00
  // 7C is 0x7C00.
  cases.push_back(
      {"16-bit 5-5-5",
       BmpFile({.width = 2, .height = -1, .bitCount = 16}, {}, {0x00, 0x7C, 0x1F, 0x00}),  // 0x7C00 red, 0x001F blue
       {kRed, kBlue},
       16});
  // Compression 3 takes the red, green and blue masks from after the header. Channels scale down
  // to whole values: 16 * 255 / 31 = 131.6 gives 0x83, and 32 * 255 / 63 = 129.5 gives 0x81.
  cases.push_back({"16-bit 5-6-5 bitfields",
                   BmpFile({.width = 2, .height = -1, .bitCount = 16, .compression = 3}, {0xF800, 0x07E0, 0x001F},
                           {0xE0, 0x07, 0x10, 0x84}),  // 0x07E0 green, 0x8410 half grey
                   {kGreen, 0x838183},
                   16});  // 16/31, 32/63, 16/31 of 255
  // The masks sit in red, green, blue order, so the little-endian pixel 0x33221100 gives red 0x11,
  // green 0x22 and blue 0x33.
  cases.push_back({"32-bit bitfields in a long header",
                   [] {
                     image_test::Bytes dib;
                     // 56-byte header carrying the masks: blue in the high byte.
                     dib.u32(56).i32(1).i32(-1).u16(1).u16(32).u32(3).u32(0).i32(0).i32(0).u32(0).u32(0);
                     dib.u32(0x0000FF00).u32(0x00FF0000).u32(0xFF000000).u32(0);
                     dib.raw({0x00, 0x11, 0x22, 0x33});
                     // The pixel offset is 14 + 56, straight after the header, because the masks
                     // live inside it.
                     auto f = image_test::BmpFileHeader(static_cast<uint32_t>(dib.data.size()), 14 + 56);
                     f.raw(dib.data);
                     return f.data;
                   }(),
                   {0x112233},
                   32});
  // In 8-bit run-length data a pair (count, index) repeats an index; 0 0 ends a line, 0 1 ends the
  // bitmap, and 0 n with n of 3 or more is a literal of n indices padded to an even length. Pixels
  // the stream never sets stay index 0, here black, such as the last pixel of each row.
  cases.push_back({"8-bit run-length",
                   BmpFile({.width = 4, .height = 2, .bitCount = 8, .compression = 1, .colorsUsed = 3},
                           {0x000000, 0xFF0000, 0x0000FF},
                           {3, 1, 0, 0,        // bottom row: three of 1, end of line
                            0, 3, 2, 1, 2, 0,  // top row: literal 2 1 2 (padded)
                            0, 1}),            // end of bitmap
                   {kBlue, kRed, kBlue, 0, kRed, kRed, kRed, 0},
                   8});
  // The stream starts at the bottom-left. The delta moves right 1 and up 1 to column 1 of the top
  // row, where the run of 4 alternating nibbles 1 and 2 has only 3 columns left: red, blue, red.
  cases.push_back({"4-bit run-length with a delta",
                   BmpFile({.width = 4, .height = 2, .bitCount = 4, .compression = 2, .colorsUsed = 3},
                           {0x000000, 0xFF0000, 0x0000FF},
                           {0, 2, 1, 1,  // delta: right 1, up 1
                            4, 0x12,     // run 1 2 1 (cut at the edge)
                            0, 1}),
                   {0, kRed, kBlue, kRed, 0, 0, 0, 0},
                   4});
  // Five nibbles take three bytes; one pad byte brings the literal to an even length so the next
  // command starts on a word boundary.
  cases.push_back({"4-bit run-length, odd literal padded to a word",
                   BmpFile({.width = 5, .height = 1, .bitCount = 4, .compression = 2, .colorsUsed = 3},
                           {0x000000, 0xFF0000, 0x0000FF},
                           {0, 5, 0x12, 0x12, 0x10, 0x00,  // literal 1 2 1 2 1 and one pad byte
                            0, 1}),
                   {kRed, kBlue, kRed, kBlue, kRed},
                   4});
  // Four stray bytes follow the 124-byte header, and the file header's offset of 14 + 124 + 4
  // points past them, so the decoder must seek to the offset rather than read straight after the
  // header.
  cases.push_back({"124-byte header, pixels after a gap",
                   [] {
                     image_test::Bytes dib;
                     image_test::AppendInfoHeader(dib, {.size = 124, .width = 1, .height = 1});
                     dib.raw({0xEE, 0xEE, 0xEE, 0xEE});  // not pixels: the offset skips them
                     dib.raw({0x01, 0x02, 0x03, 0x00});
                     auto f = image_test::BmpFileHeader(static_cast<uint32_t>(dib.data.size()), 14 + 124 + 4);
                     f.raw(dib.data);
                     return f.data;
                   }(),
                   {0x030201},
                   24});
  return cases;
}

// Each case must decode to its expected top-down pixels and report its depth.
TEST(BmpRead, HandMadeFilesInEveryFormat) {
  for (const ReadCase& c : ReadCases()) {
    SCOPED_TRACE(c.name);
    auto r = gdi::DecodeBmp(c.file);
    ASSERT_TRUE(r) << r.error();
    std::vector<gdi::Pixel> pixels(r->pixels().begin(), r->pixels().end());
    EXPECT_EQ(pixels, c.expected);
    EXPECT_EQ(r->bitsPerPixel, c.bitsPerPixel);
    // Every pixel of the result is a colour, never carrying a stray top byte.
    for (gdi::Pixel p : pixels) EXPECT_EQ(p & 0xFF000000u, 0u);
  }
}

// Decoded straight into a bitmap at an offset, the picture lands clipped
// exactly where a copy of the decoded picture would, and nothing else of the
// target changes.
TEST(BmpRead, DecodedIntoATargetEveryFormatLandsClippedAtItsOffset) {
  // Target pixels outside the picture must keep this marker.
  constexpr gdi::Pixel kMarker = 0x5A5A5A;
  for (const ReadCase& c : ReadCases()) {
    auto whole = gdi::DecodeBmp(c.file);
    ASSERT_TRUE(whole) << c.name << ": " << whole.error();
    // The offsets cover in place, shifted inside, cut off on the left, cut off at the top, cut off
    // by more than the picture's width, and wholly outside the 4 x 3 target.
    for (POINT at : {POINT{0, 0}, POINT{1, 1}, POINT{-1, 0}, POINT{2, -1}, POINT{-3, 1}, POINT{6, 6}}) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(at.x) + ", " + std::to_string(at.y));
      gdi::Bitmap target(4, 3, kMarker);
      // The returned size is the whole picture's, even when little or none of it lands in the
      // target.
      auto size = gdi::DecodeBmpInto(c.file, target, at);
      ASSERT_TRUE(size) << size.error();
      EXPECT_EQ(size->cx, whole->width());
      EXPECT_EQ(size->cy, whole->height());
      for (int32_t y = 0; y < target.height(); ++y)
        for (int32_t x = 0; x < target.width(); ++x) {
          // Target pixel (x, y) shows picture pixel (x - at.x, y - at.y); at (-1, 0), target (0,
          // 0) shows picture pixel (1, 0).
          const bool inside = whole->contains(x - at.x, y - at.y);
          EXPECT_EQ(target.at(x, y), inside ? whole->at(x - at.x, y - at.y) : kMarker) << x << ", " << y;
        }
    }
  }
}

// A picture decoded into a bitmap that is not cleared first gives the pixels
// of one that is.
TEST(BmpRead, DecodingWithoutClearingGivesTheClearedPixels) {
  // Each case is decoded with the fast paths off and then on, and both results must be equal.
  for (const ReadCase& c : ReadCases()) {
    gdi::Bitmap decoded[2];
    for (bool fast : {false, true}) {
      // FastPathsEnabled returns a reference to a global switch that DecodeBmp consults.
      gdi::FastPathsEnabled() = fast;
      auto r = gdi::DecodeBmp(c.file);
      ASSERT_TRUE(r) << c.name << ": " << r.error();
      // The bool indexes the array: false gives 0, true gives 1.
      decoded[fast] = *r;
    }
    // Turns the switch back on so later tests run with fast paths enabled.
    gdi::FastPathsEnabled() = true;
    EXPECT_TRUE(decoded[1] == decoded[0]) << c.name;
  }
}

// Flat stretches of an 8-bit picture are written eight pixels at a time:
// a stretch broken at any column, short rows and columns cut off on the left
// still give each index its own colour.
TEST(BmpRead, EightBitStretchesBrokenAnywhereGiveEachIndexItsColour) {
  // 37 columns is not a multiple of 8, and each 37-byte row pads to 40.
  constexpr int32_t kWidth = 37, kStride = 40;
  const std::vector<gdi::Pixel> table = {0x102030, kRed, kGreen, kBlue};
  std::vector<std::vector<uint8_t>> rows;  // top-down
  // The top row is one unbroken stretch of index 1.
  rows.push_back(std::vector<uint8_t>(kWidth, 1));
  // Nine rows of index 2, each with index 3 every nine columns starting at column broken, move the
  // break to a different column on each row.
  for (int32_t broken = 0; broken < 9; ++broken) {
    std::vector<uint8_t> row(kWidth, 2);
    for (int32_t x = broken; x < kWidth; x += 9) row[static_cast<size_t>(x)] = 3;
    rows.push_back(row);
  }
  std::vector<uint8_t> mixed(kWidth);
  // Columns 0 to 4 get 0 1 2 3 200, and the pattern goes on so that 200 recurs every five columns.
  for (int32_t x = 0; x < kWidth; ++x) mixed[static_cast<size_t>(x)] = static_cast<uint8_t>(x % 5 == 4 ? 200 : x % 4);
  rows.push_back(mixed);  // 200 lies past the table: black

  std::vector<uint8_t> bits;
  // A positive height makes the file bottom-up, so rows are written last to first, each padded
  // with zeros to 40 bytes.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    bits.insert(bits.end(), row->begin(), row->end());
    bits.resize(bits.size() + kStride - kWidth, 0);
  }
  const int32_t height = static_cast<int32_t>(rows.size());
  const auto file = BmpFile({.width = kWidth, .height = height, .bitCount = 8, .colorsUsed = 4},
                            {0x102030, kRed, kGreen, kBlue}, bits);
  // Offsets cut 1, 5, 8 and 13 columns off the left, or shift the picture right by 3 within the
  // 41-column target.
  for (int32_t left : {0, -1, -5, -8, -13, 3}) {
    SCOPED_TRACE("picture at column " + std::to_string(left));
    gdi::Bitmap target(kWidth + 4, height);
    ASSERT_TRUE(gdi::DecodeBmpInto(file, target, POINT{left, 0}));
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = std::max(0, left); x < std::min(target.width(), left + kWidth); ++x) {
        const uint8_t index = rows[static_cast<size_t>(y)][static_cast<size_t>(x - left)];
        ASSERT_EQ(target.at(x, y), index < table.size() ? table[index] : 0) << x << ", " << y;
      }
  }
}

// A 3-byte file, and a 24-bit file whose pixel data stops after 3 bytes, must both fail when
// decoded into a target.
TEST(BmpRead, AMalformedFileDecodedIntoATargetIsAnError) {
  gdi::Bitmap target(2, 2);
  EXPECT_FALSE(gdi::DecodeBmpInto(std::vector<uint8_t>{'B', 'M', 0}, target, POINT{0, 0}));
  auto truncated = BmpFile({.width = 2, .height = 2}, {}, {0xFF, 0, 0});
  auto r = gdi::DecodeBmpInto(truncated, target, POINT{0, 0});
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().find("truncated"), std::string::npos) << r.error();
}

// The high nibble 1 selects entry 1, and the 2-entry table from the file is kept as read.
TEST(BmpRead, ColourTableIsKept) {
  auto r = gdi::DecodeBmp(
      BmpFile({.width = 1, .height = 1, .bitCount = 4, .colorsUsed = 2}, {0x010203, 0x040506}, {0x10, 0, 0, 0}));
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(r->colorTable, (std::vector<gdi::Pixel>{0x010203, 0x040506}));
  EXPECT_EQ(r->at(0, 0), 0x040506u);
}

// A packed DIB has no 14-byte file header: 40 bytes of info header, 3 table entries of 4 bytes,
// and one row of three 1-byte indices padded to 4.
TEST(DibCodec, PackedDibRoundTrip) {
  gdi::Bitmap b = Make(3, 1, {kRed, kGreen, kBlue});
  auto dib = gdi::EncodeDib(b, 8, std::vector<gdi::Pixel>{kBlue, kGreen, kRed});
  ASSERT_TRUE(dib) << dib.error();
  EXPECT_EQ(dib->size(), 40u + 12u + 4u);
  auto back = gdi::DecodeDib(*dib);
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(*back, b);
}

// Each file is broken in one way; each must give an error, not a crash or a read past the end.
TEST(BmpRead, MalformedFilesGiveErrors) {
  // Two 24-bit rows of 2 pixels, each 6 bytes padded to 8.
  const std::vector<uint8_t> twoByTwo24(16, 0);
  // Writes the pixel-data offset little-endian into bytes 10 to 13 of the file header.
  auto withOffset = [](std::vector<uint8_t> f, uint32_t offset) {
    f[10] = offset & 0xFF;
    f[11] = (offset >> 8) & 0xFF;
    f[12] = (offset >> 16) & 0xFF;
    f[13] = offset >> 24;
    return f;
  };
  auto truncated = [](std::vector<uint8_t> f, size_t keep) {
    f.resize(keep);
    return f;
  };
  // The base file must decode, so each case below fails only through its own change.
  const auto good = BmpFile({.width = 2, .height = 2}, {}, twoByTwo24);
  ASSERT_TRUE(gdi::DecodeBmp(good));

  struct Bad {
    const char* name;
    std::vector<uint8_t> file;
    const char* reason;  // part of the error message
  };
  // Each expected reason must appear in the decoder's error text.
  const std::vector<Bad> cases = {
      {"empty", {}, "file header cut short"},
      {"shorter than the file header", {'B', 'M', 0, 0}, "file header cut short"},
      {"wrong magic",
       [&] {
         // Breaks the 'B' of the magic.
         auto f = good;
         f[0] = 'X';
         return f;
       }(),
       "not a BMP file"},
      {"truncated info header", truncated(good, 30), "bitmap header cut short"},
      {"last row missing", truncated(good, good.size() - 1), "pixel data is truncated"},
      {"header claims more rows", BmpFile({.width = 2, .height = 3}, {}, twoByTwo24), "pixel data is truncated"},
      {"zero width", BmpFile({.width = 0, .height = 2}, {}, twoByTwo24), "out of range"},
      {"negative width", BmpFile({.width = -2, .height = 2}, {}, twoByTwo24), "out of range"},
      {"zero height", BmpFile({.width = 2, .height = 0}, {}, twoByTwo24), "out of range"},
      {"height INT32_MIN", BmpFile({.width = 2, .height = INT32_MIN}, {}, twoByTwo24), "out of range"},
      {"huge width", BmpFile({.width = 1 << 30, .height = 1}, {}, twoByTwo24), "out of range"},
      {"too many pixels", BmpFile({.width = 30000, .height = 30000, .bitCount = 1}, {0, 0}, twoByTwo24),
       "out of range"},
      {"pixel data offset past the end", withOffset(good, 5000), "past the end"},
      {"pixel data offset inside the header", withOffset(good, 20), "inside the header"},
      {"colour table count larger than the file",
       BmpFile({.width = 2, .height = 2, .bitCount = 8, .colorsUsed = 200}, {0, 0}, twoByTwo24),
       "colour table of 200 entries is truncated"},
      {"colour table count absurd",
       BmpFile({.width = 2, .height = 2, .bitCount = 8, .colorsUsed = 0xFFFFFFFF}, {}, twoByTwo24),
       "colour table count"},
      {"unknown header size", BmpFile({.size = 44, .width = 2, .height = 2}, {}, twoByTwo24),
       "unknown bitmap header size"},
      {"old 12-byte header",
       [] {
         image_test::Bytes b;
         // File size 40, reserved 0, pixel offset 26 = 14 + 12, then a 12-byte header with 16-bit
         // width 1, height 1, planes 1 and 24 bits, then one padded pixel.
         b.raw({'B', 'M'}).u32(40).u32(0).u32(26).u32(12).u16(1).u16(1).u16(1).u16(24).raw({0, 0, 0, 0});
         return b.data;
       }(),
       "not supported"},
      {"7 bits per pixel", BmpFile({.width = 2, .height = 2, .bitCount = 7}, {}, twoByTwo24), "unsupported format"},
      {"run-length compression on 24 bits", BmpFile({.width = 2, .height = 2, .compression = 1}, {}, twoByTwo24),
       "unsupported format"},
      {"embedded JPEG", BmpFile({.width = 2, .height = 2, .compression = 4}, {}, twoByTwo24), "not supported"},
      {"bitfields with masks cut off",
       truncated(BmpFile({.width = 1, .height = 1, .bitCount = 32, .compression = 3}, {}, {}), 14 + 44),
       "channel masks cut short"},
      {"non-contiguous mask",
       BmpFile({.width = 1, .height = 1, .bitCount = 32, .compression = 3}, {0xF0F000, 0xFF, 0xFF00}, {0, 0, 0, 0}),
       "not contiguous"},
      {"16-bit mask wider than the pixel",
       BmpFile({.width = 1, .height = 1, .bitCount = 16, .compression = 3}, {0x1F0000, 0x3E0, 0x1F}, {0, 0, 0, 0}),
       "wider than the pixel"},
      {"run-length stream cut mid-command",
       BmpFile({.width = 2, .height = 2, .bitCount = 8, .compression = 1, .colorsUsed = 1}, {0}, {2, 0, 0}),
       "run-length data cut short"},
      {"run-length literal longer than the data",
       BmpFile({.width = 8, .height = 1, .bitCount = 8, .compression = 1, .colorsUsed = 1}, {0}, {0, 8, 1, 2}),
       "run-length literal cut short"},
      {"run-length stream without its end",
       BmpFile({.width = 2, .height = 2, .bitCount = 8, .compression = 1, .colorsUsed = 1}, {0}, {2, 0, 0, 0}),
       "run-length data cut short"},
      {"run-length top-down", BmpFile({.width = 2, .height = -2, .bitCount = 8, .compression = 1}, {}, {0, 1}),
       "cannot be top-down"},
  };
  // Each file must fail with a non-empty error that contains its reason.
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = gdi::DecodeBmp(c.file);
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.error().empty());
    EXPECT_NE(r.error().find(c.reason), std::string::npos) << r.error();
  }
}

// 8192 x 8192 is 67,108,864 pixels and is refused; 4096 x 4096 is 16,777,216 and is accepted,
// although both streams are only two bytes.
TEST(BmpRead, RunLengthImageSizeIsCheckedBeforeAnyAllocation) {
  // A run-length stream can claim any size in a few bytes: the size limit
  // applies before the pixels are allocated.
  auto tooLarge = gdi::DecodeBmp(
      BmpFile({.width = 8192, .height = 8192, .bitCount = 8, .compression = 1, .colorsUsed = 1}, {0}, {0, 1}));
  EXPECT_FALSE(tooLarge);
  auto atTheLimit = gdi::DecodeBmp(
      BmpFile({.width = 4096, .height = 4096, .bitCount = 8, .compression = 1, .colorsUsed = 1}, {kRed}, {0, 1}));
  ASSERT_TRUE(atTheLimit) << atTheLimit.error();
  EXPECT_EQ(atTheLimit->width(), 4096);
  // The stream only ends the bitmap, so every pixel keeps index 0, which the one-entry table makes
  // red.
  EXPECT_EQ(atTheLimit->at(4095, 4095), kRed);  // skipped pixels take colour 0
}

}  // namespace
