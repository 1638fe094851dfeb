// The two paint entries: the screen paint copies only the invalid part and
// leaves the picture's palette in the target; the metafile paint records
// the dial itself without a picture, and one stretched bitmap of the
// control's size (drawn with the font realised for it) with one.
#include <gtest/gtest.h>

#include "meterctl/draw/draw_meter.h"
#include "meterctl/draw/teskar_paint.h"
#include "teskar_test_support.h"

using namespace teskar;

namespace {

using namespace teskar_testing;

// A look of the given type with a dark back colour, a level of 0.4 and a title, so that both
// needle and text are drawn.
TeskarLook Look(int16_t meterType) {
  TeskarLook look;
  look.meterType = meterType;
  look.backColor = RGB(40, 40, 40);
  look.level = 0.4;
  look.titleLabel = "rpm";
  return look;
}

// Compares the whole pixel buffers of two canvases.
bool SamePixels(const Canvas& a, const Canvas& b) { return *a.pixels == *b.pixels; }

// With the whole area invalid, the screen paint must match DrawMeter exactly and return no
// palette. With only {30, 10, 60, 50} invalid, the meter shows inside that area and the background
// everywhere else.
TEST(PaintTeskarScreen, DrawsTheWholeMeterAndCopiesOnlyTheInvalidPart) {
  for (int16_t type : {0, 1}) {
    const TeskarLook look = Look(type);
    Canvas whole(120, 80, kBackground), part(120, 80, kBackground), direct(120, 80, kBackground);
    EXPECT_EQ(PaintTeskarScreen(whole.dc, {0, 0, 120, 80}, {0, 0, 120, 80}, look), HPALETTE{});
    DrawMeter(direct.dc, {0, 0, 120, 80}, look);
    EXPECT_TRUE(SamePixels(whole, direct)) << "type " << type;
    PaintTeskarScreen(part.dc, {0, 0, 120, 80}, {30, 10, 60, 50}, look);
    // PtInRect leaves out the right and bottom edges, so only columns 30 to 59 and rows 10 to 49
    // take the meter's pixels.
    for (int32_t y = 0; y < 80; ++y)
      for (int32_t x = 0; x < 120; ++x)
        ASSERT_EQ(part.at(x, y), PtInRect(RECT{30, 10, 60, 50}, {x, y}) ? direct.at(x, y) : kBackground)
            << "type " << type << " at " << x << "," << y;
  }
}

// A bitmap picture that carries a palette makes the screen paint return that palette and leave it
// selected in the target, for both types.
TEST(PaintTeskarScreen, LeavesTheBitmapPicturesPaletteRealisedInTheTarget) {
  const PALETTEENTRY entries[] = {{1, 2, 3, 0}};
  HPALETTE palette = CreatePalette(entries);
  ComPtr<IPicture> picture = BitmapPicture(
      2, 2, [](int32_t, int32_t) { return RGB(1, 2, 3); }, palette);
  for (int16_t type : {0, 1}) {
    TeskarLook look = Look(type);
    look.panelPicture = picture.Get();
    look.panelPictureMode = 1;
    Canvas target(60, 60, kBackground);
    EXPECT_EQ(PaintTeskarScreen(target.dc, {0, 0, 60, 60}, {0, 0, 60, 60}, look), palette) << type;
    EXPECT_EQ(target.dc.GetCurrentPalette(), palette) << type;
  }
}

// Plays a recorded metafile onto the canvas, then frees it.
void Play(HMETAFILE metafile, Canvas& onto) {
  ASSERT_TRUE(PlayMetaFile(onto.dc, metafile));
  DeleteMetaFile(metafile);
}

// Without a picture, the recording draws at the 160 x 100 bounds rather than the 80 x 50 control
// size. The font realiser is never called.
TEST(PaintTeskarMetafile, WithoutAPictureRecordsTheDialItself) {
  for (int16_t type : {0, 1}) {
    const TeskarLook look = Look(type);
    gdi::MetafileDC recorder;
    bool realised = false;
    PaintTeskarMetafile(recorder, {0, 0, 160, 100}, 80, 50, look, [&](gdi::DeviceContext&) {
      realised = true;
      // The realiser only notes that it ran and supplies no font.
      return HFONT{};
    });
    EXPECT_FALSE(realised) << "the stock font";
    Canvas played(160, 100, kBackground), direct(160, 100, kBackground);
    Play(recorder.Close(), played);
    DrawMeter(direct.dc, {0, 0, 160, 100}, look);
    EXPECT_TRUE(SamePixels(played, direct)) << "type " << type << ": drawn at the bounds' size, not stretched";
  }
}

// With a picture, the meter is drawn at the 80 x 50 control size in the realised font and
// stretched to the 160 x 100 bounds. Played pixel (x, y) equals the small drawing's pixel (x / 2,
// y / 2): for example, (31, 17) takes (15, 8).
TEST(PaintTeskarMetafile, WithAPictureRecordsOneBitmapOfTheControlsSizeStretched) {
  ComPtr<IPicture> picture = IconPicture(16, RGB(0, 200, 0));
  TwelvePixelFont font;
  for (int16_t type : {0, 1}) {
    TeskarLook look = Look(type);
    look.panelPicture = picture.Get();
    gdi::MetafileDC recorder;
    int realised = 0;
    // The realiser must run exactly once, on a context that is not recording, because the font is
    // made for the bitmap.
    PaintTeskarMetafile(recorder, {0, 0, 160, 100}, 80, 50, look, [&](gdi::DeviceContext& dc) {
      ++realised;
      EXPECT_FALSE(dc.IsRecording()) << "realised for the bitmap";
      return font.handle;
    });
    EXPECT_EQ(realised, 1);
    Canvas played(160, 100, kBackground), small(80, 50, kBackground);
    Play(recorder.Close(), played);
    // The reference drawing sets the realised font directly, as the bitmap received it.
    TeskarLook withFont = look;
    withFont.font = font.handle;
    DrawMeter(small.dc, {0, 0, 80, 50}, withFont);
    for (int32_t y = 0; y < 100; ++y)
      for (int32_t x = 0; x < 160; ++x)
        ASSERT_EQ(played.at(x, y), small.at(x / 2, y / 2)) << "type " << type << " at " << x << "," << y;
  }
}

}  // namespace
