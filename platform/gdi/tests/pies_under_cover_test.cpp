// Pies under a cover in one call (a dial's coloured ranges and the panel over
// their middle) give the pixels, selections and records of the calls made one
// by one on the general paths: every case is drawn both ways and compared.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas.h"
#include "clip_and_mapping.h"
#include "fast_paths.h"
#include "gdi/metafile.h"

using namespace gdi::testing;

namespace {

constexpr int32_t kWidth = 26, kHeight = 22;

struct FastPathsOff {
  FastPathsOff() { gdi::FastPathsEnabled() = false; }
  ~FastPathsOff() { gdi::FastPathsEnabled() = true; }
};

struct Slice {
  POINT start, end;
};
struct Colors {
  COLORREF pen[3], brush[3];
};
struct Cover {
  RECT box;
  bool pie = false;
  POINT start{}, end{};
};

struct Case {
  RECT box;
  std::vector<Slice> slices;
  Cover cover;
  int32_t penWidth;  // -1: the null pen
  Colors colors;
  Clip clip = Clip::None;
  Mapping mapping = Mapping::Text;
  std::string what;
};

void Prepare(Canvas& c, Clip clip, Mapping mapping) {
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      c.dc.SetPixel(x, y, RGB(static_cast<uint8_t>(x * 9 + 1), static_cast<uint8_t>(y * 11 + 2), 77));
  ClipAndMap(c, clip, mapping, {{4, 3, 19, 15}, {0, 0, 10, 8}, {7, 6, 24, 20}, {3, -2}, {13, 11}});
}

struct Objects {
  explicit Objects(const Case& k) {
    for (int i = 0; i < 3; ++i) {
      pens[i] = k.penWidth < 0 ? CreatePen(PS_NULL, 0, 0) : CreatePen(PS_SOLID, k.penWidth, k.colors.pen[i]);
      brushes[i] = CreateSolidBrush(k.colors.brush[i]);
    }
    none = CreatePen(PS_NULL, 0, 0);
    panel = CreateSolidBrush(RGB(30, 40, 50));
  }
  ~Objects() {
    for (int i = 0; i < 3; ++i) {
      DeleteObject(pens[i]);
      DeleteObject(brushes[i]);
    }
    DeleteObject(none);
    DeleteObject(panel);
  }
  HPEN pens[3], none;
  HBRUSH brushes[3], panel;
};

void DrawInOneCall(gdi::DeviceContext& dc, const Case& k, const Objects& o) {
  std::vector<gdi::DeviceContext::PieSlice> slices;
  for (size_t i = 0; i < k.slices.size(); ++i)
    slices.push_back({o.pens[i % 3], o.brushes[i % 3], k.slices[i].start, k.slices[i].end});
  dc.PiesUnderCover(k.box, slices,
                    {.box = k.cover.box,
                     .pie = k.cover.pie,
                     .start = k.cover.start,
                     .end = k.cover.end,
                     .pen = o.none,
                     .brush = o.panel});
}

void DrawOneByOne(gdi::DeviceContext& dc, const Case& k, const Objects& o) {
  for (size_t i = 0; i < k.slices.size(); ++i) {
    dc.SelectObject(o.pens[i % 3]);
    dc.SelectObject(o.brushes[i % 3]);
    const Slice& s = k.slices[i];
    dc.Pie(k.box.left, k.box.top, k.box.right, k.box.bottom, s.start.x, s.start.y, s.end.x, s.end.y);
  }
  dc.SelectObject(o.none);
  dc.SelectObject(o.panel);
  const Cover& c = k.cover;
  if (c.pie) dc.Pie(c.box.left, c.box.top, c.box.right, c.box.bottom, c.start.x, c.start.y, c.end.x, c.end.y);
  else dc.Ellipse(c.box);
}

// The one call on the fast paths against the calls one by one on the general paths.
void ExpectSamePixels(const Case& k) {
  Canvas fast(kWidth, kHeight), general(kWidth, kHeight);
  Prepare(fast, k.clip, k.mapping);
  Prepare(general, k.clip, k.mapping);
  const Objects objects(k);
  DrawInOneCall(fast.dc, k, objects);
  {
    FastPathsOff off;
    DrawOneByOne(general.dc, k, objects);
  }
  ASSERT_EQ(*fast.pixels, *general.pixels) << k.what;
  // The same objects stay selected.
  EXPECT_EQ(fast.dc.GetCurrentPen(), general.dc.GetCurrentPen()) << k.what;
  EXPECT_EQ(fast.dc.GetCurrentBrush(), general.dc.GetCurrentBrush()) << k.what;
}

std::string Text(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

}  // namespace

TEST(PiesUnderCover, GiveThePixelsOfTheCallsOneByOne) {
  // Ring-like boxes, tiny ones (radii of 0, 1 and 2 pixels), a reversed box, ones past the bitmap and the int range.
  const RECT boxes[] = {
      {1, 1, 25, 21}, {3, 2, 21, 20}, {10, 9, 10, 9},     {10, 9, 12, 11},
      {9, 8, 13, 12}, {23, 19, 2, 1}, {-20, -15, 44, 38}, {-2000000000, -1900000000, 2000000000, 1900000000}};
  // Sets of consecutive radials (each slice from one to the previous, as the dials make them),
  // given as offsets from the box's centre: three belts, one belt, a whole turn (equal radials), half a
  // turn, more than half a turn, and a radial through the centre itself.
  struct Sweep {
    const char* name;
    std::vector<std::pair<POINT, POINT>> offsets;
  };
  const Sweep sweeps[] = {
      {"three belts", {{{5, -8}, {-9, 3}}, {{8, -3}, {5, -8}}, {{6, 9}, {8, -3}}}},
      {"one belt", {{{9, -4}, {-2, -9}}}},
      {"whole turn", {{{9, 2}, {9, 2}}}},
      {"half a turn", {{{9, 0}, {-9, 0}}}},
      {"more than half a turn", {{{-3, 9}, {4, 9}}}},
      {"reversed belts", {{{-9, 3}, {5, -8}}, {{5, -8}, {8, -3}}}},
      {"radial at the centre", {{{0, 0}, {9, -9}}, {{9, -9}, {-9, 9}}}},
  };
  // Covers as offsets from the box: inset by n pixels on every side (an inner disc), the box itself,
  // larger than the box, off the centre, tiny; and half-disc pies.
  struct CoverOf {
    const char* name;
    int32_t l, t, r, b;
    bool pie;
  };
  const CoverOf covers[] = {{"inner disc", 3, 3, -3, -3, false}, {"thin ring", 1, 1, -1, -1, false},
                            {"same box", 0, 0, 0, 0, false},     {"larger", -2, -2, 2, 2, false},
                            {"off centre", 6, 1, -1, -6, false}, {"upper half", 2, 2, -2, -2, true},
                            {"lower half", 4, 4, -4, -4, true}};
  const int32_t penWidths[] = {-1, 1, 2, 3};
  const Colors colors[] = {
      {{RGB(200, 0, 0), RGB(200, 0, 0), RGB(200, 0, 0)}, {RGB(200, 0, 0), RGB(200, 0, 0), RGB(200, 0, 0)}},
      {{RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200)}, {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200)}},
      {{RGB(250, 240, 10), RGB(10, 240, 250), RGB(250, 10, 240)}, {RGB(10, 200, 30), RGB(200, 0, 0), RGB(0, 0, 200)}},
      {{RGB(200, 0, 0), RGB(200, 0, 0), RGB(0, 0, 200)}, {RGB(200, 0, 0), RGB(200, 0, 0), RGB(0, 0, 200)}},
  };
  const Clip clips[] = {Clip::None, Clip::Box, Clip::TwoBoxes};
  const Mapping mappings[] = {Mapping::Text, Mapping::Origin, Mapping::Stretched};
  for (const RECT& box : boxes)
    for (const Sweep& sweep : sweeps)
      for (const CoverOf& cover : covers)
        for (int32_t pen : penWidths)
          for (size_t c = 0; c < std::size(colors); ++c)
            for (Clip clip : clips)
              for (Mapping mapping : mappings) {
                // The first colours with every clip and mapping, the others each with a third of them.
                const int variant = static_cast<int>(clip) * 3 + static_cast<int>(mapping);
                if (c > 0 && variant % 3 != static_cast<int>(c) - 1) continue;
                Case k;
                k.box = box;
                const int32_t cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
                for (const auto& [from, to] : sweep.offsets)
                  k.slices.push_back({{cx + from.x, cy + from.y}, {cx + to.x, cy + to.y}});
                k.cover.box = {box.left + cover.l, box.top + cover.t, box.right + cover.r, box.bottom + cover.b};
                k.cover.pie = cover.pie;
                k.cover.start = {k.cover.box.right, cy};
                k.cover.end = {k.cover.box.left, cy};
                if (cover.pie && cover.l == 4) std::swap(k.cover.start, k.cover.end);
                k.penWidth = pen;
                k.colors = colors[c];
                k.clip = clip;
                k.mapping = mapping;
                k.what = std::string(sweep.name) + " on " + Text(box) + " under " + cover.name + " pen " +
                         std::to_string(pen) + " colours " + std::to_string(c) + " clip " +
                         std::to_string(static_cast<int>(clip)) + " mapping " +
                         std::to_string(static_cast<int>(mapping));
                ExpectSamePixels(k);
              }
}

// A recording holds the calls one by one and plays back to the same pixels.
TEST(PiesUnderCover, RecordTheCallsOneByOne) {
  Case k;
  k.box = {1, 1, 25, 21};
  k.slices = {{{18, 3}, {4, 14}}, {{21, 8}, {18, 3}}, {{19, 20}, {21, 8}}};
  k.cover = {{4, 4, 22, 18}};
  k.penWidth = 2;
  k.colors = {{RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200)}, {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200)}};
  const Objects objects(k);
  gdi::MetafileDC inOneCall, oneByOne;
  DrawInOneCall(inOneCall, k, objects);
  DrawOneByOne(oneByOne, k, objects);
  HMETAFILE a = inOneCall.Close(), b = oneByOne.Close();
  EXPECT_EQ(GetMetaFileCallCount(a), GetMetaFileCallCount(b));
  EXPECT_EQ(GetMetaFileCallCount(a), 3u * 3u + 3u);
  Canvas played(kWidth, kHeight), drawn(kWidth, kHeight);
  PlayMetaFile(played.dc, a);
  DrawOneByOne(drawn.dc, k, objects);
  EXPECT_EQ(*played.pixels, *drawn.pixels);
  EXPECT_GT(played.Count(RGB(30, 40, 50)), 100);
  EXPECT_GT(played.Count(RGB(0, 200, 0)), 3);
  DeleteMetaFile(a);
  DeleteMetaFile(b);
}
