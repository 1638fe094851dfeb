// The parts the tick walk stands on: positions taken in runs agree with
// MapInt one by one, and numbers passed over in one step agree with adding
// the increment in single precision one label at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "label_numbers.h"
#include "panelctl/value_map.h"
#include "position_runs.h"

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

}  // namespace
