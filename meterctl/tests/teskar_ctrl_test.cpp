// Teskar as a container sees it: identity, dispatch numbers, defaults, the
// validated puts and their help contexts, the width budget, what each change
// repaints and marks, the level's put, the pictures and the read-only hWnd.
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "ole/standard_pages.h"
#include "teskar_fixture.h"

using namespace teskar;

namespace {

// Checks the control's automation identity as a container would query it: table properties
// numbered by position, stock members at fixed negative dispids, stock names it does not expose,
// and the default member.
TEST_F(TeskarTest, DispatchNumbersFollowTheTableAndStockMembersKeepTheirs) {
  // The order of this list is the dispid order: each name's dispid is its position plus one, which
  // the type library test also records (BorderColor 1, LessThanLo 24, FrameType 30, Level 52), so
  // inserting or moving a name here shifts every name after it.
  const std::vector<std::string> properties = {"BorderColor",
                                               "PanelColor",
                                               "ShowScaleValue",
                                               "MinPosition",
                                               "MaxPosition",
                                               "MinLabel",
                                               "MaxLabel",
                                               "LoLimitLabel",
                                               "HiLimitLabel",
                                               "TitleLabel",
                                               "UnitLabel",
                                               "JointColor",
                                               "LoColor",
                                               "MiddleColor",
                                               "HiColor",
                                               "ScaleColor",
                                               "ScaleValueColor",
                                               "LabelColor",
                                               "ShowLoBelt",
                                               "ShowMiddleBelt",
                                               "ShowHiBelt",
                                               "MiddleLabel",
                                               "NeedleColor",
                                               "LessThanLo",
                                               "GreaterThanHi",
                                               "HiLimit",
                                               "LoLimit",
                                               "Min",
                                               "Max",
                                               "FrameType",
                                               "BevelOuterWidth",
                                               "BevelInnerWidth",
                                               "BorderWidth",
                                               "MeterType",
                                               "PanelPicture",
                                               "NeedleLength",
                                               "IntegerFigure",
                                               "JointSize",
                                               "JointBevelWidth",
                                               "ScaleDivision",
                                               "AuxScaleDivision",
                                               "ScaleLength",
                                               "BeltSize",
                                               "ScaleLineWidth",
                                               "NeedleWidth",
                                               "NeedleType",
                                               "FloatFigure",
                                               "PanelPictureMode",
                                               "MouseIcon",
                                               "MousePointer",
                                               "MousePointer2",
                                               "Level"};
  // Guards the list itself, so a dropped or duplicated name fails here rather than as a shifted
  // dispid further on.
  ASSERT_EQ(properties.size(), 52u);
  ExpectDispidsFromOne(properties);
  DispatchCall call(dispatch());
  // Each stock member keeps its standard OLE dispid whatever the table holds, so these ids never
  // depend on the property list above.
  struct Stock {
    const char16_t* name;
    DISPID id;
  };
  for (Stock s : {Stock{u"Appearance", -520}, Stock{u"BackColor", -501}, Stock{u"BorderStyle", -504},
                  Stock{u"Enabled", -514}, Stock{u"Font", -512}, Stock{u"hWnd", -515}, Stock{u"DoClick", -551},
                  Stock{u"Refresh", -550}, Stock{u"AboutBox", -552}}) {
    DISPID id = 0;
    ASSERT_EQ(call.GetId(s.name, &id), S_OK) << Utf16ToUtf8(s.name);
    EXPECT_EQ(id, s.id) << Utf16ToUtf8(s.name);
  }
  // ForeColor, Caption and Text are stock names that this control does not expose; any result
  // other than S_OK passes, so the exact error code is left open.
  DISPID absent;
  for (const char16_t* name : {u"ForeColor", u"Caption", u"Text"}) EXPECT_NE(call.GetId(name, &absent), S_OK);
  // _Level, the default property, is Level.
  ASSERT_EQ(Put(u"Level", Variant(0.25)), S_OK);
  Variant v;
  // Level was written by name and is read through dispid 0, then written through dispid 0 and read
  // by name, so the default member is shown to share Level's value in both directions, not merely
  // to exist.
  ASSERT_EQ(call.Get(DISPID(0), &v), S_OK);
  EXPECT_EQ(v.R8(), 0.25);
  ASSERT_EQ(call.Put(DISPID(0), Variant(0.5)), S_OK);
  EXPECT_EQ(Get(u"Level").R8(), 0.5);

  // The class table is a static, so the stock mask and event numbers are checked without going
  // through the hosted instance.
  const ControlTable& table = CTeskarCtrl::Table();
  // Compared as one whole value: enabling or dropping any stock member in the table changes it.
  EXPECT_EQ(table.StockMask(), 0xE5u);
  // The custom events are numbered 1 to 7 in this order, the same numbers and order the type
  // library lists for _DTeskarEvents.
  ExpectEventsNumberedFromOne(
      {"Change", "OverLimit", "UnderLimit", "InsideLimit", "OverRange", "UnderRange", "InsideRange"});
  // Stock events keep their standard negative dispids whatever custom events are numbered from 1.
  EXPECT_EQ(table.EventDispid("Click"), -600);
  EXPECT_EQ(table.EventDispid("MouseUp"), -607);
  EXPECT_EQ(table.EventDispid("Error"), -608);
}

// The fixture hosts a fresh control in SetUp with no puts made, so these are the values InitNew
// leaves. The three frame widths start at 500 each, 1500 of the 10000 they share in the width
// budget, so no default is cut. Level 0.0 sits on Min and below LoLimit 0.3, and the two flags
// LessThanLo and GreaterThanHi both start false.
TEST_F(TeskarTest, DefaultsAfterInitNew) {
  ExpectReads({
      {u"FrameType", Variant(int16_t{1})},
      {u"BevelOuterWidth", Variant(int16_t{500})},
      {u"BevelInnerWidth", Variant(int16_t{500})},
      {u"BorderWidth", Variant(int16_t{500})},
      {u"BorderColor", Variant(int32_t{0xC0C0C0})},
      {u"MeterType", Variant(int16_t{0})},
      {u"PanelColor", Variant(int32_t{0})},
      {u"Level", Variant(0.0)},
      {u"Min", Variant(0.0)},
      {u"Max", Variant(1.0)},
      {u"LoLimit", Variant(0.3)},
      {u"HiLimit", Variant(0.7)},
      {u"NeedleLength", Variant(int16_t{80})},
      {u"MinPosition", Variant(int16_t{225})},
      {u"MaxPosition", Variant(int16_t{-45})},
      {u"ShowScaleValue", Variant(true)},
      {u"IntegerFigure", Variant(int16_t{0})},
      {u"FloatFigure", Variant(int16_t{1})},
      {u"JointSize", Variant(int16_t{20})},
      {u"JointBevelWidth", Variant(int16_t{1000})},
      {u"JointColor", Variant(int32_t{0xC0C0C0})},
      {u"ScaleDivision", Variant(int16_t{5})},
      {u"AuxScaleDivision", Variant(int16_t{2})},
      {u"LoColor", Variant(int32_t{0x00FFFF})},
      {u"MiddleColor", Variant(int32_t{0x00FF00})},
      {u"HiColor", Variant(int32_t{0x0000FF})},
      {u"ScaleLength", Variant(int16_t{15})},
      {u"BeltSize", Variant(int16_t{25})},
      {u"ScaleLineWidth", Variant(int16_t{100})},
      {u"ScaleColor", Variant(int32_t{0xFFFFFF})},
      {u"ScaleValueColor", Variant(int32_t{0xFFFFFF})},
      {u"LabelColor", Variant(int32_t{0xFFFFFF})},
      {u"NeedleWidth", Variant(int16_t{100})},
      {u"NeedleType", Variant(int16_t{0})},
      {u"NeedleColor", Variant(int32_t{0x0000FF})},
      {u"ShowLoBelt", Variant(true)},
      {u"ShowMiddleBelt", Variant(true)},
      {u"ShowHiBelt", Variant(true)},
      {u"PanelPictureMode", Variant(int16_t{0})},
      {u"GreaterThanHi", Variant(false)},
      {u"LessThanLo", Variant(false)},
      {u"MousePointer", Variant(int16_t{0})},
      {u"MousePointer2", Variant(int16_t{0})},
      {u"TitleLabel", Variant(Bstr::FromUtf8(""))},
  });
}

}  // namespace
