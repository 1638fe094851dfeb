// DySwitch as a container sees it: properties and their refusals,
// what each change repaints or marks, the stored stream, and the events of
// automation puts.
#include <gmock/gmock.h>

#include "base/codepage.h"
#include "dyswitch_fixture.h"
#include "new_control_head.h"
#include "panelctl/switch/switch_type.h"
#include "stream_bytes.h"

using namespace nivaro;

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The seven own properties take DISPIDs 1 to 7 in the listed order, DoClick and Refresh are not
// exposed, and DISPID 0 is _Value, which sets the state as Value does.
TEST_F(DySwitchTest, DispatchAndEventNumbers) {
  const char16_t* properties[] = {u"OnColor",    u"OffColor",   u"Value",     u"SwitchLabel",
                                  u"FrameColor", u"BevelWidth", u"SwitchType"};
  DispatchCall call(dispatch());
  for (int i = 0; i < 7; ++i) {
    DISPID id = 0;
    ASSERT_EQ(call.GetId(properties[i], &id), S_OK);
    EXPECT_EQ(id, i + 1);
  }
  for (const char16_t* absent : {u"DoClick", u"Refresh"}) {
    DISPID id = 0;
    EXPECT_NE(call.GetId(absent, &id), S_OK);
  }
  ASSERT_EQ(call.Put(DISPID(0), Variant(true)), S_OK);  // _Value
  EXPECT_TRUE(On());
  const ControlTable& table = CDySwitchCtrl::Table();
  ExpectEventsNumberedFromOne({"Change", "On", "Off"});
  // 0xED is also the mask the stream writes after the version and the extent.
  EXPECT_EQ(table.StockMask(), 0xEDu);
}

// The type information lists the stock properties before the switch's own,
// the default value after the last property, and the stock events before
// Change, On and Off, each with its own number.
TEST_F(DySwitchTest, TypeInformationListsMembersAndEventsInTheirOrder) {
  using Listed = std::pair<std::string, DISPID>;
  // Reduces an interface description to name and DISPID pairs in their listed order.
  auto listed = [](const InterfaceDesc& d) {
    std::vector<Listed> out;
    for (const MemberDesc& m : d.members) out.emplace_back(m.name, m.dispid);
    return out;
  };
  const ControlTable& table = CDySwitchCtrl::Table();
  // Font and ForeColor stand between Value and SwitchLabel, and _Value with DISPID 0 comes after
  // the last property, just before AboutBox.
  EXPECT_THAT(listed(table.DescribeDispatch("_DDySwitch", kDySwitchIdentity.dispatchIid, "")),
              ElementsAre(Listed{"Appearance", -520}, Listed{"BackColor", -501}, Listed{"BorderStyle", -504},
                          Listed{"Enabled", -514}, Listed{"hWnd", -515}, Listed{"OnColor", 1}, Listed{"OffColor", 2},
                          Listed{"Value", 3}, Listed{"Font", -512}, Listed{"ForeColor", -513}, Listed{"SwitchLabel", 4},
                          Listed{"FrameColor", 5}, Listed{"BevelWidth", 6}, Listed{"SwitchType", 7},
                          Listed{"_Value", 0}, Listed{"AboutBox", -552}));
  EXPECT_THAT(
      listed(table.DescribeEvents("_DDySwitchEvents", kDySwitchIdentity.eventsIid, "")),
      ElementsAre(Listed{"Click", -600}, Listed{"DblClick", -601}, Listed{"KeyDown", -602}, Listed{"KeyPress", -603},
                  Listed{"KeyUp", -604}, Listed{"MouseDown", -605}, Listed{"MouseMove", -606}, Listed{"MouseUp", -607},
                  Listed{"Change", 1}, Listed{"On", 2}, Listed{"Off", 3}));
}

// 0xC0C0C0 is RGB(192, 192, 192), the grey that SwitchLook also starts with.
TEST_F(DySwitchTest, DefaultsAfterInitNew) {
  EXPECT_EQ(Get(u"BevelWidth").I2(), 1);
  EXPECT_EQ(Get(u"SwitchType").I2(), stVertSlide);
  EXPECT_EQ(Get(u"OnColor").I4(), 0xC0C0C0);
  EXPECT_EQ(Get(u"OffColor").I4(), 0xC0C0C0);
  EXPECT_EQ(Get(u"FrameColor").I4(), 0xC0C0C0);
  EXPECT_FALSE(On());
  EXPECT_EQ(Get(u"SwitchLabel").Str().ToUtf8(), "");
  EXPECT_FALSE(control->IsModified());
}

TEST_F(DySwitchTest, SettersRefuseOutOfRangeValuesWithTheirHelpContexts) {
  // SwitchType accepts only 0 to 3 and refuses other values with context 1604; BevelWidth refuses
  // negatives with 1602, so 0 is its lowest accepted value.
  ExpectRefused({{u"SwitchType", 4, 1604}, {u"SwitchType", -1, 1604}, {u"BevelWidth", -1, 1602}}, "Nivaro.hlp");
  ExpectAccepted({{u"BevelWidth", 0}, {u"SwitchType", 3}, {u"SwitchType", 0}});
}

TEST_F(DySwitchTest, WhatEachChangeRepaintsAndMarks) {
  // Entries run in order on one control. A put of the value already stored gives false for both
  // flags. A colour of the state the switch is not in gives true only for the first flag, since
  // that colour does not show.
  ExpectPutEffects({
      {u"OnColor", Variant(int32_t{0x0000FF}), true, false},  // off: the on colour does not show
      {u"OffColor", Variant(int32_t{0x00FF00}), true, true},
      {u"FrameColor", Variant(int32_t{0xFF0000}), true, true},
      {u"SwitchLabel", Variant(u"ON"), true, true},
      {u"BevelWidth", Variant(int16_t{2}), true, true},
      {u"BevelWidth", Variant(int16_t{2}), false, false},  // the stored value again
      {u"SwitchType", Variant(int16_t{2}), false, false},
      {u"Value", Variant(false), false, false},  // unchanged state
      {u"Value", Variant(true), true, true},
      {u"Value", Variant(true), false, false},
      {u"OnColor", Variant(int32_t{0x0000FF}), true, true},  // on now
      {u"OffColor", Variant(int32_t{0x00FF00}), true, false},
  });
}

// Only a change of state reports: Change comes first, then On or Off for the new state, and 5
// counts as on.
TEST_F(DySwitchTest, PutsOfValueReportChangeThenOnOrOffOncePerChangeOfState) {
  struct Step {
    Variant value;
    std::vector<std::string> expected;
  };
  const Step steps[] = {
      {Variant(true), {"Change", "On"}},
      {Variant(true), {}},
      {Variant(int16_t{1}), {}},  // 1 and the automation TRUE (-1) are the same state
      {Variant(false), {"Change", "Off"}},
      {Variant(false), {}},
      {Variant(int16_t{5}), {"Change", "On"}},
  };
  for (const Step& s : steps) {
    events.clear();
    ASSERT_EQ(Put(u"Value", s.value), S_OK);
    EXPECT_EQ(events, s.expected);
  }
  // PrevValue follows the last reported state.
  EXPECT_TRUE(IsOn(control->PrevValue()));
}

TEST_F(DySwitchTest, AChangeHandlerThatSetsValueDecidesWhichOfOnAndOffFollows) {
  // The handler acts only while Change is the one event recorded, so it runs once, inside the
  // outer put's Change.
  handler = [this](DISPID id) {
    if (id == 1 && events.size() == 1) Put(u"Value", Variant(false));
  };
  ASSERT_EQ(Put(u"Value", Variant(true)), S_OK);
  // The inner put finds the state of before the change (still in
  // m_prevValue) and reports nothing; the outer one then reports Off.
  EXPECT_THAT(events, ElementsAre("Change", "Off"));
  EXPECT_FALSE(On());
  EXPECT_FALSE(IsOn(control->PrevValue()));
}

// The stream: version 1.1, extent, mask 0xED with the six stock values, then
// BevelWidth, SwitchType, OnColor, OffColor, FrameColor, Value, SwitchLabel.
StreamBytes OwnValues(int16_t bevel, int16_t type, uint8_t value, const std::string& label) {
  StreamBytes b;
  // Writes the own values in stream order: BevelWidth and SwitchType as 16-bit values, then the
  // on, off and frame colours as 32-bit values, then the state byte, then the label as a length
  // byte and its bytes. With an empty label that is 2 + 2 + 4 + 4 + 4 + 1 + 1 = 18 bytes.
  b.U16(uint16_t(bevel)).U16(uint16_t(type)).U32(0x0000FF).U32(0x00FF00).U32(0xC0C0C0).U8(value);
  b.U8(uint8_t(label.size())).Text(label);
  return b;
}

constexpr size_t kOwnValuesSize = 18;  // the own values of a new switch, its label empty

TEST_F(DySwitchTest, DefaultsSaveTheirOwnValuesLastInStreamOrder) {
  std::vector<uint8_t> bytes = Save();
  ASSERT_GT(bytes.size(), 25u + 18u);
  EXPECT_TRUE(BeginsWithVersionAndMask(bytes, 0xED));
  StreamBytes own;
  // A new switch stores bevel 1, type 2 (the vertical slide), three grey colours, state 0 and a
  // label length of 0.
  own.U16(1).U16(2).U32(0xC0C0C0).U32(0xC0C0C0).U32(0xC0C0C0).U8(0).U8(0);
  EXPECT_EQ(OwnValuesOf(bytes, kOwnValuesSize), own.bytes);
  ASSERT_EQ(Load(bytes), S_OK);
  EXPECT_EQ(Save(), bytes);
}

TEST_F(DySwitchTest, AStoredStreamLoadsWithoutEventsAndSavesBackByteForByte) {
  // The stream holds the label in code page 932, so the label is converted before it is stored.
  const std::string label = Utf8ToCp932("ポンプ");
  // Replaces the tail of a default save with a horizontal slide of bevel 3, state byte 0xFF and
  // the converted label.
  std::vector<uint8_t> stored = WithOwnValues(Save(), kOwnValuesSize, OwnValues(3, stHorzSlide, 0xFF, label));
  ASSERT_EQ(Load(stored), S_OK) << control->LastStreamError();
  EXPECT_THAT(events, IsEmpty());
  EXPECT_EQ(Get(u"BevelWidth").I2(), 3);
  EXPECT_EQ(Get(u"SwitchType").I2(), stHorzSlide);
  EXPECT_EQ(Get(u"OnColor").I4(), 0x0000FF);
  EXPECT_EQ(Get(u"OffColor").I4(), 0x00FF00);
  EXPECT_TRUE(On());
  EXPECT_EQ(Get(u"SwitchLabel").Str().ToUtf8(), "ポンプ");
  // Loading sets PrevValue to the loaded state without raising events and leaves the control
  // unmodified, so the put of true below is silent.
  EXPECT_TRUE(IsOn(control->PrevValue()));
  EXPECT_FALSE(control->IsModified());
  EXPECT_EQ(Save(), stored);
  // The next put compares with the loaded state.
  ASSERT_EQ(Put(u"Value", Variant(true)), S_OK);
  EXPECT_THAT(events, IsEmpty());
  ASSERT_EQ(Put(u"Value", Variant(false)), S_OK);
  EXPECT_THAT(events, ElementsAre("Change", "Off"));
}

TEST_F(DySwitchTest, StoredValuesOutsideTheSettableRangesLoadAsStored) {
  // The load keeps -4 and 7 although the setters refuse them; type 7 has no shape, so
  // GetSwitchRects returns false.
  ASSERT_EQ(Load(WithOwnValues(Save(), kOwnValuesSize, OwnValues(-4, 7, 1, ""))), S_OK);
  EXPECT_EQ(Get(u"BevelWidth").I2(), -4);
  EXPECT_EQ(Get(u"SwitchType").I2(), 7);
  RECT on, off;
  EXPECT_FALSE(control->GetSwitchRects(&on, &off));
}

TEST_F(DySwitchTest, AStreamThatEndsEarlyIsRefusedAndLeavesTheDefaults) {
  std::vector<uint8_t> stored = WithOwnValues(Save(), kOwnValuesSize, OwnValues(3, stHorzSlide, 1, "ABCDEF"));
  // The label's length byte still says 6, so the load runs out of bytes.
  stored.resize(stored.size() - 3);  // the label's last bytes
  EXPECT_NE(Load(stored), S_OK);
  // After the failed load, SwitchType and Value keep their defaults, and nothing was raised.
  EXPECT_EQ(Get(u"SwitchType").I2(), stVertSlide);
  EXPECT_FALSE(On());
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(DySwitchTest, AResetTakesThePreviousValueToTheDefault) {
  ASSERT_EQ(Put(u"Value", Variant(true)), S_OK);
  events.clear();
  // OnResetState turns the switch off and takes PrevValue with it, so the put of false that
  // follows reports nothing.
  control->OnResetState();
  EXPECT_FALSE(On());
  EXPECT_FALSE(IsOn(control->PrevValue()));
  ASSERT_EQ(Put(u"Value", Variant(false)), S_OK);
  EXPECT_THAT(events, IsEmpty());
}

// At 40 x 80 with bevel 1, the square button hits its whole face. The round one hits the 38-pixel
// square centred in the 38 x 78 face, with top 1 + (78 - 38) / 2 = 21. The slides hit their slot
// halves, split at 40 vertically and at 3 + 34 / 2 = 20 horizontally, with on being the upper or
// the right half.
TEST_F(DySwitchTest, HitRectanglesOfEachType) {
  struct Case {
    int16_t type;
    RECT on, off;
  };
  // 40 x 80, BevelWidth 1.
  const Case cases[] = {
      {stSquarePush, {1, 1, 39, 79}, {1, 1, 39, 79}},
      {stEllipsePush, {1, 21, 39, 59}, {1, 21, 39, 59}},
      {stVertSlide, {3, 3, 37, 40}, {3, 40, 37, 77}},
      {stHorzSlide, {20, 3, 37, 77}, {3, 3, 20, 77}},
  };
  for (const Case& c : cases) {
    SetType(c.type);
    RECT on, off;
    ASSERT_TRUE(control->GetSwitchRects(&on, &off));
    EXPECT_EQ(on, c.on) << c.type;
    EXPECT_EQ(off, c.off) << c.type;
  }
}

}  // namespace
