// DyMeter in process: its numbers, defaults and refusals, what each change
// repaints or marks, the limit events, and the persisted stream.
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "base/codepage.h"
#include "canvas.h"
#include "dymeter_fixture.h"
#include "new_control_head.h"
#include "ole/standard_pages.h"
#include "panelctl/meter/draw_meter.h"
#include "stream_bytes.h"

using namespace nivaro;

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Event DISPIDs in the order the control numbers them from one (see ExpectEventsNumberedFromOne
// below).
constexpr DISPID kChange = 1, kInside = 2, kOver = 3, kUnder = 4, kPass = 5;

// The defaults of a 200 x 120 pixel control: the 68-byte head with the stock
// font, then 81 bytes of its own.
StreamBytes DefaultStream() {
  // 5292 x 3175 HIMETRIC is 200 x 120 pixels at 96 DPI (200 x 2540 / 96 rounds to 5292). 0xE5 is
  // the same stock mask that the control's table reports.
  StreamBytes s = VersionExtentAndMask(5292, 3175, 0xE5);
  s.U32(0x8000000F);  // BackColor
  // The stream stores the face name as code page 932 bytes, so the UTF-8 literal is converted
  // before its length byte is written.
  const std::string face = Utf8ToCp932("ＭＳ Ｐゴシック");
  s.U8(0).Guid(MakeGuid("{0BE35203-8F91-11CE-9DE3-00AA004BB851}"));
  s.U8(1).U16(128).U8(0).U16(400).U32(90000).U8(uint8_t(face.size())).Text(face);
  s.U16(0).U8(1).U16(0);                                                      // BorderStyle, Enabled, Appearance
  s.U16(1).U16(1).U16(1);                                                     // FrameType, BevelWidth, BorderWidth
  // Each label is a one-byte length and then its bytes. The four labels take 16 bytes; with the
  // empty title (1) and "V" (2), the labels take 19, an offset used by the tests further down.
  s.U8(3).Text("0.0").U8(3).Text("0.5").U8(3).Text("1.0").U8(3).Text("0.7");  // Min, Middle, Max, Limit labels
  s.U8(0).U8(1).Text("V");                                                    // TitleLabel, UnitLabel
  s.F32(0.0f).F32(1.0f).F32(0.0f).F32(0.3f).F32(0.7f);                        // Min, Max, Value, LoLimit, HiLimit
  // Shorts are written as unsigned, so MaxPosition -45 is stored in two's complement.
  s.U16(0).U16(10).U16(180).U16(uint16_t(-45));                               // MeterType, ScaleDivision, positions
  s.U32(0x000000).U32(0xC0C0C0).U32(0x0000FF).U32(0xFFFFFF);                  // Panel, Frame, Needle, Scale colours
  s.U16(20).U32(0x808080);                                                    // JointSize, JointColor
  s.U16(10).U16(1).U16(1);                                                    // ScaleSize, NeedleWidth, ScaleLineWidth
  return s;
}

TEST_F(DyMeterTest, DefaultsSaveByteForByteWithEightyOneBytesOfTheirOwn) {
  const StreamBytes expected = DefaultStream();
  // The control's own 81 bytes are 6 (three shorts) + 19 (labels) + 20 (five floats) + 8 (four
  // shorts) + 16 (colours) + 6 (joint) + 6 (three shorts).
  ASSERT_EQ(expected.size(), 68u + 81u);
  EXPECT_THAT(Save(), ElementsAreArray(expected.bytes));
}

TEST_F(DyMeterTest, AChangedStreamLoadsBackToTheSameBytes) {
  const PropertyValues puts = {
      {u"MeterType", Variant(int16_t{1})},
      {u"MinPosition", Variant(int16_t{-450})},
      {u"MaxPosition", Variant(int16_t{720})},
      {u"ScaleDivision", Variant(int16_t{8})},
      {u"TitleLabel", Variant(Bstr::FromUtf8("回転数"))},
      {u"UnitLabel", Variant(Bstr::FromUtf8("x1000rpm"))},
      {u"MaxLabel", Variant(Bstr::FromUtf8("8"))},
      {u"Min", Variant(-2.5f)},
      {u"Value", Variant(3.25f)},
      {u"HiLimit", Variant(6.0f)},
      {u"NeedleColor", Variant(int32_t{0x00FF00})},
      {u"JointSize", Variant(int16_t{50})},
      {u"ScaleLineWidth", Variant(int16_t{3})},
  };
  ASSERT_NO_FATAL_FAILURE(PutEach(puts));
  std::vector<uint8_t> changed = Save();
  // The title "回転数" is 6 bytes in code page 932, where there were none; "x1000rpm" is 8 bytes
  // against "V"'s 1; "8" is 1 byte against "1.0"'s 3. That gives +6, +7 and -2.
  EXPECT_EQ(changed.size(), DefaultStream().size() + 6 + 7 - 2);  // longer title and unit, shorter max

  const ComPtr<CDyMeterCtrl> other = LoadedCopy(changed);
  ASSERT_TRUE(other);
  // A loaded Value also becomes PrevValue. The positions load as stored: -450 is not wrapped into
  // 0..359.
  EXPECT_EQ(other->PrevValue(), 3.25f);
  Variant title;
  ASSERT_EQ(DispatchCall(static_cast<IDispatch*>(other.Get())).Get(u"TitleLabel", &title), S_OK);
  EXPECT_EQ(title.Str().ToUtf8(), "回転数");
  EXPECT_EQ(other->Look().minPosition, -450);
}

TEST_F(DyMeterTest, NumbersAndIdentity) {
  // Properties are numbered from one in this order. DISPID 0 is the default property and reads
  // Value, as the get below shows.
  ExpectDispidsFromOne({"Min",        "Max",         "Value",         "LoLimit",     "HiLimit",       "UnitLabel",
                        "TitleLabel", "PanelColor",  "NeedleColor",   "MinLabel",    "MaxLabel",      "MiddleLabel",
                        "LimitLabel", "FrameColor",  "MinPosition",   "MaxPosition", "ScaleColor",    "JointColor",
                        "FrameType",  "BevelWidth",  "BorderWidth",   "MeterType",   "ScaleDivision", "JointSize",
                        "ScaleSize",  "NeedleWidth", "ScaleLineWidth"});
  DispatchCall call(dispatch());
  ASSERT_EQ(Put(u"Value", Variant(0.25f)), S_OK);
  Variant v;
  ASSERT_EQ(call.Get(DISPID(0), &v), S_OK);
  EXPECT_EQ(v.R4(), 0.25f);
  const ControlTable& table = CDyMeterCtrl::Table();
  ExpectEventsNumberedFromOne({"Change", "InsideLimit", "OverLimit", "UnderLimit", "PassLimit"});
  EXPECT_EQ(table.StockMask(), 0xE5u);

  CLSID clsid;
  control->GetClassID(&clsid);
  EXPECT_EQ(clsid, MakeGuid("{405A74C0-4A76-11CF-996F-444553540000}"));
  uint32_t status = 0;
  control->GetMiscStatus(&status);
  EXPECT_EQ(status, 0x22191u);
  const ControlClass& cls = CDyMeterCtrl::Class();
  EXPECT_EQ(cls.progId, "NIVARO.DyMeterCtrl.1");
  EXPECT_EQ(cls.userTypeNameId, 3u);
  EXPECT_EQ(cls.toolboxBitmapId, 2);
  EXPECT_EQ(cls.aboutDialogId, 2);
  uint32_t count = 0;
  const CLSID* pages = control->GetPropPageIDs(&count);
  ASSERT_EQ(count, 3u);
  EXPECT_EQ(pages[0], MakeGuid("{D8D22666-4A94-11CF-996F-444553540000}"));
  EXPECT_EQ(pages[1], CLSID_StockColorPage);
  EXPECT_EQ(pages[2], CLSID_StockFontPage);
  // A second call returns the same array, not a new copy.
  EXPECT_EQ(control->GetPropPageIDs(&count), pages);
}

TEST_F(DyMeterTest, SetsRefuseOutOfRangeValuesWithTheirHelpContexts) {
  // Each row gives a property, a refused value and the help context of its error. The ranges are
  // 0..50 for ScaleSize and JointSize, 0..1 for MeterType, 0..4 for FrameType, at least 1 for
  // ScaleDivision and ScaleLineWidth, and at least 0 for the other widths.
  ExpectRefused(
      {
          {u"ScaleDivision", 0, 1407},
          {u"ScaleLineWidth", 0, 1407},
          {u"ScaleSize", 51, 1407},
          {u"ScaleSize", -1, 1407},
          {u"JointSize", 51, 1404},
          {u"JointSize", -1, 1404},
          {u"NeedleWidth", -1, 1404},
          {u"MeterType", 2, 1406},
          {u"MeterType", -1, 1406},
          {u"FrameType", 5, 1402},
          {u"FrameType", -1, 1402},
          {u"BevelWidth", -1, 1402},
          {u"BorderWidth", -1, 1402},
      },
      "Nivaro.hlp");
  // A refused put neither repaints nor marks the control modified.
  EXPECT_FALSE(Repainted());
  EXPECT_FALSE(control->IsModified());
  // The ends of the ranges are accepted.
  ExpectAccepted({{u"NeedleWidth", 0},
                  {u"ScaleSize", 50},
                  {u"JointSize", 0},
                  {u"ScaleDivision", 1},
                  {u"MeterType", 1},
                  {u"FrameType", 4}});
  EXPECT_THAT(events, IsEmpty());  // no Set fires an event
}

TEST_F(DyMeterTest, WhatEachChangeRepaintsAndMarks) {
  // Each row gives a property, a value, then whether the put marks the control modified and
  // whether it repaints. Order matters: MinPosition and MaxPosition repaint only after MeterType 1
  // selects the round dial.
  ExpectPutEffects({
      {u"Min", Variant(0.0f), true, true},  // a member set to its value still runs its notification
      {u"Max", Variant(2.0f), true, true},
      {u"HiLimit", Variant(0.9f), true, true},
      {u"LoLimit", Variant(0.1f), true, false},  // not drawn
      {u"UnitLabel", Variant(Bstr::FromUtf8("A")), true, true},
      {u"TitleLabel", Variant(Bstr::FromUtf8("t")), true, true},
      {u"MinLabel", Variant(Bstr::FromUtf8("0")), true, true},
      {u"MaxLabel", Variant(Bstr::FromUtf8("2")), true, true},
      {u"MiddleLabel", Variant(Bstr::FromUtf8("1")), true, true},
      {u"LimitLabel", Variant(Bstr::FromUtf8("!")), true, true},
      {u"PanelColor", Variant(int32_t{0x101010}), true, true},
      {u"NeedleColor", Variant(int32_t{0x101010}), true, true},
      {u"FrameColor", Variant(int32_t{0x101010}), true, true},
      {u"ScaleColor", Variant(int32_t{0x101010}), true, true},
      {u"JointColor", Variant(int32_t{0x101010}), true, true},
      {u"MinPosition", Variant(int16_t{90}), true, false},  // the instrument dial has no positions
      {u"MaxPosition", Variant(int16_t{0}), true, false},
      {u"MeterType", Variant(int16_t{1}), true, true},
      {u"MinPosition", Variant(int16_t{45}), true, true},  // the round dial shows them
      {u"MaxPosition", Variant(int16_t{-90}), true, true},
      {u"ScaleDivision", Variant(int16_t{5}), true, true},
  });
  control->SetModifiedFlag(false);
  // ScaleDivision is already 5 from the last row. A property with a Set compares first, unlike a
  // member such as Min, which notifies even when the value is unchanged.
  ASSERT_EQ(Put(u"ScaleDivision", Variant(int16_t{5})), S_OK);  // a Set's current value does nothing
  EXPECT_FALSE(control->IsModified());
  EXPECT_FALSE(Repainted());
  EXPECT_THAT(events, IsEmpty());
}

// Moves of Value under different scales and limits: Change first and
// always, then the crossings, judged by the zone of the new value.
TEST_F(DyMeterTest, ValueMovesReportTheirCrossings) {
  struct Case {
    float min, max, loLimit, hiLimit, from, to;
    std::vector<SeenEvent> expected;  // after the move from `from`
  };
  // Zones are under LoLimit, inside the band and over HiLimit, and a value on a limit counts as
  // inside. PassLimit's flag is 1 for inside to under, 2 for under to inside, 3 for over to inside
  // and 4 for inside to over. For 0.1 to 0.9: Change, Inside, Pass 2, Over, Pass 4. On the
  // descending case, -0.9 lies below -0.7, so it is Under.
  const Case cases[] = {
      {0, 1, 0.3f, 0.7f, 0.5f, 0.9f, {{kChange, 0.5f}, {kOver, 0.5f}, {kPass, 0.5f, 4}}},
      {0,
       1,
       0.3f,
       0.7f,
       0.1f,
       0.9f,
       {{kChange, 0.1f}, {kInside, 0.1f}, {kPass, 0.1f, 2}, {kOver, 0.1f}, {kPass, 0.1f, 4}}},
      {0,
       1,
       0.3f,
       0.7f,
       0.9f,
       0.1f,
       {{kChange, 0.9f}, {kInside, 0.9f}, {kPass, 0.9f, 3}, {kUnder, 0.9f}, {kPass, 0.9f, 1}}},
      {0, 1, 0.3f, 0.7f, 0.1f, 0.3f, {{kChange, 0.1f}, {kInside, 0.1f}, {kPass, 0.1f, 2}}},
      {0, 1, 0.3f, 0.7f, 0.9f, 0.7f, {{kChange, 0.9f}, {kInside, 0.9f}, {kPass, 0.9f, 3}}},
      {0, 1, 0.3f, 0.7f, 0.4f, 0.6f, {{kChange, 0.4f}}},
      // A descending scale judges the negated values.
      {1, 0, 0.7f, 0.3f, 0.5f, 0.9f, {{kChange, 0.5f}, {kUnder, 0.5f}, {kPass, 0.5f, 1}}},
      // Crossed limits on an ascending scale: no reversal.
      {0,
       1,
       0.7f,
       0.3f,
       0.9f,
       0.1f,
       {{kChange, 0.9f}, {kInside, 0.9f}, {kPass, 0.9f, 3}, {kUnder, 0.9f}, {kPass, 0.9f, 1}}},
      // Equal ends do not reverse.
      {1, 1, 0.3f, 0.7f, 0.5f, 0.9f, {{kChange, 0.5f}, {kOver, 0.5f}, {kPass, 0.5f, 4}}},
  };
  // Setting up fires its own events and marks. These are cleared, and Repainted() is read and
  // discarded, so that the checks after the move see only that move.
  for (const Case& k : cases) {
    ASSERT_NO_FATAL_FAILURE(PutEach({
        {u"Min", Variant(k.min)},
        {u"Max", Variant(k.max)},
        {u"LoLimit", Variant(k.loLimit)},
        {u"HiLimit", Variant(k.hiLimit)},
        {u"Value", Variant(k.from)},
    }));
    events.clear();
    control->SetModifiedFlag(false);
    Repainted();
    ASSERT_EQ(Put(u"Value", Variant(k.to)), S_OK);
    EXPECT_THAT(events, ElementsAreArray(k.expected)) << k.from << " to " << k.to;
    EXPECT_TRUE(Repainted());
    EXPECT_TRUE(control->IsModified());
    // After every move, PrevValue is the new value, whatever events fired.
    EXPECT_EQ(control->PrevValue(), k.to);
  }
}

// HiLimit is drawn and repaints; LoLimit is not drawn and does not. Neither fires an event.
TEST_F(DyMeterTest, LimitChangesFireNothingAndCountFromTheNextMove) {
  ASSERT_EQ(Put(u"Value", Variant(0.5f)), S_OK);
  events.clear();
  ASSERT_EQ(Put(u"HiLimit", Variant(0.4f)), S_OK);  // 0.5 now lies above the band
  EXPECT_TRUE(Repainted());
  ASSERT_EQ(Put(u"LoLimit", Variant(0.2f)), S_OK);
  EXPECT_FALSE(Repainted());
  EXPECT_THAT(events, IsEmpty());
  // 0.5 lies over the new band 0.2..0.4 and 0.3 lies inside it, so the move reports Inside and
  // Pass 3, not a move within the band.
  ASSERT_EQ(Put(u"Value", Variant(0.3f)), S_OK);  // judged from the zone of 0.5 under the new limits
  EXPECT_THAT(events, ElementsAre(SeenEvent{kChange, 0.5f}, SeenEvent{kInside, 0.5f}, SeenEvent{kPass, 0.5f, 3}));
}

TEST_F(DyMeterTest, AChangeHandlerWritingPrevValueMovesTheDecision) {
  ASSERT_EQ(Put(u"Value", Variant(0.5f)), S_OK);
  events.clear();
  // Change passes PrevValue by reference, so a handler can rewrite it before the zone decision.
  handler = [](DISPID id, std::span<Variant> args) {
    if (id == kChange) *args[0].RefTarget<float>() = 0.0f;
  };
  ASSERT_EQ(Put(u"Value", Variant(0.9f)), S_OK);
  // With PrevValue rewritten to 0, the move is judged as 0 to 0.9: under to over instead of inside
  // to over. The later events carry 0.0.
  EXPECT_THAT(events, ElementsAre(SeenEvent{kChange, 0.5f}, SeenEvent{kInside, 0.0f}, SeenEvent{kPass, 0.0f, 2},
                                  SeenEvent{kOver, 0.0f}, SeenEvent{kPass, 0.0f, 4}));
  // The rewrite only affects this decision. PrevValue still ends at the new value.
  EXPECT_EQ(control->PrevValue(), 0.9f);
}

TEST_F(DyMeterTest, ALoadedValueIsThePreviousValueOfTheFirstChangeAndLoadingFiresNothing) {
  StreamBytes s = DefaultStream();
  // 68 + 6 + 19 + 8 = 101, the offset of Value's float in the default stream.
  const size_t valueAt = 68 + 6 + 19 + 8;  // after three shorts, the labels, Min and Max
  StreamBytes value;
  value.F32(0.95f);
  std::copy(value.bytes.begin(), value.bytes.end(), s.bytes.begin() + valueAt);
  // When the load fails, LastStreamError gives the reason.
  ASSERT_EQ(Load(s.bytes), S_OK) << control->LastStreamError();
  EXPECT_THAT(events, IsEmpty());
  EXPECT_EQ(Get(u"Value").R4(), 0.95f);
  EXPECT_EQ(control->PrevValue(), 0.95f);
  EXPECT_FALSE(control->IsModified());
  ASSERT_EQ(Put(u"Value", Variant(0.5f)), S_OK);
  EXPECT_THAT(events, ElementsAre(SeenEvent{kChange, 0.95f}, SeenEvent{kInside, 0.95f}, SeenEvent{kPass, 0.95f, 3}));
}

TEST_F(DyMeterTest, AStreamThatEndsEarlyIsRefusedAndLeavesTheDefaults) {
  StreamBytes s = DefaultStream();
  s.bytes[68 + 1] = 0;  // BevelWidth 0 ...
  // The last three bytes are cut off, so the read runs out. Every property keeps its default,
  // including those read before the cut.
  s.bytes.resize(s.size() - 3);
  EXPECT_NE(Load(s.bytes), S_OK);
  EXPECT_EQ(Get(u"BevelWidth").I2(), 1);
  EXPECT_EQ(Get(u"UnitLabel").Str().ToUtf8(), "V");
}

// Values only a stream can bring load as stored and paint on both dials.
TEST_F(DyMeterTest, AStreamBreakingTheSetRulesLoadsAndPaints) {
  StreamBytes s = DefaultStream();
  // Writes the short little-endian at `at`, matching how StreamBytes lays out U16.
  auto put16 = [&](size_t at, int16_t v) {
    s.bytes[at] = uint8_t(v);
    s.bytes[at + 1] = uint8_t(uint16_t(v) >> 8);
  };
  auto putF = [&](size_t at, float f) {
    StreamBytes b;
    b.F32(f);
    std::copy(b.bytes.begin(), b.bytes.end(), s.bytes.begin() + at);
  };
  // floats = 93, shorts = 113 (MeterType, then ScaleDivision, then the two positions), and tail =
  // 137 (JointSize, JointColor, ScaleSize, NeedleWidth, ScaleLineWidth).
  const size_t own = 68, floats = own + 6 + 19, shorts = floats + 20, tail = shorts + 8 + 16;
  put16(own + 2, -5);                                     // BevelWidth
  putF(floats, -std::numeric_limits<float>::infinity());  // Min
  putF(floats + 8, std::nanf(""));                        // Value
  put16(shorts + 2, 0);                                   // ScaleDivision
  put16(tail, 300);                                       // JointSize
  put16(tail + 6, -40);                                   // ScaleSize
  put16(tail + 10, -7);                                   // ScaleLineWidth
  // MeterType 7 is outside what Set allows but loads all the same. For each type, the drawing has
  // to cover every pixel of the canvas, so none of the RGB(1, 2, 3) background is left.
  for (int16_t meterType : {0, 1, 7}) {
    put16(shorts, meterType);
    ASSERT_EQ(Load(s.bytes), S_OK) << control->LastStreamError();
    EXPECT_EQ(Get(u"BevelWidth").I2(), -5);
    EXPECT_EQ(Get(u"MeterType").I2(), meterType);
    EXPECT_TRUE(std::isnan(Get(u"Value").R4()));
    gdi::testing::Canvas c(200, 120, RGB(1, 2, 3));
    DrawDyMeter(c.dc, RECT{0, 0, 200, 120}, control->Look());
    EXPECT_EQ(c.Count(RGB(1, 2, 3)), 0) << meterType;
    // Also paints through the window, with the same loaded values.
    UpdateWindow(window);
  }
}

TEST_F(DyMeterTest, MetafileDrawsWithThePixelWidthsScaledToTheBounds) {
  ASSERT_EQ(Put(u"NeedleWidth", Variant(int16_t{2})), S_OK);
  ASSERT_EQ(Put(u"BevelWidth", Variant(int16_t{3})), S_OK);
  for (int16_t meterType : {0, 1}) {
    ASSERT_EQ(Put(u"MeterType", Variant(meterType)), S_OK);
    const MeterLook before = control->Look();
    gdi::testing::Canvas metafile(400, 240);
    control->OnDrawMetafile(metafile.dc, RECT{0, 0, 400, 240});  // twice the control's 200 pixels

    MeterLook scaled = before;
    scaled.bevelWidth = 6, scaled.borderWidth = 2, scaled.needleWidth = 4, scaled.scaleLineWidth = 2;
    gdi::testing::Canvas expected(400, 240);
    DrawDyMeter(expected.dc, RECT{0, 0, 400, 240}, scaled);
    auto a = metafile.pixels->pixels();
    auto b = expected.pixels->pixels();
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << meterType;

    // The scaling applies only while drawing the metafile. The control's own look keeps its
    // unscaled widths.
    const MeterLook after = control->Look();
    EXPECT_EQ(after.bevelWidth, 3);
    EXPECT_EQ(after.borderWidth, 1);
    EXPECT_EQ(after.needleWidth, 2);
    EXPECT_EQ(after.scaleLineWidth, 1);
    EXPECT_EQ(after.jointSize, 20);  // percentages are never scaled
    EXPECT_EQ(after.scaleSize, 10);
  }
}

TEST_F(DyMeterTest, PaintsThroughTheDoubleBuffer) {
  // The window's picture is the draw routine's on a 200 x 120 bitmap.
  gdi::testing::Canvas screen(200, 120);
  // Goes through the control's paint path, which has to give the same pixels as calling the draw
  // routine directly.
  control->OnDraw(screen.dc, RECT{0, 0, 200, 120}, RECT{0, 0, 200, 120});
  gdi::testing::Canvas direct(200, 120);
  DrawDyMeter(direct.dc, RECT{0, 0, 200, 120}, control->Look());
  auto a = screen.pixels->pixels();
  auto b = direct.pixels->pixels();
  EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));
  EXPECT_GT(direct.Count(RGB(255, 255, 255)), 50);  // ticks and labels
}

}  // namespace
