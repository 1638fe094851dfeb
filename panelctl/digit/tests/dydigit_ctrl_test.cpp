// DyDigit in process: its Set functions, the Figure/FloatFigure ordering, the
// value notification with the limit events, and the persisted stream.
#include <gmock/gmock.h>

#include <cmath>

#include "dydigit_fixture.h"
#include "new_control_head.h"
#include "stream_bytes.h"

using namespace nivaro;

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// These are the control's event DISPIDs. The events the fixture records carry the previous value
// and, for Pass, a crossing code.
constexpr DISPID kChange = 1, kInside = 2, kOver = 3, kUnder = 4, kPass = 5;

// The defaults with a 100 x 40 pixel extent: 59 bytes.
StreamBytes DefaultStream() {
  // The extent is in HIMETRIC: 100 px × 2540 / 96 ≈ 2646 and 40 px ≈ 1058. The head takes 25
  // bytes, and the 34 bytes of the control's own fields below bring the total to 59.
  StreamBytes s = BackColorHead(2646, 1058, 0x8000000F);
  s.U16(1).U16(1).U16(1).U16(1).U16(1);  // FrameType, BevelWidth, BorderWidth, FrameMargin, SegmentMargin
  s.U16(2).U16(5).U16(1);                // LedWidth, Figure, FloatFigure
  s.U32(0x0000FF00).U16(10);             // LedColor, Slant
  s.F32(0.3f).F32(0.7f).F32(0.0f);       // LoLimit, HiLimit, Value
  return s;
}

// Every field has a fixed width, so any set of values saves to the same 59 bytes.
TEST_F(DyDigitTest, DefaultsSaveAsFiftyNineBytesAndLoadBackExactly) {
  std::vector<uint8_t> saved = Save();
  EXPECT_EQ(saved.size(), 59u);
  EXPECT_EQ(saved, DefaultStream().bytes);

  ASSERT_NO_FATAL_FAILURE(PutEach({
      {u"Figure", Variant(int16_t{8})},
      {u"FloatFigure", Variant(int16_t{3})},
      {u"Slant", Variant(int16_t{0})},
      {u"LedColor", Variant(int32_t{0x0000FF})},
      {u"LoLimit", Variant(-2.5f)},
      {u"Value", Variant(1234.567f)},
  }));
  std::vector<uint8_t> changed = Save();
  ASSERT_EQ(changed.size(), 59u);

  // Loading into a fresh control sets its PrevValue to the loaded Value.
  const ComPtr<CDyDigitCtrl> other = LoadedCopy(changed);
  ASSERT_TRUE(other);
  EXPECT_EQ(other->PrevValue(), 1234.567f);
}

TEST_F(DyDigitTest, SetsRefuseOutOfRangeValuesWithTheirHelpContext) {
  // Each row gives a property, a value and the expected help context. With the defaults Figure 5
  // and FloatFigure 1, FloatFigure 5 is refused because it is not below Figure, and Figure 1 is
  // refused because it is not above FloatFigure.
  ExpectRefused({{u"FloatFigure", 5, 1104},
                 {u"Figure", 1, 1104},
                 {u"Figure", 0, 1104},
                 {u"FloatFigure", -1, 1104},
                 {u"LedWidth", 0, 1105},
                 {u"Slant", 46, 1105},
                 {u"Slant", -1, 1105},
                 {u"FrameMargin", -1, 1105},
                 {u"SegmentMargin", -1, 1105},
                 {u"FrameType", 5, 1102},
                 {u"BevelWidth", -1, 1102},
                 {u"BorderWidth", -1, 1102}},
                "Nivaro.hlp");
  // A refused put leaves no trace: no repaint, no modified flag and no event.
  EXPECT_FALSE(Repainted());
  EXPECT_FALSE(control->IsModified());
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(DyDigitTest, FigureAndFloatFigureAreJudgedAgainstEachOther) {
  ASSERT_EQ(Put(u"Figure", Variant(int16_t{2})), S_OK);  // above FloatFigure 1
  EXPECT_TRUE(Repainted());
  EXPECT_TRUE(control->IsModified());
  // Raising both: Figure first.
  EXPECT_NE(Put(u"FloatFigure", Variant(int16_t{3})), S_OK);
  ASSERT_EQ(Put(u"Figure", Variant(int16_t{6})), S_OK);
  ASSERT_EQ(Put(u"FloatFigure", Variant(int16_t{3})), S_OK);
  // Lowering both: FloatFigure first.
  EXPECT_NE(Put(u"Figure", Variant(int16_t{3})), S_OK);
  ASSERT_EQ(Put(u"FloatFigure", Variant(int16_t{0})), S_OK);
  ASSERT_EQ(Put(u"Figure", Variant(int16_t{1})), S_OK);
  EXPECT_EQ(Get(u"Figure").I2(), 1);
  EXPECT_EQ(Get(u"FloatFigure").I2(), 0);
  EXPECT_THAT(events, IsEmpty());  // no Set fires an event
}

TEST_F(DyDigitTest, TheCurrentValueOfASetDoesNothing) {
  // The flag is cleared so that only the puts below could set it again.
  control->SetModifiedFlag(false);
  for (const char16_t* name : {u"Figure", u"Slant", u"FrameType"}) {
    ASSERT_EQ(Put(name, Get(name)), S_OK);
  }
  EXPECT_FALSE(Repainted());
  EXPECT_FALSE(control->IsModified());
}

TEST_F(DyDigitTest, LimitsMarkModifiedOnlyAndLedColorRepaints) {
  // The band becomes 0.05 to 0.1 and Value 0 now lies under it, yet moving a limit fires no
  // crossing.
  ASSERT_EQ(Put(u"HiLimit", Variant(0.1f)), S_OK);  // Value 0 now under... nothing fires
  ASSERT_EQ(Put(u"LoLimit", Variant(0.05f)), S_OK);
  EXPECT_FALSE(Repainted());
  EXPECT_TRUE(control->IsModified());
  EXPECT_THAT(events, IsEmpty());
  // LedColor repaints even when the value is unchanged, unlike the Set properties in the test
  // above.
  ASSERT_EQ(Put(u"LedColor", Variant(int32_t{0x00FF00})), S_OK);  // the current colour: repaints all the same
  EXPECT_TRUE(Repainted());
}

TEST_F(DyDigitTest, ValueChangesFireChangeThenTheCrossings) {
  // The default band is 0.3 to 0.7. The events carry the previous value. The Pass codes are: 2 for
  // under to inside, 4 for inside to over, 3 for over to inside and 1 for inside to under.
  ASSERT_EQ(Put(u"Value", Variant(0.5f)), S_OK);  // from 0 under the band into it
  EXPECT_TRUE(Repainted());
  EXPECT_THAT(events, ElementsAre(SeenEvent{kChange, 0.0f}, SeenEvent{kInside, 0.0f}, SeenEvent{kPass, 0.0f, 2}));
  events.clear();
  ASSERT_EQ(Put(u"Value", Variant(0.9f)), S_OK);
  EXPECT_THAT(events, ElementsAre(SeenEvent{kChange, 0.5f}, SeenEvent{kOver, 0.5f}, SeenEvent{kPass, 0.5f, 4}));
  events.clear();
  // Going from 0.9 to 0.1 skips the whole band, so both crossings fire in order (over to inside,
  // then inside to under), each followed by its Pass.
  ASSERT_EQ(Put(u"Value", Variant(0.1f)), S_OK);
  EXPECT_THAT(events, ElementsAre(SeenEvent{kChange, 0.9f}, SeenEvent{kInside, 0.9f}, SeenEvent{kPass, 0.9f, 3},
                                  SeenEvent{kUnder, 0.9f}, SeenEvent{kPass, 0.9f, 1}));
  EXPECT_EQ(control->PrevValue(), 0.1f);
}

TEST_F(DyDigitTest, ReversedLimitsJudgeTheNegatedValues) {
  ASSERT_NO_FATAL_FAILURE(PutEach({
      {u"LoLimit", Variant(0.7f)},
      {u"HiLimit", Variant(0.3f)},
      {u"Value", Variant(0.5f)},
  }));
  events.clear();
  ASSERT_EQ(Put(u"Value", Variant(0.1f)), S_OK);
  EXPECT_THAT(events, ElementsAre(SeenEvent{kChange, 0.5f}, SeenEvent{kOver, 0.5f}, SeenEvent{kPass, 0.5f, 4}));
}

TEST_F(DyDigitTest, ALoadedValueIsThePreviousValueOfTheFirstChange) {
  StreamBytes s = DefaultStream();
  // Value is the last field, so it occupies the final four bytes.
  const size_t valueAt = s.size() - 4;
  StreamBytes value;
  value.F32(42.5f);
  std::copy(value.bytes.begin(), value.bytes.end(), s.bytes.begin() + valueAt);
  ASSERT_EQ(Load(s.bytes), S_OK) << control->LastStreamError();
  EXPECT_THAT(events, IsEmpty());  // loading fires nothing
  EXPECT_EQ(control->PrevValue(), 42.5f);
  EXPECT_EQ(Get(u"Value").R4(), 42.5f);
  ASSERT_EQ(Put(u"Value", Variant(0.5f)), S_OK);
  ASSERT_FALSE(events.empty());
  // The loaded 42.5 lies above the band, so moving to 0.5 is an over-to-inside crossing, which
  // gives Pass 3.
  EXPECT_EQ(events[0], (SeenEvent{kChange, 42.5f}));
  EXPECT_EQ(events[1], (SeenEvent{kInside, 42.5f}));
  EXPECT_EQ(events[2], (SeenEvent{kPass, 42.5f, 3}));
}

TEST_F(DyDigitTest, AStreamBreakingTheSetRulesLoadsAndPaints) {
  StreamBytes s = DefaultStream();
  // FrameMargin -3, SegmentMargin -1, LedWidth -2, Figure 0, FloatFigure 7, Slant 300.
  const size_t own = 25;
  // This writes the 16-bit value little-endian, low byte first.
  auto put16 = [&](size_t at, int16_t v) {
    s.bytes[at] = uint8_t(v);
    s.bytes[at + 1] = uint8_t(uint16_t(v) >> 8);
  };
  put16(own + 6, -3);
  put16(own + 8, -1);
  put16(own + 10, -2);
  put16(own + 12, 0);
  put16(own + 14, 7);
  put16(own + 20, 300);
  ASSERT_EQ(Load(s.bytes), S_OK) << control->LastStreamError();
  // Loading bypasses the Set checks, so Figure 0 and Slant 300 are kept.
  EXPECT_EQ(Get(u"Figure").I2(), 0);
  EXPECT_EQ(Get(u"Slant").I2(), 300);
  UpdateWindow(window);                                  // paints without fault
  // A put is judged against the loaded FloatFigure 7, so 9 is accepted.
  ASSERT_EQ(Put(u"Figure", Variant(int16_t{9})), S_OK);  // above FloatFigure 7
  ASSERT_EQ(Put(u"Value", Variant(std::numeric_limits<float>::infinity())), S_OK);
  UpdateWindow(window);
}

TEST_F(DyDigitTest, IdentityAndPages) {
  CLSID clsid;
  control->GetClassID(&clsid);
  EXPECT_EQ(clsid, kDyDigitIdentity.clsid);
  uint32_t status = 0;
  control->GetMiscStatus(&status);
  EXPECT_EQ(status, 0x22191u);
  uint32_t count = 0;
  // The control has two pages: its own and the stock colour page.
  const CLSID* pages = control->GetPropPageIDs(&count);
  ASSERT_EQ(count, 2u);
  EXPECT_EQ(pages[0], kDyDigitIdentity.page.clsid);
  EXPECT_EQ(pages[1], kStockColorPageClsid);
  EXPECT_EQ(CDyDigitCtrl::Table().StockMask(), 0xE1u);
  EXPECT_EQ(Get(u"_Value").R4(), 0.0f);
}

}  // namespace
