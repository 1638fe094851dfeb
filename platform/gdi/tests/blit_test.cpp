// Block transfers, palettes and icons.
#include <gtest/gtest.h>

#include <climits>

#include "canvas.h"
#include "gdi/image_io.h"

using namespace gdi::testing;

namespace {
// Black shows as '.', so the untouched pixels of a black canvas read as dots.
const std::map<COLORREF, char> kLegend = {{kBlack, '.'}, {kRed, 'r'}, {kGreen, 'g'}, {kBlue, 'b'}, {kWhite, 'w'}};

// A 3 x 2 source: r g b / w r g
void PaintSource(Canvas& s) {
  COLORREF colors[2][3] = {{kRed, kGreen, kBlue}, {kWhite, kRed, kGreen}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) s.dc.SetPixel(x, y, colors[y][x]);
}
}  // namespace

TEST(BitBlt, CopiesAndClipsSourceAndDestination) {
  Canvas src(3, 2), dst(5, 3);
  PaintSource(src);
  EXPECT_TRUE(dst.dc.BitBlt(1, 1, 3, 2, &src.dc, 0, 0, SRCCOPY));
  EXPECT_EQ(dst.Picture(kLegend), Rows(R"(
.....
.rgb.
.wrg.)"));
  // Off the destination's edge and beyond the source's: only the overlap.
  Canvas d2(3, 2);
  // Destination x -1 takes source x 0, which falls off the left edge, so column 0 gets source
  // column 1. Destination column 2 would take source column 3, which does not exist, so it stays
  // black.
  EXPECT_TRUE(d2.dc.BitBlt(-1, 0, 5, 2, &src.dc, 0, 0, SRCCOPY));
  EXPECT_EQ(d2.Picture(kLegend), Rows(R"(
gb.
rg.)"));
}

TEST(BitBlt, RasterOperations) {
  Canvas src(1, 1), dst(1, 1, RGB(0x0F, 0xF0, 0x33));
  src.dc.SetPixel(0, 0, RGB(0xFF, 0x0F, 0x11));
  // AND per channel: 0x0F & 0xFF, 0xF0 & 0x0F and 0x33 & 0x11 give 0x0F, 0x00 and 0x11.
  dst.dc.BitBlt(0, 0, 1, 1, &src.dc, 0, 0, SRCAND);
  EXPECT_EQ(dst.at(0, 0), RGB(0x0F, 0x00, 0x11));
  // The AND result's bits all lie within the source's bits, so OR yields the source itself, and
  // XOR with the source then clears the pixel to black.
  dst.dc.BitBlt(0, 0, 1, 1, &src.dc, 0, 0, SRCPAINT);
  EXPECT_EQ(dst.at(0, 0), RGB(0xFF, 0x0F, 0x11));
  dst.dc.BitBlt(0, 0, 1, 1, &src.dc, 0, 0, SRCINVERT);
  EXPECT_EQ(dst.at(0, 0), RGB(0, 0, 0));
  dst.dc.BitBlt(0, 0, 1, 1, nullptr, 0, 0, WHITENESS);
  EXPECT_EQ(dst.at(0, 0), kWhite);
  dst.dc.BitBlt(0, 0, 1, 1, nullptr, 0, 0, BLACKNESS);
  EXPECT_EQ(dst.at(0, 0), kBlack);
  HBRUSH blue = CreateSolidBrush(kBlue);
  HBRUSH old = dst.dc.SelectObject(blue);
  dst.dc.PatBlt(0, 0, 1, 1, PATCOPY);
  EXPECT_EQ(dst.at(0, 0), kBlue);
  // Inverting blue (0, 0, 255) gives (255, 255, 0).
  dst.dc.PatBlt(0, 0, 1, 1, DSTINVERT);
  EXPECT_EQ(dst.at(0, 0), RGB(255, 255, 0));
  dst.dc.SelectObject(old);
  DeleteObject(blue);
  // SRCCOPY needs a source context; with none, the call fails.
  EXPECT_FALSE(dst.dc.BitBlt(0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
}

TEST(StretchBlt, NearestNeighbourAndMirroring) {
  Canvas src(3, 2), dst(6, 4);
  PaintSource(src);
  EXPECT_TRUE(dst.dc.StretchBlt(0, 0, 6, 4, &src.dc, 0, 0, 3, 2, SRCCOPY));
  EXPECT_EQ(dst.Picture(kLegend), Rows(R"(
rrggbb
rrggbb
wwrrgg
wwrrgg)"));
  Canvas m(3, 2);
  // A negative width mirrors the copy: it runs leftwards from x 2, so source column 0 lands at x
  // 2.
  EXPECT_TRUE(m.dc.StretchBlt(2, 0, -3, 2, &src.dc, 0, 0, 3, 2, SRCCOPY));
  EXPECT_EQ(m.Picture(kLegend), Rows(R"(
bgr
grw)"));
  Canvas shrink(1, 1);
  shrink.dc.StretchBlt(0, 0, 1, 1, &src.dc, 0, 0, 3, 2, SRCCOPY);
  EXPECT_EQ(shrink.at(0, 0), kRed);  // the source pixel under the centre: (1, 1)
}

TEST(BitBlt, OverlappingCopyWithinOneSurface) {
  Canvas c(5, 1);
  PaintSource(c);  // r g b . .
  // This copies one pixel to the right within the same surface. The result shows that every pixel
  // was read before it was overwritten; copying front to back would spread red along the whole
  // row.
  c.dc.BitBlt(1, 0, 4, 1, &c.dc, 0, 0, SRCCOPY);
  EXPECT_EQ(c.Picture(kLegend), "rrgb.");
}

TEST(BitBlt, DoubleBufferedPaintCopiesTheInvalidPart) {
  // The double-buffered paint: draw everything into a memory bitmap, copy
  // the invalid rectangle to the target.
  Canvas target(8, 8);
  HDC mem = CreateCompatibleDC(target.dc.handle());
  HBITMAP bmp = CreateCompatibleBitmap(target.dc.handle(), 8, 8);
  gdi::DeviceContext* m = gdi::DeviceContextFromHandle(mem);
  HBITMAP old = m->SelectObject(bmp);
  HBRUSH red = CreateSolidBrush(kRed);
  m->FillRect(RECT{0, 0, 8, 8}, red);
  // The rectangle is 3 x 4, which is 12 pixels. Right and bottom are exclusive, so (5, 6) stays
  // black.
  RECT invalid{2, 3, 5, 7};
  target.dc.BitBlt(invalid.left, invalid.top, invalid.right - invalid.left, invalid.bottom - invalid.top, m,
                   invalid.left, invalid.top, SRCCOPY);
  m->SelectObject(old);
  DeleteObject(bmp);
  DeleteDC(mem);
  DeleteObject(red);
  EXPECT_EQ(target.Count(kRed), 12);
  EXPECT_EQ(target.at(2, 3), kRed);
  EXPECT_EQ(target.at(4, 6), kRed);
  EXPECT_EQ(target.at(5, 6), kBlack);
}

TEST(Palette, SelectedAndRealisedOnA32BitSurfaceAndSafeToDelete) {
  Canvas c(2, 1);
  PALETTEENTRY entries[] = {{10, 20, 30, 0}, {200, 100, 50, 0}};
  HPALETTE pal = CreatePalette(entries);
  HPALETTE previous = c.dc.SelectPalette(pal, false);
  EXPECT_EQ(previous, HPALETTE{GetStockObject(DEFAULT_PALETTE).value});
  EXPECT_EQ(c.dc.RealizePalette(), 2u);
  EXPECT_EQ(c.dc.GetCurrentPalette(), pal);
  // Deleting a selected palette succeeds, and PALETTEINDEX(1) below still resolves to its second
  // entry.
  EXPECT_TRUE(DeleteObject(pal));  // still selected: the context keeps it
  HBRUSH brush = CreateSolidBrush(PALETTEINDEX(1));
  c.dc.FillRect(RECT{0, 0, 1, 1}, brush);
  EXPECT_EQ(c.at(0, 0), RGB(200, 100, 50));
  // PALETTERGB lands exactly on a 32-bit surface, without matching against the palette.
  c.dc.SetPixel(1, 0, PALETTERGB(1, 2, 3));
  EXPECT_EQ(c.at(1, 0), RGB(1, 2, 3));
  // After deletion the handle is refused for selection, and reading its entries gives none.
  EXPECT_FALSE(c.dc.SelectPalette(pal, false));  // deleted: refused
  PALETTEENTRY out[2];
  EXPECT_EQ(GetPaletteEntries(pal, 0, out), 0u);
  DeleteObject(brush);
}

TEST(Icon, DrawnThroughItsMaskAndStretched) {
  // 2 x 2: left column opaque red/green, right column transparent.
  gdi::Bitmap color(2, 2), mask(2, 2);
  color.set(0, 0, gdi::PixelFromColor(kRed));
  color.set(0, 1, gdi::PixelFromColor(kGreen));
  // A white mask pixel leaves the destination showing, so the icon's right column stays blue.
  mask.set(1, 0, 0xFFFFFF);
  mask.set(1, 1, 0xFFFFFF);
  HICON icon = CreateIconFromImages(color, mask);
  Canvas c(4, 4, kBlue);
  EXPECT_TRUE(c.dc.DrawIcon(0, 0, icon));
  // Stretched to 4 x 2 at y 2, each icon column doubles: two red or green pixels, then two blue.
  EXPECT_TRUE(c.dc.DrawIconEx(0, 2, icon, 4, 2, DI_NORMAL));
  EXPECT_EQ(c.Picture(kLegend), Rows(R"(
rbbb
gbbb
rrbb
ggbb)"));
  SIZE size;
  EXPECT_TRUE(GetIconSize(icon, &size));
  EXPECT_EQ(size, (SIZE{2, 2}));
  EXPECT_TRUE(DestroyIcon(icon));
  // A destroyed icon can no longer be drawn.
  EXPECT_FALSE(c.dc.DrawIcon(0, 0, icon));
}

TEST(BitBlt, HugeRectanglesCopyOnlyWhatTheSourceHolds) {
  Canvas src(3, 2), dst(4, 3);
  PaintSource(src);
  // Equal offsets line source (0, 0) up with destination (0, 0). Only the 3 x 2 that the source
  // holds is copied, despite the INT32_MAX sizes.
  EXPECT_TRUE(dst.dc.BitBlt(-1000000, -1000000, INT32_MAX, INT32_MAX, &src.dc, -1000000, -1000000, SRCCOPY));
  EXPECT_EQ(dst.Picture(kLegend), Rows(R"(
rgb.
wrg.
....)"));
  // Extreme values on every coordinate still report success.
  EXPECT_TRUE(dst.dc.BitBlt(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, &src.dc, INT32_MIN, INT32_MIN, SRCCOPY));
  EXPECT_FALSE(dst.dc.StretchBlt(0, 0, 4, 3, &src.dc, 0, 0, INT32_MAX, 2, SRCCOPY));  // refused, nothing drawn
}

TEST(Icon, FromAnIconFileImage) {
  gdi::Bitmap color(2, 1), mask(2, 1);
  color.set(0, 0, gdi::PixelFromColor(kGreen));
  mask.set(1, 0, 0xFFFFFF);
  HICON icon = CreateIconIndirect(gdi::MakeIcon(color, mask));
  Canvas c(2, 1, kBlue);
  // A size of 0 x 0 draws the icon at its own 2 x 1.
  EXPECT_TRUE(c.dc.DrawIconEx(0, 0, icon, 0, 0, DI_NORMAL));
  EXPECT_EQ(c.Picture(kLegend), "gb");
  DestroyIcon(icon);
}
