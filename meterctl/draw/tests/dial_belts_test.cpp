// Which belts a look shows and where each lies on a scale from angle 2 (the
// Min end) to angle 1 (the Max end) with values 0..1: a belt's Min-side edge
// never reaches over a lower belt's range, hidden or not, and only the
// scale's own ends are marked as such.
#include <gtest/gtest.h>

#include <vector>

#include "dial_belts.h"

namespace {

using teskar::BeltSector;
using teskar::TeskarLook;

struct BeltsCase {
  const char* name;
  bool showLo, showMiddle, showHi;
  double loLimit, hiLimit;
  std::vector<BeltSector> expected;
};

constexpr size_t kLo = 0, kMiddle = 1, kHi = 2;

TEST(DialBelts, EachShownBeltLiesBetweenItsLimitsAndTheScaleEnds) {
  const BeltsCase cases[] = {
      {"all three",
       true,
       true,
       true,
       0.25,
       0.75,
       {{kLo, 1.75, 2.0, false, true}, {kMiddle, 1.25, 1.75, false, false}, {kHi, 1.0, 1.25, true, false}}},
      {"Lo hidden keeps Middle above LoLimit",
       false,
       true,
       true,
       0.25,
       0.75,
       {{kMiddle, 1.25, 1.75, false, false}, {kHi, 1.0, 1.25, true, false}}},
      {"LoLimit at Min leaves no Lo",
       true,
       true,
       true,
       0.0,
       0.75,
       {{kMiddle, 1.25, 2.0, false, false}, {kHi, 1.0, 1.25, true, false}}},
      {"HiLimit at Max leaves no Hi",
       true,
       true,
       true,
       0.25,
       1.0,
       {{kLo, 1.75, 2.0, false, true}, {kMiddle, 1.0, 1.75, false, false}}},
      {"reversed limits leave no Middle",
       true,
       true,
       true,
       0.75,
       0.25,
       {{kLo, 1.25, 2.0, false, true}, {kHi, 1.0, 1.25, true, false}}},
      {"Middle hidden keeps Hi above HiLimit",
       true,
       false,
       true,
       0.25,
       0.75,
       {{kLo, 1.75, 2.0, false, true}, {kHi, 1.0, 1.25, true, false}}},
      {"none shown", false, false, false, 0.25, 0.75, {}},
  };
  for (const BeltsCase& c : cases) {
    SCOPED_TRACE(c.name);
    TeskarLook look;
    look.showLoBelt = c.showLo;
    look.showMiddleBelt = c.showMiddle;
    look.showHiBelt = c.showHi;
    const teskar::ValueFrame values{0.0, 1.0, c.loLimit, c.hiLimit, 0.0};
    const teskar::ShownBelts shown = teskar::ShownBeltsOf(look, values, 2.0, 1.0);
    ASSERT_EQ(shown.count, c.expected.size());
    for (size_t i = 0; i < shown.count; ++i) {
      SCOPED_TRACE(i);
      const BeltSector& got = shown.sectors[i];
      const BeltSector& want = c.expected[i];
      EXPECT_EQ(got.belt, want.belt);
      EXPECT_DOUBLE_EQ(got.from, want.from);
      EXPECT_DOUBLE_EQ(got.to, want.to);
      EXPECT_EQ(got.fromScaleEnd, want.fromScaleEnd);
      EXPECT_EQ(got.toScaleEnd, want.toScaleEnd);
    }
  }
}

}  // namespace
