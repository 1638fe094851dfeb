// Stored values that no setter accepts (a property stream can hold any):
// each draws as the nearest value a setter accepts, never faults, and no
// division count or rectangle makes a paint run away.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "meterctl/draw/draw_meter.h"
#include "meterctl/draw/draw_work.h"
#include "meterctl/draw/teskar_paint.h"
#include "teskar_test_support.h"

using namespace teskar;

namespace {

using namespace teskar_testing;

// Quiet NaN and infinity, stored below in levels, ranges and limits where no setter would let them
// in.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

using Change = std::function<void(TeskarLook&)>;

// Draws the meter of the given type on a w x h canvas (90 x 70 by default), with frame type 3, a
// dark back colour and a level of 0.55. It returns every pixel as comma-separated text, so two
// drawings compare as plain strings.
std::string Picture(int16_t meterType, const Change& change, int32_t w = 90, int32_t h = 70) {
  TeskarLook look;
  look.meterType = meterType;
  look.frameType = 3;
  look.backColor = RGB(40, 40, 40);
  look.level = 0.55;
  // change runs after the defaults, so it can override any of them, meterType and level included.
  change(look);
  Canvas c(w, h, kBackground);
  DrawMeter(c.dc, {0, 0, w, h}, look);
  std::string out;
  // A 90 x 70 canvas always gives non-empty text, so a test that only checks for non-empty text is
  // really checking that the paint returned.
  for (gdi::Pixel p : c.pixels->pixels()) out += std::to_string(p) + ",";
  return out;
}

// Each case pairs a stored value beyond a setter's range with the bound the setter would accept,
// and both must draw the same pixels. For example, BevelInnerWidth 30000 draws as 10000, BeltSize
// 101 as 100, and each negative width, length, size or figure count as 0.
TEST(StoredValues, OutOfRangeValuesDrawAsTheNearestAcceptedOne) {
  struct Case {
    const char* name;
    Change stored, accepted;
  };
  const Case cases[] = {
      {"BevelOuterWidth -500", [](TeskarLook& look) { look.bevelOuterWidth = -500; },
       [](TeskarLook& look) { look.bevelOuterWidth = 0; }},
      {"BevelInnerWidth 30000", [](TeskarLook& look) { look.bevelInnerWidth = 30000; },
       [](TeskarLook& look) { look.bevelInnerWidth = 10000; }},
      {"BorderWidth -32768", [](TeskarLook& look) { look.borderWidth = -32768; },
       [](TeskarLook& look) { look.borderWidth = 0; }},
      {"NeedleLength -1", [](TeskarLook& look) { look.needleLength = -1; },
       [](TeskarLook& look) { look.needleLength = 0; }},
      {"NeedleLength 32767", [](TeskarLook& look) { look.needleLength = 32767; },
       [](TeskarLook& look) { look.needleLength = 10000; }},
      {"ScaleLength -20", [](TeskarLook& look) { look.scaleLength = -20; },
       [](TeskarLook& look) { look.scaleLength = 0; }},
      {"ScaleLength 500", [](TeskarLook& look) { look.scaleLength = 500; },
       [](TeskarLook& look) { look.scaleLength = 100; }},
      {"BeltSize -3", [](TeskarLook& look) { look.beltSize = -3; }, [](TeskarLook& look) { look.beltSize = 0; }},
      {"BeltSize 101", [](TeskarLook& look) { look.beltSize = 101; }, [](TeskarLook& look) { look.beltSize = 100; }},
      {"ScaleLineWidth -7", [](TeskarLook& look) { look.scaleLineWidth = -7; },
       [](TeskarLook& look) { look.scaleLineWidth = 0; }},
      {"NeedleWidth 20000", [](TeskarLook& look) { look.needleWidth = 20000; },
       [](TeskarLook& look) { look.needleWidth = 10000; }},
      {"JointSize -50", [](TeskarLook& look) { look.jointSize = -50; }, [](TeskarLook& look) { look.jointSize = 0; }},
      {"JointSize 400", [](TeskarLook& look) { look.jointSize = 400; }, [](TeskarLook& look) { look.jointSize = 100; }},
      {"JointBevelWidth -1", [](TeskarLook& look) { look.jointBevelWidth = -1; },
       [](TeskarLook& look) { look.jointBevelWidth = 0; }},
      {"IntegerFigure -4", [](TeskarLook& look) { look.integerFigure = -4; },
       [](TeskarLook& look) { look.integerFigure = 0; }},
      {"FloatFigure -2", [](TeskarLook& look) { look.floatFigure = -2; },
       [](TeskarLook& look) { look.floatFigure = 0; }},
  };
  // Meter types 0 and 1 must both clamp every case alike.
  for (int16_t type : {0, 1})
    for (const Case& k : cases)
      EXPECT_EQ(Picture(type, k.stored), Picture(type, k.accepted)) << k.name << ", meter type " << type;
}

// Positions act as their remainder in a 360 turn, taken non-negative. -32768 = -92 * 360 + 352
// leaves 352, and 32767 = 91 * 360 + 7 leaves 7. 32760 and -32760 are whole turns (91 * 360) and
// act as 0.
TEST(StoredValues, PositionsFarOutsideATurnActAsTheirRemainder) {
  auto positions = [](int16_t minPosition, int16_t maxPosition) {
    return [=](TeskarLook& look) { look.minPosition = minPosition, look.maxPosition = maxPosition; };
  };
  EXPECT_EQ(Picture(1, positions(-32768, 32767)), Picture(1, positions(352, 7)));
  EXPECT_EQ(Picture(1, positions(32760, -32760)), Picture(1, positions(0, 0)));
}

// Values whose drawing the dials define without a setter's range: these must
// only draw without faulting (the sanitizer builds check for undefined
// conversions and out-of-range access).
TEST(StoredValues, NoNumberInfinitiesAndOddCountsDrawWithoutFault) {
  // Each change stores a value no setter range covers: a non-number or infinite level, end or
  // limit, a reversed or infinite range, or a range whose width overflows a double (1e308 -
  // (-1e308) = 2e308). It also covers zero, negative and largest division counts, type codes and
  // figure counts.
  const Change cases[] = {
      [](TeskarLook& look) { look.level = kNaN; },
      [](TeskarLook& look) { look.level = kInf; },
      [](TeskarLook& look) { look.level = -kInf; },
      [](TeskarLook& look) { look.min = kNaN; },
      [](TeskarLook& look) { look.max = kNaN; },
      [](TeskarLook& look) { look.min = -kInf, look.max = kInf; },
      [](TeskarLook& look) {
        // Values are turned off and a LO limit label is set, so a label is what must be placed on
        // this reversed infinite range.
        look.min = kInf, look.max = -kInf, look.showScaleValue = false, look.loLimitLabel = "LO";
      },
      [](TeskarLook& look) { look.loLimit = kNaN, look.hiLimit = kInf; },
      [](TeskarLook& look) { look.min = -1e308, look.max = 1e308, look.level = 1e308; },
      [](TeskarLook& look) { look.scaleDivision = 0; },
      [](TeskarLook& look) { look.scaleDivision = -5, look.auxScaleDivision = -5; },
      [](TeskarLook& look) { look.scaleDivision = 32767, look.auxScaleDivision = 32767; },
      [](TeskarLook& look) { look.auxScaleDivision = 32767; },
      [](TeskarLook& look) { look.frameType = -32768; },
      [](TeskarLook& look) { look.needleType = 32767; },
      [](TeskarLook& look) { look.panelPictureMode = -32768; },
      [](TeskarLook& look) { look.integerFigure = 300, look.floatFigure = 300; },
  };
  // Type -7, which is neither 0 nor 1, must draw without fault too.
  for (int16_t type : {0, 1, -7})
    for (const Change& change : cases) EXPECT_FALSE(Picture(type, change).empty());
}

// Every tick of the largest counts is drawn (tick_fan_test.cpp compares
// them with every line drawn whole), with only the lines that differ handed
// to the drawing layer, however thick: a billion auxiliary ticks on a small
// dial are a few hundred lines.
TEST(StoredValues, TheLargestDivisionCountsDrawEveryTickWithoutRunningAway) {
  // Each type is tried with hairline ticks, 3000 and the largest accepted width, 10000.
  for (int16_t type : {0, 1})
    for (int16_t lineWidth : {0, 3000, 10000}) {
      TeskarLook look;
      look.meterType = type;
      // 32767 main divisions, each split into 32767 auxiliary ones, make 32767 * 32767 =
      // 1,073,676,289 ticks.
      look.scaleDivision = 32767;
      look.auxScaleDivision = 32767;
      look.scaleLineWidth = lineWidth;
      Canvas c(90, 70, kBackground);
      // Resets this thread's work counters, so tickLines counts only this one paint.
      ThreadDrawWork() = {};
      DrawMeter(c.dc, {0, 0, 90, 70}, look);
      // More than 20 lines shows the ticks were drawn. Fewer than 5000 shows they were not handed
      // over one line per tick.
      EXPECT_GT(ThreadDrawWork().tickLines, 20) << type << " " << lineWidth;
      EXPECT_LT(ThreadDrawWork().tickLines, 5000) << type << " " << lineWidth;
    }
}

// The screen paint must draw nothing and return no palette for these rectangles, and the metafile
// paint must return for them.
TEST(StoredValues, RectanglesBeyondAnyDeviceDrawNothing) {
  TeskarLook look;
  for (int16_t type : {0, 1}) {
    look.meterType = type;
    // The full int32 span (whose width overflows int32), a width of 2^21 pixels, and a reversed
    // rectangle whose right lies left of its left.
    for (RECT r : {RECT{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, RECT{0, 0, 1 << 21, 100},
                   RECT{INT32_MAX, 0, INT32_MIN, 10}}) {
      Canvas c(10, 10, kBackground);
      EXPECT_EQ(DrawMeter(c.dc, r, look), HPALETTE{});
      // All 100 pixels of the 10 x 10 canvas keep the background.
      EXPECT_EQ(c.Count(kBackground), 100);
      gdi::MetafileDC recorder;
      // The empty last argument passes no font realiser. The recording is closed and freed whether
      // or not anything was recorded.
      PaintTeskarMetafile(recorder, r, 10, 10, look, {});
      DeleteMetaFile(recorder.Close());
    }
    // Large but possible: a metafile in HIMETRIC units.
    gdi::MetafileDC recorder;
    // Large bounds in HIMETRIC units for a 100 x 60 control must still record more than 10 calls.
    // The rejection above therefore does not catch every large rectangle.
    PaintTeskarMetafile(recorder, {0, 0, 500000, 300000}, 100, 60, look, {});
    EXPECT_GT(GetMetaFileCallCount(recorder.Close()), 10u);
  }
}

}  // namespace
