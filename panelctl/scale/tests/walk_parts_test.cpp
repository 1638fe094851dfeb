// The parts the tick walk stands on: positions taken in runs agree with
// MapInt one by one, numbers passed over in one step agree with adding the
// increment in single precision one label at a time, and the ink cover of
// clear labels tells a character that inks a new pixel from one that does not,
// and one column's ink shifted over many rows gives the rows of adding each shift.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "base/codepage.h"
#include "canvas.h"
#include "gdi/objects.h"
#include "ink_cover.h"
#include "label_numbers.h"
#include "panelctl/value_map.h"
#include "position_runs.h"
#include "shifted_ink.h"

using namespace nivaro;

namespace {

TEST(PositionRuns, EveryIndexGetsMapIntsPositionInRunsOfOnePosition) {
  struct Case {
    int32_t a, b, span, from, to;
  };
  for (const Case& c :
       {Case{379, 20, 32766, 0, 32766}, Case{20, 379, 32766, 0, 32766}, Case{5, 5, 100, 0, 100}, Case{100, 99, 2, 1, 1},
        Case{0, 4000, 3, 0, 3}, Case{-50, 7, 32768, 1, 32767}, Case{10, 10, 1, 0, 0}, Case{300, -300, 999, 0, 999}}) {
    std::vector<int32_t> walked;
    int32_t previous = 0;
    bool first = true;
    ForEachPositionRun(c.a, c.b, c.span, c.from, c.to, [&](const PositionRun& run) {
      ASSERT_EQ(run.from, c.from + int32_t(walked.size()));
      ASSERT_LE(run.from, run.to);
      if (!first) {
        ASSERT_NE(run.at, previous) << "neighbouring runs share a position";
      }
      first = false, previous = run.at;
      for (int32_t j = run.from; j <= run.to; ++j) walked.push_back(run.at);
    });
    ASSERT_EQ(walked.size(), size_t(c.to - c.from + 1)) << c.a << " " << c.b;
    for (int32_t j = c.from; j <= c.to; ++j) ASSERT_EQ(walked[j - c.from], MapInt(c.a, c.b, 0, c.span, j)) << j;
  }
  EXPECT_TRUE(PositionsCannotWrap(0, 4096, 32768));
  EXPECT_FALSE(PositionsCannotWrap(0, 1 << 20, 32766));
}

TEST(LabelNumbers, PassingOverNumbersAgreesWithAddingThemOneByOne) {
  struct Case {
    float base, inc;
    bool exact;
  };
  // 2^24 + 1 rounds back to 2^24: those sums are not exact and must be added one by one.
  for (const Case& c : {Case{0.0f, 25.0f, true}, Case{-1000.0f, 0.5f, true}, Case{16777216.0f, 1.0f, false},
                        Case{16777000.0f, 1.0f, false}, Case{0.0f, 0.1f, false}, Case{-0.0f, 0.0f, true},
                        Case{3e38f, 1e38f, false}, Case{NAN, 1.0f, false}, Case{1.0f, INFINITY, false}}) {
    const int64_t count = 1000;
    for (int64_t skip : {int64_t{1}, int64_t{7}, int64_t{999}}) {
      LabelNumbers numbers(c.base, c.inc, count);
      EXPECT_EQ(numbers.Exact(), c.exact) << c.base << " " << c.inc;
      float added = c.base;
      for (int64_t i = 0; i < skip; ++i) added += c.inc;
      numbers.Skip(skip);
      const float next = numbers.Next();
      EXPECT_TRUE(next == added || (std::isnan(next) && std::isnan(added))) << c.base << " " << c.inc << " " << skip;
      EXPECT_EQ(std::signbit(next), std::signbit(added));
    }
  }
}

TEST(InkCover, ACharacterInksOnlyPixelsNotInkedBeforeInsideTheArea) {
  LOGFONT lf;
  lf.lfHeight = -12;
  lf.lfCharSet = SHIFTJIS_CHARSET;
  lf.lfFaceName = Utf8ToCp932("ＭＳ Ｐゴシック");
  const HFONT font = CreateFontIndirect(lf);
  gdi::testing::Canvas canvas(100, 40);
  const HFONT previous = canvas.dc.SelectObject(font);
  // Columns -2 .. 10 and rows -2 .. 16 from the pen and top hold any of these characters' ink.
  InkCover cover(canvas.dc, RECT{10, 10, 90, 30}, "0128 ", -2, 10, -2, 16);
  ASSERT_TRUE(cover.Usable());
  struct Step {
    const char* what;
    char c;
    int64_t pen, top;
    bool inks;
  };
  const Step steps[] = {
      {"a first zero", '0', 20, 12, true},
      {"the same zero again", '0', 20, 12, false},
      {"a zero a pixel lower", '0', 20, 13, true},
      {"a one over the zeros", '1', 20, 12, true},
      {"a blank", ' ', 40, 12, false},
      {"a zero left of the area", '0', -20, 12, false},
      {"a zero below the area", '0', 40, 40, false},
      {"an eight where only its edge shows", '8', 86, 12, true},
      {"that eight again", '8', 86, 12, false},
      {"a zero across a word's end", '0', 70, 12, true},
      {"that zero again", '0', 70, 12, false},
  };
  for (const Step& s : steps) EXPECT_EQ(cover.Ink(s.c, s.pen, s.top), s.inks) << s.what;
  canvas.dc.SelectObject(previous);
  DeleteObject(font);
}

TEST(ShiftedInk, AColumnsRunsShiftedOverEveryOffsetGiveTheRowsOfShiftingThemOneByOne) {
  struct Case {
    const char* what;
    std::vector<RowSpan> runs;
    std::vector<int64_t> offsets;
  };
  const Case cases[] = {
      {"one run over neighbouring offsets", {{5, 9}}, {0, 1, 2, 3}},
      {"one offset", {{-3, 2}, {6, 7}}, {0}},
      {"offsets as far apart as the run is long", {{0, 3}}, {0, 3, 6}},
      {"offsets a row further apart than that", {{0, 3}}, {0, 4, 8, 9}},
      {"a short and a long run over mixed gaps", {{0, 1}, {4, 10}}, {0, 1, 2, 5, 6, 12, 30, 31}},
      {"runs whose shifts overlap", {{0, 2}, {3, 4}, {8, 9}}, {0, 2, 4, 7, 9}},
      {"runs whose shifts touch", {{0, 1}, {2, 3}}, {0, 1}},
      {"no runs", {}, {0, 5}},
  };
  for (const Case& c : cases) {
    std::set<int64_t> rows;  // every run added at every offset
    for (int64_t offset : c.offsets)
      for (const RowSpan& run : c.runs)
        for (int64_t row = run.top; row < run.bottom; ++row) rows.insert(row + offset);
    ShiftedInk shifted(c.offsets);
    std::vector<RowSpan> spans;
    for (int pass = 0; pass < 2; ++pass) {  // the second from what the first kept
      shifted.ColumnSpans(c.runs, spans);
      std::set<int64_t> covered;
      for (size_t i = 0; i < spans.size(); ++i) {
        ASSERT_LT(spans[i].top, spans[i].bottom) << c.what;
        if (i > 0) {
          ASSERT_LT(spans[i - 1].bottom, spans[i].top) << c.what << ": spans apart";
        }
        for (int64_t row = spans[i].top; row < spans[i].bottom; ++row) covered.insert(row);
      }
      EXPECT_EQ(covered, rows) << c.what;
    }
  }
}

}  // namespace
