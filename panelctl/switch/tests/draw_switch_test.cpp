// The four shapes drawn on small bitmaps, off and on, with the computed
// rectangles of each.
#include "panelctl/switch/draw_switch.h"

#include <gtest/gtest.h>

#include "canvas.h"
#include "switch_pixels.h"

using namespace nivaro;

namespace {

// Builds a look with the test colours and an empty label, so DrawLabelAndFocus returns at once and
// only frames and faces are painted; slotMargin keeps its default of 2.
SwitchLook Look(int16_t switchType, int16_t bevelWidth, bool on) {
  return SwitchLook{.switchType = switchType,
                    .bevelWidth = bevelWidth,
                    .on = on,
                    .onColor = kOn,
                    .offColor = kOff,
                    .frame = kFrame,
                    .back = kBack};
}

void Draw(Canvas& c, int32_t w, int32_t h, const SwitchLook& look) { DrawSwitch(c.dc, RECT{0, 0, w, h}, look); }

// Traces DrawSlide for both states: mid is 3 + (77 - 3) / 2 = 40, so off moves the knob's top to
// 40 and on moves its bottom there; the knob's 1-pixel bevel leaves a face of 32 x 35 pixels
// either way.
TEST(DrawSwitch, TheDefaultVerticalSlideOffAndOn) {
  // 40 x 80, BevelWidth 1: slot sunk on (0, 0, 40, 80), S = (1, 1, 39, 79)
  // less the 2-pixel margin = (3, 3, 37, 77), mid 40.
  struct Case {
    bool on;
    RECT knob, face, emptyHalf;
    COLORREF faceColour;
  };
  const Case cases[] = {
      {false, {3, 40, 37, 77}, {4, 41, 36, 76}, {3, 3, 37, 40}, kOff},
      {true, {3, 3, 37, 40}, {4, 4, 36, 39}, {3, 40, 37, 77}, kOn},
  };
  for (const Case& k : cases) {
    // The canvas starts in kJunk so that any pixel the drawing leaves untouched is caught by the
    // last check.
    Canvas c(40, 80, kJunk);
    Draw(c, 40, 80, Look(stVertSlide, 1, k.on));
    ExpectBevel(c, RECT{0, 0, 40, 80}, false, "slot");
    // The strips between the inside of the slot bevel (1, 1, 39, 79) and the slot shrunk by the
    // margin keep the frame colour the slot is filled with, as does the half the knob leaves free.
    EXPECT_TRUE(Only(c, RECT{1, 1, 39, 3}, kFrame));  // the margin
    EXPECT_TRUE(Only(c, RECT{1, 77, 39, 79}, kFrame));
    EXPECT_TRUE(Only(c, RECT{1, 1, 3, 79}, kFrame));
    EXPECT_TRUE(Only(c, RECT{37, 1, 39, 79}, kFrame));
    EXPECT_TRUE(Only(c, k.emptyHalf, kFrame));
    ExpectBevel(c, k.knob, true, "knob");
    EXPECT_TRUE(Only(c, k.face, k.faceColour));
    // A count equal to the face's area shows that the face colour appears nowhere outside the
    // face.
    EXPECT_EQ(c.Count(k.faceColour), 32 * 35);
    EXPECT_EQ(c.Count(kJunk), 0);
  }
}

TEST(DrawSwitch, EachTypeOffAndOn) {
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  struct Case {
    const char* what;
    int16_t type;
    int16_t bevel;
    int32_t w, h;
    bool on;
    RECT frame;  // the bevelled rectangle around the face (empty: a ring)
    RECT face;
    COLORREF faceColour;
  };
  // Horizontal, bevel 2, 81 x 30: the slot's inside is (2, 2, 79, 28), less the margin (4, 4, 77,
  // 26), and mid is 4 + 73 / 2 = 40; off sets the knob's right to 40 and on sets its left, and the
  // knob's own 2-pixel bevel gives the faces.
  const Case cases[] = {
      {"square off", stSquarePush, 1, 40, 80, false, {0, 0, 40, 80}, {1, 1, 39, 79}, kOff},
      {"square on", stSquarePush, 1, 40, 80, true, {0, 0, 40, 80}, {1, 1, 39, 79}, kOn},
      {"horizontal off", stHorzSlide, 2, 81, 30, false, {4, 4, 40, 26}, {6, 6, 38, 24}, kOff},
      {"horizontal on", stHorzSlide, 2, 81, 30, true, {40, 4, 77, 26}, {42, 6, 75, 24}, kOn},
      {"vertical off", stVertSlide, 1, 40, 80, false, {3, 40, 37, 77}, {4, 41, 36, 76}, kOff},
      {"vertical on", stVertSlide, 1, 40, 80, true, {3, 3, 37, 40}, {4, 4, 36, 39}, kOn},
  };
  for (const Case& k : cases) {
    Canvas c(k.w, k.h, kJunk);
    Draw(c, k.w, k.h, Look(k.type, k.bevel, k.on));
    EXPECT_TRUE(Only(c, k.face, k.faceColour)) << k.what;
    EXPECT_EQ(c.Count(k.faceColour), (k.face.right - k.face.left) * (k.face.bottom - k.face.top)) << k.what;
    // The knob and a push button are raised while off; a push button sinks while on.
    const bool raised = k.type != stSquarePush || !k.on;
    // A raised bevel is white at its top-left and shadow at its bottom-right; a sunk one is the
    // reverse.
    const COLORREF topLeft = c.at(k.frame.left, k.frame.top);
    EXPECT_EQ(topLeft, raised ? kWhite : shadow) << k.what;
    EXPECT_EQ(c.at(k.frame.right - 1, k.frame.bottom - 1), raised ? shadow : kWhite) << k.what;
    EXPECT_EQ(c.Count(kJunk), 0) << k.what;
  }
}

// The round frame is expected to take the square of the shorter side, centred in the rectangle:
// (60 - 40) / 2 = 10 from each side, with the disc inside the 3-pixel bevel.
TEST(DrawSwitch, TheRoundPushButtonOffAndOn) {
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  // 60 x 40, BevelWidth 3: Q = (10, 0, 50, 40), face square (13, 3, 47, 37).
  for (bool on : {false, true}) {
    Canvas c(60, 40, kJunk);
    Draw(c, 60, 40, Look(stEllipsePush, 3, on));
    EXPECT_TRUE(Only(c, RECT{0, 0, 10, 40}, kBack));
    EXPECT_TRUE(Only(c, RECT{50, 0, 60, 40}, kBack));
    EXPECT_EQ(c.at(10, 0), kBack);  // a corner of Q outside the ring
    const COLORREF face = on ? kOn : kOff;
    EXPECT_TRUE(Only(c, RECT{20, 10, 40, 30}, face));
    EXPECT_EQ(c.at(13, 20), face);  // the disc reaches the face square's sides
    EXPECT_EQ(c.at(30, 3), face);
    EXPECT_NE(c.at(12, 20), face);
    EXPECT_EQ(c.at(17, 7), on ? shadow : kWhite) << "the upper-left ring outside the disc";
    EXPECT_EQ(c.at(11, 20), on ? shadow : kWhite);
    EXPECT_EQ(c.at(48, 20), on ? kWhite : shadow);
    EXPECT_EQ(c.Count(kJunk), 0);
  }
}

// With a bevel of 0 the frame leaves the whole rectangle as the face, so the on colour covers all
// of it.
TEST(DrawSwitch, WithoutBevelTheSquareFaceFillsTheControl) {
  Canvas c(40, 80, kJunk);
  Draw(c, 40, 80, Look(stSquarePush, 0, true));
  EXPECT_TRUE(Only(c, RECT{0, 0, 40, 80}, kOn));
}

// Type 5 falls to DrawSwitch's default branch, which fills the rectangle with the back colour.
TEST(DrawSwitch, ATypeOfNoShapeShowsTheBackground) {
  Canvas c(40, 80, kJunk);
  Draw(c, 40, 80, Look(5, 1, true));
  EXPECT_TRUE(Only(c, RECT{0, 0, 40, 80}, kBack));
}

}  // namespace
