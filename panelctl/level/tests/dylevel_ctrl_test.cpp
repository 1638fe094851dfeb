// DyLevel as a container sees it: properties and their refusals,
// what each change repaints or marks, the stored stream, events through
// automation, and drawing with whatever a stream holds.
#include <gmock/gmock.h>

#include <cstring>
#include <limits>

#include "canvas.h"
#include "control_pictures.h"
#include "dylevel_fixture.h"
#include "gdi/metafile.h"
#include "new_control_head.h"
#include "stream_bytes.h"

using namespace nivaro;

namespace {

using ::testing::ElementsAre;

// Pins what a container numbers: the thirteen properties from one in this order, DISPID 0 reading
// back what Value was set to, the events from one, and the stock-property mask as one number, so
// adding or dropping a stock property fails here.
TEST_F(DyLevelTest, DispatchAndEventNumbers) {
  const ControlTable& table = CDyLevelCtrl::Table();
  ExpectDispidsFromOne({"Value", "Min", "Max", "LoLimit", "HiLimit", "LoColor", "MiddleColor", "HiColor", "FrameColor",
                        "FrameType", "BevelWidth", "BorderWidth", "LevelType"});
  DispatchCall call(dispatch());
  Variant v;
  ASSERT_EQ(call.Put(u"Value", Variant(0.25f)), S_OK);
  ASSERT_EQ(call.Get(DISPID(0), &v), S_OK);  // _Value
  EXPECT_EQ(v.R4(), 0.25f);
  // By this order the event tests below read 5 as Change, 1 InsideLimit, 2 OverLimit, 3 UnderLimit
  // and 4 PassLimit.
  ExpectEventsNumberedFromOne({"InsideLimit", "OverLimit", "UnderLimit", "PassLimit", "Change"});
  EXPECT_EQ(table.StockMask(), 0xE1u);
}

TEST_F(DyLevelTest, DefaultsAfterInitNew) {
  EXPECT_EQ(Get(u"FrameType").I2(), 1);
  EXPECT_EQ(Get(u"BevelWidth").I2(), 1);
  EXPECT_EQ(Get(u"BorderWidth").I2(), 1);
  EXPECT_EQ(Get(u"LevelType").I2(), 0);
  EXPECT_EQ(Get(u"Max").R4(), 1.0f);
  EXPECT_EQ(Get(u"LoLimit").R4(), 0.3f);
  EXPECT_EQ(Get(u"HiLimit").R4(), 0.7f);
  // OLE colours keep red in the low byte, so 0x00FFFF is yellow, 0x00FF00 green and 0x0000FF red.
  EXPECT_EQ(Get(u"LoColor").I4(), 0x00FFFF);
  EXPECT_EQ(Get(u"MiddleColor").I4(), 0x00FF00);
  EXPECT_EQ(Get(u"HiColor").I4(), 0x0000FF);
  EXPECT_EQ(Get(u"FrameColor").I4(), 0xC0C0C0);
}

// FrameType accepts 0 to 4 and LevelType 0 to 1; LevelType's refusals carry help context 1304, the
// others 1302.
TEST_F(DyLevelTest, SettersRefuseOutOfRangeValuesWithTheirHelpContexts) {
  ExpectRefused(
      {
          {u"FrameType", 5, 1302},
          {u"FrameType", -1, 1302},
          {u"BevelWidth", -1, 1302},
          {u"BorderWidth", -1, 1302},
          {u"LevelType", 2, 1304},
          {u"LevelType", -1, 1304},
      },
      "Nivaro.hlp");
  // The ends of the ranges are accepted; a width has no upper end.
  ExpectAccepted({{u"FrameType", 4}, {u"LevelType", 1}, {u"BevelWidth", 32767}});
}

TEST_F(DyLevelTest, WhatEachChangeRepaintsAndMarks) {
  // Each row gives the property, the value, whether the put marks the control modified, and
  // whether it asks for a repaint; FrameColor marks without a repaint, even when put a second time
  // with the same colour.
  ExpectPutEffects({
      {u"Min", Variant(0.0f), true, true},  // unchanged member: the notification still runs
      {u"Max", Variant(2.0f), true, true},
      {u"LoLimit", Variant(0.1f), true, true},
      {u"HiLimit", Variant(0.9f), true, true},
      {u"LoColor", Variant(int32_t{0x112233}), true, true},
      {u"MiddleColor", Variant(int32_t{0x112233}), true, true},
      {u"HiColor", Variant(int32_t{0x112233}), true, true},
      {u"FrameColor", Variant(int32_t{0x0000FF}), true, false},  // shows at the next paint
      {u"FrameColor", Variant(int32_t{0x0000FF}), true, false},
      {u"BevelWidth", Variant(int16_t{3}), true, true},
  });
  // A validated property set to its current value does nothing at all.
  control->SetModifiedFlag(false);
  ASSERT_EQ(Put(u"BevelWidth", Variant(int16_t{3})), S_OK);
  EXPECT_FALSE(control->IsModified());
  EXPECT_FALSE(Repainted());
  // The value: only a different number counts.
  ASSERT_EQ(Put(u"Value", Variant(0.0f)), S_OK);
  EXPECT_FALSE(control->IsModified());
  EXPECT_FALSE(Repainted());
  ASSERT_EQ(Put(u"Value", Variant(0.5f)), S_OK);
  EXPECT_TRUE(control->IsModified());
  EXPECT_TRUE(Repainted());
}

// The colour is read from the properties when drawing, so the red shows in the next drawing
// although the put asked for no repaint.
TEST_F(DyLevelTest, TheNewFrameColourShowsAtTheNextPaint) {
  ASSERT_EQ(Put(u"FrameType", Variant(int16_t{0})), S_OK);  // ftNone: the border band is frame fill
  ASSERT_EQ(Put(u"FrameColor", Variant(int32_t{0x0000FF})), S_OK);
  gdi::testing::Canvas canvas(10, 10, RGB(1, 2, 3));
  DrawLevel(canvas.dc, RECT{0, 0, 10, 10}, control->Look());
  EXPECT_EQ(canvas.at(0, 0), RGB(255, 0, 0));
}

// One of the application's stored DyLevel streams.
std::vector<uint8_t> StoredStream() {
  // The round-trip test below compares Save with these bytes one by one, so changing any byte here
  // changes what that test expects.
  return {0x01, 0x00, 0x01, 0x00, 0xa4, 0x10, 0x00, 0x00, 0x95, 0x02, 0x00, 0x00, 0xe1, 0x00, 0x00, 0x00, 0x00, 0x00,
          0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x9a, 0x99, 0x61,
          0x41, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x41, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
          0xff, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0xc0, 0xc0, 0xc0, 0x00};
}

TEST_F(DyLevelTest, AStoredStreamLoadsToItsValuesAndSavesBackByteForByte) {
  std::vector<uint8_t> stored = StoredStream();
  ASSERT_EQ(stored.size(), 69u);
  ASSERT_EQ(Load(stored), S_OK) << control->LastStreamError();
  SIZE extent;
  control->GetExtent(&extent);
  EXPECT_EQ(extent.cx, 4260);
  EXPECT_EQ(extent.cy, 661);
  EXPECT_EQ(control->GetBackColor(), 0x000000u);
  EXPECT_EQ(control->GetBorderStyle(), 0);
  EXPECT_TRUE(control->GetEnabled());
  EXPECT_EQ(control->GetAppearance(), 0);
  EXPECT_EQ(Get(u"FrameType").I2(), 0);
  EXPECT_EQ(Get(u"BevelWidth").I2(), 1);
  EXPECT_EQ(Get(u"BorderWidth").I2(), 1);
  EXPECT_EQ(Get(u"LevelType").I2(), 1);
  EXPECT_EQ(Get(u"Value").R4(), 14.1f);
  EXPECT_EQ(Get(u"Min").R4(), 0.0f);
  EXPECT_EQ(Get(u"Max").R4(), 16.0f);
  EXPECT_EQ(Get(u"LoLimit").R4(), 0.0f);
  EXPECT_EQ(Get(u"HiLimit").R4(), 0.0f);
  EXPECT_EQ(Get(u"LoColor").I4(), 0x00FF00);
  EXPECT_EQ(Get(u"MiddleColor").I4(), 0x00FF00);
  EXPECT_EQ(Get(u"HiColor").I4(), 0x00FF00);
  EXPECT_EQ(Get(u"FrameColor").I4(), 0xC0C0C0);
  // Loading also sets the previous value, so the first change after a load is judged against 14.1
  // rather than 0.
  EXPECT_EQ(control->PrevValue(), 14.1f);
  EXPECT_FALSE(control->IsModified());
  EXPECT_EQ(Save(), stored);
}

TEST_F(DyLevelTest, DefaultsSaveAsSixtyNineBytesThatReadBackBitForBit) {
  std::vector<uint8_t> bytes = Save();
  ASSERT_EQ(bytes.size(), 69u);
  float lo;
  // The offset is 25 bytes of head, 8 for FrameType, BevelWidth, BorderWidth and LevelType, and 12
  // for Value, Min and Max: 45.
  std::memcpy(&lo, &bytes[25 + 8 + 12], 4);  // LoLimit: after four shorts and three floats
  EXPECT_EQ(lo, 0.3f);
  EXPECT_EQ(bytes[25 + 8 + 12], 0x9A);
  EXPECT_EQ(bytes[25 + 8 + 15], 0x3E);
  ASSERT_EQ(Load(bytes), S_OK);
  EXPECT_EQ(Save(), bytes);
}

// LevelType lies at byte 31 and Max at bytes 41 to 44, both within the 50 kept, yet both keep
// their defaults (the full stream gives 1 and 16): a refused load applies no part of the stream.
TEST_F(DyLevelTest, AStreamThatEndsEarlyIsRefusedAndLeavesTheDefaults) {
  std::vector<uint8_t> stored = StoredStream();
  stored.resize(50);
  EXPECT_NE(Load(stored), S_OK);
  EXPECT_EQ(Get(u"Max").R4(), 1.0f);
  EXPECT_EQ(Get(u"LevelType").I2(), 0);
}

// Each seen event holds its number, the value held before the put, and an argument that is 0
// except for PassLimit; a move fires Change, the event for the region it ends in, then PassLimit,
// whose argument here is 2 from below into the band, 4 from the band to above, 3 from above back
// in and 1 from the band to below. Repeating a value fires nothing, and 0.7, equal to HiLimit,
// counts as inside.
TEST_F(DyLevelEvents, ValueMovesReportTheirCrossings) {
  struct Step {
    float value;
    std::vector<SeenEvent> expected;
  };
  const Step steps[] = {
      {0.5f, {{5, 0.0f, 0}, {1, 0.0f, 0}, {4, 0.0f, 2}}},
      {0.9f, {{5, 0.5f, 0}, {2, 0.5f, 0}, {4, 0.5f, 4}}},
      {0.9f, {}},
      {0.7f, {{5, 0.9f, 0}, {1, 0.9f, 0}, {4, 0.9f, 3}}},
      {0.1f, {{5, 0.7f, 0}, {3, 0.7f, 0}, {4, 0.7f, 1}}},
  };
  for (const Step& s : steps) {
    events.clear();
    ASSERT_EQ(Put(u"Value", Variant(s.value)), S_OK);
    EXPECT_EQ(events, s.expected) << s.value;
  }
}

TEST_F(DyLevelEvents, LoadingAndSettersFireNothingAndTheNextChangeComparesWithTheLoadedValue) {
  ASSERT_EQ(Load(StoredStream()), S_OK);  // Value 14.1, both limits 0
  // Limits of 10 and 12 put the loaded 14.1 above the band and the next value 11 inside it, so the
  // put below fires the same three events as the move from 0.9 to 0.7 above.
  ASSERT_NO_FATAL_FAILURE(PutEach({
      {u"LoLimit", Variant(10.0f)},
      {u"HiLimit", Variant(12.0f)},
      {u"FrameType", Variant(int16_t{2})},
  }));
  EXPECT_TRUE(events.empty());
  ASSERT_EQ(Put(u"Value", Variant(11.0f)), S_OK);
  EXPECT_THAT(events, ElementsAre(SeenEvent{5, 14.1f, 0}, SeenEvent{1, 14.1f, 0}, SeenEvent{4, 14.1f, 3}));
}

TEST_F(DyLevelEvents, AResetTakesThePreviousValueToTheDefaultValue) {
  ASSERT_EQ(Load(StoredStream()), S_OK);
  control->OnResetState();
  EXPECT_EQ(control->PrevValue(), 0.0f);
  EXPECT_EQ(Get(u"Max").R4(), 1.0f);
  ASSERT_EQ(Put(u"Value", Variant(0.0f)), S_OK);
  EXPECT_TRUE(events.empty());
}

TEST_F(DyLevelEvents, AChangeHandlerMaySetValueAgain) {
  handler = [this](DISPID id, std::span<Variant>) {
    // events.size() == 1 means only the outer Change has been noted, so the handler puts a value
    // once and not again inside the inner change.
    if (id == 5 && events.size() == 1) Put(u"Value", Variant(0.1f));
  };
  ASSERT_EQ(Put(u"Value", Variant(0.9f)), S_OK);
  // The inner change runs whole inside the outer Change; the outer one then
  // judges 0.1 against 0.1 and stores it.
  EXPECT_THAT(events, ElementsAre(SeenEvent{5, 0.0f, 0}, SeenEvent{5, 0.0f, 0}));
  EXPECT_EQ(control->PrevValue(), 0.1f);
  EXPECT_EQ(Get(u"Value").R4(), 0.1f);
}

TEST_F(DyLevelTest, MetafileDrawingScalesTheWidthsForTheCallOnly) {
  ASSERT_EQ(control->SetControlSize(100, 40), true);
  ASSERT_EQ(Put(u"BevelWidth", Variant(int16_t{2})), S_OK);
  ASSERT_EQ(Put(u"BorderWidth", Variant(int16_t{3})), S_OK);
  const auto played = PlayedRecording(*control.Get(), RECT{0, 0, 200, 80});
  const gdi::testing::Canvas& canvas = *played;
  EXPECT_EQ(Get(u"BevelWidth").I2(), 2);
  EXPECT_EQ(Get(u"BorderWidth").I2(), 3);
  // Played back: the sunk bevel is 4 pixels wide on a bounds twice the control's width.
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  // Column 3 is the last of the four shadow columns on the left edge and row 3 the last of the
  // four shadow rows on the top edge, each tested at the middle of the other axis.
  EXPECT_EQ(canvas.at(3, 40), shadow);
  EXPECT_NE(canvas.at(4, 40), shadow);
  EXPECT_EQ(canvas.at(40, 3), shadow);
  EXPECT_NE(canvas.at(40, 4), shadow);
}

// Whatever a stream holds, painting neither crashes nor leaves the bar.
TEST_F(DyLevelTest, PaintingSurvivesEveryValueAStreamCanHold) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float floats[] = {nan, inf, -inf, 3.4e38f, -3.4e38f, 0.0f};
  const int16_t shorts[] = {-32768, -1, 0, 2, 32767};
  for (float f : floats)
    for (int16_t s : shorts) {
      StreamBytes b = BackColorHead(2646, 2646, 0);
      // The short fills FrameType, BevelWidth and BorderWidth alike, both ends of its range
      // included; LevelType takes only its low bit, 0 or 1, so each short is drawn in one
      // direction and the set covers both.
      b.U16(uint16_t(s)).U16(uint16_t(s)).U16(uint16_t(s)).U16(uint16_t(s & 1));
      // Max gets -f: 3.4e38 gives Min 3.4e38 and Max -3.4e38, a descending range whose width
      // overflows a float, and 0 gives Min equal to Max.
      b.F32(f).F32(f).F32(-f).F32(f).F32(f);
      b.U32(0x00FFFF).U32(0x00FF00).U32(0x0000FF).U32(0xC0C0C0);
      ASSERT_EQ(b.size(), 69u);
      ASSERT_EQ(Load(b.bytes), S_OK);
      PaintAndRecord(*control.Get(), SIZE{40, 30}, RECT{0, 0, 400, 300});
    }
}

}  // namespace
