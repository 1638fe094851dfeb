#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "gdi/image_io.h"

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
