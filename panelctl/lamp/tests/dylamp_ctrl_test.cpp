// DyLamp as a container sees it: properties and their refusals, what each
// change repaints or marks, the stored stream, the on/off events and metafile
// scaling (identity and about box: a row of every_control_test).
#include <gmock/gmock.h>

#include "base/codepage.h"
#include "canvas.h"
#include "control_pictures.h"
#include "ctl/about_box.h"
#include "dylamp_fixture.h"
#include "gdi/metafile.h"
#include "new_control_head.h"
#include "stream_bytes.h"
#include "user/focus.h"
#include "user/input.h"
#include "user/virtual_keys.h"

using namespace nivaro;

namespace {

using ::testing::ElementsAre;

// The lamp's own properties take dispids 1 to 10 in the order listed, the stock ones their
// standard negative ids, and DISPID 0 reaches Value.
TEST_F(DyLampTest, DispatchAndEventNumbers) {
  const char16_t* properties[] = {u"OnColor",   u"OffColor",   u"Value",       u"LampLabel", u"FrameColor",
                                  u"FrameType", u"BevelWidth", u"BorderWidth", u"LampType",  u"RoundRate"};
  DispatchCall call(dispatch());
  for (int i = 0; i < 10; ++i) {
    DISPID id = 0;
    ASSERT_EQ(call.GetId(properties[i], &id), S_OK);
    EXPECT_EQ(id, i + 1) << Utf16ToUtf8(properties[i]);
  }
  for (auto [name, id] : {std::pair{u"ForeColor", -513}, {u"BackColor", -501}, {u"Font", -512}}) {
    DISPID found = 0;
    ASSERT_EQ(call.GetId(name, &found), S_OK);
    EXPECT_EQ(found, id);
  }
  ASSERT_EQ(call.Put(DISPID(0), Variant(true)), S_OK);  // _Value
  EXPECT_TRUE(Get(u"Value").Bool());
  const ControlTable& table = CDyLampCtrl::Table();
  ExpectEventsNumberedFromOne({"Change", "On", "Off"});
  // The same stock mask is expected at the head of a saved stream in TheDefaultsSaveByteForByte.
  EXPECT_EQ(table.StockMask(), 0xEDu);
  // The type library lists the stock events first, then the lamp's own.
  InterfaceDesc events = table.DescribeEvents("_DDyLampEvents", kDyLampIdentity.eventsIid, "");
  using Listed = std::pair<std::string, DISPID>;
  std::vector<Listed> listed;
  for (const MemberDesc& m : events.members) listed.emplace_back(m.name, m.dispid);
  EXPECT_THAT(listed, ElementsAre(Listed{"Click", -600}, Listed{"DblClick", -601}, Listed{"MouseDown", -605},
                                  Listed{"MouseMove", -606}, Listed{"MouseUp", -607}, Listed{"Change", 1},
                                  Listed{"On", 2}, Listed{"Off", 3}));
  EXPECT_EQ(events.FindMember("Change")->helpContext, 1205u);
}

TEST_F(DyLampTest, ANewLampIsAnUnlitRoundLampInABankFrame) {
  // FrameType 4 with bevel 1 and border 2 is the bank frame, and LampType 1 is ltEllipse;
  // DefaultOwnPart stores the same values.
  EXPECT_EQ(Get(u"FrameType").I2(), 4);
  EXPECT_EQ(Get(u"BevelWidth").I2(), 1);
  EXPECT_EQ(Get(u"BorderWidth").I2(), 2);
  EXPECT_EQ(Get(u"LampType").I2(), 1);
  EXPECT_EQ(Get(u"RoundRate").I2(), 0);
  EXPECT_EQ(Get(u"OnColor").I4(), 0x00FF00);
  EXPECT_EQ(Get(u"OffColor").I4(), 0x404040);
  EXPECT_EQ(Get(u"FrameColor").I4(), 0xC0C0C0);
  EXPECT_FALSE(Get(u"Value").Bool());
  EXPECT_EQ(Get(u"LampLabel").Str().ToUtf8(), "");
  EXPECT_FALSE(control->PrevValue());
}

TEST_F(DyLampTest, SettersRefuseOutOfRangeValuesWithTheirHelpContexts) {
  // RoundRate must lie in 0 to 100, LampType in 0 to 1, FrameType in 0 to 4, and the widths must
  // not be negative; each refusal carries the given help context in Nivaro.hlp.
  ExpectRefused(
      {
          {u"RoundRate", 101, 1204},
          {u"RoundRate", -1, 1204},
          {u"LampType", 2, 1204},
          {u"LampType", -1, 1204},
          {u"FrameType", -1, 1202},
          {u"FrameType", 5, 1202},
          {u"BevelWidth", -1, 1202},
          {u"BorderWidth", -1, 1202},
      },
      "Nivaro.hlp");
  // The ends of the ranges are accepted.
  ExpectAccepted({{u"BevelWidth", 0},
                  {u"RoundRate", 100},
                  {u"RoundRate", 0},
                  {u"LampType", 0},
                  {u"FrameType", 0},
                  {u"BorderWidth", 32767}});
}

TEST_F(DyLampTest, WhatEachChangeRepaintsAndMarks) {
  // Colours and the label repaint and mark even when put at their current value, while RoundRate,
  // LampType and Value do nothing in that case.
  ExpectPutEffects({
      {u"OnColor", Variant(int32_t{0x00FF00}), true, true},  // unchanged, and the lamp is off: still repainted
      {u"OffColor", Variant(int32_t{0x112233}), true, true},
      {u"FrameColor", Variant(int32_t{0x112233}), true, true},
      {u"LampLabel", Variant(Bstr::FromUtf8("点灯")), true, true},
      {u"LampLabel", Variant(Bstr::FromUtf8("点灯")), true, true},
      {u"RoundRate", Variant(int16_t{20}), true, true},
      {u"RoundRate", Variant(int16_t{20}), false, false},  // a validated property at its value: nothing
      {u"LampType", Variant(int16_t{1}), false, false},
      {u"Value", Variant(false), false, false},  // the lamp is already off
      {u"Value", Variant(true), true, true},
  });
}

// The own part of a new lamp, byte for byte.
std::vector<uint8_t> DefaultOwnPart() {
  // The own part is 2 + 2 + 2 + 4 + 4 + 4 + 2 + 1 + 2 + 1 = 24 bytes, which is why the tests take
  // the last 24 bytes of a default stream as its own part.
  StreamBytes b;
  b.U16(4).U16(1).U16(2);                       // FrameType, BevelWidth, BorderWidth
  b.U32(0x00FF00).U32(0x404040).U32(0xC0C0C0);  // OnColor, OffColor, FrameColor
  b.U16(1).U8(0).U16(0);                        // LampType, Value, RoundRate
  b.U8(0);                                      // LampLabel: empty
  return b.bytes;
}

TEST_F(DyLampTest, TheDefaultsSaveByteForByte) {
  // A fixed extent makes the head of the stream equal to NewControlHead.
  control->SetExtent(SIZE{2646, 1323});
  std::vector<uint8_t> saved = Save();
  std::vector<uint8_t> expected = NewControlHead().bytes;
  const std::vector<uint8_t> own = DefaultOwnPart();
  expected.insert(expected.end(), own.begin(), own.end());
  EXPECT_EQ(saved, expected);
  ASSERT_GT(saved.size(), 24u);
  EXPECT_EQ(OwnValuesOf(saved, 24), DefaultOwnPart());
  EXPECT_TRUE(BeginsWithVersionAndMask(saved, 0xED));
  // Loading the saved bytes and saving again must give the same bytes.
  ASSERT_EQ(Load(saved), S_OK);
  EXPECT_EQ(Save(), saved);
}

// Equal as a property reads back (a colour as I4, a bool by its truth).
bool SameValue(const Variant& got, const Variant& want) {
  // Compares by the wanted value's type only; any other type counts as different.
  switch (want.vt()) {
    case VT_I2: return got.I2() == want.I2();
    case VT_I4: return got.I4() == want.I4();
    case VT_BOOL: return (got.Bool() != 0) == (want.Bool() != 0);
    case VT_BSTR: return got.Str().ToUtf8() == want.Str().ToUtf8();
    default: return false;
  }
}

TEST_F(DyLampTest, AChangedLampSavesAndLoadsBack) {
  const PropertyValues changes = {
      {u"FrameType", Variant(int16_t{3})},          {u"BevelWidth", Variant(int16_t{4})},
      {u"BorderWidth", Variant(int16_t{0})},        {u"OnColor", Variant(int32_t{0x0000FF})},
      {u"OffColor", Variant(int32_t(0x80000010u))}, {u"FrameColor", Variant(int32_t{0x123456})},
      {u"LampType", Variant(int16_t{0})},           {u"Value", Variant(true)},
      {u"RoundRate", Variant(int16_t{100})},        {u"LampLabel", Variant(Bstr::FromUtf8("警告"))},
  };
  ASSERT_NO_FATAL_FAILURE(PutEach(changes));
  std::vector<uint8_t> saved = Save();
  StreamBytes own;
  // The own part is written field by field, with the label as its byte length, 4, followed by its
  // CP932 text.
  own.U16(3).U16(4).U16(0).U32(0x0000FF).U32(0x80000010).U32(0x123456).U16(0);
  own.U8(0xFF);  // an automation TRUE
  own.U16(100).U8(4).Text(Utf8ToCp932("警告"));
  ASSERT_GT(saved.size(), own.size());
  EXPECT_EQ(OwnValuesOf(saved, own.size()), own.bytes);

  // The reset puts LampType back to 1, so the checks after the load see loaded values and not
  // values left over from the puts.
  control->OnResetState();
  EXPECT_EQ(Get(u"LampType").I2(), 1);
  ASSERT_EQ(Load(saved), S_OK);
  for (const auto& [property, value] : changes) EXPECT_TRUE(SameValue(Get(property), value)) << Utf16ToUtf8(property);
  // The load also sets PrevValue from the stored Value, so a later put of the same state fires
  // nothing.
  EXPECT_TRUE(control->PrevValue());
  EXPECT_EQ(Save(), saved);
}

TEST_F(DyLampTest, AVersionOneStreamHasNoLabelAndSavesAsVersionOneOne) {
  std::vector<uint8_t> current = Save();
  // Dropping the last byte removes the empty label's length byte, and a first byte of 0 marks
  // version 1.0 (loaded version 0x00010000).
  std::vector<uint8_t> old(current.begin(), current.end() - 1);  // without the label
  old[0] = 0x00;                                                 // version 1.0
  ASSERT_EQ(Put(u"LampLabel", Variant(Bstr::FromUtf8("x"))), S_OK);
  ASSERT_EQ(Load(old), S_OK) << control->LastStreamError();
  EXPECT_EQ(Get(u"LampLabel").Str().ToUtf8(), "");
  EXPECT_EQ(control->GetLoadedVersion(), 0x00010000u);
  // Saving after the old load writes the current version with the empty label again, equal to the
  // stream saved before.
  EXPECT_EQ(Save(), current);
}

TEST_F(DyLampTest, AStreamThatEndsEarlyIsRefusedAndLeavesTheDefaults) {
  ASSERT_EQ(Put(u"RoundRate", Variant(int16_t{40})), S_OK);
  std::vector<uint8_t> saved = Save();
  // The cuts leave 3 bytes, only the head (everything but the 24-byte own part), and the stream
  // short of its last 3 bytes; each load fails and RoundRate reads 0 instead of 40, so a failed
  // load leaves the defaults.
  for (size_t cut : {size_t{3}, saved.size() - 24, saved.size() - 3}) {
    std::vector<uint8_t> shorter(saved.begin(), saved.begin() + cut);
    EXPECT_NE(Load(shorter), S_OK) << cut;
    EXPECT_EQ(Get(u"RoundRate").I2(), 0) << cut;
    EXPECT_EQ(Get(u"LampType").I2(), 1) << cut;
  }
}

TEST_F(DyLampEvents, EachChangeBetweenOffAndOnReportsChangeThenOnOrOff) {
  struct Step {
    Variant value;
    std::vector<DISPID> expected;
    bool modified;
  };
  // An int32 of 5 counts as on, so after True it changes nothing; only a switch between off and on
  // fires, marks and repaints.
  const Step steps[] = {
      {Variant(true), {kChangeEvent, kOnEvent}, true},
      {Variant(true), {}, false},
      {Variant(int32_t{5}), {}, false},  // any non-zero value is on
      {Variant(false), {kChangeEvent, kOffEvent}, true},
      {Variant(false), {}, false},
      {Variant(int32_t{1}), {kChangeEvent, kOnEvent}, true},
  };
  for (const Step& s : steps) {
    heard.clear();
    // Clearing the flag before each step makes IsModified report that step alone.
    control->SetModifiedFlag(false);
    ASSERT_EQ(Put(u"Value", s.value), S_OK);
    EXPECT_EQ(heard, s.expected) << &s - steps;
    EXPECT_EQ(control->IsModified(), s.modified) << &s - steps;
    EXPECT_EQ(Repainted(), s.modified) << &s - steps;
  }
}

TEST_F(DyLampEvents, ALoadedTrueIsOnWhateverItsByteAndLoadingFiresNothing) {
  for (uint8_t stored : {uint8_t{0x01}, uint8_t{0xFF}, uint8_t{0x7F}}) {
    control->OnResetState();
    std::vector<uint8_t> bytes = Save();
    // From the end, the stream holds Value (1 byte), RoundRate (2 bytes) and the empty label's
    // length (1 byte), so the Value byte sits 4 bytes from the end.
    bytes[bytes.size() - 4] = stored;  // Value: before RoundRate and the empty label
    heard.clear();
    ASSERT_EQ(Load(bytes), S_OK);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(control->PrevValue());
    ASSERT_EQ(Put(u"Value", Variant(true)), S_OK);  // stores -1: still on
    EXPECT_TRUE(heard.empty()) << int(stored);
    EXPECT_FALSE(control->IsModified());
    ASSERT_EQ(Put(u"Value", Variant(false)), S_OK);
    EXPECT_THAT(heard, ElementsAre(kChangeEvent, kOffEvent)) << int(stored);
  }
}

TEST_F(DyLampEvents, AChangeHandlerThatSetsValueDecidesBetweenOnAndOff) {
  // During the first Change the handler switches the lamp off again; the lamp then fires Off
  // instead of On, and only one Change is heard.
  handler = [this](DISPID id) {
    if (id == kChangeEvent && heard.size() == 1) Put(u"Value", Variant(false));
  };
  ASSERT_EQ(Put(u"Value", Variant(true)), S_OK);
  EXPECT_THAT(heard, ElementsAre(kChangeEvent, kOffEvent));
  EXPECT_FALSE(control->PrevValue());
  EXPECT_FALSE(Get(u"Value").Bool());
}

TEST_F(DyLampEvents, SettersAndResetFireNothing) {
  ASSERT_EQ(Put(u"Value", Variant(true)), S_OK);
  heard.clear();
  ASSERT_EQ(Put(u"LampType", Variant(int16_t{0})), S_OK);
  ASSERT_EQ(Put(u"OnColor", Variant(int32_t{0xFF})), S_OK);
  // The reset clears PrevValue, so putting False afterwards changes nothing and fires nothing.
  control->OnResetState();
  EXPECT_FALSE(control->PrevValue());
  ASSERT_EQ(Put(u"Value", Variant(false)), S_OK);
  EXPECT_TRUE(heard.empty());
}

TEST_F(DyLampTest, MetafileDrawingScalesTheWidthsForTheCallOnly) {
  // The control is 100 x 40 and is recorded into 200 x 80 bounds, a scale of 2.
  ASSERT_TRUE(control->SetControlSize(100, 40));
  for (auto [property, value] :
       {std::pair{u"LampType", 0}, {u"FrameType", 1}, {u"BevelWidth", 2}, {u"BorderWidth", 3}, {u"RoundRate", 0}})
    ASSERT_EQ(Put(property, Variant(int16_t(value))), S_OK);
  const auto played = PlayedRecording(*control.Get(), RECT{0, 0, 200, 80});
  const gdi::testing::Canvas& canvas = *played;
  // The widths are scaled only while drawing; the properties keep their values.
  EXPECT_EQ(Get(u"BevelWidth").I2(), 2);
  EXPECT_EQ(Get(u"BorderWidth").I2(), 3);
  // Played back: the sunk bevel is 4 pixels wide on bounds twice the control's width.
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  // A bevel of 2 doubled is 4 pixels: columns 0 to 3 are shadow, and column 4 is already the unlit
  // face in the default OffColor.
  EXPECT_EQ(canvas.at(3, 40), shadow);
  EXPECT_EQ(canvas.at(4, 40), RGB(0x40, 0x40, 0x40));
}

// Whatever a stream holds, painting neither crashes nor runs away.
TEST_F(DyLampTest, PaintingSurvivesEveryValueAStreamCanHold) {
  const int16_t shorts[] = {-32768, -1, 0, 1, 2, 5, 101, 32767};
  std::vector<uint8_t> saved = Save();
  // `own` is where the 24-byte own part starts, after the head.
  const size_t own = saved.size() - 24;
  for (int16_t s : shorts)
    for (int field : {0, 1, 2, 3, 4}) {  // FrameType, BevelWidth, BorderWidth, LampType, RoundRate
      std::vector<uint8_t> bytes = saved;
      // FrameType, BevelWidth and BorderWidth lie at offsets 0, 2 and 4, LampType at 18 after the
      // three 4-byte colours, and RoundRate at 21 after the 1-byte Value.
      const size_t at = field < 3 ? own + 2 * field : field == 3 ? own + 18 : own + 21;
      bytes[at] = uint8_t(s);
      bytes[at + 1] = uint8_t(uint16_t(s) >> 8);
      // Setting LampType's low byte to the value's lowest bit paints each value with both a square
      // and a round lamp across the list.
      if (field != 3) bytes[own + 18] = uint8_t(s & 1);  // both lamp types
      ASSERT_EQ(Load(bytes), S_OK);
      // Each stream is painted at 30 x 20 and recorded into 300 x 200 bounds, so the widths are
      // also drawn scaled.
      PaintAndRecord(*control.Get(), SIZE{30, 20}, RECT{0, 0, 300, 200});
    }
}

}  // namespace
