// The control frame in process: DISPIDs from the table, the two property
// kinds, events, colours, size, ambient and drawing.
#include <gmock/gmock.h>

#include "canvas.h"
#include "control_fixture.h"
#include "gdi/metafile.h"

namespace {

using ::testing::ElementsAre;

// Custom members take DISPIDs 1 to 12 in the order the control's table lists them. The default
// member's copy takes DISPID_VALUE, and stock members keep their fixed negative numbers wherever
// they sit in the table.
TEST_F(ControlTest, DispidsFollowTheTableOrderAndStockNumbers) {
  struct Case {
    const char16_t* name;
    DISPID id;
  };
  for (Case k : {Case{u"Value", 1},
                 Case{u"Min", 2},
                 Case{u"Max", 3},
                 Case{u"FrameColor", 4},
                 Case{u"Caption", 5},
                 Case{u"Flag", 6},
                 Case{u"Ratio", 7},
                 Case{u"FrameType", 8},
                 Case{u"BevelWidth", 9},
                 Case{u"BorderWidth", 10},
                 Case{u"Span", 11},
                 Case{u"Needle", 12},
                 Case{u"_Value", DISPID_VALUE},
                 Case{u"BackColor", -501},
                 Case{u"BorderStyle", -504},
                 Case{u"Font", -512},
                 Case{u"ForeColor", -513},
                 Case{u"Enabled", -514},
                 Case{u"hWnd", -515},
                 Case{u"Appearance", -520},
                 Case{u"Refresh", -550},
                 Case{u"DoClick", -551},
                 Case{u"AboutBox", -552}}) {
    DISPID id = DISPID_UNKNOWN;
    EXPECT_EQ(DispatchCall(dispatch()).GetId(k.name, &id), S_OK) << Bstr(k.name).ToUtf8();
    EXPECT_EQ(id, k.id) << Bstr(k.name).ToUtf8();
  }
  // Events are numbered apart from properties: the custom Change is 1, while stock events use
  // their fixed DISPIDs.
  const ControlTable& table = CTestGaugeCtrl::Table();
  EXPECT_EQ(table.EventDispid("Change"), 1);
  EXPECT_EQ(table.EventDispid("Click"), DISPID_CLICK);
  EXPECT_EQ(table.EventDispid("MouseUp"), DISPID_MOUSEUP);
  EXPECT_EQ(table.StockMask(), 0xEDu);
}

TEST_F(ControlTest, TypeInformationNamesTheDefaultMemberWithAnUnderscore) {
  InterfaceDesc d = CTestGaugeCtrl::Table().DescribeDispatch("_DTestGauge", kTestGaugeDispatchIid, "");
  const MemberDesc* value = d.FindMember(DISPID_VALUE);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->name, "_Value");
  EXPECT_TRUE(value->hidden);
  EXPECT_EQ(value->type, VT_R4);
  EXPECT_EQ(d.FindMember("FrameType")->helpContext, kHelpFrame);
  EXPECT_EQ(d.FindMember("hWnd")->kind, MemberKind::ReadOnlyProperty);
  // Change passes the previous value as a by-reference float so a handler can write to it, and
  // MouseDown carries four arguments.
  InterfaceDesc events = CTestGaugeCtrl::Table().DescribeEvents("_DTestGaugeEvents", kTestGaugeEventsIid, "");
  ASSERT_NE(events.FindMember("Change"), nullptr);
  EXPECT_EQ(events.FindMember("Change")->params[0].type, VT_BYREF | VT_R4);
  EXPECT_EQ(events.FindMember("MouseDown")->params.size(), 4u);
}

TEST_F(ControlTest, DefaultMemberReadsAndWritesTheSameValue) {
  // Writing through the name and reading through DISPID_VALUE, then the reverse, shows that both
  // entries reach one stored float.
  ASSERT_EQ(Put(u"Value", Variant(0.25f)), S_OK);
  Variant v;
  ASSERT_EQ(DispatchCall(dispatch()).Get(DISPID_VALUE, &v), S_OK);
  EXPECT_EQ(v.R4(), 0.25f);
  ASSERT_EQ(DispatchCall(dispatch()).Put(DISPID_VALUE, Variant(0.5f)), S_OK);
  EXPECT_EQ(Get(u"Value").R4(), 0.5f);
}

// FrameType starts at 1, so putting 1 compares equal and skips both the repaint and the modified
// flag; putting 3 differs and does both.
TEST_F(ControlTest, EqualPutOfAValidatedPropertyNeitherRepaintsNorMarksModified) {
  ASSERT_EQ(Put(u"FrameType", Variant(int16_t{1})), S_OK);  // the default
  EXPECT_FALSE(Repainted());
  EXPECT_FALSE(control->IsModified());

  ASSERT_EQ(Put(u"FrameType", Variant(int16_t{3})), S_OK);
  EXPECT_TRUE(Repainted());
  EXPECT_TRUE(control->IsModified());
  EXPECT_EQ(Get(u"FrameType").I2(), 3);
}

TEST_F(ControlTest, OutOfRangePutRaisesTheAutomationErrorAndChangesNothing) {
  struct Case {
    const char16_t* name;
    int16_t value;
    int16_t kept;
  };
  // Every value here lies outside its property's accepted range. Each put must return
  // DISP_E_EXCEPTION and leave the default of 1 in place.
  for (Case k : {Case{u"FrameType", 5, 1}, Case{u"FrameType", -1, 1}, Case{u"BevelWidth", -1, 1},
                 Case{u"BorderWidth", INT16_MIN, 1}}) {
    EXCEPINFO error;
    EXPECT_EQ(Put(k.name, Variant(k.value), &error), DISP_E_EXCEPTION) << Bstr(k.name).ToUtf8();
    EXPECT_EQ(static_cast<uint32_t>(error.scode), 0x800A017Cu);
    EXPECT_EQ(error.bstrDescription.ToUtf8(), "プロパティの値が正しくありません");
    // All four rejected puts report the same help context, kHelpFrame, and the same help file.
    EXPECT_EQ(error.dwHelpContext, kHelpFrame);
    EXPECT_EQ(error.bstrHelpFile.ToUtf8(), "TestCtl.hlp");
    EXPECT_EQ(Get(k.name).I2(), k.kept);
  }
  // Checked once after the loop: no rejected put repainted the control or set its modified flag.
  EXPECT_FALSE(Repainted());
  EXPECT_FALSE(control->IsModified());
  // The bounds themselves are accepted.
  EXPECT_EQ(Put(u"FrameType", Variant(int16_t{4})), S_OK);
  EXPECT_EQ(Put(u"BevelWidth", Variant(int16_t{0})), S_OK);
}

// Caption's notification runs on every put, with no equality check. Putting back the value just
// read still counts one notification, repaints and marks the control modified, unlike FrameType.
TEST_F(ControlTest, MemberPropertyNotificationRunsEvenForTheSameValue) {
  Variant caption = Get(u"Caption");
  EXPECT_EQ(caption.Str().ToUtf8(), "ゲージ");
  ASSERT_EQ(Put(u"Caption", caption), S_OK);
  EXPECT_EQ(control->CaptionNotifications(), 1);
  EXPECT_TRUE(Repainted());
  EXPECT_TRUE(control->IsModified());
}

TEST_F(ControlTest, ANotificationMayMarkModifiedWithoutRepainting) {
  // FrameColor's notification sets the modified flag but asks for no repaint, so no update region
  // appears.
  ASSERT_EQ(Put(u"FrameColor", Variant(int32_t{0x0000FF})), S_OK);
  EXPECT_FALSE(Repainted());
  EXPECT_TRUE(control->IsModified());
}

TEST_F(ControlTest, ChangeFiresSynchronouslyWithThePreviousValueByReference) {
  std::vector<float> seen;
  auto sink = MakeComObject<EventSink>(kTestGaugeEventsIid, [&](DISPID id, std::span<Variant> args) {
    EXPECT_EQ(id, 1);
    EXPECT_TRUE(args[0].IsByRef());
    seen.push_back(*args[0].RefTarget<float>());
    *args[0].RefTarget<float>() = 99.0f;  // a handler may write back
    return S_OK;
  });
  ComPtr<IConnectionPoint> point;
  ASSERT_EQ(control->FindConnectionPoint(kTestGaugeEventsIid, point.Put()), S_OK);
  uint32_t cookie = 0;
  ASSERT_EQ(point->Advise(static_cast<IDispatch*>(sink.Get()), &cookie), S_OK);

  ASSERT_EQ(Put(u"Value", Variant(0.75f)), S_OK);
  ASSERT_EQ(Put(u"Value", Variant(0.75f)), S_OK);  // unchanged: no event
  ASSERT_EQ(Put(u"Value", Variant(0.5f)), S_OK);
  // Value starts at 0, so the first event reports 0.0 and the repeated 0.75 fires nothing. The
  // event for 0.5 reports 0.75, not the 99 written back during the first event, so a handler's
  // write does not become the stored previous value.
  EXPECT_THAT(seen, ElementsAre(0.0f, 0.75f));
  EXPECT_EQ(control->PrevValue(), 0.5f);
  point->Unadvise(cookie);
}

TEST_F(ControlTest, StockPropertiesAndMethods) {
  // A stock colour put stores the raw OLE_COLOR, marks the control modified and repaints.
  ASSERT_EQ(Put(u"BackColor", Variant(int32_t{0x00112233})), S_OK);
  EXPECT_EQ(control->GetBackColor(), 0x00112233u);
  EXPECT_TRUE(control->IsModified());
  EXPECT_TRUE(Repainted());
  ASSERT_EQ(Put(u"Enabled", Variant(false)), S_OK);
  EXPECT_EQ(Get(u"Enabled").Bool(), VARIANT_FALSE);
  // Putting the stock Enabled property also disables the control's window.
  EXPECT_FALSE(IsWindowEnabled(window));
  EXPECT_TRUE(Repainted());
  EXPECT_EQ(Get(u"hWnd").I4(), static_cast<int32_t>(window.id));
  // A read-only property refuses a put with the framework's own automation error.
  EXCEPINFO error;
  EXPECT_EQ(DispatchCall(dispatch()).Put(u"hWnd", Variant(int32_t{5}), &error), DISP_E_EXCEPTION);
  EXPECT_EQ(static_cast<uint32_t>(error.scode), 0x800A017Fu);  // CTL_E_SETNOTSUPPORTED
  EXPECT_EQ(error.bstrDescription.ToUtf8(), "The property cannot be set");
  EXPECT_EQ(error.bstrHelpFile.ToUtf8(), "TestCtl.hlp");
  // The refused put leaves hWnd reading the same window id.
  EXPECT_EQ(Get(u"hWnd").I4(), static_cast<int32_t>(window.id));
  Variant span;
  // Span is a custom method with no arguments; with the initial values it returns 1.0.
  ASSERT_EQ(DispatchCall(dispatch()).Call(u"Span", {}, &span), S_OK);
  EXPECT_EQ(span.R4(), 1.0f);
  ASSERT_EQ(DispatchCall(dispatch()).Call(u"Refresh", {}), S_OK);
  EXPECT_FALSE(GetUpdateRect(window, nullptr));  // Refresh repaints at once
}

TEST_F(ControlTest, TheFontPropertyHandsOutTheFontObjectAndHearsItsChanges) {
  Variant font = Get(u"Font");
  ASSERT_EQ(font.vt(), VT_DISPATCH);
  ASSERT_NE(font.Dispatch(), nullptr);
  Variant name;
  ASSERT_EQ(DispatchCall(font.Dispatch()).Get(u"Name", &name), S_OK);
  EXPECT_EQ(name.Str().ToUtf8(), "ＭＳ Ｐゴシック");
  // Reading the font hands out the font object without counting as a change. Only a change made on
  // that object itself marks the control modified and repaints, so the control hears the font's
  // changes.
  EXPECT_FALSE(control->IsModified());
  ASSERT_EQ(DispatchCall(font.Dispatch()).Put(u"Size", Variant(12.0)), S_OK);
  EXPECT_TRUE(control->IsModified());
  EXPECT_TRUE(Repainted());
  CY size;
  control->GetFont()->get_Size(&size);
  // CY is a 64-bit integer scaled by 10000, so 12 points reads back as 12 × 10000 = 120000.
  EXPECT_EQ(size.int64, 120000);

  // Putting a font keeps a copy of it.
  FONTDESC desc;
  desc.lpstrName = u"Arial";
  ComPtr<IFont> other;
  ASSERT_EQ(OleCreateFontIndirect(desc, IID_IFont, other.PutVoid()), S_OK);
  ASSERT_EQ(Put(u"Font", Variant(other.As<IDispatch>().Get())), S_OK);
  // Renaming the caller's font after the put must not reach the control's own font.
  other->put_Name(Bstr(u"Courier"));
  Bstr face;
  control->GetFont()->get_Name(&face);
  EXPECT_EQ(face.ToUtf8(), "Arial");
  EXCEPINFO error;
  // A null font dispatch is refused with an automation error.
  EXPECT_EQ(Put(u"Font", Variant(static_cast<IDispatch*>(nullptr)), &error), DISP_E_EXCEPTION);
}

TEST_F(ControlTest, DoClickFiresClick) {
  int clicks = 0;
  auto sink = MakeComObject<EventSink>(kTestGaugeEventsIid, [&](DISPID id, std::span<Variant>) {
    // Only DISPID_CLICK is counted, so other events fired on the way cannot disturb the check.
    clicks += id == DISPID_CLICK;
    return S_OK;
  });
  ComPtr<IConnectionPoint> point;
  ASSERT_EQ(control->FindConnectionPoint(kTestGaugeEventsIid, point.Put()), S_OK);
  uint32_t cookie = 0;
  point->Advise(static_cast<IDispatch*>(sink.Get()), &cookie);
  ASSERT_EQ(DispatchCall(dispatch()).Call(u"DoClick", {}), S_OK);
  EXPECT_EQ(clicks, 1);
  point->Unadvise(cookie);
}

TEST_F(ControlTest, TranslateColorResolvesSystemColoursAndPalettes) {
  // An OLE_COLOR whose high byte is 0x80 names a system colour by its index (0x10 the button
  // shadow, 0x0F the button face). An ordinary RGB value passes through unchanged.
  EXPECT_EQ(control->TranslateColor(0x80000010u), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(control->TranslateColor(0x8000000Fu), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(control->TranslateColor(0x00123456u), 0x00123456u);
  PALETTEENTRY entries[] = {{1, 2, 3, 0}};
  HPALETTE palette = CreatePalette(entries);
  // With a palette, 0x00123456 is read low byte first as red 0x56, green 0x34 and blue 0x12, and
  // comes back as a palette-relative colour.
  EXPECT_EQ(control->TranslateColor(0x00123456u, palette), PALETTERGB(0x56, 0x34, 0x12));
  DeleteObject(palette);
}

TEST_F(ControlTest, SizeInPixelsFollowsTheExtent) {
  // Pixels are HIMETRIC × 96 / 2540, rounded: 4260 gives 161.01, so 161, and 661 gives 24.98, so
  // 25. This matches the 161 by 25 window the fixture hosts.
  int32_t cx = 0, cy = 0;
  control->GetControlSize(&cx, &cy);
  EXPECT_EQ(cx, 161);  // 4260 HIMETRIC at 96 dpi
  EXPECT_EQ(cy, 25);
  ASSERT_TRUE(control->SetControlSize(100, 50));
  SIZE extent;
  control->GetExtent(&extent);
  // The reverse conversion is pixels × 2540 / 96: 100 gives 2645.8, so 2646, and 50 gives 1322.9,
  // so 1323.
  EXPECT_EQ(extent, (SIZE{2646, 1323}));
  control->GetControlSize(&cx, &cy);
  EXPECT_EQ(cx, 100);
  EXPECT_EQ(cy, 50);
}

TEST_F(ControlTest, AmbientUserModeComesFromTheSite) {
  EXPECT_TRUE(control->AmbientUserMode());  // the site does not say
  // Once the site answers false, the control reports false; with no client site at all, it falls
  // back to true.
  site->userMode = false;
  EXPECT_FALSE(control->AmbientUserMode());
  control->SetClientSite(nullptr);
  EXPECT_TRUE(control->AmbientUserMode());
}

TEST_F(ControlTest, PropertyPagesAreTheSameOnEveryCall) {
  uint32_t count = 0, again = 0;
  // Both calls must return the same array pointer and the same count, with the control's own page
  // first and the stock colour page second.
  const CLSID* first = control->GetPropPageIDs(&count);
  const CLSID* second = control->GetPropPageIDs(&again);
  EXPECT_EQ(first, second);
  ASSERT_EQ(count, 2u);
  EXPECT_EQ(again, 2u);
  EXPECT_EQ(first[0], kTestGaugePageClsid);
  EXPECT_EQ(first[1], kStockColorPageClsid);
  uint32_t status = 0;
  control->GetMiscStatus(&status);
  EXPECT_EQ(status, 0x22191u);
}

TEST_F(ControlTest, OnDrawPaintsTheFrameAndBarThroughABitmap) {
  // The canvas starts as RGB(1, 2, 3), so any pixel the drawing leaves untouched can be told
  // apart.
  gdi::testing::Canvas canvas(20, 12, RGB(1, 2, 3));
  ASSERT_EQ(Put(u"BackColor", Variant(int32_t{0x000000})), S_OK);
  ASSERT_EQ(Put(u"ForeColor", Variant(int32_t{0x0000FF})), S_OK);
  // ForeColor 0x0000FF is red in OLE_COLOR's low-byte-first order. With Value at 0.5 the bar is
  // half filled, and red row 9 lies below black row 2, so the fill rises from the bottom.
  ASSERT_EQ(Put(u"Value", Variant(0.5f)), S_OK);
  control->Draw(canvas.dc.handle(), RECT{0, 0, 20, 12});
  EXPECT_EQ(canvas.at(0, 0), GetSysColor(COLOR_BTNSHADOW));  // sunk frame
  EXPECT_EQ(canvas.at(19, 11), RGB(255, 255, 255));
  EXPECT_EQ(canvas.at(5, 2), RGB(0, 0, 0));    // empty part of the bar
  EXPECT_EQ(canvas.at(5, 9), RGB(255, 0, 0));  // filled half
}

TEST_F(ControlTest, ItsWindowPaintsThroughOnDraw) {
  ASSERT_EQ(Put(u"BackColor", Variant(int32_t{0x000000})), S_OK);
  ASSERT_EQ(Put(u"ForeColor", Variant(int32_t{0x0000FF})), S_OK);
  ASSERT_EQ(Put(u"Value", Variant(1.0f)), S_OK);
  // Pumping lets the repaint that the puts requested reach the window's paint handler before the
  // screen is read.
  PumpWaitingMessages();
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  auto screen = [&](int32_t x, int32_t y) {
    return gdi::ColorFromPixel(GetScreenSurface().at(origin.x + x, origin.y + y));
  };
  EXPECT_EQ(screen(0, 0), GetSysColor(COLOR_BTNSHADOW));  // the sunk frame's top-left
  // The window is 161 by 25 pixels, so (160, 24) is its last pixel and (80, 12) lies at its
  // centre.
  EXPECT_EQ(screen(160, 24), RGB(255, 255, 255));         // its bottom-right
  EXPECT_EQ(screen(80, 12), RGB(255, 0, 0));              // the full bar
}

TEST_F(ControlTest, OnDrawMetafileDoublesTheWidthsForTheCallAndRestoresThem) {
  control->SetControlSize(100, 50);
  // The control is 100 by 50 but is drawn into a 200 by 100 rectangle on the metafile.
  ASSERT_EQ(Put(u"BevelWidth", Variant(int16_t{3})), S_OK);
  gdi::MetafileDC metafile;
  ASSERT_EQ(control->Draw(metafile.handle(), RECT{0, 0, 200, 100}), S_OK);  // a recording context
  // During the metafile draw, the control saw BevelWidth doubled from 3 to 6; afterwards
  // BevelWidth and BorderWidth read 3 and 1 again.
  EXPECT_EQ(control->MetafileBevelWidthSeen(), 6);
  EXPECT_EQ(control->BevelWidth(), 3);
  EXPECT_EQ(control->BorderWidth(), 1);
  HMETAFILE recording = metafile.Close();
  // A nonzero record count shows that the drawing went into the recording.
  EXPECT_GT(GetMetaFileCallCount(recording), 0u);
  DeleteMetaFile(recording);
}

}  // namespace
