// DyRotary as a container sees it: properties and their refusals,
// what each change repaints or marks, the stored stream, Change through
// automation, and drawing with whatever a stream holds.
#include <gmock/gmock.h>

#include <limits>

#include "canvas.h"
#include "control_pictures.h"
#include "dyrotary_fixture.h"
#include "gdi/metafile.h"
#include "new_control_head.h"
#include "panelctl/rotary/rotary_types.h"
#include "stream_bytes.h"

using namespace nivaro;

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(DyRotaryTest, DispatchAndEventNumbers) {
  // The eighteen properties must take DISPIDs 1 to 18 in this order.
  ExpectDispidsFromOne({"Value", "Min", "Max", "MinPosition", "MaxPosition", "VolumeColor", "ScaleColor", "KnobColor",
                        "BevelWidth", "RotationDivision", "RotationValue", "ScaleDivision", "ScaleLength",
                        "AuxScaleDivision", "ScaleLineWidth", "KnobSize", "VolumeType", "KnobType"});
  DispatchCall call(dispatch());
  Variant v;
  ASSERT_EQ(call.Put(u"Value", Variant(0.25f)), S_OK);
  // DISPID 0, the default member, reads back the Value just put.
  ASSERT_EQ(call.Get(DISPID(0), &v), S_OK);  // _Value
  EXPECT_EQ(v.R4(), 0.25f);
  const ControlTable& table = CDyRotaryCtrl::Table();
  EXPECT_EQ(table.EventDispid("Change"), 1);
  EXPECT_TRUE(table.HasStock(Stock::KeyDown));
  EXPECT_TRUE(table.HasStock(Stock::KeyPress));
  EXPECT_FALSE(table.HasStock(Stock::KeyUp));
  EXPECT_EQ(table.StockMask(), 0xE1u);
}

TEST_F(DyRotaryTest, DefaultsAfterInitNew) {
  ExpectReads({
      {u"Value", Variant(0.0f)},
      {u"Min", Variant(0.0f)},
      {u"Max", Variant(1.0f)},
      {u"MinPosition", Variant(int16_t{225})},
      {u"MaxPosition", Variant(int16_t{-45})},
      {u"VolumeColor", Variant(int32_t{0xC0C0C0})},
      {u"ScaleColor", Variant(int32_t{0xFFFFFF})},
      {u"KnobColor", Variant(int32_t{0x808080})},
      {u"BevelWidth", Variant(int16_t{1})},
      {u"RotationDivision", Variant(int16_t{10})},
      {u"RotationValue", Variant(int16_t{0})},
      {u"ScaleDivision", Variant(int16_t{10})},
      {u"ScaleLength", Variant(int16_t{10})},
      {u"AuxScaleDivision", Variant(int16_t{2})},
      {u"ScaleLineWidth", Variant(int16_t{1})},
      {u"KnobSize", Variant(int16_t{20})},
      {u"VolumeType", Variant(int16_t{0})},
      {u"KnobType", Variant(int16_t{0})},
  });
}

TEST_F(DyRotaryTest, SettersRefuseOutOfRangeValuesWithTheirHelpContexts) {
  // Each refused put must fail with the help context shown, in Nivaro.hlp. RotationValue accepts 0
  // up to the current RotationDivision, 10 by default, so 11 fails and 10 passes. KnobSize accepts
  // 1 to 50.
  ExpectRefused(
      {
          {u"BevelWidth", -1, 1502},
          {u"RotationDivision", 0, 1504},
          {u"RotationValue", -1, 1504},
          {u"RotationValue", 11, 1504},
          {u"ScaleDivision", 0, 1505},
          {u"ScaleLength", -1, 1505},
          {u"AuxScaleDivision", 0, 1505},
          {u"ScaleLineWidth", 0, 1505},
          {u"KnobSize", 0, 1506},
          {u"KnobSize", 51, 1506},
          {u"VolumeType", 2, 1503},
          {u"VolumeType", -1, 1503},
          {u"KnobType", 2, 1506},
          {u"KnobType", -1, 1506},
      },
      "Nivaro.hlp");
  // The ends of the ranges are accepted.
  ExpectAccepted({{u"RotationValue", 10},
                  {u"KnobSize", 50},
                  {u"KnobSize", 1},
                  {u"VolumeType", 1},
                  {u"KnobType", 1},
                  {u"BevelWidth", 0},
                  {u"ScaleLength", 0}});
}

TEST_F(DyRotaryTest, RotationValueIsJudgedAgainstTheDivisionOfTheMoment) {
  // RotationValue is checked only when it is put: a later smaller division keeps step 8, and the
  // next put is checked against 4.
  ASSERT_EQ(Put(u"RotationValue", Variant(int16_t{8})), S_OK);
  // Lowering the division below the step is accepted and leaves the step.
  ASSERT_EQ(Put(u"RotationDivision", Variant(int16_t{4})), S_OK);
  EXPECT_EQ(Get(u"RotationValue").I2(), 8);
  EXPECT_EQ(Put(u"RotationValue", Variant(int16_t{5})), DISP_E_EXCEPTION);
  EXPECT_EQ(Put(u"RotationValue", Variant(int16_t{4})), S_OK);
}

TEST_F(DyRotaryTest, WhatEachChangeRepaintsAndMarks) {
  // For each put, the first flag is whether the control is marked modified and the second is
  // whether it repaints. KnobColor set while the knob is round marks without repainting.
  ExpectPutEffects({
      {u"Min", Variant(0.0f), true, true},  // unchanged member: the notification still runs
      {u"Max", Variant(2.0f), true, true},
      {u"MinPosition", Variant(int16_t{180}), true, true},
      {u"MaxPosition", Variant(int16_t{0}), true, true},
      {u"VolumeColor", Variant(int32_t{0x112233}), true, true},
      {u"ScaleColor", Variant(int32_t{0x112233}), true, true},
      {u"KnobColor", Variant(int32_t{0x0000FF}), true, false},  // the round knob does not show it
      {u"KnobType", Variant(int16_t{1}), true, true},
      {u"KnobColor", Variant(int32_t{0x00FF00}), true, true},  // the triangle does
      {u"BevelWidth", Variant(int16_t{3}), true, true},
      {u"RotationValue", Variant(int16_t{3}), true, true},
  });
  // With the mark cleared, putting a validated property's current value, or Value's current value,
  // must leave no mark, no repaint and no event. Min, without validation, marks and repaints even
  // when unchanged.
  control->SetModifiedFlag(false);
  ASSERT_EQ(Put(u"BevelWidth", Variant(int16_t{3})), S_OK);  // a validated property's current value
  ASSERT_EQ(Put(u"Value", Variant(0.0f)), S_OK);             // the value as it was
  EXPECT_FALSE(control->IsModified());
  EXPECT_FALSE(Repainted());
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(DyRotaryTest, ValuePutsFireChangeInFreeModeOnly) {
  // Going from 0 to 0.5 fires Change with the previous values 0 and 0. A second 0.5, or NaN, fires
  // nothing.
  ASSERT_NO_FATAL_FAILURE(PutEach({
      {u"Value", Variant(0.5f)},
      {u"Value", Variant(0.5f)},
      {u"Value", Variant(std::numeric_limits<float>::quiet_NaN())},  // counts as equal
  }));
  EXPECT_THAT(events, ElementsAre("Change 0 0"));
  EXPECT_EQ(control->PrevValue(), 0.5f);
  // Stepped: a put of Value compares the steps, which have not moved.
  events.clear();
  // In stepped mode, a Value put fires Change only when RotationValue differs from
  // PrevRotationValue. Both are still 0 here.
  ASSERT_EQ(Put(u"VolumeType", Variant(int16_t{vtSwitch})), S_OK);
  ASSERT_EQ(Put(u"Value", Variant(0.25f)), S_OK);
  EXPECT_THAT(events, IsEmpty());
  // After a put of RotationValue (which fires nothing) they have.
  ASSERT_EQ(Put(u"RotationValue", Variant(int16_t{4})), S_OK);
  EXPECT_THAT(events, IsEmpty());
  ASSERT_EQ(Put(u"Value", Variant(0.75f)), S_OK);
  // The event carries 0.25, the Value of the put that fired nothing.
  EXPECT_THAT(events, ElementsAre("Change 0.25 0"));
  EXPECT_EQ(control->PrevRotationValue(), 0);  // only the caller of the step updates it
}

// The stream of a control with its defaults, field by field.
StreamBytes DefaultStream() {
  // A 25-byte head holds the extents and BackColor, at bytes 16 to 19. The 48 bytes that follow
  // give 25 + 48 = 73 in total. The order is BevelWidth, Value, Min, Max, MinPosition,
  // MaxPosition, ScaleDivision, AuxScaleDivision, RotationDivision, RotationValue, VolumeColor,
  // ScaleColor, ScaleLength, ScaleLineWidth, KnobSize, VolumeType, KnobType and KnobColor.
  StreamBytes b = BackColorHead(2646, 2646, 0x80000005);
  b.U16(1).F32(0.0f).F32(0.0f).F32(1.0f).U16(225).U16(uint16_t(-45)).U16(10).U16(2).U16(10).U16(0);
  b.U32(0xC0C0C0).U32(0xFFFFFF).U16(10).U16(1).U16(20).U16(0).U16(0).U32(0x808080);
  return b;
}

TEST_F(DyRotaryTest, TheDefaultStreamIsSeventyThreeBytesInItsOrder) {
  std::vector<uint8_t> saved = Save();
  ASSERT_EQ(saved.size(), 73u);
  StreamBytes expected = DefaultStream();
  // The stock BackColor default is the framework's: take it from the saved bytes.
  std::copy(saved.begin() + 16, saved.begin() + 20, expected.bytes.begin() + 16);
  EXPECT_EQ(saved, expected.bytes);
}

TEST_F(DyRotaryTest, AStreamLoadsToItsValuesSetsBothPreviousValuesAndSavesBack) {
  StreamBytes b = BackColorHead(2646, 2646, 0x000000);
  // Every field differs from its default, so each read checks that the field landed in the right
  // place.
  b.U16(2).F32(0.3f).F32(-1.0f).F32(1.0f).U16(300).U16(100).U16(8).U16(3).U16(6).U16(3);
  b.U32(0x123456).U32(0x00FFFF).U16(12).U16(2).U16(30).U16(1).U16(1).U32(0x0000FF);
  ASSERT_EQ(b.size(), 73u);
  ASSERT_EQ(Load(b.bytes), S_OK) << control->LastStreamError();
  ExpectReads({
      {u"BevelWidth", Variant(int16_t{2})},
      {u"Value", Variant(0.3f)},
      {u"Min", Variant(-1.0f)},
      {u"MinPosition", Variant(int16_t{300})},
      {u"MaxPosition", Variant(int16_t{100})},
      {u"ScaleDivision", Variant(int16_t{8})},
      {u"AuxScaleDivision", Variant(int16_t{3})},
      {u"RotationDivision", Variant(int16_t{6})},
      {u"RotationValue", Variant(int16_t{3})},
      {u"VolumeColor", Variant(int32_t(0x123456))},
      {u"ScaleColor", Variant(int32_t(0x00FFFF))},
      {u"ScaleLength", Variant(int16_t{12})},
      {u"ScaleLineWidth", Variant(int16_t{2})},
      {u"KnobSize", Variant(int16_t{30})},
      {u"VolumeType", Variant(int16_t{1})},
      {u"KnobType", Variant(int16_t{1})},
      {u"KnobColor", Variant(int32_t(0x0000FF))},
  });
  EXPECT_EQ(control->PrevValue(), 0.3f);
  EXPECT_EQ(control->PrevRotationValue(), 3);
  EXPECT_FALSE(control->IsModified());
  EXPECT_THAT(events, IsEmpty());
  // The loaded stream saves back byte for byte, without marking the control or firing Change.
  EXPECT_EQ(Save(), b.bytes);
  // A reset takes both back to the defaults.
  control->OnResetState();
  EXPECT_EQ(control->PrevValue(), 0.0f);
  EXPECT_EQ(control->PrevRotationValue(), 0);
  EXPECT_EQ(Get(u"MinPosition").I2(), 225);
}

TEST_F(DyRotaryTest, AStreamThatEndsEarlyIsRefusedAndLeavesTheDefaults) {
  StreamBytes b = DefaultStream();
  // Byte 25 is the low byte of BevelWidth, the first field after the head. After the cut to 60
  // bytes the load fails, and BevelWidth stays 1: no field of a failed load is kept.
  b.bytes[25] = 7;  // BevelWidth
  b.bytes.resize(60);
  EXPECT_NE(Load(b.bytes), S_OK);
  EXPECT_EQ(Get(u"BevelWidth").I2(), 1);
  EXPECT_EQ(Get(u"KnobSize").I2(), 20);
}

TEST_F(DyRotaryTest, MetafileDrawingScalesTheWidthsForTheCallOnly) {
  ASSERT_NO_FATAL_FAILURE(PutEach({
      {u"BevelWidth", Variant(int16_t{2})},
      {u"ScaleLength", Variant(int16_t{5})},
      {u"ScaleLineWidth", Variant(int16_t{3})},
  }));
  // The 200 x 200 playback is twice the 100 x 100 the fixture's control is drawn at in these
  // checks, so the widths are doubled while recording. The properties and the look's scale of 1/1
  // are unchanged afterwards.
  const auto played = PlayedRecording(*control.Get(), RECT{0, 0, 200, 200});
  const gdi::testing::Canvas& canvas = *played;
  EXPECT_EQ(Get(u"BevelWidth").I2(), 2);
  EXPECT_EQ(Get(u"ScaleLength").I2(), 5);
  EXPECT_EQ(Get(u"ScaleLineWidth").I2(), 3);
  EXPECT_EQ(control->Look().scaleNum, 1);
  EXPECT_EQ(control->Look().scaleDen, 1);
  // Played back on twice the size: the ring starts 10 pixels in (twice the
  // tick length) and its white bevel is 4 pixels wide.
  EXPECT_NE(canvas.at(9, 100), RGB(255, 255, 255));
  // Twice ScaleLength 5 puts the ring at x = 10, and twice BevelWidth 2 makes the white bevel span
  // x = 10 to 13.
  for (int32_t x = 10; x < 14; ++x) EXPECT_EQ(canvas.at(x, 100), RGB(255, 255, 255)) << x;
  EXPECT_EQ(canvas.at(14, 100), RGB(192, 192, 192));
  EXPECT_EQ(canvas.Count(RGB(1, 2, 3)), 0);
}

// Whatever a stream holds, painting neither crashes nor takes forever.
TEST_F(DyRotaryTest, PaintingSurvivesEveryValueAStreamCanHold) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float floats[] = {nan, inf, -inf, 3.4e38f, 0.0f};
  const int16_t shorts[] = {-32768, -1, 0, 2, 32767};
  // Five floats and five shorts make 25 streams. Min takes -f and MaxPosition takes -s, and
  // ScaleLineWidth takes only s & 7, so it stays between 0 and 7.
  for (float f : floats)
    for (int16_t s : shorts) {
      StreamBytes b = BackColorHead(2646, 2646, 0);
      b.U16(uint16_t(s)).F32(f).F32(-f).F32(f).U16(uint16_t(s)).U16(uint16_t(-s)).U16(uint16_t(s)).U16(uint16_t(s));
      b.U16(uint16_t(s)).U16(uint16_t(s)).U32(0xC0C0C0).U32(0xFFFFFF).U16(uint16_t(s)).U16(uint16_t(s & 7));
      b.U16(uint16_t(s)).U16(uint16_t(s)).U16(uint16_t(s)).U32(0x808080);
      ASSERT_EQ(b.size(), 73u);
      // The load accepts these out-of-range fields, because it does not apply the setters' range
      // checks.
      ASSERT_EQ(Load(b.bytes), S_OK);
      // Each stream is painted at an extent of 40 x 30 into an 80 x 60 rectangle.
      PaintAndRecord(*control.Get(), SIZE{40, 30}, RECT{0, 0, 80, 60});
    }
}

}  // namespace
