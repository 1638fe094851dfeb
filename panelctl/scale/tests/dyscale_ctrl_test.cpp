// DyScale as a container sees it: properties and their refusals, what each
// change repaints or marks, the stored stream, metafile scaling and painting whatever a stream holds.
#include <gmock/gmock.h>

#include "base/codepage.h"
#include "canvas.h"
#include "com/error_info.h"
#include "control_pictures.h"
#include "ctl/about_box.h"
#include "dyscale_fixture.h"
#include "gdi/metafile.h"
#include "new_control_head.h"
#include "stream_bytes.h"
#include "user/focus.h"
#include "user/input.h"
#include "user/virtual_keys.h"

using namespace nivaro;

namespace {

TEST_F(DyScaleTest, DispatchNumbersAndTheDefaultMember) {
  ExpectDispidsFromOne({"ScaleColor", "BaseValue", "ValueInc", "FloatFigure", "ScaleNum", "AuxScaleNum", "ShowStep",
                        "ScaleType", "ScaleWidth", "ShowPosition", "ScaleDirection", "ShowMargin", "ScaleLength",
                        "ScaleLineWidth", "IntegerFigure"});
  DispatchCall call(dispatch());
  // _ScaleNum (DISPID 0) is ScaleNum, with its setter's rule.
  Variant v;
  ASSERT_EQ(call.Get(DISPID(0), &v), S_OK);
  EXPECT_EQ(v.I2(), 3);
  ASSERT_EQ(call.Put(DISPID(0), Variant(int16_t{6})), S_OK);
  EXPECT_EQ(Get(u"ScaleNum").I2(), 6);
  EXCEPINFO error;
  EXPECT_EQ(call.Put(DISPID(0), Variant(int16_t{1}), &error), DISP_E_EXCEPTION);
  EXPECT_EQ(error.dwHelpContext, 1703u);
  EXPECT_EQ(Get(u"ScaleNum").I2(), 6);
  const ControlTable& table = CDyScaleCtrl::Table();
  EXPECT_EQ(table.StockMask(), 0xEDu);
  EXPECT_EQ(table.EventDispid("Click"), -600);
  EXPECT_EQ(table.EventDispid("Change"), DISPID_UNKNOWN);
}

TEST_F(DyScaleTest, DefaultsAfterInitNew) {
  ExpectReads({
      {u"FloatFigure", Variant(int16_t{1})},
      {u"ScaleNum", Variant(int16_t{3})},
      {u"AuxScaleNum", Variant(int16_t{1})},
      {u"ShowStep", Variant(int16_t{1})},
      {u"ScaleType", Variant(int16_t{0})},
      {u"ScaleWidth", Variant(int16_t{30})},
      {u"ShowPosition", Variant(int16_t{0})},
      {u"ScaleDirection", Variant(int16_t{0})},
      {u"ShowMargin", Variant(int16_t{5})},
      {u"ScaleLength", Variant(int16_t{90})},
      {u"ScaleLineWidth", Variant(int16_t{3})},
      {u"IntegerFigure", Variant(int16_t{0})},
      {u"ScaleColor", Variant(int32_t{0})},
      {u"BaseValue", Variant(0.0f)},
      {u"ValueInc", Variant(25.0f)},
  });
}

TEST_F(DyScaleTest, SettersRefuseOutOfRangeValuesWithTheirHelpContexts) {
  ExpectRefused(
      {
          {u"ScaleNum", 1, 1703},
          {u"ShowStep", 0, 1705},
          {u"ScaleWidth", 0, 1704},
          {u"ScaleWidth", 101, 1704},
          {u"ScaleLength", 0, 1704},
          {u"ScaleLength", 101, 1704},
          {u"ScaleLineWidth", 0, 1706},
          {u"ScaleType", 3, 1702},
          {u"ShowPosition", 2, 1702},
          {u"ScaleDirection", -1, 1702},
          {u"AuxScaleNum", -1, 1703},
          {u"IntegerFigure", -1, 1705},
          {u"FloatFigure", -1, 1705},
          {u"ShowMargin", -1, 1706},
      },
      "Nivaro.hlp");
  // The ends that are accepted; no property is judged against another.
  ExpectAccepted({
      {u"AuxScaleNum", 0},
      {u"ShowMargin", 0},
      {u"ScaleWidth", 100},
      {u"ScaleLength", 100},
      {u"IntegerFigure", 0},
      {u"FloatFigure", 9},
      {u"ScaleNum", 2},
      {u"ScaleType", 2},
  });
}

TEST_F(DyScaleTest, WhatEachChangeRepaintsAndMarks) {
  ExpectPutEffects({
      {u"ScaleColor", Variant(int32_t{0}), true, true},  // a member at its value still repaints
      {u"BaseValue", Variant(0.0f), true, true},
      {u"ValueInc", Variant(10.0f), true, true},
      {u"ShowMargin", Variant(int16_t{5}), false, false},  // a validated property at its value: nothing
      {u"ShowMargin", Variant(int16_t{8}), true, true},
      {u"ScaleDirection", Variant(int16_t{1}), true, true},
  });
}

TEST_F(DyScaleTest, TheDefaultsOwnPartIsThirtySixBytes) {
  control->SetExtent(SIZE{2646, 1323});
  std::vector<uint8_t> saved = Save();
  ASSERT_GT(saved.size(), 36u);
  StreamBytes own;
  own.U32(0).F32(0.0f).F32(25.0f);         // ScaleColor, BaseValue, ValueInc
  own.U16(0).U16(1).U16(3).U16(1).U16(1);  // IntegerFigure, FloatFigure, ScaleNum, AuxScaleNum, ShowStep
  own.U16(90).U16(30).U16(0).U16(3);       // ScaleLength, ScaleWidth, ScaleType, ScaleLineWidth
  own.U16(0).U16(0).U16(5);                // ShowPosition, ScaleDirection, ShowMargin
  ASSERT_EQ(own.size(), 36u);
  EXPECT_EQ(OwnValuesOf(saved, 36), own.bytes);
  StreamBytes whole = NewControlHead();
  whole.bytes.insert(whole.bytes.end(), own.bytes.begin(), own.bytes.end());
  EXPECT_EQ(saved, whole.bytes);
}

TEST_F(DyScaleTest, AChangedScaleSavesLoadsBackAndResets) {
  const PropertyValues changes = {
      {u"ScaleColor", Variant(int32_t{0x0000FF})},
      {u"BaseValue", Variant(-10.5f)},
      {u"ValueInc", Variant(0.3f)},
      {u"IntegerFigure", Variant(int16_t{3})},
      {u"FloatFigure", Variant(int16_t{2})},
      {u"ScaleNum", Variant(int16_t{11})},
      {u"AuxScaleNum", Variant(int16_t{4})},
      {u"ShowStep", Variant(int16_t{5})},
      {u"ScaleLength", Variant(int16_t{80})},
      {u"ScaleWidth", Variant(int16_t{40})},
      {u"ScaleType", Variant(int16_t{2})},
      {u"ScaleLineWidth", Variant(int16_t{1})},
      {u"ShowPosition", Variant(int16_t{1})},
      {u"ScaleDirection", Variant(int16_t{1})},
      {u"ShowMargin", Variant(int16_t{0})},
  };
  ASSERT_NO_FATAL_FAILURE(PutEach(changes));
  std::vector<uint8_t> saved = Save();
  StreamBytes own;
  own.U32(0x0000FF).F32(-10.5f).F32(0.3f);
  own.U16(3).U16(2).U16(11).U16(4).U16(5).U16(80).U16(40).U16(2).U16(1).U16(1).U16(1).U16(0);
  EXPECT_EQ(OwnValuesOf(saved, 36), own.bytes);

  control->OnResetState();
  EXPECT_EQ(Get(u"ScaleNum").I2(), 3);
  EXPECT_EQ(Get(u"ValueInc").R4(), 25.0f);
  ASSERT_EQ(Load(saved), S_OK);
  EXPECT_EQ(Get(u"ValueInc").R4(), 0.3f);
  EXPECT_EQ(Get(u"ScaleDirection").I2(), 1);
  EXPECT_EQ(Get(u"ShowMargin").I2(), 0);
  EXPECT_FALSE(control->IsModified());
  EXPECT_EQ(Save(), saved);
}

TEST_F(DyScaleTest, AStreamThatEndsEarlyIsRefusedAndLeavesTheDefaults) {
  ASSERT_EQ(Put(u"ScaleNum", Variant(int16_t{9})), S_OK);
  std::vector<uint8_t> saved = Save();
  for (size_t cut : {size_t{10}, saved.size() - 36, saved.size() - 1}) {
    EXPECT_NE(Load(std::vector<uint8_t>(saved.begin(), saved.begin() + cut)), S_OK) << cut;
    EXPECT_EQ(Get(u"ScaleNum").I2(), 3) << cut;
  }
}

// At half the control's width a ScaleLineWidth of 3 draws with 2 (MulDiv
// rounds 1.5 up), and reads 3 again afterwards.
TEST_F(DyScaleTest, MetafileDrawingScalesTheLineWidthAndMarginForTheCallOnly) {
  ASSERT_TRUE(control->SetControlSize(100, 200));
  ASSERT_EQ(Put(u"ScaleColor", Variant(int32_t{0x0000FF})), S_OK);
  const auto played = PlayedRecording(*control.Get(), RECT{0, 0, 50, 100});
  const gdi::testing::Canvas& canvas = *played;
  EXPECT_EQ(Get(u"ScaleLineWidth").I2(), 3);
  EXPECT_EQ(Get(u"ShowMargin").I2(), 5);
  // 50 x 100: rows 5..94, the band in columns 35..49; the first tick at row 94.
  EXPECT_EQ(canvas.at(45, 94), RGB(255, 0, 0));
  EXPECT_EQ(canvas.at(45, 93), RGB(255, 0, 0));
  EXPECT_NE(canvas.at(45, 92), RGB(255, 0, 0));
}

// A scale with the most labels, each with the most decimals, needs more calls
// than a recording holds: the draw fails with the framework's error instead of
// handing the container a broken picture; an ordinary scale records.
TEST_F(DyScaleTest, ARecordingTooLargeToHoldFailsTheDraw) {
  ASSERT_TRUE(control->SetControlSize(1000, 1000));
  gdi::MetafileDC ordinary;
  EXPECT_EQ(control->Draw(ordinary.handle(), RECT{0, 0, 1000, 1000}), S_OK);
  DeleteMetaFile(ordinary.Close());

  ASSERT_EQ(Put(u"ScaleNum", Variant(int16_t{32767})), S_OK);
  ASSERT_EQ(Put(u"FloatFigure", Variant(int16_t{32767})), S_OK);
  TakeErrorDescription();
  gdi::MetafileDC full;
  EXPECT_EQ(control->Draw(full.handle(), RECT{0, 0, 1000, 1000}), E_OUTOFMEMORY);
  EXPECT_EQ(TakeErrorDescription(), "the drawing is too large to record");
  EXPECT_EQ(full.Close(), HMETAFILE{});
}

TEST_F(DyScaleTest, ANewScaleShowsThreeMainTicksAndFiveLabels) {
  ASSERT_TRUE(control->SetControlSize(100, 200));
  control->SetForeColor(0x0000FF);
  gdi::testing::Canvas canvas(100, 200, RGB(1, 2, 3));
  control->OnDraw(canvas.dc, RECT{0, 0, 100, 200}, RECT{0, 0, 100, 200});
  EXPECT_EQ(canvas.at(80, 189), RGB(0, 0, 0));  // ticks in the default black
  EXPECT_EQ(canvas.at(80, 101), RGB(0, 0, 0));
  EXPECT_EQ(canvas.at(90, 145), RGB(0, 0, 0));  // an auxiliary tick
  int labelRows = 0;                            // rows holding label ink
  for (int y = 0; y < 200; ++y) {
    bool ink = false;
    for (int x = 0; x < 66; ++x) ink |= canvas.at(x, y) == RGB(255, 0, 0);
    labelRows += ink;
  }
  EXPECT_GE(labelRows, 5 * 6);
}

// Whatever a stream holds, painting neither crashes nor runs away.
TEST_F(DyScaleTest, PaintingSurvivesEveryValueAStreamCanHold) {
  const int16_t shorts[] = {-32768, -1, 0, 1, 2, 3, 101, 32767};
  const std::vector<uint8_t> saved = Save();
  const size_t own = saved.size() - 36;
  for (int16_t s : shorts)
    for (int field = 0; field < 12; ++field) {
      std::vector<uint8_t> bytes = saved;
      const size_t at = own + 12 + 2 * field;
      bytes[at] = uint8_t(s);
      bytes[at + 1] = uint8_t(uint16_t(s) >> 8);
      bytes[own + 12 + 2 * 6] = uint8_t(s & 3);  // every scale type, too
      ASSERT_EQ(Load(bytes), S_OK);
      PaintAndRecord(*control.Get(), SIZE{30, 40}, RECT{0, 0, 300, 400});
    }
}

}  // namespace
