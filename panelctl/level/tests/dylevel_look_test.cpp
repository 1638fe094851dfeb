// What the control hands its drawing: its properties as they stand, colours
// translated, including values only a stream can hold.
#include "canvas.h"
#include "dylevel_fixture.h"
#include "panelctl/level/draw_level.h"

using namespace nivaro;

namespace {

using gdi::testing::Canvas;

// An ordinary OLE colour keeps its bits: RGB(3, 2, 1) is 0x010203, red in the low byte; only
// colours with the high bit set are looked up as system colours.
TEST_F(DyLevelTest, TheLookCarriesEveryPropertyWithItsColoursTranslated) {
  ASSERT_NO_FATAL_FAILURE(PutEach({
      {u"FrameType", Variant(int16_t{3})},
      {u"BevelWidth", Variant(int16_t{2})},
      {u"BorderWidth", Variant(int16_t{4})},
      {u"LevelType", Variant(int16_t{1})},
      {u"Min", Variant(-1.0f)},
      {u"Max", Variant(9.0f)},
      {u"LoLimit", Variant(2.0f)},
      {u"HiLimit", Variant(6.0f)},
      {u"Value", Variant(4.5f)},
      {u"LoColor", Variant(int32_t{0x010203})},
      {u"MiddleColor", Variant(int32_t{0x040506})},
      {u"HiColor", Variant(int32_t{0x070809})},
      {u"FrameColor", Variant(int32_t(0x8000000F))},
  }));
  // BackColor is a stock property, set on the control directly rather than through a put.
  control->SetBackColor(0x80000005);
  const LevelLook look = control->Look();
  EXPECT_EQ(look.frameType, 3);
  EXPECT_EQ(look.bevelWidth, 2);
  EXPECT_EQ(look.borderWidth, 4);
  EXPECT_EQ(look.levelType, 1);
  EXPECT_EQ(look.min, -1.0f);
  EXPECT_EQ(look.max, 9.0f);
  EXPECT_EQ(look.loLimit, 2.0f);
  EXPECT_EQ(look.hiLimit, 6.0f);
  EXPECT_EQ(look.value, 4.5f);
  EXPECT_EQ(look.lo, RGB(3, 2, 1));
  EXPECT_EQ(look.middle, RGB(6, 5, 4));
  EXPECT_EQ(look.hi, RGB(9, 8, 7));
  EXPECT_EQ(look.frame, GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(look.back, GetSysColor(COLOR_WINDOW));
}

TEST_F(DyLevelTest, ALevelTypeOnlyAStreamCanHoldShowsOnlyTheFrameFill) {
  ASSERT_EQ(Put(u"Value", Variant(1.0f)), S_OK);
  std::vector<uint8_t> bytes = Save();
  ASSERT_EQ(bytes.size(), 69u);
  // Byte 31 is the low byte of the little-endian short; the setter refuses 2, so the stream is the
  // only way to get it.
  bytes[25 + 6] = 2;  // LevelType, the fourth short of the own values
  ASSERT_EQ(Load(bytes), S_OK);
  EXPECT_EQ(Get(u"LevelType").I2(), 2);
  Canvas canvas(10, 20, RGB(1, 2, 3));
  DrawLevel(canvas.dc, RECT{0, 0, 10, 20}, control->Look());
  // 8 x 18 is the 10 x 20 rectangle less one pixel on each side; with Value at 1 a drawn bar in
  // either direction would have covered it with bar colours.
  EXPECT_EQ(canvas.Count(RGB(192, 192, 192)), 8 * 18);
}

}  // namespace
