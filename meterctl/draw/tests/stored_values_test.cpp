// Stored values that no setter accepts (a property stream can hold any):
// each draws as the nearest value a setter accepts, never faults, and no
// division count or rectangle makes a paint run away.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "dial_support.h"
#include "meterctl/draw/draw_meter.h"
#include "meterctl/draw/teskar_paint.h"
#include "teskar_test_support.h"

using namespace teskar;

namespace {

using namespace teskar_testing;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

using Change = std::function<void(TeskarLook&)>;

std::string Picture(int16_t meterType, const Change& change, int32_t w = 90, int32_t h = 70) {
  TeskarLook k;
  k.meterType = meterType;
  k.frameType = 3;
  k.backColor = RGB(40, 40, 40);
  k.level = 0.55;
  change(k);
  Canvas c(w, h, kBackground);
  DrawMeter(c.dc, {0, 0, w, h}, k);
  std::string out;
  for (gdi::Pixel p : c.pixels->pixels()) out += std::to_string(p) + ",";
  return out;
}

TEST(StoredValues, OutOfRangeValuesDrawAsTheNearestAcceptedOne) {
  struct Case {
    const char* name;
    Change stored, accepted;
  };
  const Case cases[] = {
      {"BevelOuterWidth -500", [](TeskarLook& k) { k.bevelOuterWidth = -500; },
       [](TeskarLook& k) { k.bevelOuterWidth = 0; }},
      {"BevelInnerWidth 30000", [](TeskarLook& k) { k.bevelInnerWidth = 30000; },
       [](TeskarLook& k) { k.bevelInnerWidth = 10000; }},
      {"BorderWidth -32768", [](TeskarLook& k) { k.borderWidth = -32768; }, [](TeskarLook& k) { k.borderWidth = 0; }},
      {"NeedleLength -1", [](TeskarLook& k) { k.needleLength = -1; }, [](TeskarLook& k) { k.needleLength = 0; }},
      {"NeedleLength 32767", [](TeskarLook& k) { k.needleLength = 32767; },
       [](TeskarLook& k) { k.needleLength = 10000; }},
      {"ScaleLength -20", [](TeskarLook& k) { k.scaleLength = -20; }, [](TeskarLook& k) { k.scaleLength = 0; }},
      {"ScaleLength 500", [](TeskarLook& k) { k.scaleLength = 500; }, [](TeskarLook& k) { k.scaleLength = 100; }},
      {"BeltSize -3", [](TeskarLook& k) { k.beltSize = -3; }, [](TeskarLook& k) { k.beltSize = 0; }},
      {"BeltSize 101", [](TeskarLook& k) { k.beltSize = 101; }, [](TeskarLook& k) { k.beltSize = 100; }},
      {"ScaleLineWidth -7", [](TeskarLook& k) { k.scaleLineWidth = -7; }, [](TeskarLook& k) { k.scaleLineWidth = 0; }},
      {"NeedleWidth 20000", [](TeskarLook& k) { k.needleWidth = 20000; }, [](TeskarLook& k) { k.needleWidth = 10000; }},
      {"JointSize -50", [](TeskarLook& k) { k.jointSize = -50; }, [](TeskarLook& k) { k.jointSize = 0; }},
      {"JointSize 400", [](TeskarLook& k) { k.jointSize = 400; }, [](TeskarLook& k) { k.jointSize = 100; }},
      {"JointBevelWidth -1", [](TeskarLook& k) { k.jointBevelWidth = -1; },
       [](TeskarLook& k) { k.jointBevelWidth = 0; }},
      {"IntegerFigure -4", [](TeskarLook& k) { k.integerFigure = -4; }, [](TeskarLook& k) { k.integerFigure = 0; }},
      {"FloatFigure -2", [](TeskarLook& k) { k.floatFigure = -2; }, [](TeskarLook& k) { k.floatFigure = 0; }},
  };
  for (int16_t type : {0, 1})
    for (const Case& k : cases)
      EXPECT_EQ(Picture(type, k.stored), Picture(type, k.accepted)) << k.name << ", meter type " << type;
}

TEST(StoredValues, PositionsFarOutsideATurnActAsTheirRemainder) {
  auto positions = [](int16_t minPosition, int16_t maxPosition) {
    return [=](TeskarLook& k) { k.minPosition = minPosition, k.maxPosition = maxPosition; };
  };
  EXPECT_EQ(Picture(1, positions(-32768, 32767)), Picture(1, positions(352, 7)));
  EXPECT_EQ(Picture(1, positions(32760, -32760)), Picture(1, positions(0, 0)));
}

// Values whose drawing the dials define without a setter's range: these must
// only draw without faulting (the sanitizer builds check for undefined
// conversions and out-of-range access).
TEST(StoredValues, NoNumberInfinitiesAndOddCountsDrawWithoutFault) {
  const Change cases[] = {
      [](TeskarLook& k) { k.level = kNaN; },
      [](TeskarLook& k) { k.level = kInf; },
      [](TeskarLook& k) { k.level = -kInf; },
      [](TeskarLook& k) { k.min = kNaN; },
      [](TeskarLook& k) { k.max = kNaN; },
      [](TeskarLook& k) { k.min = -kInf, k.max = kInf; },
      [](TeskarLook& k) { k.min = kInf, k.max = -kInf, k.showScaleValue = false, k.loLimitLabel = "LO"; },
      [](TeskarLook& k) { k.loLimit = kNaN, k.hiLimit = kInf; },
      [](TeskarLook& k) { k.min = -1e308, k.max = 1e308, k.level = 1e308; },
      [](TeskarLook& k) { k.scaleDivision = 0; },
      [](TeskarLook& k) { k.scaleDivision = -5, k.auxScaleDivision = -5; },
      [](TeskarLook& k) { k.scaleDivision = 32767, k.auxScaleDivision = 32767; },
      [](TeskarLook& k) { k.auxScaleDivision = 32767; },
      [](TeskarLook& k) { k.frameType = -32768; },
      [](TeskarLook& k) { k.needleType = 32767; },
      [](TeskarLook& k) { k.panelPictureMode = -32768; },
      [](TeskarLook& k) { k.integerFigure = 300, k.floatFigure = 300; },
  };
  for (int16_t type : {0, 1, -7})
    for (const Change& change : cases) EXPECT_FALSE(Picture(type, change).empty());
}

TEST(StoredValues, DivisionCountsAreCappedNotDrawnForEver) {
  struct Case {
    int32_t division, aux, radius, pen;
    int32_t main, auxOut;
  };
  const Case cases[] = {
      {5, 2, 80, 1, 5, 2},                 // ordinary scales keep their counts
      {32767, 32767, 80, 1, 1280, 1},      // 16 lines per pixel of radius, no auxiliary ones
      {100, 32767, 80, 1, 100, 12},        // auxiliary ticks share what is left
      {32767, 32767, 20000, 1, 32767, 2},  // at most 65536 lines in all
      {32767, 1, 100, 10000, 64, 1},       // lines as wide as the dial: 64 at most
      {-5, 32767, 80, 1, -5, 32767},       // nothing to draw anyway
      {0, 32767, 80, 1, 0, 32767},
  };
  for (const Case& k : cases) {
    const teskar::TickCounts t = teskar::CappedTicks(k.division, k.aux, k.radius, k.pen);
    EXPECT_EQ(t.main, k.main) << k.division << "/" << k.aux << " radius " << k.radius << " pen " << k.pen;
    EXPECT_EQ(t.aux, k.auxOut) << k.division << "/" << k.aux << " radius " << k.radius << " pen " << k.pen;
  }
  // A billion auxiliary ticks draw as the capped scale.
  auto dense = [](TeskarLook& k) { k.scaleDivision = 32767, k.auxScaleDivision = 32767, k.showScaleValue = false; };
  auto mainOnly = [](TeskarLook& k) { k.scaleDivision = 32767, k.auxScaleDivision = 1, k.showScaleValue = false; };
  for (int16_t type : {0, 1}) EXPECT_EQ(Picture(type, dense), Picture(type, mainOnly)) << type;
}

TEST(StoredValues, RectanglesBeyondAnyDeviceDrawNothing) {
  TeskarLook look;
  for (int16_t type : {0, 1}) {
    look.meterType = type;
    for (RECT r : {RECT{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, RECT{0, 0, 1 << 21, 100},
                   RECT{INT32_MAX, 0, INT32_MIN, 10}}) {
      Canvas c(10, 10, kBackground);
      EXPECT_EQ(DrawMeter(c.dc, r, look), HPALETTE{});
      EXPECT_EQ(c.Count(kBackground), 100);
      gdi::MetafileDC recorder;
      PaintTeskarMetafile(recorder, r, 10, 10, look, {});
      DeleteMetaFile(recorder.Close());
    }
    // Large but possible: a metafile in HIMETRIC units.
    gdi::MetafileDC recorder;
    PaintTeskarMetafile(recorder, {0, 0, 500000, 300000}, 100, 60, look, {});
    EXPECT_GT(GetMetaFileCallCount(recorder.Close()), 10u);
  }
}

}  // namespace
