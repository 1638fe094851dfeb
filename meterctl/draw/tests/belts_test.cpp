// The coloured belts of both dials, drawn as pies under the panel's cover in
// one call, give the pixels of the general paths for every belt shown or
// hidden, every colour combination, limits outside or reversed, scale
// positions from none to more than a turn, and dials from tiny to large.
#include <gtest/gtest.h>

#include <string>

#include "gdi/fast_paths.h"
#include "meterctl/draw/draw_meter.h"
#include "teskar_test_support.h"

namespace {

using namespace teskar_testing;

struct FastPathsOff {
  FastPathsOff() { gdi::FastPathsEnabled() = false; }
  ~FastPathsOff() { gdi::FastPathsEnabled() = true; }
};

TEST(Belts, BothDialsGiveTheGeneralPathsPixels) {
  TwelvePixelFont font;
  const COLORREF red = RGB(255, 0, 0), green = RGB(0, 160, 0), blue = RGB(0, 0, 255);
  const COLORREF colours[][3] = {{red, red, red}, {red, green, blue}, {blue, blue, green}};
  struct Limits {
    double min, max, lo, hi;
  };
  const Limits limits[] = {{0, 70, 40, 50}, {0, 100, -10, 120}, {100, 0, 70, 30}, {0, 10, 8, 2}};
  struct Positions {
    int16_t min, max;
  };
  // The engine monitor's, a whole turn, none apart, more than a turn apart, almost a turn.
  const Positions positions[] = {{210, -30}, {0, 0}, {90, 90}, {-400, 500}, {10, 350}};
  struct Size {
    int32_t w, h;
    int16_t beltSize;
  };
  const Size sizes[] = {{90, 80, 27}, {30, 26, 100}, {12, 12, 60}};
  int shown = 0;
  for (int16_t meterType : {0, 1})
    for (int flags = 0; flags < 8; ++flags)
      for (size_t c = 0; c < std::size(colours); ++c)
        for (const Limits& l : limits)
          for (const Positions& p : positions)
            for (const Size& size : sizes) {
              if (meterType == 0 && p.min != 210) continue;  // the rectangular dial has no positions
              TeskarLook look;
              look.font = font.handle;
              look.meterType = meterType;
              look.showLoBelt = flags & 1;
              look.showMiddleBelt = flags & 2;
              look.showHiBelt = flags & 4;
              look.loColor = colours[c][0];
              look.middleColor = colours[c][1];
              look.hiColor = colours[c][2];
              look.min = l.min;
              look.max = l.max;
              look.loLimit = l.lo;
              look.hiLimit = l.hi;
              look.minPosition = p.min;
              look.maxPosition = p.max;
              look.beltSize = size.beltSize;
              Canvas fast(size.w, size.h, kBackground), general(size.w, size.h, kBackground);
              const RECT r{0, 0, size.w, size.h};
              DrawMeter(fast.dc, r, look);
              {
                FastPathsOff off;
                DrawMeter(general.dc, r, look);
              }
              ASSERT_TRUE(*fast.pixels == *general.pixels)
                  << "meter type " << meterType << ", belts " << flags << ", colours " << c << ", range " << l.min
                  << ".." << l.max << " limits " << l.lo << ", " << l.hi << ", positions " << p.min << ", " << p.max
                  << ", " << size.w << " x " << size.h;
              shown += fast.Count(colours[c][0]) + fast.Count(colours[c][1]) + fast.Count(colours[c][2]) > 0;
            }
  // The table is worth its cost only if belts show.
  EXPECT_GT(shown, 400);
}

}  // namespace
