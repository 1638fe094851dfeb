// The switch drawn by the control: the label in the stock font and the focus
// mark; metafile scaling, including a control without width; a type only a
// stream can hold.
#include <gmock/gmock.h>

#include "canvas.h"
#include "dyswitch_fixture.h"
#include "gdi/metafile.h"
#include "panelctl/switch/switch_type.h"
#include "switch_pixels.h"

using namespace nivaro;

namespace {

// Gives frame, on, off and back distinct pure colours (red on, green off, yellow back) so that
// each region of a drawing can be told apart.
class DySwitchDrawing : public DySwitchTest {
 protected:
  void SetUp() override {
    DySwitchTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(PutEach({
        {u"FrameColor", Variant(int32_t{0xFF0000})},  // 0x00BBGGRR: blue
        {u"OnColor", Variant(int32_t{0x0000FF})},
        {u"OffColor", Variant(int32_t{0x00FF00})},
    }));
    control->SetBackColor(0x00FFFF);
    // The shadow tone is read from the system, as the embossed label and the bevel checks use it.
    shadow = GetSysColor(COLOR_BTNSHADOW);
  }
  void Draw(Canvas& c, int32_t w, int32_t h) { control->OnDraw(c.dc, RECT{0, 0, w, h}, RECT{0, 0, w, h}); }

  COLORREF shadow = 0;
};

TEST_F(DySwitchDrawing, ATypeOnlyAStreamCanHoldShowsTheBackground) {
  std::vector<uint8_t> bytes = Save();
  // With an empty label the own values are the last 18 bytes, so size - 16 is the first byte of
  // SwitchType, just after BevelWidth's two.
  bytes.at(bytes.size() - 16) = 5;  // SwitchType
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
    // A square push button's face is the whole inside of its 1-pixel bevel, (1, 1, 39, 79), and
    // the label is centred on it.
    SetType(stSquarePush);
    control->SetForeColor(0x000000);
  }
  // The pixels of the face that the label (and the focus mark) changed.
  int Changed(const Canvas& plain, const Canvas& labelled, const RECT& inside) {
    int n = 0;
    for (int32_t y = 0; y < 80; ++y)
      for (int32_t x = 0; x < 40; ++x) {
        bool changed = plain.at(x, y) != labelled.at(x, y);
        // Returns -1 as soon as any pixel differs outside inside; the loops assume the 40 x 80
        // canvas.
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
  // The embossed label must leave both white and shadow pixels on the face.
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
  // The empty rectangle turns any change into -1, so this shows that no focus mark is drawn
  // without a label.
  EXPECT_EQ(Changed(unfocused, focusedWithoutLabel, RECT{0, 0, 0, 0}), 0);

  // A label wider than the face: the mark is clamped to the face.
  ASSERT_EQ(Put(u"SwitchLabel", Variant(u"WWWWWWWWWW")), S_OK);
  // Focus goes to the form first, so the two drawings differ only by the focus mark.
  SetFocus(form);
  Canvas labelled(40, 80, kJunk);
  Draw(labelled, 40, 80);
  SetFocus(window);
  Canvas marked(40, 80, kJunk);
  Draw(marked, 40, 80);
  // Every change, including the clamped mark, must stay within the face.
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
  // Along y = 10, the sunk slot bevel ends in shadow at bevel - 1, and the margin starts at bevel.
  // Near the bottom, inside the off knob, the margin ends at s - 1, the knob's white bevel runs
  // for bevel pixels from s, and the off face follows.
  for (const Case& k : cases) {
    gdi::MetafileDC metafile;
    control->OnDrawMetafile(metafile, RECT{0, 0, k.targetWidth, k.targetHeight});
    HMETAFILE recorded = metafile.Close();
    // The scaled widths last only for the recording; the stored BevelWidth stays 1.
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
  // With width 0 there is no ratio to scale by. The recording keeps bevel 1 and margin 2 as on the
  // screen: the sunk slot's shadow at (0, 0) and the margin's frame colour at (1, 1).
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
