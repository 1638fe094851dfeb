// The two frames on small squares, pixel for pixel: the tones and widths of
// each frame kind, the grey last line, the inner rectangle they give back,
// and the pixel widths a dial works out from the relative ones.
#include <gtest/gtest.h>

#include "dial_support.h"
#include "meterctl/draw/frame_ex.h"
#include "selection_probe.h"
#include "teskar_test_support.h"

using namespace teskar;

namespace {

using namespace teskar_testing;

constexpr COLORREF kBorder = RGB(0, 0, 255);

std::map<COLORREF, char> Legend() {
  return {{kBackground, '.'}, {kWhite, 'W'}, {Shadow(), 'S'}, {kFrameGrey, 'g'}, {kBorder, 'B'}};
}

struct FrameCase {
  int16_t type;
  RECT inner;
  const char* picture;
};

TEST(DrawFrameEx, EachKindDrawsItsTonesAndWidths) {
  const FrameCase cases[] = {
      // Only the border, no grey line.
      {0, {1, 1, 11, 11}, R"(
BBBBBBBBBBBB
BBBBBBBBBBBB
BBBBBBBBBBBB
BBBBBBBBBBBB
BBBBBBBBBBBB
BBBBBBBBBBBB
BBBBBBBBBBBB
BBBBBBBBBBBB
BBBBBBBBBBBB
BBBBBBBBBBBB
BBBBBBBBBBBB
BBBBBBBBBBBB)"},
      // Sunk: dark top and left, white bottom and right, mitred corners.
      {1, {3, 3, 9, 9}, R"(
SSSSSSSSSSSW
SSSSSSSSSSWW
SSggggggggWW
SSg......gWW
SSg......gWW
SSg......gWW
SSg......gWW
SSg......gWW
SSg......gWW
SSggggggggWW
SWWWWWWWWWWW
WWWWWWWWWWWW)"},
      {2, {3, 3, 9, 9}, R"(
WWWWWWWWWWWS
WWWWWWWWWWSS
WWggggggggSS
WWg......gSS
WWg......gSS
WWg......gSS
WWg......gSS
WWg......gSS
WWg......gSS
WWggggggggSS
WSSSSSSSSSSS
SSSSSSSSSSSS)"},
      // Groove: sunk outside, the border, raised inside.
      {3, {5, 5, 7, 7}, R"(
SSSSSSSSSSSW
SSSSSSSSSSWW
SSBBBBBBBBWW
SSBWWWWWSBWW
SSBWggggSBWW
SSBWgBBgSBWW
SSBWgBBgSBWW
SSBWggggSBWW
SSBSSSSSSBWW
SSBBBBBBBBWW
SWWWWWWWWWWW
WWWWWWWWWWWW)"},
      {4, {5, 5, 7, 7}, R"(
WWWWWWWWWWWS
WWWWWWWWWWSS
WWBBBBBBBBSS
WWBSSSSSWBSS
WWBSggggWBSS
WWBSgBBgWBSS
WWBSgBBgWBSS
WWBSggggWBSS
WWBWWWWWWBSS
WWBBBBBBBBSS
WSSSSSSSSSSS
SSSSSSSSSSSS)"},
      // A kind outside 0..4: the grey line alone.
      {7, {1, 1, 11, 11}, R"(
gggggggggggg
g..........g
g..........g
g..........g
g..........g
g..........g
g..........g
g..........g
g..........g
g..........g
g..........g
gggggggggggg)"},
  };
  for (const FrameCase& k : cases) {
    Canvas c(12, 12, kBackground);
    FrameDesc d{k.type, 2, 1, 1, kBorder, {0, 0, 12, 12}};
    DrawFrameEx(c.dc, d);
    EXPECT_EQ(c.Picture(Legend()), Rows(k.picture)) << "type " << k.type;
    EXPECT_EQ(d.rc, k.inner) << "type " << k.type << " gives " << Describe(d.rc);
  }
}

TEST(DrawFrameEx, NoneWithoutBorderDrawsNothing) {
  Canvas c(8, 8, kBackground);
  FrameDesc d{0, 3, 3, 0, kBorder, {0, 0, 8, 8}};
  DrawFrameEx(c.dc, d);
  EXPECT_EQ(d.rc, (RECT{0, 0, 8, 8})) << "the panel covers the whole rectangle";
  EXPECT_EQ(c.Count(kFrameGrey) + c.Count(kWhite) + c.Count(Shadow()), 0) << "no bevel and no grey line";
}

// Each chord's box is one pixel larger on the right and bottom than its disc,
// so its straight edge runs through the box's centre (8.5, 8.5), parallel to
// the entry square's rising diagonal: the lower tone takes the pixels of
// column + row >= 16 in every ring.
TEST(DrawRoundFrameEx, RingsMeetOnTheEntrySquaresDiagonal) {
  const FrameCase cases[] = {
      {0, {2, 2, 14, 14}, R"(
.....BBBBBB.....
...BBBBBBBBBB...
..BBBBBBBBBBBB..
.BBBBBBBBBBBBBB.
.BBBBBBBBBBBBBB.
BBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBB
.BBBBBBBBBBBBBB.
.BBBBBBBBBBBBBB.
..BBBBBBBBBBBB..
...BBBBBBBBBB...
.....BBBBBB.....)"},
      {1, {3, 3, 13, 13}, R"(
.....SSSSSS.....
...SSSSSSSSSS...
..SSSSggggSSSS..
.SSSggSSSSggSWW.
.SSgSSSSSSSSgWW.
SSSgSSSSSSSWgWWW
SSgSSSSSSSWWWgWW
SSgSSSSSSWWWWgWW
SSgSSSSSWWWWWgWW
SSgSSSSWWWWWWgWW
SSSgSSWWWWWWgWWW
.SSgSWWWWWWWgWW.
.SSSggWWWWggWWW.
..SWWWggggWWWW..
...WWWWWWWWWW...
.....WWWWWW.....)"},
      // The inner ring splits on the same diagonal as the outer one.
      {4, {7, 7, 9, 9}, R"(
.....WWWWWW.....
...WWWWWWWWWW...
..WWWWBBBBWWWW..
.WWWBBBBBBBBWSS.
.WWBBBSSSSBBBSS.
WWWBBSSSSSSBBSSS
WWBBSSSggSWWBBSS
WWBBSSgSSgWWBBSS
WWBBSSgSWgWWBBSS
WWBBSSSggWWWBBSS
WWWBBSWWWWWBBSSS
.WWBBBWWWWBBBSS.
.WWWBBBBBBBBSSS.
..WSSSBBBBSSSS..
...SSSSSSSSSS...
.....SSSSSS.....)"},
      {-1, {1, 1, 15, 15}, R"(
.....gggggg.....
...gg......gg...
..gg........gg..
.gg..........gg.
.g............g.
g..............g
g..............g
g..............g
g..............g
g..............g
g..............g
.g............g.
.gg..........gg.
..gg........gg..
...gg......gg...
.....gggggg.....)"},
  };
  for (const FrameCase& k : cases) {
    Canvas c(16, 16, kBackground);
    FrameDesc d{k.type, 2, 2, 2, kBorder, {0, 0, 16, 16}};
    DrawRoundFrameEx(c.dc, d);
    EXPECT_EQ(c.Picture(Legend()), Rows(k.picture)) << "type " << k.type;
    EXPECT_EQ(d.rc, k.inner) << "type " << k.type << " gives " << Describe(d.rc);
  }
}

TEST(DrawFrameEx, KeepsWhatWasSelected) {
  Canvas c(8, 8, kBackground);
  const SelectionProbe probe(c.dc);
  for (int16_t type : {0, 1, 3, 9}) {
    FrameDesc d{type, 1, 1, 1, kBorder, {0, 0, 8, 8}};
    DrawFrameEx(c.dc, d);
    d.rc = {0, 0, 8, 8};
    DrawRoundFrameEx(c.dc, d);
    EXPECT_TRUE(probe.StillSelected()) << "type " << type;
  }
}

// Widths in 1/10000 of half the shorter side, rounded to the nearest pixel.
TEST(FrameFor, RelativeWidthsBecomeRoundedPixels) {
  struct Case {
    RECT r;
    int16_t width;
    int16_t pixels;
  };
  const Case cases[] = {
      {{0, 0, 100, 100}, 1, 0},      {{0, 0, 100, 100}, 100, 1},
      {{0, 0, 100, 100}, 150, 1},    {{0, 0, 100, 100}, 300, 2},    // 1.5 rounds away from zero
      {{0, 0, 100, 100}, 10000, 50}, {{0, 0, 300, 100}, 5000, 25},  // the shorter side counts
      {{10, 10, 10, 110}, 10000, 0},                                // an empty rectangle
  };
  for (const Case& k : cases) {
    TeskarLook look;
    look.bevelOuterWidth = look.bevelInnerWidth = look.borderWidth = k.width;
    const FrameDesc d = teskar::FrameFor(k.r, look);
    EXPECT_EQ(d.nOuter, k.pixels) << Describe(k.r) << " width " << k.width;
    EXPECT_EQ(d.nInner, k.pixels);
    EXPECT_EQ(d.nBorder, k.pixels);
  }
}

}  // namespace
