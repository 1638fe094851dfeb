// The object table: handles are ids, stale ones are refused, selected
// objects survive deletion, stock objects and system colours.
#include <gtest/gtest.h>

#include "canvas.h"

using namespace gdi::testing;

TEST(Objects, StaleDeletedAndWrongKindHandlesAreRefused) {
  HPEN pen = CreatePen(PS_SOLID, 1, kRed);
  HBRUSH brush = CreateSolidBrush(kRed);
  gdi::DeviceContext dc;
  EXPECT_TRUE(dc.SelectObject(pen));
  // A brush id passed as a pen is not a pen.
  EXPECT_FALSE(dc.SelectObject(HPEN{brush.value}));
  EXPECT_EQ(dc.GetCurrentPen(), pen);
  EXPECT_FALSE(dc.SelectObject(HPEN{12345678}));
  EXPECT_FALSE(dc.SelectObject(HBRUSH{}));
  EXPECT_TRUE(DeleteObject(brush));
  // A second delete of the same handle fails.
  EXPECT_FALSE(DeleteObject(brush));
  EXPECT_FALSE(dc.SelectObject(brush));
  LOGBRUSH lb;
  EXPECT_FALSE(GetObject(brush, &lb));
  // Ids are never reused.
  HBRUSH again = CreateSolidBrush(kRed);
  EXPECT_NE(again.value, brush.value);
  DeleteObject(again);
  // The stock pen is selected first so the created pen is not selected when deleted.
  dc.SelectObject(HPEN{GetStockObject(BLACK_PEN).value});
  DeleteObject(pen);
}

TEST(Objects, DeletingASelectedObjectIsSafeAndTheContextKeepsIt) {
  Canvas c(4, 4);
  HBRUSH red = CreateSolidBrush(kRed);
  HBRUSH previous = c.dc.SelectObject(red);
  EXPECT_TRUE(DeleteObject(red));
  c.dc.SelectObject(HPEN{GetStockObject(NULL_PEN).value});
  // The rectangle overruns the 4 by 4 canvas and, with no outline, fills all 16 pixels with the
  // deleted brush, which the context still holds.
  c.dc.Rectangle(0, 0, 5, 5);
  EXPECT_EQ(c.Count(kRed), 16);
  // Selecting something else returns the old handle value even though it is now stale.
  EXPECT_EQ(c.dc.SelectObject(previous), red);  // the stale id comes back, refused elsewhere
}

TEST(Objects, StockObjectsAndSystemColours) {
  LOGPEN pen;
  ASSERT_TRUE(GetObject(HPEN{GetStockObject(NULL_PEN).value}, &pen));
  EXPECT_EQ(pen.lopnStyle, PS_NULL);
  ASSERT_TRUE(GetObject(HPEN{GetStockObject(BLACK_PEN).value}, &pen));
  EXPECT_EQ(pen.lopnColor, kBlack);
  LOGBRUSH brush;
  ASSERT_TRUE(GetObject(HBRUSH{GetStockObject(HOLLOW_BRUSH).value}, &brush));
  EXPECT_EQ(brush.lbStyle, BS_NULL);
  ASSERT_TRUE(GetObject(HBRUSH{GetStockObject(WHITE_BRUSH).value}, &brush));
  EXPECT_EQ(brush.lbColor, kWhite);
  // Deleting a stock object reports success but the object stays usable.
  EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_BRUSH)));  // harmless
  ASSERT_TRUE(GetObject(HBRUSH{GetStockObject(WHITE_BRUSH).value}, &brush));
  // An unknown stock index gives a null handle, as an unknown system-colour index gives 0.
  EXPECT_FALSE(GetStockObject(9999));

  EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), RGB(128, 128, 128));
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
  EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(0, 0, 0));
  EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), RGB(255, 255, 255));
  EXPECT_EQ(GetSysColor(-1), 0u);
  ASSERT_TRUE(GetObject(GetSysColorBrush(COLOR_BTNSHADOW), &brush));
  EXPECT_EQ(brush.lbColor, RGB(128, 128, 128));
}

TEST(Objects, FreshMemoryContextDefaults) {
  gdi::DeviceContext dc;
  EXPECT_EQ(dc.GetCurrentPen(), HPEN{GetStockObject(BLACK_PEN).value});
  EXPECT_EQ(dc.GetCurrentBrush(), HBRUSH{GetStockObject(WHITE_BRUSH).value});
  EXPECT_EQ(dc.GetTextColor(), kBlack);
  EXPECT_EQ(dc.GetBkColor(), kWhite);
  EXPECT_EQ(dc.GetBkMode(), OPAQUE);
  EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
  EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
  EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 96);
  EXPECT_EQ(dc.GetDeviceCaps(BITSPIXEL), 32);
  // A context made without a target draws on a surface one pixel wide.
  EXPECT_EQ(dc.Surface()->width(), 1);
  EXPECT_EQ(gdi::DeviceContextFromHandle(dc.handle()), &dc);
}

// A size from outside (a stored stream, a script) that no bitmap can have is
// a null handle from CreateCompatibleBitmap and an exception from the
// constructor: never an attempt to allocate gigabytes.
TEST(Objects, BitmapsBeyondTheLargestAreRefused) {
  // 8192 * 8192 = 67108864 pixels is the largest total accepted, and one more row is refused;
  // kMaxBitmapSide squared is refused even though each side alone is allowed, so both a per-side
  // and a total limit apply.
  struct Case {
    int32_t width, height;
    bool made;
  };
  const Case cases[] = {
      {1, 1, true},
      {gdi::kMaxBitmapSide, 2, true},
      {8192, 8192, true},  // exactly the most pixels
      {-1, 5, false},
      {5, -1, false},
      {gdi::kMaxBitmapSide + 1, 1, false},
      {1, gdi::kMaxBitmapSide + 1, false},
      {8192, 8193, false},
      {gdi::kMaxBitmapSide, gdi::kMaxBitmapSide, false},
      {INT32_MAX, INT32_MAX, false},
  };
  for (const Case& c : cases) {
    std::string name = std::to_string(c.width) + " x " + std::to_string(c.height);
    // A null context is accepted as the one to be compatible with.
    HBITMAP bmp = CreateCompatibleBitmap(HDC{}, c.width, c.height);
    EXPECT_EQ(static_cast<bool>(bmp), c.made) << name;
    if (bmp) DeleteObject(bmp);
    if (!c.made) {
      // Every size CreateCompatibleBitmap refuses must make the Bitmap constructor throw a
      // std::logic_error.
      EXPECT_THROW(gdi::Bitmap(c.width, c.height), std::logic_error) << name;
    }
  }
}

TEST(Objects, CompatibleContextsAndBitmaps) {
  HDC mem = CreateCompatibleDC(HDC{});
  ASSERT_TRUE(mem);
  gdi::DeviceContext* dc = gdi::DeviceContextFromHandle(mem);
  ASSERT_NE(dc, nullptr);
  HBITMAP bmp = CreateCompatibleBitmap(mem, 7, 5);
  BITMAP info;
  ASSERT_TRUE(GetObject(bmp, &info));
  EXPECT_EQ(info.bmWidth, 7);
  EXPECT_EQ(info.bmBitsPixel, 32);
  // A new bitmap starts with every pixel 0.
  for (gdi::Pixel p : GetBitmapPixels(bmp)->pixels()) EXPECT_EQ(p, 0u);
  // Selecting the bitmap returns the one it replaces, and drawing then lands in the bitmap's own
  // pixels.
  HBITMAP old = dc->SelectObject(bmp);
  EXPECT_TRUE(old);
  dc->SetPixel(6, 4, kRed);
  EXPECT_EQ(gdi::ColorFromPixel(GetBitmapPixels(bmp)->at(6, 4)), kRed);
  dc->SelectObject(old);
  EXPECT_TRUE(DeleteDC(mem));
  EXPECT_FALSE(DeleteDC(mem));
  EXPECT_EQ(gdi::DeviceContextFromHandle(mem), nullptr);
  // A deleted context can no longer be the one a bitmap is made compatible with.
  EXPECT_FALSE(CreateCompatibleBitmap(mem, 7, 5));  // a deleted context
  EXPECT_FALSE(CreateCompatibleBitmap(HDC{}, -1, 5));
  DeleteObject(bmp);
  {
    gdi::DeviceContext local;
    // DeleteDC refuses the handle of a context on the stack.
    EXPECT_FALSE(DeleteDC(local.handle()));  // only what CreateCompatibleDC made
  }
}
