#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "gdi/image_io.h"
#include "png_chunk_crc.h"

using gdi::testing::PngCrc32;
using gdi::testing::PutBigEndian32;

namespace {

gdi::Bitmap Gradient(int w, int h) {
  gdi::Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.set(x, y, static_cast<gdi::Pixel>((x * 40) << 16 | (y * 50) << 8 | (x + y) * 7));
  return b;
}

std::string OutputPath(const std::string& name) {
  const char* dir = std::getenv("TEST_OUTPUT_DIR");
  return std::string(dir ? dir : "/tmp") + "/" + name;
}

TEST(Png, EncodeDecodeKeepsEveryPixel) {
  gdi::Bitmap b = Gradient(5, 3);
  auto png = gdi::EncodePng(b);
  ASSERT_TRUE(png) << png.error();
  EXPECT_TRUE(gdi::LooksLikePng(*png));
  auto back = gdi::DecodePng(*png);
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(back->bitmap, b);
  EXPECT_EQ(back->bitmap.bitsPerPixel, 24);
  EXPECT_TRUE(back->alpha.empty());
}

TEST(Png, AlphaIsKeptBesideThePixels) {
  gdi::Bitmap b = Gradient(2, 2);
  std::vector<uint8_t> alpha{0, 64, 200, 255};
  auto png = gdi::EncodePng(b, alpha);
  ASSERT_TRUE(png) << png.error();
  auto back = gdi::DecodePng(*png);
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(back->bitmap, b);
  EXPECT_EQ(back->alpha, alpha);
  EXPECT_EQ(back->bitmap.bitsPerPixel, 32);

  EXPECT_FALSE(gdi::EncodePng(b, std::vector<uint8_t>{1, 2, 3}));  // wrong alpha size
  EXPECT_FALSE(gdi::EncodePng(gdi::Bitmap()));
}

TEST(Png, FileRoundTrip) {
  gdi::Bitmap b = Gradient(7, 4);
  std::string path = OutputPath("png_roundtrip.png");
  auto written = gdi::WritePng(b, path);
  ASSERT_TRUE(written) << written.error();
  auto back = gdi::ReadPng(path);
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(back->bitmap, b);

  auto missing = gdi::ReadPng(OutputPath("no_such_file.png"));
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.error().find("no_such_file.png"), std::string::npos);
  EXPECT_FALSE(gdi::WritePng(b, "/nonexistent-dir/x.png"));
}

// The file with its header's width and height replaced (and the CRC fixed).
gdi::Bytes WithSize(gdi::Bytes png, uint32_t width, uint32_t height) {
  PutBigEndian32(&png[16], width);
  PutBigEndian32(&png[20], height);
  PutBigEndian32(&png[29], PngCrc32(png.data() + 12, 17));  // chunk type and data
  return png;
}

TEST(Png, SizeIsCheckedBeforeThePixelsAreAllocated) {
  auto png = gdi::EncodePng(Gradient(4, 4));
  ASSERT_TRUE(png);
  ASSERT_TRUE(gdi::DecodePng(WithSize(*png, 4, 4)));  // the forged CRC is right
  for (auto [w, h] : {std::pair<uint32_t, uint32_t>{40000, 1}, {1, 40000}, {8192, 8192}, {100000, 100000}}) {
    auto r = gdi::DecodePng(WithSize(*png, w, h));
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("out of range"), std::string::npos) << r.error();
  }
  // Within the limits but without the pixel data to fill it: libpng's error.
  auto r = gdi::DecodePng(WithSize(*png, 4000, 4000));
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().rfind("PNG: ", 0), 0u) << r.error();
}

TEST(Png, DamagedFilesGiveErrors) {
  auto png = gdi::EncodePng(Gradient(16, 16));
  ASSERT_TRUE(png);
  const gdi::Bytes& good = *png;

  gdi::Bytes truncatedData(good.begin(), good.end() - 30);
  gdi::Bytes headerOnly(good.begin(), good.begin() + 33);
  gdi::Bytes badCrc = good;
  badCrc[29] ^= 0xFF;  // inside the IHDR CRC
  gdi::Bytes notPng{'G', 'I', 'F', '8', '9', 'a'};

  for (const gdi::Bytes* bytes : {&truncatedData, &headerOnly, &badCrc, &notPng}) {
    auto r = gdi::DecodePng(*bytes);
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.error().empty());
  }
  EXPECT_FALSE(gdi::DecodePng(gdi::ByteSpan()));
}

}  // namespace
