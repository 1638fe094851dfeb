// What both dials do alike, one row a dial: the needle stops at the ends of
// the range, follows a reversed one and an empty one, and a reversed range
// draws the mirrored ascending one.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <string>

#include "dial_tones.h"
#include "meterctl/draw/draw_meter.h"
#include "teskar_test_support.h"

namespace {

using namespace teskar_testing;

struct Dial {
  const char* name;
  int16_t meterType;
  int32_t width, height;
  HPALETTE (*draw)(gdi::DeviceContext&, const RECT&, const TeskarLook&);
};

void PrintTo(const Dial& dial, std::ostream* out) { *out << dial.name; }

constexpr Dial kDials[] = {
    {"Rect", 0, 200, 100, DrawRectMeter},  // the panel is the whole control
    {"Ellipse", 1, 200, 200, DrawMeter},   // the dial square is the whole control, R = 100
};

class BothDials : public ::testing::TestWithParam<Dial> {
 protected:
  TeskarLook Plain() const {
    TeskarLook look = ToneLook();
    look.meterType = GetParam().meterType;
    if (look.meterType == 1) {
      look.backColor = RGB(40, 40, 40);
      look.jointSize = 0;
    }
    return look;
  }
  std::string Picture(const TeskarLook& k) const {
    const Dial& dial = GetParam();
    Canvas c(dial.width, dial.height, kBackground);
    dial.draw(c.dc, {0, 0, dial.width, dial.height}, k);
    std::map<COLORREF, char> legend = ToneLegend();
    if (dial.meterType == 1) legend.insert({{RGB(40, 40, 40), '#'}, {kWhite, 'W'}, {kFrameGrey, 'g'}});
    return c.Picture(legend);
  }
  // Equal needles: a picture with only the needle's setting changed (no Lo
  // or Middle belt to move with the limits; the elliptic dial shows none).
  std::string NeedleAt(double min, double max, double level) const {
    TeskarLook look = Plain();
    look.min = min, look.max = max, look.level = level;
    look.loLimit = look.hiLimit = min;
    look.showHiBelt = false;
    if (look.meterType == 1) look.showLoBelt = look.showMiddleBelt = false;
    return Picture(look);
  }
};

TEST_P(BothDials, TheNeedleStopsAtTheEndsAndFollowsReversedAndEmptyRanges) {
  const std::string atMin = NeedleAt(0, 4, 0), atMax = NeedleAt(0, 4, 4);
  EXPECT_NE(atMin, atMax);
  EXPECT_EQ(NeedleAt(0, 4, -100), atMin);
  EXPECT_EQ(NeedleAt(0, 4, 100), atMax);
  // Reversed: Min 4 at the Min end.
  EXPECT_EQ(NeedleAt(4, 0, 4), atMin);
  EXPECT_EQ(NeedleAt(4, 0, 9), atMin);
  EXPECT_EQ(NeedleAt(4, 0, -9), atMax);
  EXPECT_EQ(NeedleAt(4, 0, 1), NeedleAt(0, 4, 3));
  // Max = Min: at the Min end from Min up, at the Max end below it.
  EXPECT_EQ(NeedleAt(2, 2, 2), atMin);
  EXPECT_EQ(NeedleAt(2, 2, 5), atMin);
  EXPECT_EQ(NeedleAt(2, 2, 1.9), atMax);
  // Infinite ends leave no position to compute: the Min end.
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(NeedleAt(-inf, inf, 0), atMin);
}

TEST_P(BothDials, AReversedRangeDrawsTheMirroredAscendingOne) {
  TeskarLook reversed = Plain();
  reversed.min = 4, reversed.max = 0, reversed.loLimit = 3, reversed.hiLimit = 1, reversed.level = 3.5;
  TeskarLook ascending = Plain();
  ascending.min = 0, ascending.max = 4, ascending.loLimit = 1, ascending.hiLimit = 3, ascending.level = 0.5;
  EXPECT_EQ(Picture(reversed), Picture(ascending));
}

INSTANTIATE_TEST_SUITE_P(Teskar, BothDials, ::testing::ValuesIn(kDials),
                         [](const ::testing::TestParamInfo<Dial>& info) { return std::string(info.param.name); });

}  // namespace
