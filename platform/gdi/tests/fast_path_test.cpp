// The fast paths (boxes filled span by span, 1:1 copies as row copies) must
// give exactly the pixels of the general paths: every case is drawn both ways
// and the two bitmaps compared.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "clip_and_mapping.h"
#include "fast_paths.h"

using namespace gdi::testing;

namespace {

// Turns the fast paths off for one scope; the destructor sets them back on whatever the earlier
// setting was.
struct FastPathsOff {
  FastPathsOff() { gdi::FastPathsEnabled() = false; }
  ~FastPathsOff() { gdi::FastPathsEnabled() = true; }
};

// A source with a different colour in every pixel.
void PaintGradient(Canvas& c) {
  // Red x*7+3 runs from 3 to 136 over the 20 columns and green y*11+5 from 5 to 170 over the 16
  // rows, so the pair differs in every pixel; blue x*y+9 wraps past 255, e.g. 294 becomes 38 at
  // (19,15).
  for (int y = 0; y < c.pixels->height(); ++y)
    for (int x = 0; x < c.pixels->width(); ++x)
      c.dc.SetPixel(
          x, y,
          RGB(static_cast<uint8_t>(x * 7 + 3), static_cast<uint8_t>(y * 11 + 5), static_cast<uint8_t>(x * y + 9)));
}

// The gradient is painted before ClipAndMap so that it covers the whole canvas; SetPixel honours
// the clip, so painting afterwards would leave clipped pixels black.
void Prepare(Canvas& c, Clip clip, Mapping mapping) {
  PaintGradient(c);
  ClipAndMap(c, clip, mapping, {{3, 2, 17, 13}, {0, 0, 9, 7}, {6, 5, 20, 16}, {2, -3}, {15, 20}});
}

// Draws `draw` on a fresh 20 x 16 canvas with and without the fast paths.
void ExpectSamePixels(Clip clip, Mapping mapping, const std::function<void(Canvas&)>& draw, const std::string& what) {
  // Both canvases are prepared the same way, so any difference between them comes from draw alone.
  Canvas fast(20, 16), general(20, 16);
  Prepare(fast, clip, mapping);
  Prepare(general, clip, mapping);
  draw(fast);
  {
    // Only the general canvas is drawn with the fast paths off, and they are on again for the next
    // case.
    FastPathsOff off;
    draw(general);
  }
  EXPECT_EQ(*fast.pixels, *general.pixels)
      << what << " clip " << static_cast<int>(clip) << " mapping " << static_cast<int>(mapping);
}

// Each clip is combined with each mapping and each rectangle, and every case is drawn twice.
const Clip kClips[] = {Clip::None, Clip::Box, Clip::TwoBoxes, Clip::Empty};
const Mapping kMappings[] = {Mapping::Text, Mapping::Origin, Mapping::Stretched};
// Whole canvas, inside, partly off the top left, off the bottom right, zero width, one pixel,
// corners given the other way round, far past every edge, and the last pixel.
const RECT kRects[] = {{0, 0, 20, 16}, {4, 3, 11, 9}, {-5, -7, 8, 6},         {12, 10, 40, 50}, {5, 5, 5, 9},
                       {5, 5, 6, 6},   {9, 3, 2, 12}, {-100, -100, 100, 100}, {19, 15, 20, 16}};

}  // namespace

TEST(FastPaths, FillRectAndInvertRectGiveTheGeneralPathsPixels) {
  for (Clip clip : kClips)
    for (Mapping mapping : kMappings)
      for (const RECT& r : kRects) {
        const std::string what = "rect " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                                 std::to_string(r.right) + "," + std::to_string(r.bottom);
        ExpectSamePixels(
            clip, mapping,
            [&](Canvas& c) {
              // Each canvas gets its own brush, deleted as soon as the fill is done.
              HBRUSH brush = CreateSolidBrush(RGB(10, 200, 30));
              c.dc.FillRect(r, brush);
              DeleteObject(brush);
            },
            "FillRect " + what);
        ExpectSamePixels(
            clip, mapping, [&](Canvas& c) { c.dc.InvertRect(r); }, "InvertRect " + what);
        ExpectSamePixels(
            clip, mapping,
            [&](Canvas& c) {
              // With the null pen, Rectangle only fills, which makes it a box fill like FillRect.
              c.dc.SelectObject(HPEN{GetStockObject(NULL_PEN).value});
              c.dc.Rectangle(r.left, r.top, r.right, r.bottom);
            },
            "Rectangle " + what);
      }
}

TEST(FastPaths, BlitsGiveTheGeneralPathsPixels) {
  struct Blit {
    int32_t x, y, w, h, sx, sy;
  };
  // Covers the full copy, an inner copy, destinations and sources partly outside, zero width, one
  // pixel, negative extents, and sources far outside the 13 x 11 source.
  const Blit blits[] = {{0, 0, 20, 16, 0, 0},   {3, 2, 7, 5, 1, 1},
                        {-4, -3, 12, 10, 0, 0}, {5, 4, 30, 30, -6, -2},
                        {2, 2, 5, 5, 18, 14},   {0, 0, 0, 5, 0, 0},
                        {6, 6, 1, 1, 3, 3},     {10, 8, -5, -4, 4, 4},
                        {1, 1, 18, 14, -30, 0}, {-50, -50, 100, 100, -40, -45}};
  // SRCCOPY and NOTSRCCOPY ignore the destination, while the others combine source and destination
  // bits.
  const uint32_t rops[] = {SRCCOPY, SRCAND, SRCPAINT, SRCINVERT, NOTSRCCOPY, MERGEPAINT};
  Canvas source(13, 11);
  PaintGradient(source);
  for (Clip clip : kClips)
    for (Mapping mapping : kMappings)
      for (const Blit& b : blits)
        for (uint32_t rop : rops) {
          const std::string what = "blit " + std::to_string(b.x) + "," + std::to_string(b.y) + " " +
                                   std::to_string(b.w) + "x" + std::to_string(b.h) + " from " + std::to_string(b.sx) +
                                   "," + std::to_string(b.sy) + " rop " + std::to_string(rop);
          ExpectSamePixels(
              clip, mapping, [&](Canvas& c) { c.dc.BitBlt(b.x, b.y, b.w, b.h, &source.dc, b.sx, b.sy, rop); }, what);
          // Within one surface: the source is the destination itself.
          ExpectSamePixels(
              clip, mapping, [&](Canvas& c) { c.dc.BitBlt(b.x, b.y, b.w, b.h, &c.dc, b.sx, b.sy, rop); },
              "self " + what);
          // The source is twice as wide as the destination, so this copy is not 1:1.
          ExpectSamePixels(
              clip, mapping,
              [&](Canvas& c) { c.dc.StretchBlt(b.x, b.y, b.w, b.h, &source.dc, b.sx, b.sy, b.w * 2, b.h, rop); },
              "stretch " + what);
        }
}

// Shapes whose rows are single runs (boxes, ellipses, half planes, polygons
// monotone in y, and their combinations) are painted without span lists.
TEST(FastPaths, ShapesGiveTheGeneralPathsPixels) {
  struct Shape {
    const char* name;
    std::function<void(gdi::DeviceContext&)> draw;
  };
  // Copies the points into the returned lambda, so the drawing does not depend on the argument
  // vector still existing.
  auto polygon = [](std::vector<POINT> pts, int32_t mode) {
    return [pts, mode](gdi::DeviceContext& dc) {
      dc.SetPolyFillMode(mode);
      dc.Polygon(pts.data(), static_cast<int32_t>(pts.size()));
    };
  };
  // Shapes cover ellipses, pies below, above and at half a turn and a whole one, a chord and an
  // arc, convex and self-crossing polygons under both fill modes, a zero-height polygon, one with
  // coordinates near the int32 limits, and plain lines.
  const Shape shapes[] = {
      {"ellipse", [](gdi::DeviceContext& dc) { dc.Ellipse(1, 2, 18, 15); }},
      {"ellipse partly outside", [](gdi::DeviceContext& dc) { dc.Ellipse(-7, -3, 12, 30); }},
      {"flat ellipse", [](gdi::DeviceContext& dc) { dc.Ellipse(2, 7, 17, 8); }},
      {"round rect", [](gdi::DeviceContext& dc) { dc.RoundRect(1, 1, 19, 14, 9, 6); }},
      {"pie under half a turn", [](gdi::DeviceContext& dc) { dc.Pie(0, 0, 20, 16, 20, 4, 3, 0); }},
      {"pie over half a turn", [](gdi::DeviceContext& dc) { dc.Pie(1, 1, 19, 15, 3, 0, 20, 4); }},
      {"pie of half a turn", [](gdi::DeviceContext& dc) { dc.Pie(0, 0, 20, 16, 20, 8, 0, 8); }},
      {"whole pie", [](gdi::DeviceContext& dc) { dc.Pie(2, 2, 18, 14, 19, 8, 19, 8); }},
      {"chord", [](gdi::DeviceContext& dc) { dc.Chord(0, 0, 20, 16, 20, 0, 0, 16); }},
      {"arc", [](gdi::DeviceContext& dc) { dc.Arc(-3, 1, 17, 19, 0, 20, 14, -2); }},
      {"triangle", polygon({{10, 0}, {19, 15}, {1, 12}}, ALTERNATE)},
      {"bevel", polygon({{20, 16}, {0, 16}, {3, 13}, {20, 13}}, WINDING)},
      {"bow tie", polygon({{0, 0}, {19, 15}, {0, 15}, {19, 0}}, ALTERNATE)},
      {"star", polygon({{10, 0}, {13, 15}, {1, 5}, {19, 5}, {6, 15}}, ALTERNATE)},
      {"star by winding", polygon({{10, 0}, {13, 15}, {1, 5}, {19, 5}, {6, 15}}, WINDING)},
      {"zigzag", polygon({{0, 0}, {19, 3}, {2, 7}, {18, 11}, {1, 15}}, ALTERNATE)},
      {"flat polygon", polygon({{0, 5}, {19, 5}, {10, 5}}, ALTERNATE)},
      {"polygon far outside", polygon({{-2000000000, -5}, {2000000000, 3}, {7, 2000000000}}, WINDING)},
      {"fan of lines",
       [](gdi::DeviceContext& dc) {
         // All five lines start at (9,8); the last goes one pixel to (10,8), and the others reach
         // edges of the canvas.
         for (POINT to : {POINT{19, 2}, POINT{0, 15}, POINT{10, 0}, POINT{18, 15}, POINT{10, 8}}) {
           dc.MoveTo(9, 8);
           dc.LineTo(to.x, to.y);
         }
       }},
      {"polyline",
       [](gdi::DeviceContext& dc) {
         const POINT pts[] = {{1, 1}, {18, 3}, {4, 14}, {17, 13}};
         dc.Polyline(pts, 4);
       }},
  };
  const int32_t penWidths[] = {-1, 1, 2, 3, 5};  // -1: the null pen
  for (Clip clip : kClips)
    for (Mapping mapping : kMappings)
      for (const Shape& shape : shapes)
        for (int32_t width : penWidths)
          ExpectSamePixels(
              clip, mapping,
              [&](Canvas& c) {
                // The null pen is made with width 0 and colour 0; the other widths give solid
                // pens.
                HPEN pen = width < 0 ? CreatePen(PS_NULL, 0, 0) : CreatePen(PS_SOLID, width, RGB(250, 240, 10));
                HBRUSH brush = CreateSolidBrush(RGB(10, 200, 30));
                HPEN oldPen = c.dc.SelectObject(pen);
                HBRUSH oldBrush = c.dc.SelectObject(brush);
                shape.draw(c.dc);
                // The previous pen and brush are selected back before DeleteObject, so neither
                // object is deleted while it is still selected.
                c.dc.SelectObject(oldPen);
                c.dc.SelectObject(oldBrush);
                DeleteObject(pen);
                DeleteObject(brush);
              },
              std::string(shape.name) + " pen " + std::to_string(width));
}

// Pies and arcs only visit the rows their sweep can reach: every pair of
// radials from a ring of points round the box, each way round.
TEST(FastPaths, PiesAndArcsOfEverySweepGiveTheGeneralPathsPixels) {
  // Eight points round the pie box {1,0,19,17} plus (11,8) near its centre; every ordered pair is
  // tried, so equal pairs give whole sweeps and swapped pairs give the sweep the other way round.
  const POINT radials[] = {{20, 8}, {18, 0}, {10, -3}, {1, 0}, {-2, 8}, {0, 16}, {10, 20}, {20, 15}, {11, 8}};
  const int32_t penWidths[] = {-1, 1, 2, 4};
  for (Mapping mapping : kMappings)
    for (const POINT& from : radials)
      for (const POINT& to : radials)
        for (int32_t width : penWidths)
          for (bool arc : {false, true}) {
            const std::string what = std::string(arc ? "arc" : "pie") + " from " + std::to_string(from.x) + "," +
                                     std::to_string(from.y) + " to " + std::to_string(to.x) + "," +
                                     std::to_string(to.y) + " pen " + std::to_string(width);
            // Clipping stays off here; the loop varies only the mapping and the sweep.
            ExpectSamePixels(
                Clip::None, mapping,
                [&](Canvas& c) {
                  HPEN pen = width < 0 ? CreatePen(PS_NULL, 0, 0) : CreatePen(PS_SOLID, width, RGB(250, 240, 10));
                  HBRUSH brush = CreateSolidBrush(RGB(10, 200, 30));
                  HPEN oldPen = c.dc.SelectObject(pen);
                  HBRUSH oldBrush = c.dc.SelectObject(brush);
                  if (arc) c.dc.Arc(1, 0, 19, 17, from.x, from.y, to.x, to.y);
                  else c.dc.Pie(1, 0, 19, 17, from.x, from.y, to.x, to.y);
                  c.dc.SelectObject(oldPen);
                  c.dc.SelectObject(oldBrush);
                  DeleteObject(pen);
                  DeleteObject(brush);
                },
                what);
          }
}

// Regions whose boxes do not meet skip the band merge.
TEST(FastPaths, RegionOperationsGiveTheGeneralPathsRegions) {
  // The list includes the empty region, touching, overlapping and far-apart boxes, an ellipse, and
  // a two-box region whose bounding box contains the overlapping box.
  const std::vector<gdi::Region> regions = {
      gdi::Region(),
      gdi::Region(RECT{0, 0, 10, 10}),
      gdi::Region(RECT{10, 0, 20, 10}),   // touching the first on the right
      gdi::Region(RECT{0, 10, 10, 20}),   // touching it below
      gdi::Region(RECT{5, 5, 15, 15}),    // overlapping
      gdi::Region(RECT{30, 30, 40, 35}),  // far away
      gdi::Region::Ellipse(RECT{2, 2, 18, 12}),
      gdi::Region(RECT{0, 0, 4, 4}).Union(gdi::Region(RECT{12, 12, 16, 16})),  // its box holds the overlapping one
  };
  const gdi::Region::Op ops[] = {gdi::Region::Op::And, gdi::Region::Op::Diff, gdi::Region::Op::Or,
                                 gdi::Region::Op::Xor};
  for (size_t i = 0; i < regions.size(); ++i)
    for (size_t j = 0; j < regions.size(); ++j)
      for (gdi::Region::Op op : ops) {
        // This result uses the fast paths; the scope below computes the same operation with them
        // off.
        const gdi::Region fast = regions[i].Combined(regions[j], op);
        gdi::Region general;
        {
          FastPathsOff off;
          general = regions[i].Combined(regions[j], op);
        }
        EXPECT_EQ(fast, general) << "regions " << i << " and " << j << " op " << static_cast<int>(op);
        // Bounds are checked as well as equality of the regions.
        EXPECT_EQ(fast.bounds(), general.bounds()) << "regions " << i << " and " << j << " op " << static_cast<int>(op);
      }
}

// Thin lines step their minor offset along instead of dividing for every
// pixel: every slope, both ways, solid and dashed, cut by every clip.
TEST(FastPaths, ThinLinesGiveTheGeneralPathsPixels) {
  // The ends include points off the canvas on every side and two inside, and pairing a point with
  // itself gives zero-length lines.
  const POINT ends[] = {{19, 2}, {0, 15}, {10, -40}, {25, 15}, {9, 8}, {-30, 9}, {3, 3}, {17, 16}, {2, 14}};
  const int32_t styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOTDOT};
  for (Clip clip : kClips)
    for (Mapping mapping : kMappings)
      for (const POINT& from : ends)
        for (const POINT& to : ends)
          for (int32_t style : styles)
            ExpectSamePixels(
                clip, mapping,
                [&](Canvas& c) {
                  // Width 1 keeps each line on the thin-line path for every style.
                  HPEN pen = CreatePen(style, 1, RGB(250, 240, 10));
                  HPEN old = c.dc.SelectObject(pen);
                  c.dc.MoveTo(from.x, from.y);
                  c.dc.LineTo(to.x, to.y);
                  c.dc.SelectObject(old);
                  DeleteObject(pen);
                },
                "line " + std::to_string(from.x) + "," + std::to_string(from.y) + " to " + std::to_string(to.x) + "," +
                    std::to_string(to.y) + " style " + std::to_string(style));
}

namespace {

const std::string kPGothic = "\x82\x6c\x82\x72 \x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e";

// options and rect default to zero and an empty rectangle, so only cases that set options pass a
// rectangle to ExtTextOut.
struct TextCase {
  const char* what;
  std::string face;
  int32_t height;
  int32_t weight;
  bool italic, underline, strikeOut;
  uint32_t align;
  int32_t x, y;
  std::string text;
  std::vector<int32_t> dx;  // empty: the font's own advances
  uint32_t options = 0;
  RECT rect{};
};

// Cases cover one-pixel to thousand-pixel heights, text mostly off the canvas, every alignment, a
// spacing array with a negative advance, and clipped and opaque boxes.
const TextCase kTextCases[] = {
    {"ordinary label", kPGothic, -12, FW_NORMAL, false, false, false, TA_LEFT | TA_TOP, 1, 2, "Ag 3.5", {}},
    {"tiny font", "Arial", -3, FW_NORMAL, false, true, true, TA_LEFT | TA_TOP, 0, 0, "WWW ijk", {}},
    {"one-pixel font", kPGothic, -1, FW_BOLD, false, false, false, TA_LEFT | TA_BASELINE, 2, 8, "Mm", {}},
    {"big font, mostly outside", "Arial", -200, FW_NORMAL, false, false, false, TA_LEFT | TA_TOP, -60, -90, "Wg8", {}},
    {"huge font, its underline showing",
     kPGothic,
     -1000,
     FW_BOLD,
     true,
     true,
     true,
     TA_CENTER | TA_BOTTOM,
     10,
     16,
     "\x82\xa0W",
     {}},
    {"right aligned, underlined",
     "Arial",
     -14,
     FW_NORMAL,
     false,
     true,
     false,
     TA_RIGHT | TA_BOTTOM,
     19,
     15,
     "1000 rpm",
     {}},
    {"centred, struck out", "Times New Roman", -16, FW_BOLD, true, false, true, TA_CENTER | TA_TOP, 10, 0, "-250", {}},
    {"spacing array",
     kPGothic,
     -12,
     FW_NORMAL,
     false,
     true,
     false,
     TA_LEFT | TA_TOP,
     0,
     1,
     "a\x83\x70"
     "b",
     {9, -4, 30}},
    {"double-byte, clipped",
     kPGothic,
     -15,
     FW_NORMAL,
     false,
     false,
     true,
     TA_LEFT | TA_TOP,
     -3,
     0,
     "\x83\x70\x83\x6c\x83\x8b\xca\xdf",
     {},
     ETO_CLIPPED,
     RECT{2, 3, 13, 11}},
    {"partly visible under an opaque box",
     "Arial",
     -40,
     FW_NORMAL,
     true,
     true,
     false,
     TA_RIGHT | TA_TOP,
     25,
     -20,
     "x9Q",
     {},
     ETO_CLIPPED | ETO_OPAQUE,
     RECT{-5, 4, 18, 30}},
    {"long tick text",
     "Arial",
     -9,
     FW_NORMAL,
     false,
     false,
     false,
     TA_CENTER | TA_TOP,
     10,
     4,
     "0 10 20 30 40 50 60 70 80 90 100 110 120 130 140 150",
     {}},
};

void DrawText(Canvas& c, const TextCase& t) {
  LOGFONT lf;
  lf.lfHeight = t.height;
  lf.lfWeight = t.weight;
  lf.lfItalic = t.italic;
  lf.lfUnderline = t.underline;
  lf.lfStrikeOut = t.strikeOut;
  // Every case uses the Shift-JIS character set, so the double-byte strings are read as such.
  lf.lfCharSet = SHIFTJIS_CHARSET;
  lf.lfFaceName = t.face;
  HFONT font = CreateFontIndirect(lf);
  HFONT old = c.dc.SelectObject(font);
  c.dc.SetTextAlign(t.align);
  c.dc.SetTextColor(RGB(250, 240, 10));
  c.dc.SetBkColor(RGB(20, 30, 200));
  // The rectangle is passed only when options are set, and dx only when the case gives advances.
  c.dc.ExtTextOut(t.x, t.y, t.options, t.options ? &t.rect : nullptr, t.text, t.dx.empty() ? nullptr : t.dx.data());
  c.dc.SelectObject(old);
  DeleteObject(font);
}

}  // namespace

// Every case is drawn in both background modes under each clip and mapping.
TEST(FastPaths, TextGivesTheGeneralPathsPixels) {
  for (Clip clip : kClips)
    for (Mapping mapping : kMappings)
      for (const TextCase& t : kTextCases)
        for (int bkMode : {TRANSPARENT, OPAQUE}) {
          ExpectSamePixels(
              clip, mapping,
              [&](Canvas& c) {
                c.dc.SetBkMode(bkMode);
                DrawText(c, t);
              },
              std::string("text: ") + t.what + (bkMode == OPAQUE ? ", opaque" : ""));
        }
}
