// The parts the tick walk stands on: positions taken in runs agree with
// MapInt one by one, numbers passed over in one step agree with adding the
// increment in single precision one label at a time, and the ink cover of
// clear labels tells a character that inks a new pixel from one that does not,
// and one column's ink shifted over many rows gives the rows of adding each shift.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "base/codepage.h"
#include "base/number_format.h"
#include "canvas.h"
#include "gdi/objects.h"
#include "ink_cover.h"
#include "label_digits.h"
#include "label_numbers.h"
#include "linear_residues.h"
#include "panelctl/value_map.h"
#include "position_runs.h"
#include "printed_values.h"
#include "shifted_ink.h"

using namespace nivaro;

namespace {

// ForEachPositionRun groups consecutive indices that MapInt sends to one position into runs. These
// must come in index order, without gaps, and neighbouring runs must differ.
TEST(PositionRuns, EveryIndexGetsMapIntsPositionInRunsOfOnePosition) {
  struct Case {
    int32_t a, b, span, from, to;
  };
  for (const Case& c :
       {Case{379, 20, 32766, 0, 32766}, Case{20, 379, 32766, 0, 32766}, Case{5, 5, 100, 0, 100}, Case{100, 99, 2, 1, 1},
        Case{0, 4000, 3, 0, 3}, Case{-50, 7, 32768, 1, 32767}, Case{10, 10, 1, 0, 0}, Case{300, -300, 999, 0, 999},
        // products that wrap as MapInt's do, quotients that cross zero, sums past 32 bits:
        Case{0, 1 << 20, 32766, 0, 32766}, Case{4000, -(1 << 27), 32768, 1, 32767}, Case{-(1 << 28), 1 << 28, 3, 0, 3},
        Case{INT32_MAX - 5, INT32_MIN + 7, 32768, 1, 32767}, Case{INT32_MIN, INT32_MAX, 1, 0, 1},
        Case{1 << 30, -(1 << 30), 2, 0, 2}, Case{123, 123 + 131072, 32768, 1, 32767}}) {
    std::vector<int32_t> walked;
    int32_t previous = 0;
    bool first = true;
    // run.from must equal the next index not yet walked, which proves the runs tile from..to in
    // order.
    ForEachPositionRun(c.a, c.b, c.span, c.from, c.to, [&](const PositionRun& run) {
      ASSERT_EQ(run.from, c.from + int32_t(walked.size()));
      ASSERT_LE(run.from, run.to);
      if (!first) {
        ASSERT_NE(run.at, previous) << "neighbouring runs share a position";
      }
      first = false, previous = run.at;
      for (int32_t j = run.from; j <= run.to; ++j) walked.push_back(run.at);
    });
    // The expanded runs must hold exactly one position per index, each equal to MapInt's result
    // for that index.
    ASSERT_EQ(walked.size(), size_t(c.to - c.from + 1)) << c.a << " " << c.b;
    for (int32_t j = c.from; j <= c.to; ++j) ASSERT_EQ(walked[j - c.from], MapInt(c.a, c.b, 0, c.span, j)) << j;
    // With a window: the runs inside it, and the stretches between them (all outside), in order.
    for (const auto& [low, high] : {std::pair{-100, 100}, std::pair{0, 4000}, std::pair{INT32_MIN, -5000}}) {
      // next is the first index not yet covered. Both callbacks must start there, so runs and
      // outside stretches interleave with no gap or overlap.
      int32_t next = c.from;
      ForEachRunWithin(
          c.a, c.b, c.span, c.from, c.to, low, high,
          [&](const PositionRun& run) {
            ASSERT_EQ(run.from, next);
            ASSERT_TRUE(run.at >= low && run.at <= high);
            for (int32_t j = run.from; j <= run.to; ++j) ASSERT_EQ(run.at, MapInt(c.a, c.b, 0, c.span, j));
            next = run.to + 1;
          },
          [&](int32_t from, int32_t to) {
            ASSERT_EQ(from, next);
            for (int32_t j = from; j <= to; ++j) {
              const int32_t at = MapInt(c.a, c.b, 0, c.span, j);
              ASSERT_FALSE(at >= low && at <= high) << j;
            }
            next = to + 1;
          });
      // Together the runs and stretches must end exactly one past to.
      ASSERT_EQ(next, c.to + 1);
    }
  }
  // 4096 * 32768 = 2^27 fits in int32, but 2^20 * 32766 is about 3.4e10, past 2^31.
  EXPECT_TRUE(PositionsCannotWrap(0, 4096, 32768));
  EXPECT_FALSE(PositionsCannotWrap(0, 1 << 20, 32766));
}

// Comparing bit patterns keeps -0.0 apart from 0.0 and lets a NaN match an identical NaN, which ==
// would not.
bool SameNumber(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

// Bases and increments across the float range: steps that round (halfway ones too), numbers that cross powers of
// two, zero and the subnormals, stall, overflow, and numbers that are not finite.
std::vector<std::pair<float, float>> NumberCases() {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  std::vector<std::pair<float, float>> cases = {{0.0f, 25.0f},
                                                {-0.0f, 25.0f},
                                                {-0.0f, -1e-45f},
                                                {-1000.0f, 0.5f},
                                                {16777216.0f, 1.0f},
                                                {16777000.0f, 1.0f},
                                                {0.0f, 0.1f},
                                                {-0.0f, 0.0f},
                                                {-0.0f, -0.0f},
                                                {0.0f, -0.0f},
                                                {3e38f, 1e38f},
                                                {-3e38f, -1e37f},
                                                {NAN, 1.0f},
                                                {1.0f, INFINITY},
                                                {kInf, -kInf},
                                                {-5.0f, 0.37f},
                                                {8388608.0f, 0.5f},
                                                {8388609.0f, 0.5f},
                                                {8388608.0f, 1.5f},
                                                {8388609.0f, 2.5f},
                                                {-8388609.0f, -0.5f},
                                                {1e-40f, 1e-45f},
                                                {-1e-40f, 3e-45f},
                                                {-1e-38f, 7e-40f},
                                                {1e-38f, -1.17549435e-38f},
                                                {0.0f, 1e-30f},
                                                {1e30f, -3e28f},
                                                {536870912.0f, 25.0f},
                                                {1.0f, 0x1.000002p-24f},
                                                {1.0f, 0x1p-24f},
                                                {3.4e38f, 3e31f},
                                                {-3.4e38f, -2.03e31f},
                                                {100.0f, -25.0f},
                                                {0.1f, -0.1f},
                                                {2.0f, -0x1.8p-23f}};
  // The fixed seed makes the 300 random cases the same on every run.
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed;
  };
  for (int i = 0; i < 300; ++i) {
    // Any bit pattern for the base; increments some powers of two below it, or any.
    const float base = std::bit_cast<float>(next());
    float inc = std::bit_cast<float>(next());
    if (std::isfinite(base) && i % 3 != 0)
      inc = std::ldexp(std::bit_cast<float>((next() & 0x807FFFFFu) | 0x3F800000u), std::ilogb(base) - int(next() % 30));
    cases.emplace_back(base, inc);
  }
  return cases;
}

// Skip(n) followed by Next() must give, bit for bit, the float reached by n single-precision adds.
TEST(LabelNumbers, PassingOverNumbersAgreesWithAddingThemOneByOne) {
  for (const auto& [base, inc] : NumberCases()) {
    std::vector<float> added{base};  // the numbers one by one
    // The reference is 3000 sequential float adds, so every skip below indexes within it.
    for (int i = 0; i < 3000; ++i) added.push_back(added.back() + inc);
    for (int64_t skip : {int64_t{1}, int64_t{2}, int64_t{7}, int64_t{999}, int64_t{3000}}) {
      LabelNumbers numbers(base, inc);
      numbers.Skip(skip);
      ASSERT_TRUE(SameNumber(numbers.Next(), added[skip])) << base << " " << inc << " " << skip;
    }
    // Passing over in uneven parts, and each stretch's numbers as its step says.
    LabelNumbers numbers(base, inc);
    int64_t at = 0;
    // part runs 1, 4, 13, 6, 2, 7, 5, 16, ... and repeats after 17, giving uneven skips.
    for (int64_t part = 1; at + part < int64_t(added.size()); part = part * 3 % 17 + 1) {
      // Ahead gives a stretch of at least one number. Step 0 means the number holds still across
      // it. Otherwise the i-th number is exactly (first + i * step) * 2^exponent.
      const LabelNumbers::Stretch stretch = numbers.Ahead(int64_t(added.size()) - at);
      ASSERT_GE(stretch.length, 1);
      for (int64_t i = 0; i < stretch.length && at + i < int64_t(added.size()); ++i) {
        const float expected = added[at + i];
        if (stretch.step == 0) {
          ASSERT_TRUE(SameNumber(stretch.number, expected)) << base << " " << inc << " " << at + i;
        } else {
          ASSERT_TRUE(
              SameNumber(expected, float(std::ldexp(double(stretch.first + i * stretch.step), stretch.exponent))))
              << base << " " << inc << " " << at + i;
        }
      }
      // Peek must show the current number without moving past it.
      ASSERT_TRUE(SameNumber(numbers.Peek(), added[at]));
      int64_t finite = 0;
      while (finite < 40 && at + finite < int64_t(added.size()) && std::isfinite(added[at + finite])) ++finite;
      // FiniteAhead(k) counts the finite numbers from the current one, stopping at k or at the
      // first non-finite number.
      ASSERT_EQ(numbers.FiniteAhead(std::min<int64_t>(40, int64_t(added.size()) - at)), finite) << base << " " << inc;
      numbers.Skip(part);
      at += part;
    }
  }
}

// The largest counts a scale has: about 1.07e9 numbers passed over in a few steps per power of two crossed.
TEST(LabelNumbers, AThousandMillionNumbersAgreeWithAddingThemOneByOne) {
  for (const auto& [base, inc] : {std::pair{-3.0f, 0.1f}}) {
    // 32767 * 32767 = 1,073,676,289 adds, which is why the reference loop uses one pair only.
    constexpr int64_t kCount = 32767LL * 32767LL;
    float added = base;
    for (int64_t i = 0; i < kCount; ++i) added += inc;
    LabelNumbers numbers(base, inc);
    numbers.Skip(kCount);
    EXPECT_TRUE(SameNumber(numbers.Peek(), added)) << base << " " << inc;
  }
}

// LeastResidue(n, m, a, b) must equal the least of (a + b * i) mod m over i < n, as found by
// stepping through every i.
TEST(LinearResidues, TheLeastResidueIsTheLeastOfWalkingEveryStep) {
  uint64_t seed = 99;
  auto next = [&seed](uint64_t below) {
    seed = seed * 6364136223846793005u + 1442695040888963407u;
    return (seed >> 17) % below;
  };
  for (int c = 0; c < 3000; ++c) {
    // Moduli cycle through three ranges: up to 50, up to 100000 and up to 2^40. n alternates
    // between up to 40 and up to 3000.
    const uint64_t m = 1 + next(c % 3 == 0 ? 50 : c % 3 == 1 ? 100000 : (uint64_t{1} << 40));
    const uint64_t a = next(m), b = next(m), n = 1 + next(c % 2 ? 40 : 3000);
    // Starting at m puts the start above any residue, so the first step replaces it.
    uint64_t least = m;
    for (uint64_t i = 0; i < n; ++i) least = std::min<uint64_t>(least, (a + static_cast<unsigned __int128>(b) * i) % m);
    ASSERT_EQ(LeastResidue(n, m, a, b).Low(), least) << n << " " << m << " " << a << " " << b;
  }
  // Moduli past 64 bits: 10^40 * 2^20, stepped by a 5^60 multiple.
  const WideUnsigned m = WideUnsigned::Power(10, 40) * WideUnsigned::Power(2, 20);
  const WideUnsigned b = WideUnsigned::Power(5, 60) * WideUnsigned(12345), a = WideUnsigned::Power(3, 70);
  WideUnsigned least = m, value = a % m;
  for (int i = 0; i < 2000; ++i, value = (value + b) % m) least = std::min(least, value);
  EXPECT_EQ(LeastResidue(2000, m, a, b), least);
}

// Every digit place of the labels of numbers (first + i * step) * 2^exponent, one sign and one length of text; and
// each text's length and digits worked out in integers.
TEST(LabelDigits, EachPlaceShowsTheDigitsOfFormattingEveryLabel) {
  uint64_t seed = 7;
  auto next = [&seed](uint64_t below) {
    seed = seed * 6364136223846793005u + 1442695040888963407u;
    return (seed >> 17) % below;
  };
  int checked = 0;
  for (int c = 0; c < 400; ++c) {
    // Decimals: every tenth case up to 32767, three in ten below 4, the rest below 200.
    const int decimals = c % 10 == 0 ? int(next(32768)) : c % 10 < 4 ? int(next(4)) : int(next(200));
    // The exponent is 0..104 in every fifth case and -149..0 otherwise.
    const int exponent = c % 5 == 0 ? int(next(105)) : -int(next(150));
    const bool negative = next(2);
    int64_t first = int64_t(next(uint64_t{1} << (c % 3 ? 24 : 12)));
    const int64_t size = c % 4 == 0 ? 1 + int64_t(next(4)) : 1 + int64_t(next(uint64_t{1} << (1 + next(22))));
    int64_t step = next(2) ? size : -size;
    int64_t count = 1 + int64_t(next(decimals > 400 ? 60 : 2500));
    // Keep the numbers floats of one sign: 0 .. 2^24 - 1 units.
    if (step < 0) count = std::min<int64_t>(count, first / size + 1);
    else count = std::min<int64_t>(count, ((int64_t{1} << 24) - 1 - first) / size + 1);
    if (negative) first = -first, step = -step;
    std::vector<FixedText> texts;
    for (int64_t i = 0; i < count; ++i) {
      const float number = static_cast<float>(std::ldexp(double(first + i * step), exponent));
      if (!std::isfinite(number)) break;
      texts.push_back(FormatFixedText(double(number), 0, decimals));
      // A label of a different length ends the sequence, so all texts share one length and one set
      // of digit places.
      if (texts.back().size() != texts.front().size()) {
        texts.pop_back();
        break;
      }
    }
    if (texts.empty()) continue;
    count = int64_t(texts.size());
    // The digits of every text, from the last one.
    auto digitsOf = [](const FixedText& text) {
      std::string digits;
      for (char ch : text.Text())
        if (ch >= '0' && ch <= '9') digits += ch;
      return std::string(digits.rbegin(), digits.rend());
    };
    const size_t places = digitsOf(texts.front()).size();
    // shown[p] is a mask of the digits seen at place p. Seeing 3 and 7 there gives bits 3 and 7,
    // which is 0x88.
    std::vector<uint16_t> shown(places, 0);
    for (const FixedText& text : texts) {
      const std::string digits = digitsOf(text);
      ASSERT_EQ(digits.size(), places);
      for (size_t p = 0; p < places; ++p) shown[p] |= uint16_t(1u << (digits[p] - '0'));
    }
    // The texts' lengths and digits as the integers work them out (or the formatter, where they do not fit).
    PrintedValues values(first, step, exponent, decimals);
    // About fifty evenly spaced indices are checked. Trailing zeros are kept apart by
    // PrintedValues and added back before comparing.
    for (int64_t i = 0; i < count; i += 1 + count / 50) {
      ASSERT_EQ(values.LengthOf(i), texts[size_t(i)].body.size() + texts[size_t(i)].zeros) << first << " " << i;
      std::string digits = values.DigitsOf(i);
      digits.append(size_t(values.Zeros()), '0');
      ASSERT_EQ(std::string(digits.rbegin(), digits.rend()), digitsOf(texts[size_t(i)])) << first << " " << i;
    }
    LabelDigits digits(first, step, exponent, count, decimals);
    for (size_t p = 0; p < places; ++p)
      ASSERT_EQ(digits.At(int(p)), shown[p]) << "place " << p << " of " << first << " + i * " << step << " times 2^"
                                             << exponent << ", " << count << " of them, " << decimals << " decimals";
    ++checked;
  }
  // Cases dropped for empty texts must not exceed 100 of the 400.
  EXPECT_GT(checked, 300);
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
  // A repeat returns false because every pixel it would ink inside the area is already inked. The
  // eight at 86 still inks, since its pixels in columns up to 89 are new.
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
  // The font is deselected before it is deleted, because GDI objects should not be deleted while
  // selected into a DC.
  canvas.dc.SelectObject(previous);
  DeleteObject(font);
}

// ColumnSpans must turn a column's half-open runs into sorted spans covering exactly the union of
// every run shifted by every offset.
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
    // spans is not cleared between passes, so the result must not depend on what the vector held
    // before.
    for (int pass = 0; pass < 2; ++pass) {  // the second from what the first kept
      shifted.ColumnSpans(c.runs, spans);
      std::set<int64_t> covered;
      for (size_t i = 0; i < spans.size(); ++i) {
        ASSERT_LT(spans[i].top, spans[i].bottom) << c.what;
        if (i > 0) {
          // Spans must be strictly apart, so touching ones are merged. Runs {0,1} and {2,3} at
          // offsets 0 and 1 cover rows 0..3 and give the single span {0,4}.
          ASSERT_LT(spans[i - 1].bottom, spans[i].top) << c.what << ": spans apart";
        }
        for (int64_t row = spans[i].top; row < spans[i].bottom; ++row) covered.insert(row);
      }
      EXPECT_EQ(covered, rows) << c.what;
    }
  }
}

}  // namespace
