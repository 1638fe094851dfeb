// Labels, lines and the stacking of surface items, checked on the pixels.
#include "forms/surface_painter.h"

#include <gtest/gtest.h>

#include "forms/form.h"
#include "gdi/fast_paths.h"
#include "gdi/image_io.h"

namespace {

using forms::Alignment;

// Paints form definitions into bitmaps with PaintSurface and checks the pixels: label fills,
// clipping and alignment, wrapped lines, lines placed in twips, and earlier items drawn above
// later ones. Rectangles are given in pixels and turned into twips at 15 per pixel. The later
// tests run with gdi's fast paths switched off and then on, and require identical surfaces for
// backgrounds and item pictures decoded straight from their bytes. On the fast path, item pictures
// must never be requested as bitmaps, and unreadable files must raise a FormsError naming the
// picture.
constexpr COLORREF kRed = 0x0000FF, kBlue = 0xFF0000, kWhite = 0xFFFFFF, kBlack = 0;
// A COLORREF keeps red in its low byte, while a pixel keeps it in its high byte, so red is
// 0x0000FF above and 0xFF0000 here.
constexpr gdi::Pixel kRedPixel = 0xFF0000, kBluePixel = 0x0000FF, kWhitePixel = 0xFFFFFF;

forms::Label MakeLabel(std::string_view text, RECT px, COLORREF fore, std::optional<COLORREF> back,
                       Alignment alignment = Alignment::Left) {
  forms::Label label;
  label.name = "Label1";
  label.text = text;
  // At 15 twips per pixel, the pixel rectangle converts to twips exactly and back again.
  label.left = px.left * 15;
  label.top = px.top * 15;
  label.width = px.Width() * 15;
  label.height = px.Height() * 15;
  label.font = forms::ScreenFont{"ＭＳ Ｐゴシック", 12, FW_BOLD, 128};
  label.foreColor = fore;
  label.backColor = back;
  label.alignment = alignment;
  return label;
}

// The picture source throws, so any painting here that asks for a picture fails instead of
// drawing.
gdi::Bitmap Paint(std::vector<forms::Item> items, SIZE size = SIZE{120, 60}) {
  forms::FormDefinition form{"Test", "Test", "", "", std::move(items)};
  return forms::PaintSurface(
      form, size, [](std::string_view) -> const gdi::Bitmap& { throw forms::FormsError("no pictures here"); });
}

// The columns holding any pixel of `colour` inside `box`.
std::pair<int, int> InkColumns(const gdi::Bitmap& b, RECT box, gdi::Pixel colour) {
  // Columns are scanned left to right, so `first` is the leftmost column with ink; both stay -1
  // when the colour never appears.
  int first = -1, last = -1;
  for (int x = box.left; x < box.right; ++x)
    for (int y = box.top; y < box.bottom; ++y)
      if (b.at(x, y) == colour) {
        if (first < 0) first = x;
        last = x;
      }
  return {first, last};
}

TEST(SurfacePainter, OpaqueLabelFillsItsRectangleAndClipsItsText) {
  // Twenty W's are far wider than 50 pixels, so text would spill past the rectangle unless it is
  // clipped.
  gdi::Bitmap b = Paint({MakeLabel("WWWWWWWWWWWWWWWWWWWW", RECT{10, 10, 60, 30}, kWhite, kBlue)});
  int white = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 120; ++x) {
      bool inside = x >= 10 && x < 60 && y >= 10 && y < 30;
      if (!inside) {
        EXPECT_NE(b.at(x, y), kWhitePixel) << x << "," << y;
        EXPECT_NE(b.at(x, y), kBluePixel) << x << "," << y;
      }
      if (inside && b.at(x, y) == kWhitePixel) ++white;
    }
  EXPECT_GT(white, 30);
  // The rectangle's bottom-left pixel is fill colour, which shows the fill reaches row 29, the
  // last row inside.
  EXPECT_EQ(b.at(10, 29), kBluePixel);
}

TEST(SurfacePainter, TransparentLabelShowsWhatLiesBelow) {
  // The opaque red label lies below (later in the list) the transparent one.
  gdi::Bitmap b = Paint(
      {MakeLabel("i", RECT{0, 0, 40, 20}, kWhite, std::nullopt), MakeLabel("", RECT{0, 0, 40, 20}, kBlack, kRed)});
  // The "i" leaves the far corner uncovered, so red there is the lower label showing through the
  // transparent one.
  EXPECT_EQ(b.at(39, 19), kRedPixel);
  EXPECT_NE(InkColumns(b, RECT{0, 0, 40, 20}, kWhitePixel).first, -1);
}

TEST(SurfacePainter, EarlierItemsLieAboveLaterOnes) {
  gdi::Bitmap b =
      Paint({MakeLabel("", RECT{0, 0, 30, 20}, kBlack, kRed), MakeLabel("", RECT{20, 0, 60, 20}, kBlack, kBlue)});
  // Columns 20 to 29 are covered by both labels; 25 shows the first item, and 35 lies in the
  // second item only.
  EXPECT_EQ(b.at(25, 10), kRedPixel);
  EXPECT_EQ(b.at(35, 10), kBluePixel);
}

TEST(SurfacePainter, AlignmentPlacesEachLineInTheRectangle) {
  RECT box{0, 0, 120, 20};
  auto left = InkColumns(Paint({MakeLabel("ab", box, kWhite, kBlack, Alignment::Left)}), box, kWhitePixel);
  auto right = InkColumns(Paint({MakeLabel("ab", box, kWhite, kBlack, Alignment::Right)}), box, kWhitePixel);
  auto centre = InkColumns(Paint({MakeLabel("ab", box, kWhite, kBlack, Alignment::Centre)}), box, kWhitePixel);
  EXPECT_LT(left.first, 4);
  EXPECT_GT(right.second, 112);
  // The midpoint of the ink must lie within 4 pixels of 60, the box's centre.
  EXPECT_NEAR((centre.first + centre.second) / 2.0, 60, 4);
}

TEST(SurfacePainter, WrappedLinesGoDownOneLineHeightEach) {
  RECT box{0, 0, 40, 60};
  // At 40 pixels wide, the three words go on three lines.
  gdi::Bitmap b = Paint({MakeLabel("aaaa bbbb cccc", box, kWhite, kBlack)});
  int rowsWithInk = 0;
  for (int band = 0; band < 3; ++band) {
    bool ink = false;
    // Each 16-row band holds one expected line, so ink in all three bands shows that every line
    // went down by one line height.
    for (int y = band * 16; y < band * 16 + 16; ++y)
      for (int x = 0; x < 40; ++x) ink = ink || b.at(x, y) == kWhitePixel;
    rowsWithInk += ink;
  }
  EXPECT_EQ(rowsWithInk, 3);
}

TEST(SurfacePainter, LineEndsInTwipsLandOnThePixelsTheyFallIn) {
  // Dividing by 15 gives 750 to 50, 1035 to 69 and 1500 to 100.
  forms::Line line{"Line1", 750, 1035, 1500, 1035, kRed, 1};  // (50, 69) to (100, 69)
  gdi::Bitmap b = Paint({line}, SIZE{120, 80});
  EXPECT_EQ(b.at(50, 69), kRedPixel);
  EXPECT_EQ(b.at(99, 69), kRedPixel);
  // No red left of the start or in the row above shows that a width-1 line covers a single row
  // starting at column 50.
  EXPECT_NE(b.at(49, 69), kRedPixel);
  EXPECT_NE(b.at(50, 68), kRedPixel);
}

}  // namespace

namespace {

// A background decoded straight into the surface (any size, any depth, the
// surface's uncovered part in the button face colour) gives the pixels of the
// general path, which decodes it, fills a new surface and copies it over;
// labels, pictures and lines included.
TEST(SurfacePainter, ABackgroundDecodedIntoTheSurfaceGivesTheGeneralPixels) {
  // The destructor switches fast paths back on even when an ASSERT leaves the test early.
  struct FastPaths {
    explicit FastPaths(bool on) { gdi::FastPathsEnabled() = on; }
    ~FastPaths() { gdi::FastPathsEnabled() = true; }
  };
  auto gradient = [](int32_t w, int32_t h) {
    gdi::Bitmap b(w, h);
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) b.set(x, y, static_cast<gdi::Pixel>(x * 0x020100 + y * 0x000003));
    b.bitsPerPixel = 8;  // as a picture read from an 8-bit file says
    return b;
  };
  gdi::Bitmap legend = gradient(10, 6);
  forms::Image image{"Image1", -1, 30 * 15, 20 * 15, "legend"};
  forms::Line line{"Line1", 0, 45 * 15, 120 * 15, 45 * 15, kRed, 2};
  std::vector<forms::Item> items = {MakeLabel("AB", RECT{5, 5, 50, 25}, kWhite, std::nullopt), image, line};
  forms::FormDefinition form{"Test", "Test", "", "background", items};
  for (int bits : {8, 24}) {
    // The backgrounds are the same size, smaller, larger, one pixel larger each way, and narrower
    // but taller, so both the uncovered part and cropping are compared.
    for (SIZE backgroundSize : {SIZE{120, 60}, SIZE{80, 40}, SIZE{130, 70}, SIZE{121, 61}, SIZE{80, 70}}) {
      gdi::ImageResult<gdi::Bytes> file = gdi::EncodeBmp(gradient(backgroundSize.cx, backgroundSize.cy), bits);
      ASSERT_TRUE(file) << file.error();
      gdi::Bitmap surfaces[2];
      for (bool fast : {false, true}) {
        FastPaths paths(fast);
        // surfaces[false] holds the general path's result and surfaces[true] the fast path's.
        surfaces[fast] = forms::PaintSurface(
            form, SIZE{120, 60}, [&](std::string_view) -> const gdi::Bitmap& { return legend; }, *file);
      }
      EXPECT_TRUE(surfaces[1] == surfaces[0]) << bits << " bits, " << backgroundSize.cx << " x " << backgroundSize.cy;
      // Even with an 8-bit background, the surface comes out at 32 bits per pixel.
      EXPECT_EQ(surfaces[1].bitsPerPixel, 32);
    }
  }
}

TEST(SurfacePainter, AnUnreadableBackgroundIsAnErrorNamingIt) {
  forms::FormDefinition form{"Test", "Test", "", "backdrop", {}};
  const uint8_t notABitmap[] = {'B', 'M', 1, 2, 3};
  for (bool fast : {false, true}) {
    // The switch is global, so it is turned back on after the loop.
    gdi::FastPathsEnabled() = fast;
    try {
      forms::PaintSurface(
          form, SIZE{20, 10}, [&](std::string_view) -> const gdi::Bitmap& { throw forms::FormsError("none"); },
          notABitmap);
      ADD_FAILURE() << "no error";
    } catch (const forms::FormsError& error) {
      EXPECT_NE(std::string(error.what()).find("\"backdrop\" cannot be read"), std::string::npos) << error.what();
    }
  }
  gdi::FastPathsEnabled() = true;
}

}  // namespace

namespace {

// Pictures decoded straight onto the surface from their bytes (wherever they
// lie: inside, over an edge, partly off the top left) give the pixels of the
// general path, which decodes each into a bitmap of its own and copies it,
// and never ask for that bitmap.
TEST(SurfacePainter, PicturesDecodedOntoTheSurfaceGiveTheGeneralPixelsWithoutABitmapEach) {
  struct Case {
    POINT at;  // pixels
    int bits;
  };
  // The positions lie inside, partly off the top left, over the bottom-right edge and off the left
  // side; the last case uses a 4-bit file.
  const Case cases[] = {{{30, 20}, 8}, {{30, 20}, 24}, {{-4, -3}, 8}, {{115, 57}, 24}, {{-20, 10}, 8}, {{0, 0}, 4}};
  gdi::Bitmap legend(12, 7);
  for (int32_t y = 0; y < legend.height(); ++y)
    for (int32_t x = 0; x < legend.width(); ++x) legend.set(x, y, (x % 3) * 0x7F0000u + (y % 2) * 0x00FF00u);
  gdi::ImageResult<gdi::Bytes> background = gdi::EncodeBmp(gdi::Bitmap(120, 60, 0x204060), 24);
  ASSERT_TRUE(background) << background.error();
  for (const Case& c : cases) {
    gdi::ImageResult<gdi::Bytes> file = gdi::EncodeBmp(legend, c.bits);
    ASSERT_TRUE(file) << file.error();
    gdi::ImageResult<gdi::Bitmap> decoded = gdi::DecodeBmp(*file);
    ASSERT_TRUE(decoded) << decoded.error();
    forms::Image image{"Image1", -1, c.at.x * 15, c.at.y * 15, "legend"};
    // Swapping the coordinates moves the second picture elsewhere; for example (115, 57) becomes
    // (57, 115), entirely below the 60-row surface.
    forms::Image second{"Image2", -1, c.at.y * 15, c.at.x * 15, "legend"};
    std::vector<forms::Item> items = {MakeLabel("AB", RECT{28, 18, 60, 40}, kWhite, std::nullopt), image, second};
    forms::FormDefinition form{"Test", "Test", "", "background", items};
    int bitmapsAsked = 0;
    auto bitmap = [&](std::string_view) -> const gdi::Bitmap& {
      ++bitmapsAsked;
      return *decoded;
    };
    auto bytes = [&](std::string_view) -> std::span<const uint8_t> { return *file; };
    gdi::FastPathsEnabled() = false;
    const gdi::Bitmap general = forms::PaintSurface(form, SIZE{120, 60}, bitmap, *background, bytes);
    gdi::FastPathsEnabled() = true;
    // The general path asks once for each of the two images.
    EXPECT_EQ(bitmapsAsked, 2);
    bitmapsAsked = 0;
    const gdi::Bitmap fast = forms::PaintSurface(form, SIZE{120, 60}, bitmap, *background, bytes);
    // The fast path decodes from the bytes and never asks for a bitmap.
    EXPECT_EQ(bitmapsAsked, 0);
    EXPECT_TRUE(fast == general) << c.at.x << ", " << c.at.y << " in " << c.bits << " bits";
  }
}

TEST(SurfacePainter, AnUnreadableItemPictureIsAnErrorNamingIt) {
  forms::Image image{"Image1", -1, 0, 0, "smudge"};
  forms::FormDefinition form{"Test", "Test", "", "", {image}};
  const uint8_t notABitmap[] = {'B', 'M', 1, 2, 3};
  try {
    forms::PaintSurface(
        form, SIZE{20, 10}, [&](std::string_view) -> const gdi::Bitmap& { throw forms::FormsError("none"); }, {},
        [&](std::string_view) -> std::span<const uint8_t> { return notABitmap; });
    ADD_FAILURE() << "no error";
  } catch (const forms::FormsError& error) {
    EXPECT_NE(std::string(error.what()).find("\"smudge\" cannot be read"), std::string::npos) << error.what();
  }
}

}  // namespace
