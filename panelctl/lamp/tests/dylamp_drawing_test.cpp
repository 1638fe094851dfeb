// The lamp's pixels as the control hands its look to the drawing: each shape
// lit and unlit, with and without a label in the stock font; a shape only a
// stream can hold (its toolbox picture is a row of the Nivaro toolbox table).
#include <string>

#include "canvas.h"
#include "dylamp_fixture.h"
#include "lamp_pixels.h"
#include "panelctl/lamp/draw_lamp.h"

using namespace nivaro;

namespace {

constexpr COLORREF kFore = RGB(255, 0, 0);

class DyLampDrawing : public DyLampTest {
 protected:
  void SetUp() override {
    DyLampTest::SetUp();
    control->SetBackColor(0x800000);
    control->SetForeColor(0x0000FF);
  }
  void Set(const char16_t* property, int value) { ASSERT_EQ(Put(property, Variant(int16_t(value))), S_OK); }
  void Label(const std::string& utf8) { ASSERT_EQ(Put(u"LampLabel", Variant(Bstr::FromUtf8(utf8))), S_OK); }
  void Lit(bool on) { ASSERT_EQ(Put(u"Value", Variant(on)), S_OK); }
  int FontHeight() {
    Canvas probe(1, 1);
    control->SelectStockFont(probe.dc);
    TEXTMETRIC tm{};
    probe.dc.GetTextMetrics(&tm);
    return tm.tmHeight;
  }
};

TEST_F(DyLampDrawing, EachShapeLitAndUnlitWithAndWithoutALabel) {
  struct Case {
    int lampType;
    bool on;
    const char* label;
  };
  const Case cases[] = {
      {0, false, ""}, {0, true, ""}, {0, false, "8"}, {0, true, "8"},
      {1, false, ""}, {1, true, ""}, {1, false, "8"}, {1, true, "8"},
  };
  Set(u"FrameType", 0);  // ftNone with no border: the face meets the control's edge
  Set(u"BorderWidth", 0);
  for (const Case& c : cases) {
    Set(u"LampType", c.lampType);
    Lit(c.on);
    Label(c.label);
    Canvas canvas(40, 40, kUntouched);
    DrawLamp(canvas.dc, RECT{0, 0, 40, 40}, control->Look());
    const COLORREF face = c.on ? kOn : kOff;
    const std::string what = std::to_string(c.lampType) + (c.on ? " on " : " off ") + c.label;
    EXPECT_EQ(canvas.Count(kUntouched), 0) << what;
    EXPECT_EQ(canvas.at(20, 3), face) << what;
    EXPECT_EQ(canvas.at(3, 20), face) << what;
    EXPECT_EQ(canvas.Count(c.on ? kOff : kOn), 0) << what;
    if (c.lampType == 0) {
      // The whole rectangle is face.
      EXPECT_EQ(canvas.at(0, 0), face) << what;
      EXPECT_EQ(canvas.at(39, 39), face) << what;
      EXPECT_EQ(canvas.Count(kBack), 0) << what;
    } else {
      // A disc: the corners keep the background.
      EXPECT_EQ(canvas.at(0, 0), kBack) << what;
      EXPECT_EQ(canvas.at(39, 39), kBack) << what;
      EXPECT_EQ(canvas.at(20, 0), face) << what;
    }
    // The label stands on the face's centre.
    if (*c.label) {
      RECT ink = canvas.BoxOf(kFore);
      ASSERT_GT(canvas.Count(kFore), 0) << what;
      EXPECT_LE(std::abs((ink.left + ink.right) - 40), 2) << what;
      const int top = 20 - FontHeight() / 2;
      EXPECT_GE(ink.top, top) << what;
      EXPECT_LE(ink.bottom, top + FontHeight()) << what;
    } else {
      EXPECT_EQ(canvas.Count(kFore), 0) << what;
    }
  }
}

TEST_F(DyLampDrawing, ALabelIsClippedToTheFace) {
  Label("WWWWWWWWWWWWWWWW");
  Set(u"FrameType", 1);
  for (int lampType : {0, 1}) {
    Set(u"LampType", lampType);
    Canvas canvas(20, 40, kUntouched);
    DrawLamp(canvas.dc, RECT{0, 0, 20, 40}, control->Look());
    ASSERT_GT(canvas.Count(kFore), 0);
    RECT ink = canvas.BoxOf(kFore);
    // Square: the inner (1, 1, 19, 39), widened by one as the face; round:
    // the square (0, 10, 20, 30) inside its ring.
    const RECT clip = lampType == 0 ? RECT{1, 1, 20, 40} : RECT{1, 11, 19, 29};
    EXPECT_GE(ink.left, clip.left) << lampType;
    EXPECT_GE(ink.top, clip.top) << lampType;
    EXPECT_LE(ink.right, clip.right) << lampType;
    EXPECT_LE(ink.bottom, clip.bottom) << lampType;
  }
}

// A shape only a stream can hold shows the background, never stale pixels.
TEST_F(DyLampDrawing, ALampTypeOfNeitherShapeShowsTheBackground) {
  std::vector<uint8_t> bytes = Save();
  bytes[bytes.size() - 6] = 2;  // LampType: before Value, RoundRate and the label
  ASSERT_EQ(Load(bytes), S_OK);
  EXPECT_EQ(Get(u"LampType").I2(), 2);
  control->SetBackColor(0x800000);
  Canvas canvas(20, 20, kUntouched);
  DrawLamp(canvas.dc, RECT{0, 0, 20, 20}, control->Look());
  EXPECT_EQ(canvas.Count(kBack), 400);
}

}  // namespace
