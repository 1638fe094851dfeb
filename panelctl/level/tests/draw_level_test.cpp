// The bar, pixel by pixel along a 100-pixel rectangle without a frame: which
// rows (or columns) each colour covers for the values of a table of cases,
// and what values no set function accepts but a stream can hold do to it;
// the bar inside its frame.
#include "panelctl/level/draw_level.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "canvas.h"

using namespace nivaro;

namespace {

using gdi::testing::Canvas;

constexpr COLORREF kBack = RGB(0, 0, 128);
constexpr COLORREF kUntouched = RGB(1, 2, 3);
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// 'L' LoColor (yellow), 'M' MiddleColor (green), 'H' HiColor (red), 'B' BackColor.
char Letter(COLORREF c) {
  if (c == RGB(255, 255, 0)) return 'L';
  if (c == RGB(0, 255, 0)) return 'M';
  if (c == RGB(255, 0, 0)) return 'H';
  if (c == kBack) return 'B';
  if (c == kUntouched) return '.';
  return '?';
}

// Runs of letters from row (or column) 0 to 99.
std::string Runs(std::initializer_list<std::pair<char, int>> runs) {
  std::string s;
  for (auto [letter, count] : runs) s.append(count, letter);
  return s;
}

struct BarCase {
  const char* what;
  int16_t levelType;
  float value, min, max, lo, hi;
  std::string expected;  // top to bottom (vertical) or left to right (horizontal)
};

// The bar drawn without a frame on a rectangle 100 pixels long, read along its axis.
std::string Bar(const BarCase& c) {
  const LevelLook look{.frameType = ftNone,
                       .borderWidth = 0,
                       .levelType = c.levelType,
                       .value = c.value,
                       .min = c.min,
                       .max = c.max,
                       .loLimit = c.lo,
                       .hiLimit = c.hi,
                       .back = kBack};
  std::string s;
  if (c.levelType == 0) {
    Canvas canvas(3, 100, kUntouched);
    DrawLevel(canvas.dc, RECT{0, 0, 3, 100}, look);
    for (int y = 0; y < 100; ++y) s += Letter(canvas.at(1, y));
  } else {
    Canvas canvas(100, 3, kUntouched);
    DrawLevel(canvas.dc, RECT{0, 0, 100, 3}, look);
    for (int x = 0; x < 100; ++x) s += Letter(canvas.at(x, 1));
  }
  return s;
}

TEST(DrawLevel, ColoursAlongTheBar) {
  const BarCase cases[] = {
      // pos(0.3) truncates 69.9999 to row 69.
      {"value in the band", 0, 0.5f, 0.0f, 1.0f, 0.3f, 0.7f, Runs({{'B', 50}, {'M', 19}, {'L', 31}})},
      {"value at Max", 0, 1.0f, 0.0f, 1.0f, 0.3f, 0.7f, Runs({{'H', 30}, {'M', 39}, {'L', 31}})},
      {"value at Min", 0, 0.0f, 0.0f, 1.0f, 0.3f, 0.7f, Runs({{'B', 100}})},
      {"value below Min", 0, -1.0f, 0.0f, 1.0f, 0.3f, 0.7f, Runs({{'B', 100}})},
      {"value beyond Max", 0, 3.0f, 0.0f, 1.0f, 0.3f, 0.7f, Runs({{'H', 30}, {'M', 39}, {'L', 31}})},
      {"value and LoLimit beyond Max", 0, 2.0f, 0.0f, 1.0f, 1.5f, 0.7f, Runs({{'L', 100}})},
      // The float 0.2 is slightly above 0.2: 79.99999 truncates to row 79.
      {"value below LoLimit", 0, 0.2f, 0.0f, 1.0f, 0.3f, 0.7f, Runs({{'B', 79}, {'L', 21}})},
      {"descending range", 0, 0.5f, 1.0f, 0.0f, 0.7f, 0.3f, Runs({{'B', 50}, {'M', 19}, {'L', 31}})},
      {"horizontal, value in the band", 1, 0.5f, 0.0f, 1.0f, 0.3f, 0.7f, Runs({{'L', 30}, {'M', 20}, {'B', 50}})},
      // The float 0.7 is slightly below 0.7: column 69.99999 truncates to 69.
      {"horizontal, value at Max", 1, 1.0f, 0.0f, 1.0f, 0.3f, 0.7f, Runs({{'L', 30}, {'M', 39}, {'H', 31}})},
      {"horizontal, descending", 1, 0.5f, 1.0f, 0.0f, 0.7f, 0.3f, Runs({{'L', 30}, {'M', 20}, {'B', 50}})},
      // LoLimit beyond HiLimit: the middle part comes out upside down and HiColor
      // covers it from HiLimit up to the value.
      {"limits crossed", 0, 0.9f, 0.0f, 1.0f, 0.7f, 0.3f, Runs({{'B', 10}, {'H', 59}, {'L', 31}})},
      // Equal ends compute no position: each part is empty or the whole bar.
      {"Min equal to Max, value above", 0, 2.0f, 1.0f, 1.0f, 1.5f, 1.7f, Runs({{'L', 100}})},
      {"Min equal to Max, value at it", 0, 1.0f, 1.0f, 1.0f, 0.3f, 0.7f, Runs({{'B', 100}})},
  };
  for (const BarCase& c : cases) EXPECT_EQ(Bar(c), c.expected) << c.what;
}

// Values a stream can bring: every part stays inside the bar and a position
// that cannot be computed stays at the Min end.
TEST(DrawLevel, ValuesThatAreNoNumbersOrInfiniteStayInsideTheBar) {
  const BarCase cases[] = {
      {"value NaN", 0, kNaN, 0.0f, 1.0f, 0.3f, 0.7f, Runs({{'B', 100}})},
      {"limits NaN", 0, 0.5f, 0.0f, 1.0f, kNaN, kNaN, Runs({{'B', 50}, {'L', 50}})},
      {"range NaN", 0, 0.5f, kNaN, kNaN, 0.3f, 0.7f, Runs({{'B', 100}})},
      {"infinite range", 0, 0.5f, -kInf, kInf, 0.3f, 0.7f, Runs({{'B', 100}})},
      {"value infinite", 0, kInf, 0.0f, 1.0f, 0.3f, 0.7f, Runs({{'H', 30}, {'M', 39}, {'L', 31}})},
      // Max - Min overflows single precision: every position is the Min end.
      {"range wider than a float", 1, 1e38f, -3e38f, 3e38f, -1e38f, 0.0f, Runs({{'B', 100}})},
  };
  for (const BarCase& c : cases) EXPECT_EQ(Bar(c), c.expected) << c.what;
}

TEST(DrawLevel, TheBarSitsInsideTheFrame) {
  Canvas canvas(10, 20, kUntouched);
  DrawLevel(canvas.dc, RECT{0, 0, 10, 20}, LevelLook{.value = 1.0f});
  // Sunk frame of bevel width 1: the bar fills the inner (1, 1, 9, 19).
  EXPECT_EQ(canvas.Misses({
                {0, 5, GetSysColor(COLOR_BTNSHADOW)},
                {9, 5, RGB(255, 255, 255)},
                {1, 1, RGB(255, 0, 0)},
                {8, 18, RGB(255, 255, 0)},
            }),
            "");
}

TEST(DrawLevel, ALevelTypeOfNeitherDirectionShowsOnlyTheFrameFill) {
  Canvas canvas(10, 20, kUntouched);
  DrawLevel(canvas.dc, RECT{0, 0, 10, 20}, LevelLook{.levelType = 2, .value = 1.0f});
  EXPECT_EQ(canvas.Count(RGB(192, 192, 192)), 8 * 18);
}

}  // namespace
