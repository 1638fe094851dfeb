// The panel picture's placements on a small canvas: a bitmap zoomed, centred
// (smaller and larger than the destination), tiled (cut at the right and
// bottom), aligned to either corner; its palette; the icon's 32-pixel rule;
// a metafile always stretched; the types that draw nothing.
#include <gtest/gtest.h>

#include <optional>

#include "meterctl/draw/draw_work.h"
#include "meterctl/draw/panel_picture.h"
#include "teskar_test_support.h"

using namespace teskar;

namespace {

using namespace teskar_testing;

constexpr COLORREF kIcon = RGB(0, 200, 0);
constexpr COLORREF kRecorded = RGB(200, 0, 0);

// Each bitmap pixel gets its own colour from its coordinates, so a canvas pixel tells which source
// pixel landed there: (2, 3) gives RGB(12, 23, 200).
COLORREF Source(int32_t x, int32_t y) { return RGB(static_cast<uint8_t>(10 + x), static_cast<uint8_t>(20 + y), 200); }

// Which bitmap pixel should show at (x, y), if any.
using Expectation = std::function<std::optional<POINT>(int32_t x, int32_t y)>;

::testing::AssertionResult Shows(const Canvas& c, const Expectation& expect) {
  // Every canvas pixel is checked and the first mismatch is reported with its place; where
  // `expect` gives no source pixel the canvas must still show the background.
  for (int32_t y = 0; y < c.pixels->height(); ++y)
    for (int32_t x = 0; x < c.pixels->width(); ++x) {
      const std::optional<POINT> p = expect(x, y);
      const COLORREF want = p ? Source(p->x, p->y) : kBackground;
      if (c.at(x, y) != want)
        return ::testing::AssertionFailure()
               << "pixel (" << x << "," << y << ") is " << std::hex << c.at(x, y) << ", expected " << want;
    }
  return ::testing::AssertionSuccess();
}

// A copy of the bitmap's pixel (sx, sy) to (x, y) for every pixel of `copy`.
Expectation Copied(RECT copy, int32_t dx, int32_t dy) {
  // The canvas pixel (x, y) shows the bitmap pixel (x - dx, y - dy); for a centred 4 x 3 bitmap in
  // {1, 1, 9, 7} the offset is 1 + (8 - 4) / 2 = 3 across and 1 + (6 - 3) / 2 = 2 down.
  return [=](int32_t x, int32_t y) -> std::optional<POINT> {
    if (!PtInRect(copy, {x, y})) return std::nullopt;
    return POINT{x - dx, y - dy};
  };
}

TEST(DrawPanelPicture, BitmapPlacements) {
  struct Case {
    const char* name;
    int16_t mode;
    int32_t bw, bh;
    RECT dest;
    Expectation expect;
  };
  // A larger bitmap is cut to the destination: centred 7 x 6 into 3 x 2 starts 2 pixels in, so its
  // pixel (2, 2) lands on the destination's (2, 2) and the offset is 0; right-bottom 9 x 9 into
  // {1, 1, 6, 5} starts at 6 - 9 = -3 and 5 - 9 = -4.
  const Case cases[] = {
      {"centre, smaller", pmCenter, 4, 3, {1, 1, 9, 7}, Copied({3, 2, 7, 5}, 3, 2)},
      {"centre, larger: cut equally", pmCenter, 7, 6, {2, 2, 5, 4}, Copied({2, 2, 5, 4}, 2 - 2, 2 - 2)},
      {"left-top, smaller", pmLeftTop, 4, 3, {1, 1, 9, 7}, Copied({1, 1, 5, 4}, 1, 1)},
      {"left-top, larger: cut right and bottom", pmLeftTop, 9, 9, {1, 1, 6, 5}, Copied({1, 1, 6, 5}, 1, 1)},
      {"right-bottom, smaller", pmRightBottom, 4, 3, {1, 1, 9, 7}, Copied({5, 4, 9, 7}, 5, 4)},
      {"right-bottom, larger: cut left and top", pmRightBottom, 9, 9, {1, 1, 6, 5}, Copied({1, 1, 6, 5}, -3, -4)},
      {"any other mode: right-bottom", -3, 4, 3, {1, 1, 9, 7}, Copied({5, 4, 9, 7}, 5, 4)},
      {"tile, cut at the right and bottom",
       pmTile,
       4,
       3,
       {1, 1, 11, 8},
       [](int32_t x, int32_t y) -> std::optional<POINT> {
         if (!PtInRect(RECT{1, 1, 11, 8}, {x, y})) return std::nullopt;
         // Tiles repeat from the destination's top-left corner, so the source column is the
         // distance from `left` modulo the bitmap width.
         return POINT{(x - 1) % 4, (y - 1) % 3};
       }},
  };
  for (const Case& k : cases) {
    ComPtr<IPicture> picture = BitmapPicture(k.bw, k.bh, Source);
    Canvas c(12, 9, kBackground);
    // A bitmap made without a palette gives back no palette.
    EXPECT_EQ(DrawPanelPicture(c.dc, picture.Get(), {0, 0, 12, 9}, k.dest, k.mode), HPALETTE{});
    EXPECT_TRUE(Shows(c, k.expect)) << k.name;
  }
  // The larger centred bitmap starts (7 - 3) / 2 = 2 and (6 - 2) / 2 = 2 pixels in.
  ComPtr<IPicture> picture = BitmapPicture(7, 6, Source);
  Canvas c(12, 9, kBackground);
  DrawPanelPicture(c.dc, picture.Get(), {0, 0, 12, 9}, {2, 2, 5, 4}, pmCenter);
  EXPECT_EQ(c.at(2, 2), Source(2, 2));
  EXPECT_EQ(c.at(4, 3), Source(4, 3));
}

TEST(DrawPanelPicture, ZoomStretchesTheBitmapIntoTheDestination) {
  ComPtr<IPicture> picture = BitmapPicture(2, 2, Source);
  Canvas c(8, 8, kBackground);
  // A 2 x 2 bitmap zoomed into a 4 x 4 destination makes each source pixel a 2 x 2 block.
  DrawPanelPicture(c.dc, picture.Get(), {0, 0, 8, 8}, {2, 2, 6, 6}, pmZoom);
  EXPECT_TRUE(Shows(c, [](int32_t x, int32_t y) -> std::optional<POINT> {
    if (!PtInRect(RECT{2, 2, 6, 6}, {x, y})) return std::nullopt;
    return POINT{(x - 2) / 2, (y - 2) / 2};
  }));
}

TEST(DrawPanelPicture, ABitmapsPaletteIsRealisedAndReturnedInEveryMode) {
  const PALETTEENTRY entries[] = {{1, 2, 3, 0}, {4, 5, 6, 0}};
  for (int16_t mode : {pmZoom, pmCenter, pmTile, pmLeftTop, pmRightBottom}) {
    // A new palette for each mode, so the handle compared is the one this picture carries.
    HPALETTE palette = CreatePalette(entries);
    ComPtr<IPicture> picture = BitmapPicture(2, 2, Source, palette);
    Canvas c(4, 4, kBackground);
    // The palette is both returned and left selected in the context.
    EXPECT_EQ(DrawPanelPicture(c.dc, picture.Get(), {0, 0, 4, 4}, {0, 0, 4, 4}, mode), palette) << mode;
    EXPECT_EQ(c.dc.GetCurrentPalette(), palette) << mode;
  }
}

TEST(DrawPanelPicture, IconsAreStretchedUnder32PixelsAndPlacedAtTheirSizeOtherwise) {
  struct Case {
    RECT dest;
    int16_t mode;
    RECT expected;  // the icon's pixels, empty for none
  };
  // Icons stretch when either side of the destination is under 32 pixels, or in zoom and tile
  // modes; otherwise they are 32 x 32 placed by the mode, and an unknown mode draws nothing.
  const Case cases[] = {
      {{2, 2, 22, 52}, pmCenter, {2, 2, 22, 52}},       // narrower than 32: stretched whatever the mode
      {{2, 2, 52, 30}, pmRightBottom, {2, 2, 52, 30}},  // lower than 32
      {{2, 2, 62, 52}, pmZoom, {2, 2, 62, 52}},
      {{2, 2, 62, 52}, pmTile, {2, 2, 62, 52}},
      {{2, 2, 62, 52}, pmCenter, {16, 11, 48, 43}},  // (2 + 30 - 16, 2 + 25 - 16)
      {{2, 2, 62, 52}, pmLeftTop, {2, 2, 34, 34}},
      {{2, 2, 62, 52}, pmRightBottom, {30, 20, 62, 52}},
      {{2, 2, 62, 52}, 5, {}},  // any other mode draws nothing
      {{2, 2, 62, 52}, -1, {}},
  };
  ComPtr<IPicture> icon = IconPicture(16, kIcon);
  for (const Case& k : cases) {
    Canvas c(64, 64, kBackground);
    EXPECT_EQ(DrawPanelPicture(c.dc, icon.Get(), {0, 0, 64, 64}, k.dest, k.mode), HPALETTE{});
    // An empty expected box gives area 0, so the count checks that no icon pixel was drawn at all.
    const int32_t area = (k.expected.right - k.expected.left) * (k.expected.bottom - k.expected.top);
    EXPECT_EQ(c.BoxOf(kIcon), k.expected)
        << "mode " << k.mode << " into " << Describe(k.dest) << " drew " << Describe(c.BoxOf(kIcon));
    EXPECT_EQ(c.Count(kIcon), area) << "mode " << k.mode;
  }
}

TEST(DrawPanelPicture, AMetafileIsAlwaysStretchedIntoTheDestination) {
  ComPtr<IPicture> metafile = MetafilePicture(kRecorded);
  // Mode 9 is outside the known modes, and a metafile still fills the 12 x 14 destination.
  for (int16_t mode : {0, 1, 2, 3, 4, 9}) {
    Canvas c(20, 20, kBackground);
    EXPECT_EQ(DrawPanelPicture(c.dc, metafile.Get(), {0, 0, 20, 20}, {3, 4, 15, 18}, mode), HPALETTE{});
    EXPECT_EQ(c.BoxOf(kRecorded), (RECT{3, 4, 15, 18})) << mode;
    EXPECT_EQ(c.Count(kRecorded), 12 * 14) << mode;
  }
}

TEST(DrawPanelPicture, NoPictureAnEmptyOneOrAnUninitialisedOneDrawsNothing) {
  PICTDESC none;
  ComPtr<IPicture> empty, blank;
  // A default description and a null one both make a picture, and neither, like a null pointer,
  // may paint a single pixel.
  ASSERT_EQ(OleCreatePictureIndirect(&none, IID_IPicture, true, empty.PutVoid()), S_OK);
  ASSERT_EQ(OleCreatePictureIndirect(nullptr, IID_IPicture, true, blank.PutVoid()), S_OK);
  for (IPicture* picture : {static_cast<IPicture*>(nullptr), empty.Get(), blank.Get()}) {
    Canvas c(8, 8, kBackground);
    EXPECT_EQ(DrawPanelPicture(c.dc, picture, {0, 0, 8, 8}, {0, 0, 8, 8}, pmZoom), HPALETTE{});
    EXPECT_EQ(c.Count(kBackground), 64);
  }
}

// A bitmap picture that claims a size of less than a pixel.
class TinyBitmap final : public IPicture {
 public:
  explicit TinyBitmap(HBITMAP bitmap) : bitmap_(bitmap) {}
  // Only the members the placement reads are answered: every interface query fails, reference
  // counts stay 1 so the object can live on the stack, and `Render` paints nothing.
  HRESULT QueryInterface(const IID&, void** out) override {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }
  HRESULT get_Handle(OLE_HANDLE* h) override { return *h = bitmap_.value, S_OK; }
  HRESULT get_hPal(OLE_HANDLE* p) override { return *p = 0, S_OK; }
  HRESULT get_Type(int16_t* t) override { return *t = PICTYPE_BITMAP, S_OK; }
  // 5 and 500 HIMETRIC, hundredths of a millimetre, so the width comes to less than one pixel.
  HRESULT get_Width(OLE_XSIZE_HIMETRIC* w) override { return *w = 5, S_OK; }
  HRESULT get_Height(OLE_YSIZE_HIMETRIC* h) override { return *h = 500, S_OK; }
  HRESULT Render(HDC, int32_t, int32_t, int32_t, int32_t, OLE_XSIZE_HIMETRIC, OLE_YSIZE_HIMETRIC, OLE_XSIZE_HIMETRIC,
                 OLE_YSIZE_HIMETRIC, const RECT*) override {
    return S_OK;
  }
  HRESULT SaveAsFile(IStream*, uint32_t*) override { return E_NOTIMPL; }

 private:
  HBITMAP bitmap_;
};

TEST(DrawPanelPicture, TilingABitmapOfNoPixelsEndsAndDrawsNothing) {
  HBITMAP bitmap = CreateBitmapFromPixels(gdi::Bitmap(1, 1, gdi::PixelFromColor(kIcon)));
  TinyBitmap picture(bitmap);
  Canvas c(8, 8, kBackground);
  // Tiling with a width of no pixels must still return, and the canvas stays all background.
  DrawPanelPicture(c.dc, &picture, {0, 0, 8, 8}, {0, 0, 8, 8}, pmTile);
  EXPECT_EQ(c.Count(kBackground), 64);
  // The picture does not own the bitmap; the test deletes it.
  DeleteObject(bitmap);
}

// Tile by tile, as the placement is defined: the bitmap's (0, 0) corner at
// every step from the destination's top-left, cut at its right and bottom.
void TilesOneByOne(Canvas& c, int32_t bw, int32_t bh, const RECT& d) {
  const HBITMAP bitmap = CreateBitmapFromPixels([&] {
    gdi::Bitmap pixels(bw, bh);
    for (int32_t y = 0; y < bh; ++y)
      for (int32_t x = 0; x < bw; ++x) pixels.set(x, y, gdi::PixelFromColor(Source(x, y)));
    return pixels;
  }());
  gdi::DeviceContext bits;
  const HBITMAP old = bits.SelectObject(bitmap);
  // The loops run while x <= right, so a tile that starts on the right edge has width 0, and a
  // reversed destination such as {7, 3, 2, 9} copies nothing.
  for (int32_t y = d.top; y <= d.bottom; y += bh)
    for (int32_t x = d.left; x <= d.right; x += bw)
      c.dc.BitBlt(x, y, std::min(x + bw, d.right) - x, std::min(y + bh, d.bottom) - y, &bits, 0, 0, SRCCOPY);
  // The old bitmap is put back before the bitmap is deleted, so it is never deleted while
  // selected.
  bits.SelectObject(old);
  DeleteObject(bitmap);
}

::testing::AssertionResult SamePixels(const Canvas& a, const Canvas& b) {
  for (int32_t y = 0; y < a.pixels->height(); ++y)
    for (int32_t x = 0; x < a.pixels->width(); ++x)
      if (a.at(x, y) != b.at(x, y))
        return ::testing::AssertionFailure()
               << "pixel (" << x << "," << y << ") is " << std::hex << a.at(x, y) << ", expected " << b.at(x, y);
  return ::testing::AssertionSuccess();
}

TEST(DrawPanelPicture, TilingGivesThePixelsOfEveryTileCopiedOneByOne) {
  const SIZE bitmaps[] = {{1, 1}, {2, 3}, {4, 3}, {5, 1}, {1, 7}, {13, 2}, {30, 30}};
  const RECT destinations[] = {{1, 1, 11, 8}, {0, 0, 24, 17}, {3, 2, 4, 16}, {5, 5, 5, 9}, {7, 3, 2, 9}};
  for (bool clipped : {false, true})
    for (const SIZE& b : bitmaps)
      for (const RECT& d : destinations) {
        ComPtr<IPicture> picture = BitmapPicture(b.cx, b.cy, Source);
        Canvas placed(24, 17, kBackground), reference(24, 17, kBackground);
        // Both canvases get the same elliptic clip, so the reference shows what the clip leaves of
        // each tile.
        const HRGN disc = CreateEllipticRgn(2, 1, 20, 15);
        if (clipped) {
          placed.dc.SelectClipRgn(disc);
          reference.dc.SelectClipRgn(disc);
        }
        DrawPanelPicture(placed.dc, picture.Get(), {0, 0, 24, 17}, d, pmTile);
        TilesOneByOne(reference, b.cx, b.cy, d);
        // The region can go once drawing is done, as selecting a clip region copies it.
        DeleteObject(disc);
        EXPECT_TRUE(SamePixels(placed, reference))
            << b.cx << " x " << b.cy << " over (" << d.left << "," << d.top << "," << d.right << "," << d.bottom << ")"
            << (clipped ? " clipped to a disc" : "");
      }
}

TEST(DrawPanelPicture, ATinyBitmapIsTiledByRowsNotPixelByPixel) {
  ComPtr<IPicture> picture = BitmapPicture(1, 1, Source);
  Canvas c(400, 300, kBackground);
  // The work counters are reset so that only this paint's copies are counted.
  ThreadDrawWork() = {};
  DrawPanelPicture(c.dc, picture.Get(), {0, 0, 400, 300}, {0, 0, 400, 300}, pmTile);
  // One copy into the strip, nine doublings across 400, one copy per row.
  EXPECT_EQ(ThreadDrawWork().pictureCopies, 1 + 9 + 300);
  EXPECT_EQ(c.Count(Source(0, 0)), 400 * 300);
}

}  // namespace
