// The seven controls' toolbox pictures, one row a control: each is 16 x 15
// pixels of the 16-colour palette, its rows are 16 letters each, and
// the pixels that make it the control's picture have their colours.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "dydigit_toolbox_bitmap.h"
#include "dylamp_toolbox_bitmap.h"
#include "dylevel_toolbox_bitmap.h"
#include "dymeter_toolbox_bitmap.h"
#include "dyrotary_toolbox_bitmap.h"
#include "dyscale_toolbox_bitmap.h"
#include "dyswitch_toolbox_bitmap.h"
#include "toolbox_checks.h"

using namespace nivaro;

namespace {

constexpr COLORREF kGrey = RGB(192, 192, 192), kShadow = RGB(128, 128, 128), kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0);

struct ToolboxCase {
  const char* control;
  const char* shows;
  std::shared_ptr<gdi::Bitmap> (*picture)();
  const ctlmodule::ToolboxRows& (*rows)();
  std::vector<PixelColour> pixels;
  std::function<void(const gdi::Bitmap&)> moreChecks;  // what only this picture needs
};

void TwoGreenEights(const gdi::Bitmap& picture) {
  int green = 0;
  for (gdi::Pixel p : picture.pixels()) {
    const COLORREF c = gdi::ColorFromPixel(p);
    EXPECT_TRUE(c == kGreen || c == kGrey);
    green += c == kGreen;
  }
  EXPECT_EQ(green, 2 * (3 + 8 + 4 + 8 + 3));
}

// Column 7 inside the frame, top to bottom: red in its upper three rows,
// yellow in the middle five, green in the lower three.
void ABarOfThreeZones(const gdi::Bitmap& picture) {
  std::string bar;
  for (int y = 0; y < 15; ++y) {
    COLORREF c = ColourAt(picture, 7, y);
    bar += c == kRed               ? 'r'
           : c == RGB(255, 255, 0) ? 'y'
           : c == kGreen           ? 'n'
           : c == kShadow          ? 's'
           : c == kWhite           ? 'w'
                                   : 'g';
  }
  EXPECT_EQ(bar, "gsrrryyyyynnnwg");
}

// How many pixels have the colour; each of them must lie where `within` says.
int PixelsOfColourWithin(const gdi::Bitmap& picture, COLORREF colour, bool (*within)(int x, int y)) {
  int count = 0;
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 16; ++x)
      if (ColourAt(picture, x, y) == colour) {
        ++count;
        EXPECT_TRUE(within(x, y)) << x << "," << y;
      }
  return count;
}

// Four black pixels, all in the upper left quarter.
void AMarkAtTheUpperLeft(const gdi::Bitmap& picture) {
  EXPECT_EQ(PixelsOfColourWithin(picture, kBlack, [](int x, int y) { return x < 8 && y < 8; }), 4);
}

void TwoRulerSpines(const gdi::Bitmap& picture) {
  for (int y = 1; y <= 13; ++y) {
    EXPECT_EQ(ColourAt(picture, 5, y), kBlack) << y;   // the first ruler's spine
    EXPECT_EQ(ColourAt(picture, 13, y), kBlack) << y;  // the second's
  }
}

// More than eight red pixels, all in the lower half.
void ARedFaceInTheLowerHalf(const gdi::Bitmap& picture) {
  EXPECT_GT(PixelsOfColourWithin(picture, kRed, [](int, int y) { return y > 7; }), 8);
}

const ToolboxCase kPictures[] = {
    {"DyDigit",
     "two green eights on light grey",
     DyDigitToolboxBitmap,
     DyDigitToolboxRows,
     // Two cells: the left column of the upper halves leans one pixel right of the lower.
     {{3, 4, kGreen}, {2, 9, kGreen}, {10, 4, kGreen}},
     TwoGreenEights},
    {"DyLamp",
     "a green face in a raised then sunk frame on light grey",
     DyLampToolboxBitmap,
     DyLampToolboxRows,
     {
         {0, 0, kGrey},
         {7, 7, kGreen},
         {1, 7, kWhite},    // outer bevel: light on the left
         {14, 7, kShadow},  // and dark on the right
         {3, 7, kShadow},   // inner bevel: dark on the left
         {12, 7, kWhite},   // and light on the right
     },
     nullptr},
    {"DyLevel",
     "a bar in a sunk frame on light grey",
     DyLevelToolboxBitmap,
     DyLevelToolboxRows,
     {
         {0, 0, kGrey},
         {5, 7, kShadow},  // shadow on the left
         {10, 7, kWhite},  // highlight on the right
     },
     ABarOfThreeZones},
    {"DyMeter",
     "a black dial in a sunk frame with a white arc ending in red and a red needle",
     DyMeterToolboxBitmap,
     DyMeterToolboxRows,
     {
         {0, 1, kShadow},   // shadow at the top left
         {15, 13, kWhite},  // highlight at the bottom right
         {7, 12, kBlack},   // the face
         {7, 3, kWhite},    // the arc's top
         {13, 6, kRed},     // its right end
         {2, 6, kWhite},    // its left end
         {8, 10, kRed},     // the needle
     },
     nullptr},
    {"DyRotary",
     "a raised circle with a black mark at its upper left",
     DyRotaryToolboxBitmap,
     DyRotaryToolboxRows,
     {
         {0, 0, kGrey},
         {1, 7, kWhite},    // lit on the left
         {13, 7, kShadow},  // shadowed on the right
         {6, 4, kBlack},    // the pointer mark, upper left of the middle
         {8, 8, kGrey},     // the face
     },
     AMarkAtTheUpperLeft},
    {"DyScale",
     "two black rulers with blue and red marks on grey",
     DyScaleToolboxBitmap,
     DyScaleToolboxRows,
     {
         {0, 0, kGrey},
         {1, 5, RGB(0, 0, 255)},  // blue left of a main tick
         {6, 5, kRed},            // red right of it
     },
     TwoRulerSpines},
    {"DySwitch",
     "a sunk slot with a raised knob with a red face in its lower half",
     DySwitchToolboxBitmap,
     DySwitchToolboxRows,
     {
         {0, 0, kGrey},
         {4, 3, kShadow},  // the slot sunk: shadow left, white right
         {11, 3, kWhite},
         {7, 4, kGrey},   // the empty upper half
         {5, 9, kWhite},  // the knob raised: white left, shadow right
         {10, 9, kShadow},
     },
     ARedFaceInTheLowerHalf},
};

// A row named by its control in test names and messages.
void PrintTo(const ToolboxCase& c, std::ostream* out) { *out << c.control; }

class ToolboxPicture : public ::testing::TestWithParam<ToolboxCase> {};

TEST_P(ToolboxPicture, HasTheSizePaletteAndPixelsOfItsControl) {
  const ToolboxCase& c = GetParam();
  SCOPED_TRACE(c.shows);
  for (const char* row : c.rows()) EXPECT_EQ(std::string(row).size(), 16u);
  const std::shared_ptr<gdi::Bitmap> picture = c.picture();
  ASSERT_TRUE(picture);
  ASSERT_TRUE(IsToolboxPicture(*picture));
  ExpectPixelColours(*picture, c.pixels);
  if (c.moreChecks) c.moreChecks(*picture);
}

INSTANTIATE_TEST_SUITE_P(EveryPanelControl, ToolboxPicture, ::testing::ValuesIn(kPictures),
                         [](const ::testing::TestParamInfo<ToolboxCase>& info) { return info.param.control; });

}  // namespace
