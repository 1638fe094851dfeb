// The lamp's pixels: each shape lit and unlit, with and without a label; the
// rounded frame's corner sizes and its fall-back to the plain frame; values
// only a stream can hold; the toolbox picture.
#include <set>
#include <string>

#include "canvas.h"
#include "dylamp_fixture.h"
#include "dylamp_toolbox_bitmap.h"
#include "round_rect_frame.h"

namespace {

using gdi::testing::Canvas;

constexpr COLORREF kBack = RGB(0, 0, 128);
constexpr COLORREF kFore = RGB(255, 0, 0);
constexpr COLORREF kOn = RGB(0, 255, 0);
constexpr COLORREF kOff = RGB(64, 64, 64);
constexpr COLORREF kFrame = RGB(192, 192, 192);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kUntouched = RGB(1, 2, 3);

// The bounding box of the pixels of one colour ({0, 0, 0, 0} when none).
RECT BoxOf(const Canvas& canvas, COLORREF c) {
  RECT box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (int32_t y = 0; y < canvas.pixels->height(); ++y)
    for (int32_t x = 0; x < canvas.pixels->width(); ++x)
      if (canvas.at(x, y) == c) box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                                       std::max(box.bottom, y + 1)};
  return box.left == INT32_MAX ? RECT{0, 0, 0, 0} : box;
}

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
    control->DrawLamp(canvas.dc, RECT{0, 0, 40, 40});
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
      RECT ink = BoxOf(canvas, kFore);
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

TEST_F(DyLampDrawing, TheSquareFaceFillsExactlyThePlainFramesInside) {
  Set(u"LampType", 0);
  Set(u"FrameType", 1);
  Set(u"BevelWidth", 1);
  Canvas canvas(10, 10, kUntouched);
  control->DrawLamp(canvas.dc, RECT{0, 0, 10, 10});
  EXPECT_EQ(BoxOf(canvas, kOff), (RECT{1, 1, 9, 9}));
  EXPECT_EQ(canvas.Count(kOff), 64);
  EXPECT_EQ(canvas.at(0, 5), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(canvas.at(9, 5), kWhite);
  EXPECT_EQ(canvas.Count(kBack), 0);  // square corners fill nothing with BackColor
}

TEST_F(DyLampDrawing, ANewLampIsARoundFaceInABankFrame) {
  Canvas canvas(40, 40, kUntouched);
  control->DrawLamp(canvas.dc, RECT{0, 0, 40, 40});
  EXPECT_EQ(canvas.at(20, 20), kOff);
  EXPECT_EQ(canvas.at(0, 0), kBack);
  EXPECT_GT(canvas.Count(kFrame), 0);  // the band between the two rings
  EXPECT_EQ(canvas.at(20, 0), kWhite);  // raised outer ring: light above
  EXPECT_EQ(canvas.at(20, 38), GetSysColor(COLOR_BTNSHADOW));  // the last row stays background
  EXPECT_EQ(canvas.Count(kUntouched), 0);
}

TEST_F(DyLampDrawing, ALabelIsClippedToTheFace) {
  Label("WWWWWWWWWWWWWWWW");
  Set(u"FrameType", 1);
  for (int lampType : {0, 1}) {
    Set(u"LampType", lampType);
    Canvas canvas(20, 40, kUntouched);
    control->DrawLamp(canvas.dc, RECT{0, 0, 20, 40});
    ASSERT_GT(canvas.Count(kFore), 0);
    RECT ink = BoxOf(canvas, kFore);
    // Square: the inner (1, 1, 19, 39), widened by one as the face; round:
    // the square (0, 10, 20, 30) inside its ring.
    const RECT clip = lampType == 0 ? RECT{1, 1, 20, 40} : RECT{1, 11, 19, 29};
    EXPECT_GE(ink.left, clip.left) << lampType;
    EXPECT_GE(ink.top, clip.top) << lampType;
    EXPECT_LE(ink.right, clip.right) << lampType;
    EXPECT_LE(ink.bottom, clip.bottom) << lampType;
  }
}

struct CornerCase {
  const char* what;
  int32_t width, height;
  int16_t frameType, bevelWidth, borderWidth, roundRate;
  RECT inner;
  SIZE corner;
};

TEST(DyLampRoundRectFrame, CornerSizesAndTheInsideOfEachFrame) {
  const CornerCase cases[] = {
      {"100 x 60, half rounded, sunk", 100, 60, 1, 1, 2, 50, {1, 1, 99, 59}, {28, 28}},
      {"fully rounded: circles", 60, 60, 1, 1, 2, 100, {1, 1, 59, 59}, {58, 58}},
      {"radius 0: plain frame", 60, 60, 1, 1, 2, 1, {1, 1, 59, 59}, {0, 0}},
      {"bank needs radius 5: 4 falls back", 60, 60, 4, 1, 2, 16, {4, 4, 56, 56}, {0, 0}},
      {"bank with radius 5", 60, 60, 4, 1, 2, 17, {4, 4, 56, 56}, {2, 2}},
      {"groove with radius 15", 60, 60, 3, 2, 3, 50, {7, 7, 53, 53}, {16, 16}},
      {"none keeps the outer corners", 60, 60, 0, 1, 3, 50, {3, 3, 57, 57}, {30, 30}},
      {"unknown kind falls back to nothing", 60, 60, 7, 1, 2, 50, {0, 0, 60, 60}, {0, 0}},
      {"a stored rate above 100 rounds as 100", 60, 60, 1, 1, 2, 300, {1, 1, 59, 59}, {58, 58}},
      {"a stored negative rate has no corners", 60, 60, 1, 1, 2, -50, {1, 1, 59, 59}, {0, 0}},
  };
  for (const CornerCase& c : cases) {
    Canvas canvas(c.width, c.height, kUntouched);
    SIZE corner{-1, -1};
    RECT inner = DrawRoundRectFrame(canvas.dc, RECT{0, 0, c.width, c.height},
                                    RoundRectFrameSpec{c.frameType, c.bevelWidth, c.borderWidth, c.roundRate, kBack,
                                                       kFrame},
                                    &corner);
    EXPECT_EQ(inner, c.inner) << c.what;
    EXPECT_EQ(corner.cx, c.corner.cx) << c.what;
    EXPECT_EQ(corner.cy, c.corner.cy) << c.what;
    EXPECT_EQ(canvas.Count(kUntouched), 0) << c.what;
  }
}

TEST(DyLampRoundRectFrame, TheTonesMeetOnTheCornersDiagonals) {
  // 100 x 60, RoundRate 50: W 15, D 30, d 4; sunk, bevel 1.
  Canvas canvas(100, 60, kUntouched);
  SIZE corner;
  DrawRoundRectFrame(canvas.dc, RECT{0, 0, 100, 60}, RoundRectFrameSpec{1, 1, 2, 50, kBack, kFrame}, &corner);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  EXPECT_EQ(canvas.at(0, 0), kBack);     // outside the rounded corner
  EXPECT_EQ(canvas.at(99, 59), kBack);
  EXPECT_EQ(canvas.at(50, 0), shadow);   // top band
  EXPECT_EQ(canvas.at(0, 30), shadow);   // left band
  EXPECT_EQ(canvas.at(50, 58), kWhite);  // bottom band
  EXPECT_EQ(canvas.at(98, 30), kWhite);  // right band
  // Bottom-left corner: shadow above its 45-degree point, white below it.
  EXPECT_EQ(canvas.at(2, 45), shadow);
  EXPECT_EQ(canvas.at(12, 57), kWhite);
  // Top-right corner: white on the right of its diagonal, shadow above it.
  EXPECT_EQ(canvas.at(97, 12), kWhite);
  EXPECT_EQ(canvas.at(87, 1), shadow);
  // Where a corner meets its band: the corner's radial and the band's edge are one line.
  EXPECT_EQ(canvas.at(14, 58), kWhite);
  EXPECT_EQ(canvas.at(98, 14), kWhite);
}

TEST_F(DyLampDrawing, TheCornersOfTheRoundedBankFrameMeetTheirBandsWithoutStrayTones) {
  // The default frame (bank, bevel 1, border 2) on 100 x 60, RoundRate 50: the
  // outer ring's lower-right tone runs unbroken from each corner into its band.
  Set(u"LampType", 0);
  Set(u"RoundRate", 50);
  Canvas canvas(100, 60, kUntouched);
  control->DrawLamp(canvas.dc, RECT{0, 0, 100, 60});
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  for (POINT p : {POINT{14, 58}, POINT{15, 58}, POINT{98, 14}, POINT{98, 15}})
    EXPECT_EQ(canvas.at(p.x, p.y), shadow) << p.x << "," << p.y;
}

TEST_F(DyLampDrawing, TheRoundedFaceSitsInsideTheRoundedFrame) {
  Set(u"LampType", 0);
  Set(u"FrameType", 1);
  Set(u"RoundRate", 50);
  Lit(true);
  Canvas canvas(100, 60, kUntouched);
  control->DrawLamp(canvas.dc, RECT{0, 0, 100, 60});
  EXPECT_EQ(canvas.at(50, 30), kOn);
  EXPECT_EQ(canvas.at(1, 1), kBack);  // rounded off
  EXPECT_EQ(BoxOf(canvas, kOn), (RECT{1, 1, 98, 58}));
  EXPECT_EQ(canvas.Count(kUntouched), 0);
}

TEST_F(DyLampDrawing, AFallBackToThePlainFrameLooksLikeSquareCorners) {
  Set(u"LampType", 0);
  Canvas square(60, 60, kUntouched), fallBack(60, 60, kUntouched);
  control->DrawLamp(square.dc, RECT{0, 0, 60, 60});
  Set(u"RoundRate", 16);  // the bank frame needs a radius of 5
  control->DrawLamp(fallBack.dc, RECT{0, 0, 60, 60});
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) ASSERT_EQ(square.at(x, y), fallBack.at(x, y)) << x << "," << y;
}

// A shape only a stream can hold shows the background, never stale pixels.
TEST_F(DyLampDrawing, ALampTypeOfNeitherShapeShowsTheBackground) {
  std::vector<uint8_t> bytes = Save();
  bytes[bytes.size() - 6] = 2;  // LampType: before Value, RoundRate and the label
  ASSERT_EQ(Load(bytes), S_OK);
  EXPECT_EQ(Get(u"LampType").I2(), 2);
  control->SetBackColor(0x800000);
  Canvas canvas(20, 20, kUntouched);
  control->DrawLamp(canvas.dc, RECT{0, 0, 20, 20});
  EXPECT_EQ(canvas.Count(kBack), 400);
}

TEST(DyLampToolbox, AGreenFaceInARaisedThenSunkFrameOnLightGrey) {
  const auto& rows = DyLampToolboxRows();
  for (const char* row : rows) EXPECT_EQ(std::string(row).size(), 16u);
  auto bitmap = DyLampToolboxBitmap();
  ASSERT_EQ(bitmap->width(), 16);
  ASSERT_EQ(bitmap->height(), 15);
  auto at = [&](int x, int y) { return gdi::ColorFromPixel(bitmap->at(x, y)); };
  EXPECT_EQ(at(0, 0), RGB(192, 192, 192));
  EXPECT_EQ(at(7, 7), RGB(0, 255, 0));
  EXPECT_EQ(at(1, 7), RGB(255, 255, 255));   // outer bevel: light on the left
  EXPECT_EQ(at(14, 7), RGB(128, 128, 128));  // and dark on the right
  EXPECT_EQ(at(3, 7), RGB(128, 128, 128));   // inner bevel: dark on the left
  EXPECT_EQ(at(12, 7), RGB(255, 255, 255));  // and light on the right
  std::set<COLORREF> colours;
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 16; ++x) colours.insert(at(x, y));
  EXPECT_LE(colours.size(), 16u);
}

}  // namespace
