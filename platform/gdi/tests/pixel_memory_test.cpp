// Pixel memory: large buffers lie in 2 MiB blocks advised for huge pages (one
// fault per block instead of one per 4 KiB page), mid-size buffers share such
// blocks and take the room freed buffers leave, small ones stay on the heap.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gdi/bitmap.h"
#include "gdi/pixel_memory.h"

namespace {

uintptr_t Address(const gdi::Bitmap& b) { return reinterpret_cast<uintptr_t>(b.pixels().data()); }
uintptr_t BlockOf(const gdi::Bitmap& b) { return Address(b) / gdi::kPixelBlockBytes; }

// The VmFlags of the mapping that holds `address`, from /proc/self/smaps.
std::string MappingFlags(uintptr_t address) {
  std::ifstream smaps("/proc/self/smaps");
  bool inside = false;
  for (std::string line; std::getline(smaps, line);) {
    uintptr_t from = 0, to = 0;
    char dash = 0;
    std::istringstream range(line);
    if (range >> std::hex >> from >> dash >> to && dash == '-') inside = address >= from && address < to;
    if (inside && line.rfind("VmFlags:", 0) == 0) return line;
  }
  return "";
}

bool AdvisedForHugePages(const gdi::Bitmap& b) { return MappingFlags(Address(b)).find(" hg") != std::string::npos; }

// How many of the bitmap's memory pages are resident (written or read).
size_t ResidentPages(const gdi::Bitmap& b) {
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  const size_t bytes = b.pixels().size_bytes();
  std::vector<unsigned char> resident((bytes + page - 1) / page);
  if (mincore(const_cast<gdi::Pixel*>(b.pixels().data()), bytes, resident.data()) != 0) return SIZE_MAX;
  size_t count = 0;
  for (unsigned char r : resident) count += r & 1;
  return count;
}

}  // namespace

TEST(PixelMemory, BuffersFrom64KiBUpLieInHugePageBlocks) {
  struct Case {
    int32_t w, h;
    bool inBlock;
  } const cases[] = {{800, 600, true}, {1024, 1024, true}, {145, 137, true}, {128, 128, true}, {41, 25, false}};
  for (const Case& c : cases) {
    gdi::Bitmap b(c.w, c.h, 0x00123456);
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    EXPECT_EQ(AdvisedForHugePages(b), c.inBlock);
    EXPECT_EQ(b.at(c.w - 1, c.h - 1), 0x00123456u);
  }
  gdi::Bitmap screen = gdi::Bitmap::ForOverwrite(800, 600);
  EXPECT_EQ(Address(screen) % gdi::kPixelBlockBytes, 0u);  // a block of its own
}

// A cleared bitmap in memory fresh from the system is left as the system
// gives it, all zero, without its pages written; memory handed out before is
// cleared (the tests below).
TEST(PixelMemory, AClearedBufferInFreshMemoryIsNotWrittenAgain) {
  gdi::Bitmap large(1800, 1500);  // a size no other test uses: its blocks are new
  EXPECT_TRUE(gdi::LastPixelMemoryWasZero());
  EXPECT_EQ(ResidentPages(large), 0u);
  for (gdi::Pixel p : large.pixels()) ASSERT_EQ(p, 0u);

  gdi::Bitmap filled(1800, 1500, 0x00010203);
  EXPECT_EQ(filled.at(1799, 1499), 0x00010203u);
  gdi::Bitmap small(8, 8);
  EXPECT_FALSE(gdi::LastPixelMemoryWasZero());  // from the heap: cleared
  for (gdi::Pixel p : small.pixels()) ASSERT_EQ(p, 0u);
}

TEST(PixelMemory, MidSizeBuffersShareOneBlock) {
  const int before = gdi::SharedPixelBlockCount();
  std::vector<std::unique_ptr<gdi::Bitmap>> buffers;
  for (int i = 0; i < 10; ++i) buffers.push_back(std::make_unique<gdi::Bitmap>(145, 137));
  for (int i = 0; i < 4; ++i) buffers.push_back(std::make_unique<gdi::Bitmap>(177, 161));
  EXPECT_LE(gdi::SharedPixelBlockCount(), before + 1);  // 1.25 MiB in all
  for (const auto& b : buffers) EXPECT_EQ(BlockOf(*b), BlockOf(*buffers.front()));
  buffers.clear();
  EXPECT_LE(gdi::SharedPixelBlockCount(), before + 1);
}

TEST(PixelMemory, AFreedBufferLeavesRoomTheNextTakesAndNewContentIsItsOwn) {
  auto first = std::make_unique<gdi::Bitmap>(200, 150, 0x00FFFFFF);
  const uintptr_t at = Address(*first);
  first.reset();
  gdi::Bitmap next(200, 150);
  EXPECT_EQ(Address(next), at);
  for (gdi::Pixel p : next.pixels()) ASSERT_EQ(p, 0u);  // cleared, not the freed buffer's white
}

TEST(PixelMemory, BuffersBeyondOneBlockTakeMoreAndEmptyBlocksGoBack) {
  const int before = gdi::SharedPixelBlockCount();
  std::vector<gdi::Bitmap> buffers;
  buffers.reserve(12);
  for (int i = 0; i < 12; ++i) buffers.emplace_back(400, 400, static_cast<gdi::Pixel>(i));  // 625 KiB each
  EXPECT_GE(gdi::SharedPixelBlockCount(), 4);                                               // three to a block
  for (int i = 0; i < 12; ++i) EXPECT_EQ(buffers[i].at(399, 399), static_cast<gdi::Pixel>(i));
  buffers.clear();
  EXPECT_LE(gdi::SharedPixelBlockCount(), before + 1);  // one empty block kept for the next buffer
}

TEST(PixelMemory, APictureMadeAndDroppedOnEveryPaintKeepsItsBlocks) {
  const uintptr_t first = [] {
    gdi::Bitmap picture(800, 600, 0x00FFFFFF);
    return Address(picture);
  }();
  const uint64_t mapped = gdi::PixelBlockMappings();
  for (int paint = 0; paint < 3; ++paint) {
    gdi::Bitmap picture(800, 600);
    EXPECT_EQ(Address(picture), first);
    EXPECT_EQ(gdi::PixelBlockMappings(), mapped);
    EXPECT_EQ(picture.at(799, 599), 0u);  // cleared again, not the dropped picture's white
  }
}

// Blocks made ready are faulted in before anyone asks: a buffer that takes
// one finds every page resident and zero, and no block is mapped for it.
TEST(PixelMemory, AReadyBlockIsHandedOutFaultedInAndZero) {
  gdi::Bitmap kept(1000, 500);  // takes the block an earlier buffer of this size may have left kept
  gdi::KeepPixelBlocksReady(2);
  gdi::MakePixelBlocksReady();
  EXPECT_EQ(gdi::ReadyPixelBlockCount(), 2);
  const uint64_t mapped = gdi::PixelBlockMappings();
  {
    gdi::Bitmap surface(1000, 500);  // a block of its own
    EXPECT_TRUE(gdi::LastPixelMemoryWasZero());
    EXPECT_EQ(ResidentPages(surface), (surface.pixels().size_bytes() + 4095) / 4096);
    for (gdi::Pixel p : surface.pixels()) ASSERT_EQ(p, 0u);
    EXPECT_EQ(gdi::PixelBlockMappings(), mapped);
    EXPECT_EQ(gdi::ReadyPixelBlockCount(), 1);
    gdi::MakePixelBlocksReady();  // made again, once asked
    EXPECT_EQ(gdi::ReadyPixelBlockCount(), 2);
    EXPECT_EQ(gdi::PixelBlockMappings(), mapped + 1);
  }
  gdi::KeepPixelBlocksReady(0);  // lets them go: blocks are mapped when asked for, as before
  EXPECT_EQ(gdi::ReadyPixelBlockCount(), 0);
  gdi::MakePixelBlocksReady();
  EXPECT_EQ(gdi::ReadyPixelBlockCount(), 0);
  gdi::Bitmap after(1000, 500, 0x00FFFFFF);
  EXPECT_EQ(after.at(999, 499), 0x00FFFFFFu);
}
