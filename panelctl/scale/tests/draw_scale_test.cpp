// The scale's pixels: the layouts of a vertical and a horizontal scale
// in each tick shape, reproduced against a picture drawn from the expected
// coordinates (ticks as filled rows and columns, labels at their text points);
// then the edge cases, and values only a stream can hold.
#include "panelctl/scale/draw_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/codepage.h"
#include "canvas.h"
#include "gdi/metafile.h"
#include "gdi/objects.h"
#include "scale_by_the_rules.h"

using namespace nivaro;

namespace {

using gdi::testing::Canvas;

constexpr COLORREF kBack = RGB(255, 255, 224);
constexpr COLORREF kTicks = RGB(0, 0, 255);
constexpr COLORREF kText = RGB(255, 0, 0);

// The control's default font, 9 pt "ＭＳ Ｐゴシック": a 12-pixel cell.
HFONT LabelFont() {
  LOGFONT lf;
  lf.lfHeight = -12;
  lf.lfCharSet = SHIFTJIS_CHARSET;
  lf.lfFaceName = Utf8ToCp932("ＭＳ Ｐゴシック");
  return CreateFontIndirect(lf);
}

ScaleLook Defaults(HFONT font) {
  ScaleLook look;
  look.back = kBack;
  look.scale = kTicks;
  look.fore = kText;
  look.font = font;
  return look;
}

// A picture built from the expected coordinates.
struct Expected {
  Expected(int32_t w, int32_t h, HFONT font) : canvas(w, h, kBack), font(font) {}
  // Columns x0..x1 of rows y0..y1, inclusive.
  Expected& Fill(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    HBRUSH b = CreateSolidBrush(kTicks);
    canvas.dc.FillRect(RECT{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1}, b);
    DeleteObject(b);
    return *this;
  }
  // A dot: the scale colour inside, the context's own pen around it.
  Expected& Dot(int32_t cx, int32_t cy, int32_t radius) {
    HBRUSH b = CreateSolidBrush(kTicks);
    HBRUSH old = canvas.dc.SelectObject(b);
    canvas.dc.Ellipse(cx - radius, cy - radius, cx + radius, cy + radius);
    canvas.dc.SelectObject(old);
    DeleteObject(b);
    return *this;
  }
  Expected& Label(int32_t x, int32_t y, uint32_t align, const std::string& text) {
    HFONT old = canvas.dc.SelectObject(font);
    canvas.dc.SetBkMode(TRANSPARENT);
    canvas.dc.SetTextColor(kText);
    canvas.dc.SetTextAlign(align);
    canvas.dc.TextOut(x, y, text);
    canvas.dc.SelectObject(old);
    return *this;
  }
  // The default labels, 0.0 to 100.0, one at each point in turn.
  Expected& DefaultLabels(std::initializer_list<POINT> points, uint32_t align) {
    static const char* const kTexts[] = {"0.0", "25.0", "50.0", "75.0", "100.0"};
    size_t i = 0;
    for (POINT p : points) Label(p.x, p.y, align, kTexts[i++]);
    return *this;
  }
  // The line ticks of a 100 x 200 vertical scale with the defaults: the main
  // ticks, three rows each over columns 71..99, at rows 189, 101 and 13, and
  // (unless left out) the auxiliary ticks over columns 86..99 between them.
  Expected& VerticalTicks(bool auxiliary = true) {
    for (int32_t s : {189, 101, 13}) Fill(71, s - 2, 99, s);
    if (auxiliary)
      for (int32_t s : {145, 57}) Fill(86, s - 2, 99, s);
    return *this;
  }
  Canvas canvas;
  HFONT font;
};

// One character a pixel: '.' background, 'T' ticks, 'x' labels, 'o' the dots' outline.
std::string PictureOf(const Canvas& c) {
  return c.Picture({{kBack, '.'}, {kTicks, 'T'}, {kText, 'x'}, {RGB(0, 0, 0), 'o'}});
}
std::string Drawn(const ScaleLook& look, int32_t w, int32_t h) {
  Canvas canvas(w, h, RGB(1, 2, 3));
  DrawScale(canvas.dc, RECT{0, 0, w, h}, look);
  return PictureOf(canvas);
}

class DrawScaleTest : public ::testing::Test {
 protected:
  ~DrawScaleTest() override { DeleteObject(font); }
  HFONT font = LabelFont();
};

TEST_F(DrawScaleTest, AVerticalScaleOfLineTicks) {
  // 100 x 200: rows 10..189 after shrinking, the band in columns 70..99.
  ScaleLook look = Defaults(font);
  Expected e(100, 200, font);
  e.VerticalTicks().DefaultLabels({{65, 182}, {65, 138}, {65, 94}, {65, 50}, {65, 6}}, TA_RIGHT | TA_TOP);
  const std::string drawn = Drawn(look, 100, 200);
  EXPECT_EQ(drawn, PictureOf(e.canvas));
  EXPECT_GT(std::count(drawn.begin(), drawn.end(), 'x'), 100);  // the labels are there to compare
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 'T'), 3 * 3 * 29 + 2 * 3 * 14);
}

TEST_F(DrawScaleTest, AShowStepOfTwoLabelsOnlyTheMainTicks) {
  ScaleLook look = Defaults(font);
  look.showStep = 2;
  Expected e(100, 200, font);
  e.VerticalTicks().Label(65, 182, TA_RIGHT | TA_TOP, "0.0").Label(65, 94, TA_RIGHT | TA_TOP, "25.0");
  e.Label(65, 6, TA_RIGHT | TA_TOP, "50.0");
  EXPECT_EQ(Drawn(look, 100, 200), PictureOf(e.canvas));
}

TEST_F(DrawScaleTest, ABaseLineWithTheLabelsOnTheRight) {
  ScaleLook look = Defaults(font);
  look.scaleType = 1;
  look.showPosition = 1;
  Expected e(100, 200, font);
  e.Fill(0, 13, 2, 189);  // the base line, three columns wide
  for (int32_t s : {189, 101, 13}) e.Fill(0, s - 2, 28, s);
  for (int32_t s : {145, 57}) e.Fill(0, s - 2, 13, s);
  e.DefaultLabels({{34, 189 - 7}, {34, 145 - 7}, {34, 101 - 7}, {34, 57 - 7}, {34, 13 - 7}}, TA_LEFT | TA_TOP);
  EXPECT_EQ(Drawn(look, 100, 200), PictureOf(e.canvas));
}

TEST_F(DrawScaleTest, AVerticalScaleOfDots) {
  ScaleLook look = Defaults(font);
  look.scaleType = 2;
  Expected e(100, 200, font);
  for (int32_t s : {175, 100, 24}) e.Dot(84, s, 14);
  for (int32_t s : {138, 62}) e.Dot(84, s, 9);
  e.DefaultLabels({{65, 175 - 6}, {65, 138 - 6}, {65, 100 - 6}, {65, 62 - 6}, {65, 24 - 6}}, TA_RIGHT | TA_TOP);
  EXPECT_EQ(Drawn(look, 100, 200), PictureOf(e.canvas));
}

TEST_F(DrawScaleTest, AHorizontalScaleOfLineTicksAndOfDots) {
  ScaleLook look = Defaults(font);
  look.scaleDirection = 1;
  // 200 x 60: the band in rows 42..59.
  Expected lines(200, 60, font);
  for (int32_t s : {10, 98, 186}) lines.Fill(s, 43, s + 2, 59);
  for (int32_t s : {54, 142}) lines.Fill(s, 52, s + 2, 59);
  lines.DefaultLabels({{11, 37}, {55, 37}, {99, 37}, {143, 37}, {187, 37}}, TA_CENTER | TA_BOTTOM);
  EXPECT_EQ(Drawn(look, 200, 60), PictureOf(lines.canvas));

  look.scaleType = 2;
  Expected dots(200, 60, font);
  for (int32_t s : {18, 99, 181}) dots.Dot(s, 50, 8);
  for (int32_t s : {58, 140}) dots.Dot(s, 50, 5);
  dots.DefaultLabels({{18, 37}, {58, 37}, {99, 37}, {140, 37}, {181, 37}}, TA_CENTER | TA_BOTTOM);
  EXPECT_EQ(Drawn(look, 200, 60), PictureOf(dots.canvas));
}

// The numbers: field width and decimals, falling numbers, the step between
// drawn labels; two main ticks on a 200 x 60 horizontal scale (columns 10
// and 186, labels at 11 and 187).
TEST_F(DrawScaleTest, LabelTexts) {
  struct Case {
    const char* what;
    int16_t integerFigure, floatFigure, auxScaleNum, showStep;
    float baseValue, valueInc;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"a field of six: two blanks before 5.00", 3, 2, 0, 1, 5.0f, 1.0f, "  5.00", "  6.00"},
      {"no decimals: whole numbers, no point", 0, 0, 0, 1, 7.0f, 0.5f, "7", "8"},  // 7.5 rounds away from zero
      {"falling numbers", 0, 1, 0, 1, 100.0f, -25.0f, "100.0", "75.0"},
      {"the step is from label to label", 0, 1, 3, 4, 0.0f, 10.0f, "0.0", "10.0"},
  };
  for (const Case& c : cases) {
    ScaleLook look = Defaults(font);
    look.scaleDirection = 1;
    look.scaleNum = 2;
    look.integerFigure = c.integerFigure;
    look.floatFigure = c.floatFigure;
    look.auxScaleNum = c.auxScaleNum;
    look.showStep = c.showStep;
    look.baseValue = c.baseValue;
    look.valueInc = c.valueInc;
    Canvas drawn(200, 60);
    DrawScale(drawn.dc, RECT{0, 0, 200, 60}, look);
    Expected e(200, 60, font);
    e.Label(11, 37, TA_CENTER | TA_BOTTOM, c.first).Label(187, 37, TA_CENTER | TA_BOTTOM, c.second);
    // Only the labels' rows: the ticks are the other tests' business.
    for (int32_t y = 0; y < 42; ++y)
      for (int32_t x = 0; x < 200; ++x)
        ASSERT_EQ(drawn.at(x, y), e.canvas.at(x, y)) << c.what << " at " << x << "," << y;
  }
}

int Count(const std::string& picture, char c) { return int(std::count(picture.begin(), picture.end(), c)); }

// Values no setter accepts but a stream can hold, and a line width of 0 that
// metafile scaling produces for small targets.
TEST_F(DrawScaleTest, WhatOddValuesDraw) {
  struct Case {
    const char* what;
    int16_t scaleType, scaleNum, auxScaleNum, showStep, scaleLineWidth;
    bool ticks, labels;
  };
  const Case cases[] = {
      {"line width 0: no line ticks", 0, 3, 1, 1, 0, false, true},
      {"line width 0: no base line", 1, 3, 1, 1, 0, false, true},
      {"line width 0: dots still drawn", 2, 3, 1, 1, 0, true, true},
      {"ShowStep 0: ticks without labels", 0, 3, 1, 0, 3, true, false},
      {"negative ShowStep counts as its size", 0, 3, 1, -2, 3, true, true},
      {"ScaleNum 0: no ticks, no labels", 0, 0, 1, 1, 3, false, false},
      {"ScaleNum -5: no ticks, no labels", 0, -5, 1, 1, 3, false, false},
      {"ScaleNum 0 keeps the base line", 1, 0, 1, 1, 3, true, false},
      {"ScaleType 3: the background only", 3, 3, 1, 1, 3, false, false},
      {"ScaleType -1: the background only", -1, 3, 1, 1, 3, false, false},
  };
  for (const Case& c : cases) {
    ScaleLook look = Defaults(font);
    look.scaleType = c.scaleType;
    look.scaleNum = c.scaleNum;
    look.auxScaleNum = c.auxScaleNum;
    look.showStep = c.showStep;
    look.scaleLineWidth = c.scaleLineWidth;
    const std::string picture = Drawn(look, 100, 200);
    EXPECT_EQ(Count(picture, 'T') > 0, c.ticks) << c.what;
    EXPECT_EQ(Count(picture, 'x') > 0, c.labels) << c.what;
    EXPECT_EQ(Count(picture, '?'), 0) << c.what;
  }
}

TEST_F(DrawScaleTest, OneMainTickStandsAtTheFirstPositionAndNegativeAuxiliaryCountsDrawNone) {
  ScaleLook look = Defaults(font);
  look.scaleNum = 1;
  Expected one(100, 200, font);
  one.Fill(71, 187, 99, 189).Label(65, 182, TA_RIGHT | TA_TOP, "0.0");
  EXPECT_EQ(Drawn(look, 100, 200), PictureOf(one.canvas));

  look.scaleNum = 3;
  look.auxScaleNum = -4;
  Expected mainOnly(100, 200, font);
  mainOnly.VerticalTicks(false).Label(65, 182, TA_RIGHT | TA_TOP, "0.0").Label(65, 94, TA_RIGHT | TA_TOP, "25.0");
  mainOnly.Label(65, 6, TA_RIGHT | TA_TOP, "50.0");
  EXPECT_EQ(Drawn(look, 100, 200), PictureOf(mainOnly.canvas));
}

// The largest counts any property can hold draw in bounded time: every
// auxiliary tick stands where the rules put it, the work follows the positions
// (a few ticks, and a few dozen texts formatted, per row of the band), and
// lines outside the control are never drawn.
TEST_F(DrawScaleTest, TheLargestValuesDrawInBoundedTime) {
  struct Case {
    int16_t scaleNum, auxScaleNum, scaleLineWidth, scaleLength, scaleWidth, showMargin, scaleType, direction;
    int64_t mostTicks, mostFormatted;
  };
  // On 60 x 80 with every 1000th tick labelled: a few ticks per position (dots spread far past the
  // control by a huge ScaleLength each stand alone), a few dozen texts formatted per row.
  const Case cases[] = {
      {32767, 32767, 3, 90, 30, 5, 0, 0, 3 * 80, 64 * 80},
      {32767, 32767, 32767, 100, 100, 5, 1, 1, 3 * 60, 64 * 60},
      {3, 32767, 32767, 90, 30, 32767, 0, 0, 3 * 80, 64 * 80},
      {32767, 2, 32767, -32768, 32767, -32768, 1, 0, 3, 0},
      {100, 100, -32768, 32767, -32768, 32767, 2, 1, 100 + 99 * 100, 10},
      {-32768, -32768, 0, 0, 0, 0, 2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ScaleLook look = Defaults(font);
    look.scaleNum = c.scaleNum;
    look.auxScaleNum = c.auxScaleNum;
    look.scaleLineWidth = c.scaleLineWidth;
    look.scaleLength = c.scaleLength;
    look.scaleWidth = c.scaleWidth;
    look.showMargin = c.showMargin;
    look.scaleType = c.scaleType;
    look.scaleDirection = c.direction;
    look.showStep = 1000;
    Canvas canvas(60, 80);
    ScaleWork work;
    DrawScale(canvas.dc, RECT{0, 0, 60, 80}, look, &work);
    EXPECT_LE(work.ticksDrawn, c.mostTicks) << c.scaleNum << " " << c.auxScaleNum;
    EXPECT_LE(work.linesDrawn, 80 * c.mostTicks + 80) << c.scaleNum << " " << c.auxScaleNum;
    EXPECT_LE(work.labelsFormatted, c.mostFormatted) << c.scaleNum << " " << c.auxScaleNum;
    EXPECT_LE(work.labelCharacters, c.mostFormatted * 20) << c.scaleNum << " " << c.auxScaleNum;
  }
}

}  // namespace

namespace {

// Every tick and every label drawn whole in the order of the tick loop.
std::string DrawnByTheRules(const ScaleLook& look, int32_t w, int32_t h) {
  Canvas canvas(w, h, RGB(1, 2, 3));
  by_the_rules::DrawScaleByTheRules(canvas.dc, RECT{0, 0, w, h}, look);
  return PictureOf(canvas);
}

ScaleWork WorkOf(const ScaleLook& look, int32_t w, int32_t h) {
  Canvas canvas(w, h, RGB(1, 2, 3));
  ScaleWork work;
  DrawScale(canvas.dc, RECT{0, 0, w, h}, look, &work);
  return work;
}

}  // namespace

TEST_F(DrawScaleTest, TheBoundedPaintHasThePixelsOfDrawingEverythingWhole) {
  struct Case {
    int16_t scaleNum, auxScaleNum, showStep, floatFigure, integerFigure, scaleLineWidth, showMargin, scaleType,
        direction, position;
    float valueInc;
  };
  const Case cases[] = {
      {3, 1, 1, 1, 0, 3, 5, 0, 0, 0, 25.0f},
      {3, 1, 1, 1, 0, 3, 5, 1, 1, 1, 25.0f},
      {3, 1, 1, 1, 0, 3, 5, 2, 0, 1, 25.0f},
      {3, 1, 1, 1, 0, 3, 5, 2, 1, 0, 25.0f},
      {200, 3, 1, 2, 0, 3, 5, 0, 0, 0, 0.1f},
      {200, 3, 1, 2, 4, 3, 0, 1, 1, 0, -7.5f},
      {50, 0, 1, 300, 0, 2, 1, 0, 0, 0, 25.0f},
      {50, 0, 1, 300, 0, 2, 1, 0, 1, 1, 1.0f},
      {40, 2, 3, 120, 200, 1, 0, 1, 0, 1, 3.0f},
      {400, 1, 1, 1, 0, 90, 5, 0, 0, 0, 25.0f},
      {400, 1, 1, 1, 0, 90, 5, 1, 1, 0, 25.0f},
      {5, 1, 1, 1, 0, 500, 2, 0, 0, 0, 25.0f},
      {300, 1, 1, 1, 0, 3, -40, 0, 0, 0, 1.0f},
      {300, 1, 1, 1, 0, 3, -40, 0, 1, 1, 1.0f},
      {120, 2, 1, 0, 30, 3, 200, 0, 0, 1, 1e30f},
      {100, 1, 1, 2, 0, 3, 5, 2, 0, 0, 0.0f},
      // Many ticks to a pixel, walked by runs of one position and labels drawn as groups:
      {3000, 1, 1, 1, 0, 3, 5, 0, 0, 0, 25.0f},
      {3000, 1, 1, 1, 0, 3, 5, 2, 0, 0, 25.0f},
      {3000, 1, 1, 1, 0, 3, 5, 1, 1, 1, 25.0f},
      {3000, 1, 1, 1, 0, 3, 0, 0, 0, 1, 25.0f},
      {3000, 1, 7, 1, 0, 3, 5, 2, 1, 0, -3.5f},
      {1500, 2, 1, 1, 0, 3, 1, 0, 1, 0, 25.0f},
      // ... a long run of auxiliary ticks between two main ticks, and auxiliary ticks past the limit:
      {2, 5000, 1, 1, 0, 3, 5, 0, 0, 0, 1.0f},
      {2, 5000, 3, 1, 0, 3, 5, 2, 1, 1, 1.0f},
      {40, 3000, 7, 1, 0, 3, 5, 0, 0, 0, 1.0f},
      {40, 3000, 7, 1, 0, 3, 5, 2, 0, 0, 1.0f},
      // ... long decimals right-aligned (only zeros show), a wide field left-aligned (only blanks),
      // sums that are not exact, and sums that overflow to infinity:
      {3000, 1, 1, 400, 0, 3, 5, 0, 0, 0, 25.0f},
      {3000, 1, 1, 400, 0, 3, 5, 0, 0, 0, 0.1f},
      {3000, 1, 1, 400, 0, 3, 5, 0, 0, 0, 3e35f},
      {3000, 1, 1, 1, 400, 3, 5, 1, 0, 1, 1.0f},
      {3000, 1, 1, 1, 400, 3, 5, 0, 0, 1, 3e35f},
      {3000, 1, 1, 400, 0, 3, 5, 0, 1, 0, 25.0f},
  };
  for (const Case& c : cases)
    for (auto [w, h] : {std::pair{120, 90}, std::pair{90, 120}}) {
      ScaleLook look = Defaults(font);
      look.scaleNum = c.scaleNum, look.auxScaleNum = c.auxScaleNum, look.showStep = c.showStep;
      look.floatFigure = c.floatFigure, look.integerFigure = c.integerFigure;
      look.scaleLineWidth = c.scaleLineWidth, look.showMargin = c.showMargin, look.scaleType = c.scaleType;
      look.scaleDirection = c.direction, look.showPosition = c.position, look.valueInc = c.valueInc;
      const std::string bounded = Drawn(look, w, h);
      ASSERT_EQ(bounded, DrawnByTheRules(look, w, h)) << c.scaleNum << " " << c.floatFigure << " " << c.scaleLineWidth
                                                      << " " << c.scaleType << " " << c.direction << " " << w;
      EXPECT_NE(bounded.find('T'), std::string::npos);
    }
}

TEST_F(DrawScaleTest, TheLargestValuesDoOnlyTheWorkThatCanShow) {
  struct Case {
    const char* what;
    int16_t scaleNum, auxScaleNum, showStep, floatFigure, integerFigure, scaleLineWidth, showMargin;
    int64_t mostTicks, mostLines, mostFormatted, mostCharacters;
  };
  // On a 400 x 400 scale: at most a few ticks per row of the band, some forty characters per label,
  // and labels that all show the same zeros formatted about once per row.
  for (Case c : {Case{"every value at its largest", 32767, 32767, 32767, 32767, 32767, 32767, 32767, 1, 400, 0, 0},
                 Case{"long labels beside every tick", 32767, 1, 1, 32767, 0, 3, 5, 1200, 3600, 2 * 400, 400 * 40},
                 Case{"thick ticks", 32767, 1, 1, 1, 0, 32767, 5, 1, 400, 0, 0},
                 Case{"long labels, few ticks", 3, 1, 1, 32767, 32767, 3, 5, 5, 15, 5, 5 * 40}}) {
    ScaleLook look = Defaults(font);
    look.scaleNum = c.scaleNum, look.auxScaleNum = c.auxScaleNum, look.showStep = c.showStep;
    look.floatFigure = c.floatFigure, look.integerFigure = c.integerFigure;
    look.scaleLineWidth = c.scaleLineWidth, look.showMargin = c.showMargin;
    for (int16_t type : {0, 1}) {
      look.scaleType = type;
      const ScaleWork work = WorkOf(look, 400, 400);
      EXPECT_LE(work.ticksDrawn, c.mostTicks) << c.what;
      EXPECT_LE(work.linesDrawn, c.mostLines + (type == 1 ? 400 : 0)) << c.what;
      EXPECT_LE(work.labelsFormatted, c.mostFormatted) << c.what;
      EXPECT_LE(work.labelCharacters, c.mostCharacters) << c.what;
    }
  }
}

TEST_F(DrawScaleTest, ARecordingTooLargeToHoldIsRefusedAndTheLoopStops) {
  ScaleLook look = Defaults(font);
  look.scaleNum = 32767, look.floatFigure = 32767;
  gdi::MetafileDC recording;
  ScaleWork work;
  DrawScale(recording, RECT{0, 0, 1000, 1000}, look, &work);
  EXPECT_TRUE(gdi::RecordingFull(recording));
  EXPECT_LT(work.labelsDrawn, 65533 / 4);  // it stopped once the recording was full
  EXPECT_EQ(recording.Close(), HMETAFILE{});
  // An ordinary scale records in full.
  gdi::MetafileDC ordinary;
  DrawScale(ordinary, RECT{0, 0, 1000, 1000}, Defaults(font));
  EXPECT_FALSE(gdi::RecordingFull(ordinary));
  HMETAFILE metafile = ordinary.Close();
  EXPECT_GT(GetMetaFileCallCount(metafile), 10u);
  DeleteMetaFile(metafile);
}

namespace {

HFONT FontOf(int32_t height, int32_t weight) {
  LOGFONT lf;
  lf.lfHeight = -height;
  lf.lfWeight = weight;
  lf.lfCharSet = SHIFTJIS_CHARSET;
  lf.lfFaceName = Utf8ToCp932("ＭＳ Ｐゴシック");
  return CreateFontIndirect(lf);
}

}  // namespace

// Ticks and labels on them, many at one position: labels with long decimals
// (only zeros show) or a wide field (only blanks show), drawn over the ticks
// by a negative margin or a heavy font taller than the control.
TEST_F(DrawScaleTest, TicksAndLabelsRepeatedOnOnePositionKeepThePixelsOfDrawingEverythingWhole) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    int16_t scaleNum, auxScaleNum, showStep, floatFigure, integerFigure, showMargin, scaleType, position, direction;
    int32_t fontHeight, fontWeight;
    float baseValue, valueInc;
  };
  const Case cases[] = {
      {"zeros over line ticks", 3000, 1, 1, 400, 0, -40, 0, 0, 0, 12, 400, 0.0f, 25.0f},
      {"zeros over a base line", 3000, 1, 1, 400, 0, -40, 1, 0, 0, 12, 400, 0.0f, 25.0f},
      {"zeros over dots", 3000, 1, 1, 400, 0, -40, 2, 0, 0, 12, 400, 0.0f, 25.0f},
      {"every third tick, sums not exact", 3000, 1, 3, 400, 0, -40, 0, 0, 0, 12, 400, 0.0f, 0.1f},
      {"every other main tick", 3000, 1, 4, 400, 0, -30, 0, 0, 0, 12, 400, 0.0f, 1.0f},
      {"a label every few rows", 3000, 1, 301, 400, 0, -40, 0, 0, 0, 12, 400, 0.0f, 25.0f},
      {"a label every few rows over dots", 3000, 1, 301, 400, 0, -40, 2, 0, 0, 12, 400, 0.0f, 25.0f},
      {"sums that overflow", 3000, 2, 1, 400, 0, -40, 0, 0, 0, 12, 400, 0.0f, 3e35f},
      {"infinite then not a number", 3000, 1, 2, 400, 0, -40, 0, 0, 0, 12, 400, kInf, -kInf},
      {"blanks over line ticks", 3000, 1, 1, 1, 400, -40, 0, 1, 0, 12, 400, 0.0f, 1.0f},
      {"a long run of auxiliary ticks", 2, 5000, 1, 400, 0, -40, 0, 0, 0, 12, 400, 0.0f, 1.0f},
      {"auxiliary runs, a label every few rows", 2, 5000, 211, 400, 0, -40, 0, 0, 0, 12, 400, 0.0f, 1.0f},
      {"auxiliary runs, every seventh", 20, 3000, 7, 400, 0, -40, 1, 0, 0, 12, 400, 0.0f, 1.0f},
      {"a heavy font taller than the control", 3000, 1, 1, 400, 0, 5, 0, 0, 0, 300, 1000, 0.0f, 25.0f},
      {"a heavy font over dots", 3000, 1, 1, 400, 0, 5, 2, 0, 0, 300, 1000, 0.0f, 25.0f},
      {"a heavy font, horizontal", 3000, 1, 1, 400, 0, 5, 0, 0, 1, 300, 1000, 0.0f, 25.0f},
      {"short labels over line ticks", 3000, 1, 1, 1, 0, -40, 0, 0, 0, 12, 400, 0.0f, 25.0f},
      {"short labels that print alike", 3000, 2, 1, 0, 0, -20, 0, 0, 0, 12, 400, 0.0f, 1e-30f},
      {"short labels over a base line, every fifth", 3000, 1, 5, 1, 0, -40, 1, 0, 0, 12, 400, 0.0f, 0.1f},
      {"auxiliary runs of short labels", 2, 5000, 3, 1, 0, -40, 0, 0, 0, 12, 400, 0.0f, 1.0f},
      {"fewer ticks than rows", 30, 3, 1, 400, 0, -40, 0, 0, 0, 12, 400, 0.0f, 25.0f},
  };
  for (const Case& c : cases) {
    const HFONT caseFont = FontOf(c.fontHeight, c.fontWeight);
    ScaleLook look = Defaults(caseFont);
    look.scaleNum = c.scaleNum, look.auxScaleNum = c.auxScaleNum, look.showStep = c.showStep;
    look.floatFigure = c.floatFigure, look.integerFigure = c.integerFigure, look.showMargin = c.showMargin;
    look.scaleType = c.scaleType, look.showPosition = c.position, look.scaleDirection = c.direction;
    look.baseValue = c.baseValue, look.valueInc = c.valueInc;
    for (auto [w, h] : {std::pair{120, 90}, std::pair{90, 120}}) {
      const std::string bounded = Drawn(look, w, h);
      EXPECT_EQ(bounded, DrawnByTheRules(look, w, h)) << c.what << " on " << w << " x " << h;
      EXPECT_NE(bounded.find('T'), std::string::npos) << c.what;
      if (c.integerFigure == 0) {  // blanks show no ink
        EXPECT_NE(bounded.find('x'), std::string::npos) << c.what;
      }
    }
    DeleteObject(caseFont);
  }
}

// Stored looks of a 398 x 400 scale whose paint once ran for minutes: a heavy
// font some 3500 pixels tall, so every label's ink may reach the ticks,
// beside each of 32767 main ticks and their auxiliary ticks, the labels
// showing only zeros (32767 decimals) or all printing "0" (no decimals, tiny
// numbers). At most a few ticks and labels drawn per row; labels that do not
// all show alike are each formatted once to tell them apart.
TEST_F(DrawScaleTest, AHeavyFontTallerThanTheScaleBesideEveryTickDrawsAFewLabelsPerRow) {
  struct Case {
    const char* what;
    int16_t floatFigure, integerFigure;
    float baseValue, valueInc;
    int64_t mostFormatted;
  };
  const HFONT huge = FontOf(3495, 1000);
  for (const Case& c :
       {Case{"32767 decimals", 32767, 0, 0.0f, 25.0f, 3 * 400},
        Case{"tiny numbers without decimals", -22016, -7267, 8.756e-32f, 3.259e-28f, 65533 + 3 * 400}}) {
    ScaleLook look = Defaults(huge);
    look.scaleNum = 32767, look.floatFigure = c.floatFigure, look.integerFigure = c.integerFigure;
    look.baseValue = c.baseValue, look.valueInc = c.valueInc;
    const ScaleWork work = WorkOf(look, 398, 400);
    EXPECT_LE(work.ticksDrawn, 3 * 400) << c.what;
    EXPECT_LE(work.linesDrawn, 3 * 3 * 400) << c.what;
    EXPECT_LE(work.labelsFormatted, c.mostFormatted) << c.what;
    EXPECT_LE(work.labelsDrawn, 3 * 400) << c.what;
    EXPECT_LE(work.labelCharacters, 3 * 400 * 4) << c.what;
    EXPECT_GT(work.labelsDrawn, 0) << c.what;
  }
  DeleteObject(huge);
}

// Clear labels drawn as pieces: long blanks and zeros around a body of digits
// that differs from label to label, left-aligned beside vertical ticks,
// centred on horizontal ones or right-aligned, in plain, heavy, underlined and
// struck-out fonts.
TEST_F(DrawScaleTest, LongLabelsDrawnAsPiecesKeepThePixelsOfDrawingEverythingWhole) {
  struct Case {
    const char* what;
    int16_t scaleNum, auxScaleNum, floatFigure, integerFigure, position, direction;
    float baseValue, valueInc;
  };
  const Case cases[] = {
      {"wide fields and long decimals on the right", 300, 1, 300, 70, 1, 0, 0.0f, -0.1797f},
      {"a few labels per row on the right", 30, 1, 300, 66, 1, 0, 5.0f, 1.5f},
      {"long decimals on the left", 300, 1, 300, 10, 0, 0, 0.0f, 0.37f},
      {"centred under horizontal ticks", 300, 1, 200, 40, 1, 1, -3.0f, 0.0123f},
      {"tiny numbers with long bodies", 200, 1, 300, 5, 1, 0, 0.0f, 1e-40f},
      {"numbers that grow to infinity", 200, 1, 100, 50, 1, 0, 1e38f, 1e37f},
  };
  struct FontCase {
    int32_t height, weight;
    bool underline, strikeOut;
  };
  for (const FontCase f : {FontCase{12, 400, false, false}, FontCase{20, 1000, false, false},
                           FontCase{12, 400, true, false}, FontCase{12, 400, false, true}}) {
    LOGFONT lf;
    lf.lfHeight = -f.height;
    lf.lfWeight = f.weight;
    lf.lfUnderline = f.underline;
    lf.lfStrikeOut = f.strikeOut;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.lfFaceName = Utf8ToCp932("ＭＳ Ｐゴシック");
    const HFONT caseFont = CreateFontIndirect(lf);
    for (const Case& c : cases) {
      ScaleLook look = Defaults(caseFont);
      look.scaleNum = c.scaleNum, look.auxScaleNum = c.auxScaleNum;
      look.floatFigure = c.floatFigure, look.integerFigure = c.integerFigure;
      look.showPosition = c.position, look.scaleDirection = c.direction;
      look.baseValue = c.baseValue, look.valueInc = c.valueInc;
      const std::string bounded = Drawn(look, 600, 160);
      EXPECT_EQ(bounded, DrawnByTheRules(look, 600, 160)) << c.what << " in " << f.height << " " << f.weight;
      EXPECT_GT(std::count(bounded.begin(), bounded.end(), 'x'), 200) << c.what;
    }
    DeleteObject(caseFont);
  }
}

// A stored look whose paint once ran for minutes: a 4096 x 4096 scale of
// 65,533 ticks, each with a label on its right 33,023 characters long (255
// integer places, 32,767 decimals), every one showing a different number in
// some 550 characters. The runs of blanks and zeros the labels share are
// drawn once for many rows, and of the digits only those that ink a pixel no
// other label inked: a few characters per label, fewer text outputs than labels.
TEST_F(DrawScaleTest, LongDifferentLabelsBesideEveryTickDrawAFewCharactersEach) {
  ScaleLook look = Defaults(font);
  look.scaleNum = 32767, look.auxScaleNum = 1, look.showStep = 1;
  look.integerFigure = 255, look.floatFigure = 32767, look.showPosition = -256;
  look.valueInc = std::bit_cast<float>(0xBE37FC00u);  // about -0.1797
  const ScaleWork work = WorkOf(look, 4096, 4096);
  EXPECT_EQ(work.labelsFormatted, 65533);
  EXPECT_LE(work.labelCharacters, 65533 * 4);
  EXPECT_LE(work.labelsDrawn, 65533 * 3 / 4);
  EXPECT_GT(work.labelsDrawn, 0);
}

// Glyphs too large to cover beside ticks they may reach: the labels a wide
// character (the "a" of "nan" runs past its advance) could put on the ticks
// but whose own characters stay clear of them, on neighbouring rows, rows a
// few apart and rows spread along a scale longer than the control, under a
// base line or centred under horizontal ticks, underlined too.
TEST_F(DrawScaleTest, LargeLabelsBesideTheTicksKeepThePixelsOfDrawingEverythingWhole) {
  struct Case {
    const char* what;
    int16_t scaleNum, auxScaleNum, floatFigure, integerFigure, scaleLength, scaleType, position, direction;
    int16_t margin, lastMargin;  // each margin from the one to the other
    bool underline;
    float valueInc;
  };
  const Case cases[] = {
      {"zeros on every row", 3000, 1, 400, 0, 90, 0, 0, 0, 5, 5, false, 25.0f},
      {"zeros a few rows apart", 30, 1, 400, 0, 90, 0, 0, 0, 5, 5, false, 25.0f},
      {"zeros along a scale far longer than the control", 300, 1, 400, 0, 4000, 0, 0, 0, 5, 5, false, 25.0f},
      {"different digits on every row", 3000, 1, 0, 0, 90, 0, 0, 0, 5, 5, false, -1.27855e29f},
      {"different digits a few rows apart", 40, 2, 0, 0, 300, 0, 0, 0, 5, 5, false, 7.0f},
      {"digits right of a base line", 3000, 1, 2, 0, 90, 1, 1, 0, 5, 5, false, 0.37f},
      {"centred under horizontal ticks", 3000, 1, 400, 0, 90, 0, 1, 1, 5, 5, false, 25.0f},
      {"different whole numbers over horizontal ticks", 3000, 1, 0, 0, 300, 0, 0, 1, 5, 5, false, 7.0f},
      {"underlined zeros", 300, 1, 400, 0, 90, 0, 0, 0, 5, 5, true, 25.0f},
      // ... and labels whose own characters reach into the ticks, by a pixel or more:
      {"zeros into the ticks", 300, 1, 400, 0, 90, 0, 0, 0, -15, -15, false, 25.0f},
      {"digits into a base line", 40, 2, 0, 0, 300, 1, 1, 0, -15, -15, false, 7.0f},
      {"a few labels up to the ticks", 3, 1, 1, 0, 90, 0, 0, 0, -45, 0, false, 25.0f},
      {"a few labels up to horizontal ticks", 3, 1, 1, 0, 90, 0, 1, 1, -45, 0, false, 25.0f},
      {"a few labels down to horizontal ticks", 3, 1, 1, 0, 90, 0, 0, 1, -45, 0, false, 25.0f},
  };
  for (const Case& c : cases) {
    LOGFONT lf;
    lf.lfHeight = -150;
    lf.lfWeight = 1000;
    lf.lfUnderline = c.underline;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.lfFaceName = Utf8ToCp932("ＭＳ Ｐゴシック");
    const HFONT caseFont = CreateFontIndirect(lf);
    ScaleLook look = Defaults(caseFont);
    look.scaleNum = c.scaleNum, look.auxScaleNum = c.auxScaleNum;
    look.floatFigure = c.floatFigure, look.integerFigure = c.integerFigure, look.scaleLength = c.scaleLength;
    look.scaleType = c.scaleType, look.showPosition = c.position, look.scaleDirection = c.direction;
    look.valueInc = c.valueInc;
    for (int16_t margin = c.margin; margin <= c.lastMargin; ++margin)
      for (auto [w, h] : {std::pair{160, 90}, std::pair{90, 160}}) {
        look.showMargin = margin;
        const std::string bounded = Drawn(look, w, h);
        ASSERT_EQ(bounded, DrawnByTheRules(look, w, h)) << c.what << " on " << w << " x " << h << " margin " << margin;
        EXPECT_NE(bounded.find('x'), std::string::npos) << c.what;
      }
    DeleteObject(caseFont);
  }
}

// Stored looks whose paint once ran for a minute or more: a heavy font some
// 3500 pixels tall beside 65,533 ticks, on a 4096 x 397 scale 4186 % as long
// as the control (every label showing the zeros of 32,767 decimals) and on a
// 398 x 400 one (labels of huge numbers without decimals, each showing its
// last digit); whole numbers that all differ on the long scale; and the zeros
// beside horizontal ticks, or reaching 100 pixels into the ticks. What the
// labels' own characters put beside the ticks is drawn once per piece, or per
// character, for all its places; what they put on the ticks, in order, only
// there.
TEST_F(DrawScaleTest, LargeLabelsBesideTheTicksAreDrawnOncePerPieceOrCharacter) {
  struct Case {
    const char* what;
    int32_t width, height;
    int16_t floatFigure, integerFigure, scaleLength, direction, margin;
    float baseValue, valueInc;
    int64_t mostDrawn, mostPixels;
  };
  const HFONT huge = FontOf(3495, 1000);
  for (const Case& c : {
           Case{"zeros on a long scale", 4096, 397, 32767, 0, 4186, 0, 5, 0.0f, 25.0f, 20, 8 * 4096 * 400},
           Case{"last digits of huge numbers", 398, 400, -22016, -7336, 90, 0, 5, 8.756e-32f, -1.27855e29f, 20,
                20 * 400 * 400},
           Case{"different whole numbers on a long scale", 4096, 397, -22785, 0, 4186, 0, 5, 0.0f, 25.0f, 100,
                64 * 1024 * 1024},
           Case{"zeros beside horizontal ticks", 397, 4096, 32767, 0, 4186, 1, 5, 0.0f, 25.0f, 20, 4 * 400 * 4096},
           Case{"zeros 100 pixels into the ticks", 4096, 397, 32767, 0, 4186, 0, -100, 0.0f, 25.0f, 1500,
                1500 * 130 * 397 + 8 * 4096 * 400},
       }) {
    ScaleLook look = Defaults(huge);
    look.scaleNum = 32767, look.auxScaleNum = 1, look.showStep = 1;
    look.floatFigure = c.floatFigure, look.integerFigure = c.integerFigure, look.scaleLength = c.scaleLength;
    look.scaleDirection = c.direction, look.showMargin = c.margin;
    look.baseValue = c.baseValue, look.valueInc = c.valueInc;
    const ScaleWork work = WorkOf(look, c.width, c.height);
    EXPECT_GT(work.labelsDrawn, 0) << c.what;
    EXPECT_LE(work.labelsDrawn, c.mostDrawn) << c.what;
    EXPECT_LE(work.labelPixels, c.mostPixels) << c.what;
  }
  DeleteObject(huge);
}

namespace {

// The scale painted in `rect` on a w x h bitmap, bounded and by the rules (every tick and label drawn whole),
// on contexts holding a black pen `penWidth` wide (which outlines dots).
std::pair<std::string, std::string> BoundedAndWhole(const ScaleLook& look, int32_t w, int32_t h, const RECT& rect,
                                                    int32_t penWidth = 1) {
  HPEN pen = CreatePen(PS_SOLID, penWidth, RGB(0, 0, 0));
  Canvas bounded(w, h, RGB(1, 2, 3));
  bounded.dc.SelectObject(pen);
  DrawScale(bounded.dc, rect, look);
  Canvas whole(w, h, RGB(1, 2, 3));
  whole.dc.SelectObject(pen);
  by_the_rules::DrawScaleByTheRules(whole.dc, rect, look);
  const std::pair<std::string, std::string> pictures{PictureOf(bounded), PictureOf(whole)};
  bounded.dc.SelectObject(HPEN{GetStockObject(BLACK_PEN).value});
  whole.dc.SelectObject(HPEN{GetStockObject(BLACK_PEN).value});
  DeleteObject(pen);
  return pictures;
}

}  // namespace

// Dots along a scale longer than the control, most of them outside the
// bitmap (or the control outside it), a few or many to a pixel, and line
// ticks many to a pixel: a dot wholly outside the bitmap and a tick drawn
// again later at its place are left out.
TEST_F(DrawScaleTest, DotsOutsideTheBitmapAndRepeatedTicksKeepThePixelsOfDrawingEverythingWhole) {
  struct Case {
    const char* what;
    int16_t scaleNum, auxScaleNum, showStep, scaleLength, scaleWidth, scaleType, direction, position, margin;
    RECT rect;  // on a 120 x 90 bitmap
  };
  const Case cases[] = {
      {"dense dots on a long horizontal scale", 3000, 1, 1, 900, 60, 2, 1, 0, 5, {0, 0, 120, 90}},
      {"dense dots on a long vertical scale", 3000, 1, 1, 900, 60, 2, 0, 1, 5, {0, 0, 120, 90}},
      {"a few dots to a pixel, two auxiliary ticks each", 700, 2, 3, 700, 80, 2, 1, 1, 2, {0, 0, 120, 90}},
      {"dots a few pixels apart", 60, 1, 1, 600, 40, 2, 1, 0, 5, {0, 0, 120, 90}},
      {"dots with labels over them", 3000, 1, 7, 900, 60, 2, 1, 0, -30, {0, 0, 120, 90}},
      {"a control wider than the bitmap", 3000, 1, 1, 100, 60, 2, 1, 0, 5, {-200, 0, 320, 90}},
      {"a control inside the bitmap, dots spilling out of it", 3000, 1, 1, 300, 90, 2, 1, 0, 5, {40, 10, 80, 70}},
      {"a tall control, dots spilling above and below it", 3000, 1, 1, 300, 90, 2, 0, 0, 5, {30, 30, 90, 60}},
      {"dense line ticks", 3000, 1, 1, 90, 30, 0, 1, 0, 5, {0, 0, 120, 90}},
      {"dense line ticks on a base line, three auxiliary ticks", 2000, 3, 5, 300, 50, 1, 0, 1, 5, {0, 0, 120, 90}},
  };
  for (const Case& c : cases) {
    ScaleLook look = Defaults(font);
    look.scaleNum = c.scaleNum, look.auxScaleNum = c.auxScaleNum, look.showStep = c.showStep;
    look.scaleLength = c.scaleLength, look.scaleWidth = c.scaleWidth, look.scaleType = c.scaleType;
    look.scaleDirection = c.direction, look.showPosition = c.position, look.showMargin = c.margin;
    const auto [bounded, whole] = BoundedAndWhole(look, 120, 90, c.rect);
    EXPECT_EQ(bounded, whole) << c.what;
    EXPECT_GT(Count(bounded, 'T') + Count(bounded, 'o'), 200) << c.what;  // dense dots show mostly outline
  }
}

// Dots as wide as the band across the whole control (ScaleWidth 100) along a
// scale longer than it, many covering each row: kept and drawn at once, each
// pixel once, between the labels that may lie on them.
TEST_F(DrawScaleTest, WideDotsManyToARowKeepThePixelsOfDrawingEveryDotWhole) {
  struct Case {
    const char* what;
    int16_t scaleNum, auxScaleNum, showStep, scaleLength, direction, position, margin;
    RECT rect;        // on a 120 x 90 bitmap
    bool labelsShow;  // labels drawn between the dots show between later ones
    int32_t penWidth = 1;
  };
  const Case cases[] = {
      {"wide dots a pixel or two apart, horizontal", 1000, 1, 1, 400, 1, 0, 5, {0, 0, 120, 90}, false},
      {"wide dots a pixel or two apart, vertical", 1000, 1, 1, 400, 0, 1, 5, {0, 0, 120, 90}, false},
      {"wide dots a few pixels apart, two auxiliary dots", 90, 2, 3, 300, 1, 1, 2, {0, 0, 120, 90}, false},
      {"wide dots with labels over every one", 300, 1, 1, 400, 1, 0, -60, {0, 0, 120, 90}, false},
      {"labels between wide dots", 9, 1, 1, 400, 1, 0, -8, {0, 0, 120, 90}, true},
      {"labels between wide dots, vertical", 9, 1, 1, 400, 0, 0, -35, {0, 0, 120, 90}, true},
      {"labels between wide dots, every third", 17, 1, 3, 400, 1, 1, -6, {0, 0, 120, 90}, true},
      {"wide dots with labels over every seventh", 60, 1, 7, 400, 0, 0, -50, {0, 0, 120, 90}, false},
      {"wide dots spilling out of a control inside the bitmap", 80, 1, 1, 400, 1, 0, 5, {30, 10, 90, 70}, false},
      {"a few wide dots", 3, 1, 1, 100, 1, 0, 5, {0, 0, 120, 90}, false},
      {"wide dots outlined 9 pixels wide", 200, 1, 1, 400, 1, 0, 5, {0, 0, 120, 90}, false, 9},
      {"wide dots outlined 4 pixels wide, two auxiliary dots", 90, 2, 3, 300, 0, 1, 2, {0, 0, 120, 90}, false, 4},
  };
  for (const Case& c : cases) {
    ScaleLook look = Defaults(font);
    look.scaleNum = c.scaleNum, look.auxScaleNum = c.auxScaleNum, look.showStep = c.showStep;
    look.scaleLength = c.scaleLength, look.scaleWidth = 100, look.scaleType = 2;
    look.scaleDirection = c.direction, look.showPosition = c.position, look.showMargin = c.margin;
    const auto [bounded, whole] = BoundedAndWhole(look, 120, 90, c.rect, c.penWidth);
    EXPECT_EQ(bounded, whole) << c.what;
    EXPECT_GT(Count(bounded, 'T') + Count(bounded, 'o'), 3000) << c.what;
    EXPECT_EQ(Count(bounded, 'x') > 100, c.labelsShow) << c.what;
  }
}

// Thousands of dots some 400 pixels wide along a scale four times as long as
// a 400 x 400 control (ScaleLength 400, only from a stream): drawn in one
// call that paints each pixel once, not one call per dot, also with a label
// deep over each dot (which the next dot hides); an auxiliary dot the next
// main dot covers is left out.
TEST_F(DrawScaleTest, WideDotsAcrossTheBitmapAreDrawnInOneCall) {
  for (int16_t direction : {0, 1})
    for (int16_t margin : {5, -150}) {
      ScaleLook look = Defaults(font);
      look.scaleNum = 32767, look.scaleWidth = 100, look.scaleLength = 400, look.scaleType = 2;
      look.scaleDirection = direction, look.showMargin = margin;
      const ScaleWork work = WorkOf(look, 400, 400);
      EXPECT_GT(work.ticksDrawn, 1000) << direction << " " << margin;
      EXPECT_EQ(work.dotCalls, 1) << direction << " " << margin;
      EXPECT_LT(work.dotsDrawn, work.ticksDrawn * 2 / 3) << direction << " " << margin;
    }
}

// Stored looks whose paint once took seconds: 65,533 dots some 1,230 pixels
// wide along a scale 4186 % as long as a 397 x 4096 control (or 4096 x 397),
// a few to a pixel. Of the dots only those that can reach the bitmap are
// drawn, the main and the auxiliary dot at most once each at a place for a
// run of ticks there.
TEST_F(DrawScaleTest, DenseDotsAlongAScaleFarLongerThanTheControlDrawOnlyThoseThatCanShow) {
  struct Case {
    const char* what;
    int32_t width, height;
    int16_t direction;
    int64_t mostDots;
  };
  // The dots that can show stand within the bitmap's 397 pixels and a dot's reach (616) either side.
  constexpr int64_t kPlaces = 397 + 2 * 616;
  for (const Case& c : {Case{"horizontal", 397, 4096, 1, 2 * kPlaces}, Case{"vertical", 4096, 397, 0, 4 * kPlaces}}) {
    ScaleLook look = Defaults(font);
    look.scaleNum = 32767, look.auxScaleNum = 1, look.showStep = 1;
    look.floatFigure = 32767, look.scaleLength = 4186, look.scaleType = 2, look.scaleDirection = c.direction;
    const ScaleWork work = WorkOf(look, c.width, c.height);
    EXPECT_LE(work.ticksDrawn, c.mostDots) << c.what;
    EXPECT_GT(work.ticksDrawn, kPlaces / 2) << c.what;
  }
}

// Labels deep over the ticks along a scale longer than the control, so that
// many labels come between two ticks that show (or before the first, or after
// the last): drawn in any order among themselves, but under the next tick. In
// a large heavy font (its characters each drawn once for all their places) and
// the control's own font, over line ticks, a base line and dots.
TEST_F(DrawScaleTest, LabelsDeepOverTheTicksKeepThePixelsOfDrawingEverythingWhole) {
  struct Case {
    const char* what;
    int16_t scaleNum, auxScaleNum, showStep, floatFigure, scaleLength, scaleWidth, scaleType, direction, position;
    int16_t margin, lineWidth;
    int32_t fontHeight, fontWeight;
    float valueInc;
  };
  const Case cases[] = {
      {"zeros in a heavy font over long horizontal ticks", 3000, 1, 1, 400, 900, 90, 0, 1, 0, -60, 3, 150, 1000, 25.0f},
      {"zeros in a heavy font over long vertical ticks", 3000, 1, 1, 400, 900, 90, 0, 0, 1, -60, 3, 150, 1000, 25.0f},
      {"digits in a heavy font over a base line", 2000, 2, 3, 1, 700, 80, 1, 1, 1, -50, 3, 150, 1000, 0.37f},
      {"whole numbers in a heavy font over dots", 1500, 1, 1, 0, 600, 90, 2, 1, 0, -40, 3, 150, 1000, 7.0f},
      {"short labels over long horizontal ticks", 3000, 1, 1, 1, 900, 90, 0, 1, 0, -50, 3, 12, 400, 0.1f},
      {"short labels over long vertical ticks, every fifth", 3000, 1, 5, 2, 900, 90, 0, 0, 0, -60, 3, 12, 400, 1.5f},
      {"short labels over dots", 3000, 1, 1, 1, 900, 90, 2, 0, 1, -40, 3, 12, 400, 25.0f},
      {"a few labels a tick apart", 40, 3, 1, 1, 300, 90, 0, 1, 1, -40, 3, 20, 700, 3.0f},
      {"one-pixel horizontal ticks", 3000, 1, 1, 1, 900, 90, 0, 1, 0, -50, 1, 12, 400, 0.1f},
      {"one-pixel vertical ticks", 3000, 1, 1, 1, 900, 90, 0, 0, 0, -50, 1, 12, 400, 0.1f},
  };
  for (const Case& c : cases) {
    const HFONT caseFont = FontOf(c.fontHeight, c.fontWeight);
    ScaleLook look = Defaults(caseFont);
    look.scaleNum = c.scaleNum, look.auxScaleNum = c.auxScaleNum, look.showStep = c.showStep;
    look.floatFigure = c.floatFigure, look.scaleLength = c.scaleLength, look.scaleWidth = c.scaleWidth;
    look.scaleType = c.scaleType, look.scaleDirection = c.direction, look.showPosition = c.position;
    look.showMargin = c.margin, look.scaleLineWidth = c.lineWidth, look.valueInc = c.valueInc;
    for (auto [w, h] : {std::pair{120, 90}, std::pair{90, 120}}) {
      const std::string bounded = Drawn(look, w, h);
      EXPECT_EQ(bounded, DrawnByTheRules(look, w, h)) << c.what << " on " << w << " x " << h;
      EXPECT_GT(Count(bounded, 'x'), 100) << c.what;
      EXPECT_GT(Count(bounded, 'T') + Count(bounded, 'o'), 100) << c.what;
    }
    DeleteObject(caseFont);
  }
}

// A stored look whose paint once took seconds: a heavy font some 3500 pixels
// tall beside 65,533 ticks along a horizontal 397 x 4096 scale 4186 % as long
// as the control, the labels (the zeros of 32,767 decimals) 1000 pixels deep
// over the ticks. Ticks outside the bitmap are left out, and the labels between
// two ticks that show are drawn a character for all of them: a few outputs per
// column, not one per label.
TEST_F(DrawScaleTest, LabelsDeepOverTicksAlongAScaleFarLongerThanTheControlDrawAFewOutputsPerColumn) {
  const HFONT huge = FontOf(3495, 1000);
  ScaleLook look = Defaults(huge);
  look.scaleNum = 32767, look.auxScaleNum = 1, look.showStep = 1;
  look.floatFigure = 32767, look.scaleLength = 4186, look.scaleDirection = 1, look.showMargin = -1000;
  const ScaleWork work = WorkOf(look, 397, 4096);
  EXPECT_LE(work.ticksDrawn, 4 * 397);
  EXPECT_LE(work.labelsDrawn, 2 * 397);
  EXPECT_GT(work.labelsDrawn, 0);
  DeleteObject(huge);
}

// Fields wider than 32767 characters (IntegerFigure + FloatFigure + 1 up to
// 65535 with values the setters accept): the blanks run as long as the width
// asks, so centred and left-aligned labels stand where the text formatted
// whole puts them.
TEST_F(DrawScaleTest, LabelsPaddedToTheWholeFieldWidthStandWhereTheWholeTextPutsThem) {
  struct Case {
    const char* what;
    int32_t width, height;
    int16_t integerFigure, floatFigure, direction, position;
  };
  for (const Case& c : {Case{"a field of 33001 centred", 300, 100, 2000, 31000, 1, 0},
                        Case{"a field of 33001 centred below", 300, 100, 2000, 31000, 1, 1},
                        Case{"a field of 65535 centred", 300, 100, 32767, 32767, 1, 0},
                        Case{"a field of 65533 centred", 300, 100, 32766, 32765, 1, 1},
                        Case{"a field of 65535 left-aligned", 300, 100, 32767, 32767, 0, 1}}) {
    ScaleLook look = Defaults(font);
    look.integerFigure = c.integerFigure, look.floatFigure = c.floatFigure;
    look.scaleDirection = c.direction, look.showPosition = c.position;
    const std::string bounded = Drawn(look, c.width, c.height);
    EXPECT_EQ(bounded, DrawnByTheRules(look, c.width, c.height)) << c.what;
  }
}

namespace {

// "" when two pictures agree, else how many pixels differ and where the first is.
std::string Mismatch(const std::string& a, const std::string& b) {
  if (a == b) return "";
  if (a.size() != b.size()) return "pictures of different sizes";
  const size_t width = a.find('\n') + 1;
  size_t differ = 0, first = std::string::npos;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) {
      ++differ;
      if (first == std::string::npos) first = i;
    }
  return std::to_string(differ) + " pixels differ, the first at (" + std::to_string(first % width) + ", " +
         std::to_string(first / width) + "): '" + a[first] + "' for '" + b[first] + "'";
}

// The scale recorded into a metafile and played back onto a bitmap; none when the recording is too large to hold.
std::optional<std::string> PlayedBack(const ScaleLook& look, int32_t w, int32_t h) {
  gdi::MetafileDC recording;
  DrawScale(recording, RECT{0, 0, w, h}, look);
  HMETAFILE metafile = recording.Close();
  if (!metafile) return std::nullopt;
  Canvas canvas(w, h, RGB(1, 2, 3));
  PlayMetaFile(canvas.dc, metafile);
  DeleteMetaFile(metafile);
  return PictureOf(canvas);
}

}  // namespace

// More ticks than 65,536, as the setters accept them: every auxiliary tick and
// every label is drawn where the rules put it, on the screen and, where the
// recording holds, in a metafile played back.
TEST_F(DrawScaleTest, ScalesOfMoreThanSixtyFiveThousandTicksDrawEveryTickAndLabel) {
  struct Case {
    const char* what;
    int32_t width, height;
    int16_t scaleNum, auxScaleNum, showStep, scaleType, direction, position, floatFigure;
    float valueInc;
  };
  const Case cases[] = {
      {"the defaults with 32767 auxiliary ticks: a band of ticks, a label at every one", 100, 200, 3, 32767, 1, 0, 0, 0,
       1, 25.0f},
      {"... labelled every 30000th tick, on auxiliary ticks too", 100, 200, 3, 32767, 30000, 0, 0, 0, 1, 25.0f},
      {"... every 32767th", 100, 200, 3, 32767, 32767, 0, 0, 0, 1, 25.0f},
      {"eleven main ticks of 6553 auxiliary ones, every 6554th labelled", 100, 400, 11, 6553, 6554, 0, 0, 0, 1, 25.0f},
      {"... every 6553rd", 100, 400, 11, 6553, 6553, 0, 0, 0, 1, 25.0f},
      {"a base line on the right, numbers that round", 120, 300, 4, 30000, 7, 1, 0, 1, 2, 0.1f},
      {"dots, horizontal", 300, 80, 5, 20000, 3, 2, 1, 0, 1, 1.5f},
      {"line ticks, horizontal, labels below", 300, 80, 40, 2000, 1, 0, 1, 1, 0, -7.0f},
      {"many main ticks with a few auxiliary ones", 200, 300, 30000, 3, 1, 0, 0, 0, 3, 0.37f},
      {"many main ticks, dots", 200, 300, 20000, 4, 5, 2, 0, 1, 1, 25.0f},
  };
  for (const Case& c : cases) {
    ScaleLook look = Defaults(font);
    look.scaleNum = c.scaleNum, look.auxScaleNum = c.auxScaleNum, look.showStep = c.showStep;
    look.scaleType = c.scaleType, look.scaleDirection = c.direction, look.showPosition = c.position;
    look.floatFigure = c.floatFigure, look.valueInc = c.valueInc;
    const std::string rules = DrawnByTheRules(look, c.width, c.height);
    EXPECT_EQ(Mismatch(Drawn(look, c.width, c.height), rules), "") << c.what;
    if (const std::optional<std::string> played = PlayedBack(look, c.width, c.height)) {
      EXPECT_EQ(Mismatch(*played, rules), "") << c.what << ", played back";
    }
    EXPECT_GT(Count(rules, 'x'), 100) << c.what;
  }
}

// Random scales (a fixed seed): sizes, directions, tick shapes, sides, counts,
// steps, figures, numbers, line widths, margins and extents, drawn bounded on
// the screen and recorded into a metafile, beside every tick and label drawn
// whole by the rules.
TEST_F(DrawScaleTest, RandomScalesOnTheScreenAndInAMetafileDrawTheRulesPicture) {
  uint64_t seed = 20240611;
  auto next = [&seed](uint64_t below) {
    seed = seed * 6364136223846793005u + 1442695040888963407u;
    return int64_t((seed >> 17) % below);
  };
  const HFONT heavy = FontOf(20, 1000);
  int compared = 0, played = 0;
  for (int c = 0; c < 70; ++c) {
    ScaleLook look = Defaults(next(4) == 0 ? heavy : font);
    const int32_t w = int32_t(20 + next(c % 9 == 0 ? 600 : 260)), h = int32_t(20 + next(c % 9 == 1 ? 600 : 260));
    look.scaleDirection = int16_t(next(2)), look.scaleType = int16_t(next(3)), look.showPosition = int16_t(next(2));
    // Counts up to some 80,000 ticks: many main ticks, many auxiliary ones, or both.
    switch (next(3)) {
      case 0: look.scaleNum = int16_t(2 + next(c % 4 ? 400 : 20000)), look.auxScaleNum = int16_t(next(5)); break;
      case 1: look.scaleNum = int16_t(2 + next(6)), look.auxScaleNum = int16_t(next(c % 4 ? 3000 : 12000)); break;
      default: look.scaleNum = int16_t(2 + next(200)), look.auxScaleNum = int16_t(next(200)); break;
    }
    const int64_t ticks = int64_t{look.scaleNum} + int64_t{look.scaleNum - 1} * look.auxScaleNum;
    look.showStep = int16_t(next(3) == 0 ? 1 + next(int64_t(look.auxScaleNum) + 2) : 1 + next(ticks > 40000 ? 9 : 3));
    look.integerFigure = int16_t(next(5) == 0 ? next(300) : next(6));
    look.floatFigure = int16_t(next(6) == 0 ? next(400) : next(4));
    look.scaleLineWidth = int16_t(1 + next(next(4) == 0 ? 40 : 5));
    look.showMargin = int16_t(next(5) == 0 ? -next(30) : next(12));
    look.scaleLength = int16_t(1 + next(100)), look.scaleWidth = int16_t(1 + next(100));
    const float incs[] = {25.0f, 0.1f, -0.37f, 1e-3f, 3.0e5f, 7.0f, -1.0f, 0.5f, 1e30f, 1e-30f};
    look.valueInc = incs[next(10)] * float(1 + next(7));
    look.baseValue = next(3) == 0 ? float(next(2000)) - 1000.0f : 0.0f;
    const std::string rules = DrawnByTheRules(look, w, h);
    const std::string what = "case " + std::to_string(c) + ": " + std::to_string(w) + " x " + std::to_string(h) +
                             ", ScaleNum " + std::to_string(look.scaleNum) + ", AuxScaleNum " +
                             std::to_string(look.auxScaleNum) + ", ShowStep " + std::to_string(look.showStep);
    ASSERT_EQ(Mismatch(Drawn(look, w, h), rules), "") << what;
    ++compared;
    if (const std::optional<std::string> picture = PlayedBack(look, w, h)) {
      ASSERT_EQ(Mismatch(*picture, rules), "") << what << ", played back";
      ++played;
    }
  }
  EXPECT_EQ(compared, 70);
  EXPECT_GT(played, 50);
  DeleteObject(heavy);
}

// A recording keeps every call, in order: ticks that make no call (a line
// width of 0, as metafile scaling gives small targets, or lines outside the
// control) are passed over a run of one position at a time, their labels
// still recorded. The largest counts then record only their labels.
TEST_F(DrawScaleTest, ARecordingPassesOverTicksThatDrawNothing) {
  struct Case {
    const char* what;
    int16_t scaleNum, auxScaleNum, showStep, scaleLineWidth, scaleLength;
  };
  for (const Case& c :
       {Case{"line width 0", 30, 3000, 7, 0, 90}, Case{"lines outside the control", 30, 3000, 7, 3, 400},
        Case{"line width 0, every tick labelled", 5, 300, 1, 0, 90}}) {
    ScaleLook look = Defaults(font);
    look.scaleNum = c.scaleNum, look.auxScaleNum = c.auxScaleNum, look.showStep = c.showStep;
    look.scaleLineWidth = c.scaleLineWidth, look.scaleLength = c.scaleLength;
    const std::optional<std::string> played = PlayedBack(look, 100, 200);
    ASSERT_TRUE(played) << c.what;
    EXPECT_EQ(Mismatch(*played, DrawnByTheRules(look, 100, 200)), "") << c.what;
  }
  ScaleLook largest = Defaults(font);
  largest.scaleNum = largest.auxScaleNum = largest.showStep = 32767;
  largest.scaleLineWidth = 0;
  gdi::MetafileDC recording;
  ScaleWork work;
  DrawScale(recording, RECT{0, 0, 100, 200}, largest, &work);
  HMETAFILE metafile = recording.Close();
  ASSERT_NE(metafile, HMETAFILE{});
  EXPECT_EQ(work.labelsDrawn, 32767);  // every 32767th of 32767 + 32766 * 32767 ticks
  EXPECT_LE(work.ticksDrawn, 32767);   // the main ticks
  DeleteMetaFile(metafile);
}

// On a scaled mapping the walk goes by runs of one logical position too, every
// label drawn whole: the pixels of drawing every tick and label in turn.
TEST_F(DrawScaleTest, AScaledMappingDrawsTheRulesPicture) {
  struct Case {
    const char* what;
    int16_t scaleNum, auxScaleNum, showStep, scaleType, direction;
    int32_t windowExt, viewportExt;
  };
  for (const Case& c : {Case{"half size, many ticks to a position", 40, 2000, 97, 0, 0, 2, 1},
                        Case{"half size, a base line, horizontal", 300, 20, 3, 1, 1, 2, 1},
                        Case{"double size, dots", 30, 200, 5, 2, 0, 1, 2},
                        Case{"a third larger, line ticks", 200, 50, 11, 0, 1, 3, 4}}) {
    ScaleLook look = Defaults(font);
    look.scaleNum = c.scaleNum, look.auxScaleNum = c.auxScaleNum, look.showStep = c.showStep;
    look.scaleType = c.scaleType, look.scaleDirection = c.direction;
    const int32_t w = 240, h = 180;
    const RECT logical{0, 0, w * c.windowExt / c.viewportExt, h * c.windowExt / c.viewportExt};
    auto scaled = [&](auto&& draw) {
      Canvas canvas(w, h, RGB(1, 2, 3));
      canvas.dc.SetMapMode(MM_ANISOTROPIC);
      canvas.dc.SetWindowExt(c.windowExt, c.windowExt);
      canvas.dc.SetViewportExt(c.viewportExt, c.viewportExt);
      draw(canvas.dc);
      return PictureOf(canvas);
    };
    const std::string bounded = scaled([&](gdi::DeviceContext& dc) { DrawScale(dc, logical, look); });
    const std::string rules =
        scaled([&](gdi::DeviceContext& dc) { by_the_rules::DrawScaleByTheRules(dc, logical, look); });
    EXPECT_EQ(Mismatch(bounded, rules), "") << c.what;
    EXPECT_GT(Count(rules, 'T'), 100) << c.what;
  }
  // The largest counts: a few ticks per logical position (each label of every 32767th tick drawn whole).
  ScaleLook largest = Defaults(font);
  largest.scaleNum = largest.auxScaleNum = largest.showStep = 32767;
  Canvas canvas(200, 200);
  canvas.dc.SetMapMode(MM_ANISOTROPIC);
  canvas.dc.SetWindowExt(2, 2);
  canvas.dc.SetViewportExt(1, 1);
  ScaleWork work;
  DrawScale(canvas.dc, RECT{0, 0, 400, 400}, largest, &work);
  EXPECT_LE(work.ticksDrawn, 4 * 400);
}

// A scale far longer than the control (ScaleLength from a stream) makes
// MapInt's 32-bit product wrap: the positions jump back and sweep again. The
// walk follows them run by run, passing over the stretches that cannot show,
// and draws the rules' picture; the largest counts stay a few ticks per row.
TEST_F(DrawScaleTest, PositionsThatWrapDrawTheRulesPicture) {
  struct Case {
    const char* what;
    int32_t width, height;
    int16_t scaleNum, auxScaleNum, showStep, scaleLength, scaleType, direction;
  };
  const Case cases[] = {
      {"main ticks wrapping, horizontal", 400, 90, 16385, 0, 1, 32767, 0, 1},
      {"main ticks wrapping, vertical dots", 90, 400, 20000, 1, 3, 32767, 2, 0},
      {"main ticks wrapping, on a base line", 400, 90, 30000, 1, 1, 32000, 1, 1},
      {"auxiliary ticks wrapping", 400, 90, 3, 32767, 1, 32767, 0, 1},
      {"auxiliary ticks wrapping, vertical", 90, 400, 4, 20000, 2, 25000, 0, 0},
  };
  for (const Case& c : cases) {
    ScaleLook look = Defaults(font);
    look.scaleNum = c.scaleNum, look.auxScaleNum = c.auxScaleNum, look.showStep = c.showStep;
    look.scaleLength = c.scaleLength, look.scaleType = c.scaleType, look.scaleDirection = c.direction;
    const std::string rules = DrawnByTheRules(look, c.width, c.height);
    EXPECT_EQ(Mismatch(Drawn(look, c.width, c.height), rules), "") << c.what;
    EXPECT_GT(Count(rules, 'T') + Count(rules, 'o'), 50) << c.what;
  }
  for (int16_t length : {1700, 20000, 32767}) {
    ScaleLook look = Defaults(font);
    look.scaleNum = look.auxScaleNum = 32767, look.scaleLength = length;
    const ScaleWork work = WorkOf(look, 400, 400);
    EXPECT_LE(work.ticksDrawn, 4 * 400) << length;
    EXPECT_LE(work.labelsFormatted, 64 * 400) << length;
  }
}
