// The fast paths (boxes filled span by span, 1:1 copies as row copies) must
// give exactly the pixels of the general paths: every case is drawn both ways
// and the two bitmaps compared.
#include <gtest/gtest.h>

#include <functional>

#include "canvas.h"
#include "fast_paths.h"

using namespace gdi::testing;

namespace {

struct FastPathsOff {
  FastPathsOff() { gdi::FastPathsEnabled() = false; }
  ~FastPathsOff() { gdi::FastPathsEnabled() = true; }
};

// A source with a different colour in every pixel.
void PaintGradient(Canvas& c) {
  for (int y = 0; y < c.pixels->height(); ++y)
    for (int x = 0; x < c.pixels->width(); ++x)
      c.dc.SetPixel(x, y, RGB(static_cast<uint8_t>(x * 7 + 3), static_cast<uint8_t>(y * 11 + 5),
                              static_cast<uint8_t>(x * y + 9)));
}

enum class Clip { None, Box, TwoBoxes, Empty };
enum class Mapping { Text, Origin, Stretched };

void Prepare(Canvas& c, Clip clip, Mapping mapping) {
  PaintGradient(c);
  if (clip == Clip::Box) {
    HRGN r = CreateRectRgn(3, 2, 17, 13);
    c.dc.SelectClipRgn(r);
    DeleteObject(r);
  } else if (clip == Clip::TwoBoxes) {
    HRGN a = CreateRectRgn(0, 0, 9, 7), b = CreateRectRgn(6, 5, 20, 16);
    CombineRgn(a, a, b, RGN_OR);
    c.dc.SelectClipRgn(a);
    DeleteObject(a);
    DeleteObject(b);
  } else if (clip == Clip::Empty) {
    HRGN r = CreateRectRgn(0, 0, 0, 0);
    c.dc.SelectClipRgn(r);
    DeleteObject(r);
  }
  if (mapping == Mapping::Origin) {
    c.dc.SetViewportOrg(2, -3);
  } else if (mapping == Mapping::Stretched) {
    c.dc.SetMapMode(MM_ANISOTROPIC);
    c.dc.SetWindowExt(10, 10);
    c.dc.SetViewportExt(15, 20);
  }
}

// Draws `draw` on a fresh 20 x 16 canvas with and without the fast paths.
void ExpectSamePixels(Clip clip, Mapping mapping, const std::function<void(Canvas&)>& draw, const std::string& what) {
  Canvas fast(20, 16), general(20, 16);
  Prepare(fast, clip, mapping);
  Prepare(general, clip, mapping);
  draw(fast);
  {
    FastPathsOff off;
    draw(general);
  }
  EXPECT_EQ(*fast.pixels, *general.pixels) << what << " clip " << static_cast<int>(clip) << " mapping "
                                           << static_cast<int>(mapping);
}

const Clip kClips[] = {Clip::None, Clip::Box, Clip::TwoBoxes, Clip::Empty};
const Mapping kMappings[] = {Mapping::Text, Mapping::Origin, Mapping::Stretched};
const RECT kRects[] = {{0, 0, 20, 16}, {4, 3, 11, 9},   {-5, -7, 8, 6},   {12, 10, 40, 50}, {5, 5, 5, 9},
                       {5, 5, 6, 6},   {9, 3, 2, 12},   {-100, -100, 100, 100}, {19, 15, 20, 16}};

}  // namespace

TEST(FastPaths, FillRectAndInvertRectGiveTheGeneralPathsPixels) {
  for (Clip clip : kClips)
    for (Mapping mapping : kMappings)
      for (const RECT& r : kRects) {
        const std::string what = "rect " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                                 std::to_string(r.right) + "," + std::to_string(r.bottom);
        ExpectSamePixels(clip, mapping, [&](Canvas& c) {
          HBRUSH brush = CreateSolidBrush(RGB(10, 200, 30));
          c.dc.FillRect(r, brush);
          DeleteObject(brush);
        }, "FillRect " + what);
        ExpectSamePixels(clip, mapping, [&](Canvas& c) { c.dc.InvertRect(r); }, "InvertRect " + what);
        ExpectSamePixels(clip, mapping, [&](Canvas& c) {
          c.dc.SelectObject(HPEN{GetStockObject(NULL_PEN).value});
          c.dc.Rectangle(r.left, r.top, r.right, r.bottom);
        }, "Rectangle " + what);
      }
}

TEST(FastPaths, BlitsGiveTheGeneralPathsPixels) {
  struct Blit { int32_t x, y, w, h, sx, sy; };
  const Blit blits[] = {{0, 0, 20, 16, 0, 0},   {3, 2, 7, 5, 1, 1},     {-4, -3, 12, 10, 0, 0}, {5, 4, 30, 30, -6, -2},
                        {2, 2, 5, 5, 18, 14},   {0, 0, 0, 5, 0, 0},     {6, 6, 1, 1, 3, 3},     {10, 8, -5, -4, 4, 4},
                        {1, 1, 18, 14, -30, 0}, {-50, -50, 100, 100, -40, -45}};
  const uint32_t rops[] = {SRCCOPY, SRCAND, SRCPAINT, SRCINVERT, NOTSRCCOPY, MERGEPAINT};
  Canvas source(13, 11);
  PaintGradient(source);
  for (Clip clip : kClips)
    for (Mapping mapping : kMappings)
      for (const Blit& b : blits)
        for (uint32_t rop : rops) {
          const std::string what = "blit " + std::to_string(b.x) + "," + std::to_string(b.y) + " " + std::to_string(b.w) +
                                   "x" + std::to_string(b.h) + " from " + std::to_string(b.sx) + "," +
                                   std::to_string(b.sy) + " rop " + std::to_string(rop);
          ExpectSamePixels(clip, mapping, [&](Canvas& c) { c.dc.BitBlt(b.x, b.y, b.w, b.h, &source.dc, b.sx, b.sy, rop); },
                           what);
          // Within one surface: the source is the destination itself.
          ExpectSamePixels(clip, mapping, [&](Canvas& c) { c.dc.BitBlt(b.x, b.y, b.w, b.h, &c.dc, b.sx, b.sy, rop); },
                           "self " + what);
          ExpectSamePixels(clip, mapping, [&](Canvas& c) {
            c.dc.StretchBlt(b.x, b.y, b.w, b.h, &source.dc, b.sx, b.sy, b.w * 2, b.h, rop);
          }, "stretch " + what);
        }
}
