// A bitmap over memory it does not own (a display's frame): drawing lands in
// that memory, copies hold their own pixels, moves hand the memory on.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "canvas.h"
#include "gdi/gdi.h"

namespace {

constexpr int32_t kW = 6, kH = 4;

}  // namespace

TEST(BitmapMemory, DrawingLandsInTheLentMemory) {
  // The memory is filled with a marker value, so any pixel that drawing did not touch still reads
  // 0x123456.
  std::vector<gdi::Pixel> memory(kW * kH, 0x123456);
  auto over = std::make_shared<gdi::Bitmap>(gdi::Bitmap::Over(memory.data(), kW, kH));
  ASSERT_TRUE(over->borrowed());
  EXPECT_EQ(over->pixels().data(), memory.data());
  EXPECT_EQ(over->at(5, 3), 0x123456u);  // not cleared
  HBITMAP handle = CreateBitmapOver(over);
  gdi::DeviceContext dc;
  HBITMAP old = dc.SelectObject(handle);
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  // Right and bottom are exclusive: only pixels (1,1) and (2,1) change, as the checks below show.
  dc.FillRect(RECT{1, 1, 3, 2}, brush);
  dc.SelectObject(old);
  DeleteObject(brush);
  DeleteObject(handle);
  EXPECT_EQ(memory[1 * kW + 1], 0x010203u);
  EXPECT_EQ(memory[1 * kW + 2], 0x010203u);
  EXPECT_EQ(memory[1 * kW + 3], 0x123456u);
  EXPECT_EQ(memory[0], 0x123456u);
}

TEST(BitmapMemory, CopiesOwnTheirPixelsAndMovesHandTheMemoryOn) {
  std::vector<gdi::Pixel> memory(kW * kH, 7);
  gdi::Bitmap over = gdi::Bitmap::Over(memory.data(), kW, kH);
  // Copying a borrowed bitmap gives the copy its own buffer, so writes to the copy leave the lent
  // memory alone.
  gdi::Bitmap copy = over;
  EXPECT_FALSE(copy.borrowed());
  EXPECT_EQ(copy, over);
  copy.set(0, 0, 9);
  EXPECT_EQ(memory[0], 7u);
  EXPECT_NE(copy, over);
  gdi::Bitmap assigned(1, 1);
  assigned = over;
  EXPECT_FALSE(assigned.borrowed());
  EXPECT_EQ(assigned, over);

  // A move keeps pointing at the lent memory and leaves the source empty.
  gdi::Bitmap moved = std::move(over);
  EXPECT_TRUE(moved.borrowed());
  EXPECT_EQ(moved.pixels().data(), memory.data());
  EXPECT_TRUE(over.empty());  // NOLINT(bugprone-use-after-move): the source is left empty
  EXPECT_TRUE(over.pixels().empty());

  // An owned buffer moves without copying: the same pointer ends up in `taken`.
  gdi::Bitmap owned(kW, kH, 5);
  const gdi::Pixel* buffer = owned.pixels().data();
  gdi::Bitmap taken = std::move(owned);
  EXPECT_EQ(taken.pixels().data(), buffer);
  EXPECT_EQ(taken.at(kW - 1, kH - 1), 5u);
}

TEST(BitmapMemory, NoMemoryOrNoSizeGivesAnEmptyBitmap) {
  std::vector<gdi::Pixel> memory(4);
  struct Case {
    gdi::Pixel* pixels;
    int32_t w, h;
  };
  // A null buffer, a zero width and a negative height each give an empty bitmap with no pixels.
  for (const Case& c : {Case{nullptr, 2, 2}, Case{memory.data(), 0, 2}, Case{memory.data(), 2, -1}}) {
    gdi::Bitmap b = gdi::Bitmap::Over(c.pixels, c.w, c.h);
    EXPECT_TRUE(b.empty());
    EXPECT_TRUE(b.pixels().empty());
  }
}
