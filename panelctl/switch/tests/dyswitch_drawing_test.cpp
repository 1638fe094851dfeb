// The four shapes drawn on small bitmaps, off and on, with the computed
// rectangles of each; the label and focus mark; metafile scaling, including
// a control without width; a type only a stream can hold.
#include <gmock/gmock.h>

#include "canvas.h"
#include "dyswitch_fixture.h"
#include "gdi/metafile.h"
#include "switch_type.h"

namespace {

using gdi::testing::Canvas;

constexpr COLORREF kFrame = RGB(0, 0, 255);
constexpr COLORREF kOn = RGB(255, 0, 0);
constexpr COLORREF kOff = RGB(0, 255, 0);
constexpr COLORREF kBack = RGB(255, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kJunk = RGB(1, 2, 3);

class DySwitchDrawing : public DySwitchTest {
 protected:
  void SetUp() override {
    DySwitchTest::SetUp();
    ASSERT_EQ(Put(u"FrameColor", Variant(int32_t{0xFF0000})), S_OK);  // 0x00BBGGRR: blue
    ASSERT_EQ(Put(u"OnColor", Variant(int32_t{0x0000FF})), S_OK);
    ASSERT_EQ(Put(u"OffColor", Variant(int32_t{0x00FF00})), S_OK);
    control->SetBackColor(0x00FFFF);
    shadow = GetSysColor(COLOR_BTNSHADOW);
  }
  void Draw(Canvas& c, int32_t w, int32_t h) { control->OnDraw(c.dc, RECT{0, 0, w, h}, RECT{0, 0, w, h}); }

  // Whether every pixel of r has colour c.
  static bool Only(const Canvas& canvas, const RECT& r, COLORREF c) {
    for (int32_t y = r.top; y < r.bottom; ++y)
      for (int32_t x = r.left; x < r.right; ++x)
        if (canvas.at(x, y) != c) return false;
    return true;
  }
  // A rectangle raised (white top and left, shadow bottom and right, one
  // pixel wide) around its face, or sunk (the reverse).
  void ExpectBevel(const Canvas& c, const RECT& r, bool raised, const char* what) {
    COLORREF light = raised ? kWhite : shadow, dark = raised ? shadow : kWhite;
    EXPECT_TRUE(Only(c, RECT{r.left, r.top, r.right - 1, r.top + 1}, light)) << what << " top";
    EXPECT_TRUE(Only(c, RECT{r.left, r.top, r.left + 1, r.bottom - 1}, light)) << what << " left";
    EXPECT_TRUE(Only(c, RECT{r.left + 1, r.bottom - 1, r.right, r.bottom}, dark)) << what << " bottom";
    EXPECT_TRUE(Only(c, RECT{r.right - 1, r.top + 1, r.right, r.bottom}, dark)) << what << " right";
  }

  COLORREF shadow = 0;
};

TEST_F(DySwitchDrawing, TheDefaultVerticalSlideOffAndOn) {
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
    ASSERT_EQ(Put(u"Value", Variant(k.on)), S_OK);
    Canvas c(40, 80, kJunk);
    Draw(c, 40, 80);
    ExpectBevel(c, RECT{0, 0, 40, 80}, false, "slot");
    EXPECT_TRUE(Only(c, RECT{1, 1, 39, 3}, kFrame));   // the margin
    EXPECT_TRUE(Only(c, RECT{1, 77, 39, 79}, kFrame));
    EXPECT_TRUE(Only(c, RECT{1, 1, 3, 79}, kFrame));
    EXPECT_TRUE(Only(c, RECT{37, 1, 39, 79}, kFrame));
    EXPECT_TRUE(Only(c, k.emptyHalf, kFrame));
    ExpectBevel(c, k.knob, true, "knob");
    EXPECT_TRUE(Only(c, k.face, k.faceColour));
    EXPECT_EQ(c.Count(k.faceColour), 32 * 35);
    EXPECT_EQ(c.Count(kJunk), 0);
  }
}

TEST_F(DySwitchDrawing, EachTypeOffAndOn) {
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
  const Case cases[] = {
      {"square off", stSquarePush, 1, 40, 80, false, {0, 0, 40, 80}, {1, 1, 39, 79}, kOff},
      {"square on", stSquarePush, 1, 40, 80, true, {0, 0, 40, 80}, {1, 1, 39, 79}, kOn},
      {"horizontal off", stHorzSlide, 2, 81, 30, false, {4, 4, 40, 26}, {6, 6, 38, 24}, kOff},
      {"horizontal on", stHorzSlide, 2, 81, 30, true, {40, 4, 77, 26}, {42, 6, 75, 24}, kOn},
      {"vertical off", stVertSlide, 1, 40, 80, false, {3, 40, 37, 77}, {4, 41, 36, 76}, kOff},
      {"vertical on", stVertSlide, 1, 40, 80, true, {3, 3, 37, 40}, {4, 4, 36, 39}, kOn},
  };
  for (const Case& k : cases) {
    SetType(k.type);
    ASSERT_EQ(Put(u"BevelWidth", Variant(k.bevel)), S_OK);
    ASSERT_EQ(Put(u"Value", Variant(k.on)), S_OK);
    Canvas c(k.w, k.h, kJunk);
    Draw(c, k.w, k.h);
    EXPECT_TRUE(Only(c, k.face, k.faceColour)) << k.what;
    EXPECT_EQ(c.Count(k.faceColour), (k.face.right - k.face.left) * (k.face.bottom - k.face.top)) << k.what;
    // The knob and a push button are raised while off; a push button sinks while on.
    const bool raised = k.type != stSquarePush || !k.on;
    const COLORREF topLeft = c.at(k.frame.left, k.frame.top);
    EXPECT_EQ(topLeft, raised ? kWhite : shadow) << k.what;
    EXPECT_EQ(c.at(k.frame.right - 1, k.frame.bottom - 1), raised ? shadow : kWhite) << k.what;
    EXPECT_EQ(c.Count(kJunk), 0) << k.what;
  }
}

TEST_F(DySwitchDrawing, TheRoundPushButtonOffAndOn) {
  // 60 x 40, BevelWidth 3: Q = (10, 0, 50, 40), face square (13, 3, 47, 37).
  SetType(stEllipsePush);
  ASSERT_EQ(Put(u"BevelWidth", Variant(int16_t{3})), S_OK);
  for (bool on : {false, true}) {
    ASSERT_EQ(Put(u"Value", Variant(on)), S_OK);
    Canvas c(60, 40, kJunk);
    Draw(c, 60, 40);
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

TEST_F(DySwitchDrawing, WithoutBevelTheSquareFaceFillsTheControl) {
  SetType(stSquarePush);
  ASSERT_EQ(Put(u"BevelWidth", Variant(int16_t{0})), S_OK);
  ASSERT_EQ(Put(u"Value", Variant(true)), S_OK);
  Canvas c(40, 80, kJunk);
  Draw(c, 40, 80);
  EXPECT_TRUE(Only(c, RECT{0, 0, 40, 80}, kOn));
}

TEST_F(DySwitchDrawing, ATypeOnlyAStreamCanHoldShowsTheBackground) {
  std::vector<uint8_t> bytes = Save();
  bytes[bytes.size() - 16] = 5;  // SwitchType
  ASSERT_EQ(Load(bytes), S_OK);
  ASSERT_EQ(Get(u"SwitchType").I2(), 5);
  Canvas c(40, 80, kJunk);
  Draw(c, 40, 80);
  EXPECT_TRUE(Only(c, RECT{0, 0, 40, 80}, kBack));
}

class DySwitchLabel : public DySwitchDrawing {
 protected:
  void SetUp() override {
    DySwitchDrawing::SetUp();
    SetType(stSquarePush);
    control->SetForeColor(0x000000);
  }
  // The pixels of the face that the label (and the focus mark) changed.
  int Changed(const Canvas& plain, const Canvas& labelled, const RECT& inside) {
    int n = 0;
    for (int32_t y = 0; y < 80; ++y)
      for (int32_t x = 0; x < 40; ++x) {
        bool changed = plain.at(x, y) != labelled.at(x, y);
        if (changed && !PtInRect(inside, POINT{x, y})) return -1;
        n += changed;
      }
    return n;
  }
};

TEST_F(DySwitchLabel, TheLabelSitsOnTheFaceInForeColourOrEmbossedWhenDisabled) {
  Canvas plain(40, 80, kJunk);
  Draw(plain, 40, 80);
  ASSERT_EQ(Put(u"SwitchLabel", Variant(u"ON")), S_OK);
  Canvas enabled(40, 80, kJunk);
  Draw(enabled, 40, 80);
  EXPECT_GT(enabled.Count(RGB(0, 0, 0)), 5);
  EXPECT_GT(Changed(plain, enabled, RECT{1, 1, 39, 79}), 5);

  ASSERT_EQ(Put(u"Enabled", Variant(false)), S_OK);
  Canvas disabled(40, 80, kJunk);
  Draw(disabled, 40, 80);
  EXPECT_EQ(disabled.Count(RGB(0, 0, 0)), 0);  // ForeColor is not used
  int whiteOnFace = 0, shadowOnFace = 0;
  for (int32_t y = 1; y < 79; ++y)
    for (int32_t x = 1; x < 39; ++x) {
      whiteOnFace += disabled.at(x, y) == kWhite;
      shadowOnFace += disabled.at(x, y) == shadow;
    }
  EXPECT_GT(whiteOnFace, 5);
  EXPECT_GT(shadowOnFace, 5);
}

TEST_F(DySwitchLabel, TheFocusMarkNeedsALabelAndStaysOnTheFace) {
  Canvas unfocused(40, 80, kJunk);
  Draw(unfocused, 40, 80);
  SetFocus(window);
  Canvas focusedWithoutLabel(40, 80, kJunk);
  Draw(focusedWithoutLabel, 40, 80);
  EXPECT_EQ(Changed(unfocused, focusedWithoutLabel, RECT{0, 0, 0, 0}), 0);

  // A label wider than the face: the mark is clamped to the face.
  ASSERT_EQ(Put(u"SwitchLabel", Variant(u"WWWWWWWWWW")), S_OK);
  SetFocus(form);
  Canvas labelled(40, 80, kJunk);
  Draw(labelled, 40, 80);
  SetFocus(window);
  Canvas marked(40, 80, kJunk);
  Draw(marked, 40, 80);
  const int changed = Changed(labelled, marked, RECT{1, 1, 39, 79});
  EXPECT_GT(changed, 10);
}

TEST_F(DySwitchDrawing, AMetafileScalesTheBevelAndTheSlotMarginForTheCallOnly) {
  struct Case {
    int32_t targetWidth, targetHeight;
    int32_t bevel, margin;
  };
  // The control is 40 pixels wide: 80 doubles; 60 gives MulDiv(1, 60, 40) = 2
  // and a margin of 120 / 40 = 3.
  const Case cases[] = {{80, 160, 2, 4}, {60, 120, 2, 3}};
  for (const Case& k : cases) {
    gdi::MetafileDC metafile;
    control->OnDrawMetafile(metafile, RECT{0, 0, k.targetWidth, k.targetHeight});
    HMETAFILE recorded = metafile.Close();
    EXPECT_EQ(Get(u"BevelWidth").I2(), 1);
    Canvas c(k.targetWidth, k.targetHeight, kJunk);
    ASSERT_TRUE(PlayMetaFile(c.dc, recorded));
    DeleteMetaFile(recorded);
    const int32_t s = k.bevel + k.margin;  // the knob's left edge
    EXPECT_EQ(c.at(k.bevel - 1, 10), shadow) << k.targetWidth;
    EXPECT_EQ(c.at(k.bevel, 10), kFrame) << k.targetWidth;
    EXPECT_EQ(c.at(s - 1, k.targetHeight - 10), kFrame) << k.targetWidth;
    EXPECT_EQ(c.at(s, k.targetHeight - 10), kWhite) << k.targetWidth;
    EXPECT_EQ(c.at(s + k.bevel - 1, k.targetHeight - 10), kWhite) << k.targetWidth;
    EXPECT_EQ(c.at(s + k.bevel, k.targetHeight - 10), kOff) << k.targetWidth;
  }
  // The screen drawing afterwards is unscaled again.
  Canvas screen(40, 80, kJunk);
  Draw(screen, 40, 80);
  EXPECT_TRUE(Only(screen, RECT{4, 41, 36, 76}, kOff));
}

TEST_F(DySwitchDrawing, AMetafileOfAControlWithoutWidthIsDrawnUnscaled) {
  ASSERT_TRUE(control->SetControlSize(0, 80));
  gdi::MetafileDC metafile;
  control->OnDrawMetafile(metafile, RECT{0, 0, 40, 80});
  HMETAFILE recorded = metafile.Close();
  Canvas c(40, 80, kJunk);
  ASSERT_TRUE(PlayMetaFile(c.dc, recorded));
  DeleteMetaFile(recorded);
  EXPECT_EQ(Get(u"BevelWidth").I2(), 1);
  EXPECT_TRUE(Only(c, RECT{4, 41, 36, 76}, kOff));
  EXPECT_EQ(c.at(0, 0), shadow);
  EXPECT_EQ(c.at(1, 1), kFrame);
}

}  // namespace
