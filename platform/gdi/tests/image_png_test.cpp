/*
 * Round-trips bitmaps through the PNG encoder and decoder, in memory and on disk, and checks that
 * damaged or impossible input gives an error message rather than pixels. Gradient supplies a fixed
 * picture whose pixels differ from one another, OutputPath places written files under
 * TEST_OUTPUT_DIR or /tmp, and WithSize forges an IHDR with other dimensions and a recomputed CRC
 * so the decoder's size check, not its CRC check, is what rejects the file. The write-failure test
 * forks so that a file-size limit applies only to a child, then checks from the parent that the
 * earlier file and directory are unchanged.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/replace_file.h"
#include "gdi/image_io.h"
#include "png_chunk_crc.h"

using gdi::testing::PngCrc32;
using gdi::testing::PutBigEndian32;

namespace {

// Each channel comes from the coordinates, so neighbouring pixels differ: at (4, 2) red is 4 * 40
// = 160, green 2 * 50 = 100 and blue (4 + 2) * 7 = 42.
gdi::Bitmap Gradient(int w, int h) {
  gdi::Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.set(x, y, static_cast<gdi::Pixel>((x * 40) << 16 | (y * 50) << 8 | (x + y) * 7));
  return b;
}

// An unset TEST_OUTPUT_DIR falls back to /tmp.
std::string OutputPath(const std::string& name) {
  const char* dir = std::getenv("TEST_OUTPUT_DIR");
  return std::string(dir ? dir : "/tmp") + "/" + name;
}

// A bitmap without alpha must come back as 24 bits per pixel with an empty alpha vector.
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
  // One alpha byte per pixel: a 2 by 2 picture takes exactly four, and keeping them makes the
  // decoded bitmap 32 bits per pixel.
  auto png = gdi::EncodePng(b, alpha);
  ASSERT_TRUE(png) << png.error();
  auto back = gdi::DecodePng(*png);
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(back->bitmap, b);
  EXPECT_EQ(back->alpha, alpha);
  EXPECT_EQ(back->bitmap.bitsPerPixel, 32);

  EXPECT_FALSE(gdi::EncodePng(b, std::vector<uint8_t>{1, 2, 3}));  // wrong alpha size
  // An empty bitmap has nothing to encode and is refused.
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
  // The read error names the file, so a caller can report which path failed.
  EXPECT_NE(missing.error().find("no_such_file.png"), std::string::npos);
  EXPECT_FALSE(gdi::WritePng(b, "/nonexistent-dir/x.png"));
}

// A picture that cannot be written whole (here: past the file-size limit, in
// a child process) leaves the one before it as it was; a FIFO in its place is
// refused and gets nothing (it has a reader, so a write could not wait).
TEST(Png, AFailedWriteKeepsTheOldPictureAndAFifoIsRefused) {
  // mkdtemp replaces the trailing XXXXXX in place, which writing through data() allows.
  std::string dir = (std::filesystem::temp_directory_path() / "png-write-XXXXXX").string();
  ASSERT_NE(::mkdtemp(dir.data()), nullptr);
  const std::string path = dir + "/screen.png", fifo = dir + "/fifo.png";
  ASSERT_TRUE(gdi::WritePng(Gradient(2, 2), path));
  auto old = gdi::ReadPng(path);
  ASSERT_TRUE(old);
  const uintmax_t oldSize = std::filesystem::file_size(path);

  // Only the child takes the file-size limit, so the parent can still read, stat and clean up
  // afterwards.
  pid_t child = ::fork();
  if (child == 0) {
    // A 1024-byte limit, which the 300 by 300 picture is expected to exceed.
    rlimit limit{1024, 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The child passes only if WritePng comes back with the "File too large" error, so it has to
    // outlive the over-limit write and see it as a failure.
    ReportFileSizeLimitAsWriteError();
    auto written = gdi::WritePng(Gradient(300, 300), path);
    ::_exit(!written && written.error() == "cannot write " + path + ": File too large" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  auto after = gdi::ReadPng(path);
  ASSERT_TRUE(after) << after.error();
  // The old picture must decode to the same pixels and keep its byte size: the failed write left
  // no partial file at the path.
  EXPECT_EQ(after->bitmap, old->bitmap);
  EXPECT_EQ(std::filesystem::file_size(path), oldSize);

  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // A non-blocking read-only open succeeds with no writer present; once a reader exists, a
  // writer's open would not wait.
  int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  auto refused = gdi::WritePng(Gradient(2, 2), fifo);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), "cannot write " + fifo + ": it is a FIFO");
  char got[8];
  // A read of 0 bytes means end of file with nothing queued: the refused write put no bytes into
  // the FIFO.
  EXPECT_EQ(::read(reader, got, sizeof got), 0);
  ::close(reader);
  size_t entries = 0;
  // Only screen.png and fifo.png may remain in the directory.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) entries += !entry.path().empty();
  EXPECT_EQ(entries, 2u) << "a temporary file was left";
  std::filesystem::remove_all(dir);
}

// The file with its header's width and height replaced (and the CRC fixed).
gdi::Bytes WithSize(gdi::Bytes png, uint32_t width, uint32_t height) {
  // The 8-byte signature, IHDR length and type put the width at 16 and the height at 20; the 13
  // data bytes end at 29, where the CRC starts, and it covers the 17 bytes from 12 (type plus
  // data).
  PutBigEndian32(&png[16], width);
  PutBigEndian32(&png[20], height);
  PutBigEndian32(&png[29], PngCrc32(png.data() + 12, 17));  // chunk type and data
  return png;
}

TEST(Png, SizeIsCheckedBeforeThePixelsAreAllocated) {
  auto png = gdi::EncodePng(Gradient(4, 4));
  ASSERT_TRUE(png);
  // Forging the unchanged size must still decode, which shows the recomputed CRC matches.
  ASSERT_TRUE(gdi::DecodePng(WithSize(*png, 4, 4)));  // the forged CRC is right
  // Each size must fail in the range check, whose message contains "out of range", before any
  // buffer for the pixels exists.
  for (auto [w, h] : {std::pair<uint32_t, uint32_t>{40000, 1}, {1, 40000}, {8192, 8192}, {100000, 100000}}) {
    auto r = gdi::DecodePng(WithSize(*png, w, h));
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("out of range"), std::string::npos) << r.error();
  }
  // Within the limits but without the pixel data to fill it: libpng's error.
  auto r = gdi::DecodePng(WithSize(*png, 4000, 4000));
  ASSERT_FALSE(r);
  // rfind at position 0 checks only for the "PNG: " prefix that libpng's errors carry.
  EXPECT_EQ(r.error().rfind("PNG: ", 0), 0u) << r.error();
}

TEST(Png, DamagedFilesGiveErrors) {
  auto png = gdi::EncodePng(Gradient(16, 16));
  ASSERT_TRUE(png);
  const gdi::Bytes& good = *png;

  // Cutting 30 bytes loses the 12-byte IEND and the end of the image data; 33 bytes are the
  // signature plus the 25-byte IHDR chunk.
  gdi::Bytes truncatedData(good.begin(), good.end() - 30);
  gdi::Bytes headerOnly(good.begin(), good.begin() + 33);
  gdi::Bytes badCrc = good;
  // Byte 29 is the first byte of the IHDR CRC.
  badCrc[29] ^= 0xFF;  // inside the IHDR CRC
  gdi::Bytes notPng{'G', 'I', 'F', '8', '9', 'a'};

  for (const gdi::Bytes* bytes : {&truncatedData, &headerOnly, &badCrc, &notPng}) {
    auto r = gdi::DecodePng(*bytes);
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.error().empty());
  }
  // An empty span is an error too.
  EXPECT_FALSE(gdi::DecodePng(gdi::ByteSpan()));
}

}  // namespace
