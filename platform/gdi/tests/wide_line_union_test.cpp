// Many wide lines painted in one call (PolyPolyline, Polyline, a played
// metafile) give exactly the pixels of drawing each line on its own with
// MoveTo and LineTo through the general path: dense fans from one centre
// (a dial's ticks, ends on two circles), fans from a few centres, and lines
// anywhere, with pens from 1 to 300 pixels, clipped and not.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "canvas.h"
#include "gdi/fast_paths.h"
#include "gdi/metafile.h"
#include "raster/capsule_union.h"

namespace gdi {
namespace {

using testing::Canvas;

constexpr COLORREF kBack = RGB(10, 20, 30);
constexpr COLORREF kInk = RGB(200, 100, 50);
constexpr int32_t kSize = 256;

enum class Kind { Fan, EveryDivision, FewCentres, Anywhere, OnePolyline };
enum class ClipKind { None, Box, Ring, TwoBoxes };
enum class Way { PolyPolyline, Played };
enum class Scale { One, ThreeHalves };

struct Lines {
  std::vector<POINT> points;
  std::vector<uint32_t> counts;
};

// `count` lines from `centre` to ends on the circles of radius `outer` and
// `inner` in turn, over most of a turn as a dial's ticks lie: each end once,
// or as every division gives them (the same line many times over).
void AddFan(Lines& lines, POINT centre, int32_t outer, int32_t inner, int32_t count, std::mt19937& random,
            bool distinct = true) {
  std::uniform_real_distribution<double> start(-1.0, 1.0);
  const double from = start(random), sweep = 4.0 + start(random);
  POINT last[2] = {{INT32_MIN, 0}, {INT32_MIN, 0}};
  for (int32_t i = 0; i < count; ++i) {
    const double angle = from + sweep * i / count;
    const int32_t radius = i % 2 ? inner : outer;
    const POINT end{centre.x + static_cast<int32_t>(radius * std::cos(angle)),
                    centre.y - static_cast<int32_t>(radius * std::sin(angle))};
    POINT& previous = last[i % 2];
    if (distinct && end.x == previous.x && end.y == previous.y) continue;
    previous = end;
    lines.points.insert(lines.points.end(), {centre, end});
    lines.counts.push_back(2);
  }
}

Lines MakeLines(Kind kind, int32_t count, std::mt19937& random) {
  Lines lines;
  std::uniform_int_distribution<int32_t> near(-kSize / 2, kSize + kSize / 2), centre(kSize / 4, 3 * kSize / 4);
  switch (kind) {
    case Kind::Fan: AddFan(lines, {kSize / 2, kSize / 2 - 1}, kSize / 2 - 4, kSize / 2 - 9, count, random); break;
    case Kind::EveryDivision:
      AddFan(lines, {kSize / 2, kSize / 2 - 1}, kSize / 2 - 4, kSize / 2 - 9, count, random, false);
      break;
    case Kind::FewCentres:
      for (int i = 0; i < 3; ++i)
        AddFan(lines, {centre(random), centre(random)}, kSize / 3, kSize / 5, count / 3, random);
      break;
    case Kind::Anywhere:
      for (int32_t i = 0; i < count; ++i) {
        lines.points.insert(lines.points.end(), {{near(random), near(random)}, {near(random), near(random)}});
        lines.counts.push_back(2);
      }
      break;
    case Kind::OnePolyline:
      for (int32_t i = 0; i < count; ++i) lines.points.push_back({near(random), near(random)});
      lines.counts.push_back(static_cast<uint32_t>(count));
      break;
  }
  return lines;
}

void Clip(Canvas& c, ClipKind clip) {
  HRGN region{};
  switch (clip) {
    case ClipKind::None: return;
    case ClipKind::Box: region = CreateRectRgn(37, 50, 210, 155); break;
    case ClipKind::Ring: {
      // The ring a dial's face leaves showing.
      region = CreateEllipticRgn(2, 1, kSize - 2, kSize - 3);
      HRGN face = CreateEllipticRgn(24, 23, kSize - 24, kSize - 25);
      CombineRgn(region, region, face, RGN_DIFF);
      DeleteObject(face);
      break;
    }
    case ClipKind::TwoBoxes: {
      region = CreateRectRgn(0, 0, 110, 95);
      HRGN second = CreateRectRgn(80, 64, kSize, 240);
      CombineRgn(region, region, second, RGN_OR);
      DeleteObject(second);
      break;
    }
  }
  c.dc.SelectClipRgn(region);
  DeleteObject(region);
}

// Logical units 2 / 3 of a pixel, pens widened alike (as a control's
// metafile played into larger bounds draws).
void ScaleBy(Canvas& c, Scale scale) {
  if (scale == Scale::One) return;
  c.dc.SetMapMode(MM_ANISOTROPIC);
  c.dc.SetWindowExt(2, 2);
  c.dc.SetViewportExt(3, 3);
}

// The definition: each line on its own with LineTo, as its own shape or
// (`general`) through the general path, which joins the parts of each line
// without the fast paths.
std::shared_ptr<Bitmap> OneByOne(const Lines& lines, int32_t penWidth, ClipKind clip, Scale scale, bool general) {
  Canvas c(kSize, kSize, kBack);
  Clip(c, clip);
  ScaleBy(c, scale);
  testing::Selected<HPEN> pen(c.dc, CreatePen(PS_SOLID, penWidth, kInk));
  FastPathsEnabled() = !general;
  size_t at = 0;
  for (uint32_t count : lines.counts) {
    c.dc.MoveTo(lines.points[at].x, lines.points[at].y);
    for (uint32_t j = 1; j < count; ++j) c.dc.LineTo(lines.points[at + j].x, lines.points[at + j].y);
    at += count;
  }
  FastPathsEnabled() = true;
  return c.pixels;
}

std::shared_ptr<Bitmap> InOneCall(const Lines& lines, int32_t penWidth, ClipKind clip, Scale scale, Way way) {
  Canvas c(kSize, kSize, kBack);
  Clip(c, clip);
  ScaleBy(c, scale);
  testing::Selected<HPEN> pen(c.dc, CreatePen(PS_SOLID, penWidth, kInk));
  const bool onePolyline = lines.counts.size() == 1;
  auto draw = [&](DeviceContext& dc) {
    if (onePolyline) return dc.Polyline(lines.points.data(), static_cast<int32_t>(lines.points.size()));
    return dc.PolyPolyline(lines.points.data(), lines.counts.data(), static_cast<int32_t>(lines.counts.size()));
  };
  if (way == Way::PolyPolyline) {
    EXPECT_TRUE(draw(c.dc));
  } else {
    MetafileDC recorder;
    EXPECT_TRUE(draw(recorder));
    HMETAFILE metafile = recorder.Close();
    PlayMetaFile(c.dc, metafile);
    DeleteMetaFile(metafile);
  }
  return c.pixels;
}

// Where two pictures first differ, or "" when they are equal.
std::string FirstDifference(const Bitmap& a, const Bitmap& b) {
  for (int32_t y = 0; y < a.height(); ++y)
    for (int32_t x = 0; x < a.width(); ++x)
      if (a.at(x, y) != b.at(x, y)) return "first at " + std::to_string(x) + "," + std::to_string(y);
  return "";
}

// Lines of one kind, as many as `lines` asks, with each of the widths
// (and one drawn at random), under each of the clips.
struct Drawing {
  const char* name;
  Kind kind;
  int32_t lines;
  std::vector<int32_t> widths;
  std::vector<ClipKind> clips;
  Scale scale = Scale::One;
  bool general = false;  // the lines on their own through the general path
};

void PrintTo(const Drawing& drawing, std::ostream* out) { *out << drawing.name; }

class ManyLinesInOneCall : public ::testing::TestWithParam<Drawing> {};

TEST_P(ManyLinesInOneCall, GiveThePixelsOfEachLineOnItsOwn) {
  const Drawing& k = GetParam();
  std::mt19937 random(20261213);
  std::uniform_int_distribution<int32_t> anyWidth(2, 300);
  std::vector<int32_t> widths = k.widths;
  widths.push_back(anyWidth(random));
  for (int32_t width : widths)
    for (ClipKind clip : k.clips) {
      const Lines lines = MakeLines(k.kind, k.lines, random);
      const auto reference = OneByOne(lines, width, clip, k.scale, k.general);
      for (Way way : {Way::PolyPolyline, Way::Played}) {
        if (way == Way::Played && width % 2 == 0 && width > 8) continue;  // fewer played: the same calls
        const auto pixels = InOneCall(lines, width, clip, k.scale, way);
        EXPECT_EQ(FirstDifference(*pixels, *reference), "")
            << lines.counts.size() << " lines " << width << " wide, clip " << static_cast<int>(clip) << ", way "
            << static_cast<int>(way);
      }
    }
}

INSTANTIATE_TEST_SUITE_P(
    WideLineUnion, ManyLinesInOneCall,
    ::testing::Values(
        Drawing{"DenseFan", Kind::Fan, 4000, {2, 3, 4, 9, 40, 41, 128, 255, 300}, {ClipKind::None, ClipKind::Ring}},
        Drawing{"FanInBoxes", Kind::Fan, 700, {1, 2, 5, 17, 64}, {ClipKind::Box, ClipKind::TwoBoxes}, Scale::One, true},
        Drawing{"EveryDivision", Kind::EveryDivision, 8000, {2, 14, 60}, {ClipKind::None, ClipKind::Ring}},
        Drawing{"FansFromFewCentres",
                Kind::FewCentres,
                3000,
                {2, 6, 23, 100},
                {ClipKind::None, ClipKind::Ring, ClipKind::TwoBoxes}},
        Drawing{"LinesAnywhere", Kind::Anywhere, 2000, {2, 3, 12, 77, 300}, {ClipKind::None, ClipKind::Box}},
        Drawing{"OnePolyline", Kind::OnePolyline, 400, {2, 8, 31, 150}, {ClipKind::None, ClipKind::Ring}},
        Drawing{"ScaledFan", Kind::Fan, 3000, {1, 2, 3, 9, 40}, {ClipKind::None, ClipKind::Box}, Scale::ThreeHalves},
        Drawing{"ScaledLinesAnywhere", Kind::Anywhere, 600, {1, 4, 25}, {ClipKind::Ring}, Scale::ThreeHalves, true}),
    [](const ::testing::TestParamInfo<Drawing>& info) { return std::string(info.param.name); });

// The union's rows, asked in any order and over any columns, are the rows
// of the union of the strokes' own capsules.
TEST(WideLineUnion, RowsInAnyOrderAreThoseOfTheCapsulesJoined) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> along(-30, 90), far(-3e9, 3e9);
  std::vector<raster::SegmentD> segments;
  for (int i = 0; i < 300; ++i) {
    const double angle = i * 0.013;
    segments.push_back({{30.5, 31.5}, {30.5 + 40 * std::cos(angle), 31.5 + 40 * std::sin(angle)}});
  }
  for (int i = 0; i < 60; ++i) segments.push_back({{along(random), along(random)}, {along(random), along(random)}});
  segments.push_back({{12.5, 12.5}, {12.5, 12.5}});                // a dot
  segments.push_back({{-5.5, 40.5}, {70.5, 40.5}});                // level
  segments.push_back({{44.5, -9.5}, {44.5, 80.5}});                // upright
  segments.push_back({{far(random), 20.5}, {far(random), 22.5}});  // far beyond the columns
  for (double width : {2.0, 3.0, 7.5, 24.0, 90.0}) {
    const raster::ShapePtr joined = raster::MakeCapsuleUnion(segments, width);
    ASSERT_NE(joined, nullptr);
    std::vector<raster::ShapePtr> capsules;
    FastPathsEnabled() = false;
    for (const raster::SegmentD& s : segments) capsules.push_back(raster::MakeCapsule(s.a, s.b, width));
    const raster::ShapePtr merged = raster::MakeUnion(std::move(capsules));
    FastPathsEnabled() = true;
    struct Columns {
      int32_t lo, hi;
    };
    for (Columns c : {Columns{0, 64}, Columns{-200, 300}, Columns{17, 18}, Columns{40, 41}, Columns{INT32_MIN, 0}})
      for (int32_t y : {-60, -1, 0, 1, 5, 20, 21, 31, 32, 44, 80, 31, 2, 44, 20, 21, 0, 19, -3, 140}) {
        raster::SpanList expected, row;
        merged->Row(y, c.lo, c.hi, expected);
        joined->Row(y, c.lo, c.hi, row);
        ASSERT_EQ(row, expected) << "row " << y << " of " << c.lo << ".." << c.hi << ", width " << width;
      }
  }
}

TEST(WideLineUnion, LeavesStrokesBeyondTheSureRangeToTheCapsulesThemselves) {
  EXPECT_EQ(raster::MakeCapsuleUnion({{{0.5, 0.5}, {0x1p37, 3.5}}}, 5), nullptr);
  EXPECT_EQ(raster::MakeCapsuleUnion({{{0.5, 0.5}, {3.5, 3.5}}}, std::nan("")), nullptr);
  EXPECT_NE(raster::MakeCapsuleUnion({{{0.5, 0.5}, {0x1p35, 3.5}}}, 5), nullptr);
}

}  // namespace
}  // namespace gdi
