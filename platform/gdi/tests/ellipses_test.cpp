// Many ellipses in one call: the pixels of an Ellipse call for each box in
// turn (fills and outlines of later ellipses over earlier ones), whatever the
// pen, the brush, the clip and the mapping, and each pixel painted once.
#include <gtest/gtest.h>

#include <vector>

#include "canvas.h"
#include "clip_and_mapping.h"
#include "dc_impl.h"
#include "gdi/fast_paths.h"
#include "gdi/metafile.h"

namespace gdi {
namespace {

using testing::Canvas;

constexpr COLORREF kBack = RGB(10, 20, 30);
constexpr COLORREF kFill = RGB(0, 0, 255);
constexpr COLORREF kOutline = RGB(200, 100, 50);

// Overlapping ellipses of different sizes, in no order, some partly off the surface, some empty or inverted.
std::vector<RECT> Boxes() {
  std::vector<RECT> boxes;
  for (int32_t i = 0; i < 40; ++i) {
    const int32_t x = (i * 37) % 70 - 6, y = (i * 23) % 60 - 4, size = 4 + (i * 13) % 30;
    boxes.push_back({x, y, x + size, y + size * 2 / 3});
  }
  boxes.push_back({30, 30, 30, 40});   // empty
  boxes.push_back({50, 20, 40, 10});   // corners given the other way round
  boxes.push_back({-20, 20, 80, 40});  // across the whole surface
  return boxes;
}

struct Look {
  const char* what;
  int32_t penStyle, penWidth;
  bool brush;
};

enum class Way { OneByOne, InOneCall, Played };

std::shared_ptr<Bitmap> Draw(const std::vector<RECT>& boxes, const Look& look, testing::Clip clip,
                             testing::Mapping mapping, Way way) {
  Canvas c(64, 64, kBack);
  testing::ClipAndMap(c, clip, mapping, {{8, 6, 50, 40}, {0, 0, 30, 30}, {20, 20, 64, 50}, {5, -3}, {13, 9}});
  HPEN pen = CreatePen(look.penStyle, look.penWidth, kOutline);
  HBRUSH brush = look.brush ? CreateSolidBrush(kFill) : HBRUSH{GetStockObject(NULL_BRUSH).value};
  HGDIOBJ oldPen = c.dc.SelectObject(pen);
  HGDIOBJ oldBrush = c.dc.SelectObject(brush);
  if (way == Way::OneByOne) {
    for (const RECT& r : boxes) c.dc.Ellipse(r);
  } else if (way == Way::InOneCall) {
    EXPECT_TRUE(c.dc.Ellipses(boxes));
  } else {
    MetafileDC recorder;
    recorder.Ellipses(boxes);
    HMETAFILE metafile = recorder.Close();
    EXPECT_EQ(GetMetaFileCallCount(metafile), 1u);
    PlayMetaFile(c.dc, metafile);
    DeleteMetaFile(metafile);
  }
  c.dc.SelectObject(oldPen);
  c.dc.SelectObject(oldBrush);
  DeleteObject(pen);
  if (look.brush) DeleteObject(brush);
  return c.pixels;
}

TEST(Ellipses, GiveThePixelsOfEachEllipseDrawnInTurn) {
  const Look looks[] = {
      {"a one-pixel pen", PS_SOLID, 1, true},           {"a wide pen", PS_SOLID, 5, true},
      {"an inside-frame pen", PS_INSIDEFRAME, 4, true}, {"the null pen", PS_NULL, 1, true},
      {"the null brush", PS_SOLID, 3, false},           {"the null pen and brush", PS_NULL, 1, false},
  };
  const std::vector<RECT> boxes = Boxes();
  for (const Look& look : looks)
    for (testing::Clip clip : {testing::Clip::None, testing::Clip::Box, testing::Clip::TwoBoxes})
      for (testing::Mapping mapping : {testing::Mapping::Text, testing::Mapping::Stretched}) {
        const auto reference = Draw(boxes, look, clip, mapping, Way::OneByOne);
        for (Way way : {Way::InOneCall, Way::Played})
          EXPECT_TRUE(*Draw(boxes, look, clip, mapping, way) == *reference)
              << look.what << ", clip " << static_cast<int>(clip) << ", mapping " << static_cast<int>(mapping)
              << ", way " << static_cast<int>(way);
      }
}

// A row of wide dots a pixel apart: one by one each paints all its pixels,
// in one call each pixel of the canvas is painted at most once.
TEST(Ellipses, ARowOfWideDotsPaintsEachPixelOnce) {
  std::vector<RECT> boxes;
  for (int32_t x = -150; x < 350; ++x) boxes.push_back({x - 150, 0, x + 150, 200});
  Canvas c(200, 200, kBack);
  HBRUSH brush = CreateSolidBrush(kFill);
  HGDIOBJ old = c.dc.SelectObject(brush);
  const uint64_t before = PaintedPixelCount();
  c.dc.Ellipses(boxes);
  const uint64_t inOneCall = PaintedPixelCount() - before;
  EXPECT_LE(inOneCall, uint64_t{200} * 200);
  for (const RECT& r : boxes) c.dc.Ellipse(r);
  EXPECT_GT(PaintedPixelCount() - before - inOneCall, 100 * inOneCall);
  c.dc.SelectObject(old);
  DeleteObject(brush);
}

}  // namespace
}  // namespace gdi
