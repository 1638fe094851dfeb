// Separate polylines in one call: the pixels of drawing each line with
// MoveTo and LineTo, however many lines and wherever they are clipped, and a
// fan of many wide lines painted pixel by pixel only once.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "canvas.h"
#include "clip_and_mapping.h"
#include "dc_impl.h"
#include "gdi/fast_paths.h"
#include "gdi/metafile.h"
#include "raster/swept_union.h"

namespace gdi {
namespace {

using testing::Canvas;

// The canvas starts filled with kBack and the pen draws kInk, so Count(kBack) over the whole area
// means nothing was drawn, and Count(kInk) counts the drawn pixels.
constexpr COLORREF kBack = RGB(10, 20, 30);
constexpr COLORREF kInk = RGB(200, 100, 50);

// `lines` lines from a common centre to points on a circle (a dial's ticks),
// plus a zigzag polyline of five points crossing them.
struct Lines {
  // All polylines' points end to end; counts[i] says how many consecutive points the i-th polyline
  // takes, so the counts add up to points.size().
  std::vector<POINT> points;
  std::vector<uint32_t> counts;
};

// Each tick is a two-point polyline from the centre, and the zigzag goes last as one five-point
// polyline, so n ticks give 2n + 5 points and n + 1 counts.
Lines Fan(int32_t lines, POINT centre, int32_t radius) {
  Lines fan;
  for (int32_t i = 0; i < lines; ++i) {
    // Angles run evenly from 0.3 to 4.8 radians: with lines = 3 they are 0.3, 2.55 and 4.8. max(1,
    // lines - 1) keeps a single tick from dividing by zero and leaves it at 0.3.
    const double angle = 0.3 + 4.5 * i / std::max(1, lines - 1);
    fan.points.push_back(centre);
    // The sine is subtracted because y grows downward, so growing angles turn counter-clockwise on
    // screen.
    fan.points.push_back({centre.x + static_cast<int32_t>(std::lround(radius * std::cos(angle))),
                          centre.y - static_cast<int32_t>(std::lround(radius * std::sin(angle)))});
    fan.counts.push_back(2);
  }
  for (POINT p : {POINT{2, 5}, POINT{30, 40}, POINT{10, 60}, POINT{55, 8}, POINT{60, 58}}) fan.points.push_back(p);
  fan.counts.push_back(5);
  return fan;
}

void OneByOne(DeviceContext& dc, const Lines& lines) {
  // at is the index of the current polyline's first point; adding each count moves it to the next
  // polyline's first point.
  size_t at = 0;
  for (uint32_t count : lines.counts) {
    dc.MoveTo(lines.points[at].x, lines.points[at].y);
    for (uint32_t j = 1; j < count; ++j) dc.LineTo(lines.points[at + j].x, lines.points[at + j].y);
    at += count;
  }
}

// OneByOneGeneralPath is the reference: the same MoveTo and LineTo calls with fast paths off.
enum class Way { InOneCall, OneByOne, OneByOneGeneralPath, Played };

// Draws the lines on a fresh 64 by 64 canvas under the given clip and mapping, with a solid kInk
// pen of penWidth, in the chosen way, and returns the pixels for comparison.
std::shared_ptr<Bitmap> Draw(const Lines& lines, int32_t penWidth, testing::Clip clip, testing::Mapping mapping,
                             Way way) {
  Canvas c(64, 64, kBack);
  testing::ClipAndMap(c, clip, mapping, {{8, 6, 50, 40}, {0, 0, 30, 30}, {20, 20, 64, 50}, {5, -3}, {13, 9}});
  HPEN pen = CreatePen(PS_SOLID, penWidth, kInk);
  HGDIOBJ old = c.dc.SelectObject(pen);
  // The fast-path switch is a global setting, so it is saved here and put back afterwards, and the
  // next Draw starts as this one did.
  const bool wasFast = FastPathsEnabled();
  FastPathsEnabled() = way != Way::OneByOneGeneralPath;
  if (way == Way::OneByOne || way == Way::OneByOneGeneralPath) {
    OneByOne(c.dc, lines);
  } else if (way == Way::InOneCall) {
    EXPECT_TRUE(c.dc.PolyPolyline(lines.points.data(), lines.counts.data(), static_cast<int32_t>(lines.counts.size())));
  } else {
    // The recorder gets no pen: it must hold exactly one record, the PolyPolyline, and playback
    // draws it with the pen selected in c.dc.
    MetafileDC recorder;
    recorder.PolyPolyline(lines.points.data(), lines.counts.data(), static_cast<int32_t>(lines.counts.size()));
    HMETAFILE metafile = recorder.Close();
    EXPECT_EQ(GetMetaFileCallCount(metafile), 1u);
    PlayMetaFile(c.dc, metafile);
    DeleteMetaFile(metafile);
  }
  FastPathsEnabled() = wasFast;
  // The previous pen is selected back before DeleteObject, so the pen is not deleted while it is
  // still selected.
  c.dc.SelectObject(old);
  DeleteObject(pen);
  return c.pixels;
}

TEST(PolyPolyline, GivesThePixelsOfEachLineDrawnOnItsOwn) {
  // For each count, width, clip and mapping, the three other ways must match the general-path
  // reference pixel for pixel.
  for (int32_t lines : {1, 3, 31, 32, 200})
    for (int32_t width : {1, 2, 5, 13})
      for (testing::Clip clip : {testing::Clip::None, testing::Clip::Box, testing::Clip::TwoBoxes})
        for (testing::Mapping mapping : {testing::Mapping::Text, testing::Mapping::Stretched}) {
          const Lines fan = Fan(lines, {30, 34}, 27);
          const auto reference = Draw(fan, width, clip, mapping, Way::OneByOneGeneralPath);
          for (Way way : {Way::InOneCall, Way::OneByOne, Way::Played})
            EXPECT_TRUE(*Draw(fan, width, clip, mapping, way) == *reference)
                << lines << " lines " << width << " wide, clip " << static_cast<int>(clip) << ", mapping "
                << static_cast<int>(mapping) << ", way " << static_cast<int>(way);
        }
}

TEST(PolyPolyline, RefusesAPolylineOfFewerThanTwoPointsAndDrawsNothing) {
  const POINT points[] = {{1, 1}, {20, 20}, {5, 5}, {9, 30}};
  struct Case {
    const POINT* points;
    std::vector<uint32_t> counts;
  };
  // The cases are a second polyline of one point, a zero count, null points and no polylines at
  // all. In the first case the valid first polyline is not drawn either.
  const Case cases[] = {{points, {2, 1}}, {points, {0}}, {nullptr, {2}}, {points, {}}};
  for (const Case& k : cases) {
    Canvas c(32, 32, kBack);
    HPEN pen = CreatePen(PS_SOLID, 3, kInk);
    HGDIOBJ old = c.dc.SelectObject(pen);
    EXPECT_FALSE(c.dc.PolyPolyline(k.points, k.counts.data(), static_cast<int32_t>(k.counts.size())));
    EXPECT_EQ(c.Count(kBack), 32 * 32);
    c.dc.SelectObject(old);
    DeleteObject(pen);
  }
}

TEST(PolyPolyline, LeavesTheCurrentPositionWhereItWas) {
  Canvas c(16, 16, kBack);
  c.dc.MoveTo(3, 4);
  const POINT points[] = {{1, 1}, {10, 12}};
  const uint32_t counts[] = {2};
  c.dc.PolyPolyline(points, counts, 1);
  EXPECT_EQ(c.dc.GetCurrentPosition().x, 3);
  EXPECT_EQ(c.dc.GetCurrentPosition().y, 4);
}

// A dial's fan of wide ticks: each pixel of their union is written once in
// one call, where line by line writes every line's own pixels.
TEST(PolyPolyline, AFanOfWideLinesWritesEachPixelOnce) {
  // 2000 ticks, each 41 pixels wide, run from the centre out to radius 190 and overlap almost
  // entirely near the centre, so their union is far smaller than the sum of their pixels.
  const Lines fan = Fan(2000, {200, 200}, 190);
  Canvas c(400, 400, kBack);
  HPEN pen = CreatePen(PS_SOLID, 41, kInk);
  HGDIOBJ old = c.dc.SelectObject(pen);
  const uint64_t before = PaintedPixelCount();
  c.dc.PolyPolyline(fan.points.data(), fan.counts.data(), static_cast<int32_t>(fan.counts.size()));
  const uint64_t inOneCall = PaintedPixelCount() - before;
  // The canvas starts with no kInk pixel, so a painted count equal to the kInk count means no
  // pixel was painted twice.
  EXPECT_EQ(inOneCall, static_cast<uint64_t>(c.Count(kInk)));
  OneByOne(c.dc, fan);
  // The painted counter is global, so subtracting both earlier readings leaves only the
  // line-by-line drawing's count.
  const uint64_t oneByOne = PaintedPixelCount() - before - inOneCall;
  EXPECT_GT(oneByOne, 100 * inOneCall);
  c.dc.SelectObject(old);
  DeleteObject(pen);
}

TEST(SweptUnion, JoinsSpansInAnyOrderWhetherSortedOrCounted) {
  struct Case {
    raster::SpanList spans;
    int32_t lo, hi;
    raster::SpanList joined;
  };
  // The result is sorted: overlapping and touching spans merge, empty ones drop, and ends are
  // clamped to [lo, hi). For example, {2,4} overlaps {1,3} to give {1,4}, which touches {3,6} to
  // give {1,6}, and {6,6} is empty.
  const Case cases[] = {
      {{}, 0, 10, {}},
      {{{5, 8}, {1, 3}}, 0, 100, {{1, 3}, {5, 8}}},                      // few: sorted
      {{{5, 8}, {1, 3}}, 0, 10, {{1, 3}, {5, 8}}},                       // many for the width: counted
      {{{3, 6}, {1, 3}, {6, 6}, {2, 4}}, 0, 100, {{1, 6}}},              // touching and empty
      {{{3, 6}, {1, 3}, {6, 6}, {2, 4}}, 0, 8, {{1, 6}}},                //   the same, counted
      {{{-5, 2}, {8, 40}, {4, 5}}, 0, 10, {{0, 2}, {4, 5}, {8, 10}}},    // held within [lo, hi)
      {{{-5, 2}, {8, 40}, {4, 5}}, 0, 1000, {{0, 2}, {4, 5}, {8, 40}}},  //   and sorted
      {{{1, 2}, {1, 9}, {1, 4}}, 1, 9, {{1, 9}}},                        // one start, farthest end
  };
  // reach is scratch kept across cases, so what one call leaves in it must not change the next
  // result.
  std::vector<int32_t> reach;
  for (const Case& k : cases) {
    raster::SpanList out;
    raster::JoinSpans(k.spans, k.lo, k.hi, reach, out);
    ASSERT_EQ(out.size(), k.joined.size()) << k.lo << ".." << k.hi;
    for (size_t i = 0; i < out.size(); ++i) {
      EXPECT_EQ(out[i].x0, k.joined[i].x0);
      EXPECT_EQ(out[i].x1, k.joined[i].x1);
    }
  }
}

TEST(SweptUnion, RowsInAnyOrderAreTheRowsOfTheUnionMergedPartByPart) {
  auto parts = [] {
    // Capsules of widths 3 to 6 are fanned from one centre. Those at indices 0, 37, 74, 111 and
    // 148 are then replaced by ellipses.
    std::vector<raster::ShapePtr> capsules;
    for (int i = 0; i < 150; ++i)  // enough for each row to sample its parts first
      capsules.push_back(raster::MakeCapsule(
          {20.5, 20.5}, {20.5 + 18 * std::cos(i * 0.04), 20.5 + 18 * std::sin(i * 0.04)}, 3 + i % 4));
    // Parts that are not strokes leave their group without a bound of its own.
    for (int i = 0; i < 150; i += 37) capsules[i] = raster::MakeEllipse(5 + i / 10.0, 30.5, 4, 6);
    return capsules;
  };
  // The reference union is built with fast paths off, and the switch is set back to true before
  // the swept union is made.
  FastPathsEnabled() = false;
  const raster::ShapePtr merged = raster::MakeUnion(parts());
  FastPathsEnabled() = true;
  const raster::ShapePtr swept = raster::MakeSweptUnion(parts());
  raster::SpanList expected, row;
  // Rows go back and forth, repeat, and fall above and below the shapes, so the swept union cannot
  // count on rows arriving in order.
  for (int32_t y : {-1, 0, 1, 2, 5, 20, 21, 30, 44, 45, 30, 2, 44, 20, 21, 0, 19, -3}) {
    merged->Row(y, 0, 45, expected);
    swept->Row(y, 0, 45, row);
    ASSERT_EQ(row.size(), expected.size()) << y;
    for (size_t i = 0; i < row.size(); ++i)
      EXPECT_TRUE(row[i].x0 == expected[i].x0 && row[i].x1 == expected[i].x1) << y;
  }
}

// Fans of thousands of strokes, as a dial's ticks are, narrow and far wider
// than the fan: clusters of groups that add nothing to a row are passed
// over, and every row is still the union's.
TEST(SweptUnion, RowsOfFansOfThousandsOfStrokesAreTheRowsOfTheUnion) {
  for (const double width : {5.0, 41.0, 300.0}) {
    auto parts = [width] {
      std::vector<raster::ShapePtr> capsules;
      for (int i = 0; i < 3000; ++i) {
        // Angles span 4.5 radians over 3000 strokes with a small jitter by i % 3. Strokes 7, 507,
        // 1007 and so on are 3 wide whatever the width.
        const double angle = 0.2 + 4.5 * i / 3000 + 0.0007 * (i % 3);
        const raster::PointD centre{100.5, 100.5};
        capsules.push_back(raster::MakeCapsule({centre.x + 60 * std::cos(angle), centre.y - 60 * std::sin(angle)},
                                               {centre.x + 90 * std::cos(angle), centre.y - 90 * std::sin(angle)},
                                               i % 500 == 7 ? 3 : width));
      }
      return capsules;
    };
    FastPathsEnabled() = false;
    const raster::ShapePtr merged = raster::MakeUnion(parts());
    FastPathsEnabled() = true;
    const raster::ShapePtr swept = raster::MakeSweptUnion(parts());
    raster::SpanList expected, row;
    // These rows and columns hold every stroke whole even at width 300: the fan reaches 90 from
    // 100.5, plus a half width of 150.
    for (int32_t y = -160; y < 360; ++y) {
      merged->Row(y, -200, 400, expected);
      swept->Row(y, -200, 400, row);
      ASSERT_EQ(row.size(), expected.size()) << y << ", width " << width;
      for (size_t i = 0; i < row.size(); ++i)
        EXPECT_TRUE(row[i].x0 == expected[i].x0 && row[i].x1 == expected[i].x1) << y << ", width " << width;
    }
  }
}

TEST(SweptUnion, AStrokesRowBoundHoldsEveryPixelOfItsRow) {
  struct Case {
    raster::PointD a, b;
    double width;
  };
  const Case cases[] = {
      {{10.5, 10.5}, {40.5, 12.5}, 5}, {{10.5, 10.5}, {11.5, 45.5}, 9}, {{30.2, 5.7}, {3.1, 40.9}, 2},
      {{5.5, 30.5}, {45.5, 30.5}, 12}, {{44.0, 44.0}, {2.0, 1.0}, 30},  {{20.5, 20.5}, {25.5, 21.5}, 60},
  };
  for (const Case& k : cases) {
    const raster::ShapePtr stroke = raster::MakeCapsule(k.a, k.b, k.width);
    raster::SpanList row;
    for (int32_t y = -40; y < 90; ++y) {
      stroke->Row(y, -100, 150, row);
      Span bound;
      // A bound must be given for every row, even rows the stroke does not touch, and it must
      // contain each span of that row.
      ASSERT_TRUE(stroke->RowBound(y, bound));
      for (Span s : row) EXPECT_TRUE(bound.x0 <= s.x0 && s.x1 <= bound.x1) << y << " width " << k.width;
    }
  }
}

}  // namespace
}  // namespace gdi
