/*
 * Implements the test gauge control. Class() supplies the identity that registration and the
 * factory use, and Table() declares properties, methods and events with their help contexts,
 * stream positions and change handlers; the module builds its type library from the same table.
 * DoPropExchange persists a version, the base control's properties, the table's own properties and
 * a picture, in that order. Change handlers redraw and mark the control modified, and drawing
 * works from a Look() snapshot, with widths rescaled when drawing into a metafile.
 */
#include "test_gauge_ctrl.h"

#include "ctl/control_members.h"
#include "ctl/px.h"
#include "ctlmodule/control_drawing.h"
#include "user/virtual_keys.h"

CTestGaugeCtrl::CTestGaugeCtrl() { InitializeIIDs(kTestGaugeDispatchIid, kTestGaugeEventsIid); }

// Built once; miscStatus 0x22191 is registered as decimal 139665, and the stock colour page is
// listed second, the tab the properties test opens.
const ControlClass& CTestGaugeCtrl::Class() {
  static const ControlClass cls{
      .name = "TestGauge",
      .clsid = kTestGaugeClsid,
      .progId = kTestGaugeProgId,
      .dispatchIid = kTestGaugeDispatchIid,
      .eventsIid = kTestGaugeEventsIid,
      .userTypeNameId = kUserTypeNameId,
      .toolboxBitmapId = 4,
      .miscStatus = 0x22191,
      .propertyPages = {kTestGaugePageClsid, kStockColorPageClsid},
      .aboutDialogId = 4,
      .aboutVersion = "1.11",
      .aboutNote = "Copyright (C) the instrument team",
      .helpFile = "TestCtl.hlp",
      .invalidValueStringId = kInvalidValueId,
      .libraryGuid = kTestCtlVersion.libraryGuid,
      .majorVersion = kTestCtlVersion.major,
      .minorVersion = kTestCtlVersion.minor,
  };
  return cls;
}

// Stream(n) numbers each persisted property; Needle has none and counts as a colour only through
// its Color type. FrameType accepts 0 to 4, so 9 is rejected, and Span returns Max minus Min,
// which is 1.0 with the defaults.
const ControlTable& CTestGaugeCtrl::Table() {
  using C = CTestGaugeCtrl;
  using enum PropType;
  static const ControlTable table(
      {
          MemberProperty<Float>("Value", &C::m_value, 0.0f, &C::OnValueChanged)
              .Help(kHelpValue)
              .Stream(4)
              .DefaultMember(),
          MemberProperty<Float>("Min", &C::m_min, 0.0f, &C::OnAppearanceOfBarChanged).Help(kHelpValue).Stream(5),
          MemberProperty<Float>("Max", &C::m_max, 1.0f, &C::OnAppearanceOfBarChanged).Help(kHelpValue).Stream(6),
          MemberProperty<Color>("FrameColor", &C::m_frameColor, 0xC0C0C0u, &C::OnFrameColorChanged)
              .Help(kHelpFrame)
              .Stream(7),
          MemberProperty<String>("Caption", &C::m_caption, "\x83\x51\x81\x5B\x83\x57", &C::OnCaptionChanged)
              .Help(1306)
              .Stream(8),  // "ゲージ"
          MemberProperty<Bool>("Flag", &C::m_flag, TRUE, &C::OnAppearanceOfBarChanged).Help(1307).Stream(9),
          MemberProperty<Double>("Ratio", &C::m_ratio, 0.5, &C::OnAppearanceOfBarChanged).Help(1308).Stream(10),
          ValidatedProperty<Short>("FrameType", &C::m_frameType, 1, InRange(0, 4)).Help(kHelpFrame).Stream(1),
          ValidatedProperty<Short>("BevelWidth", &C::m_bevelWidth, 1, AtLeast(0)).Help(kHelpFrame).Stream(2),
          ValidatedProperty<Short>("BorderWidth", &C::m_borderWidth, 1, AtLeast(0)).Help(kHelpFrame).Stream(3),
          Method<C>("Span", VT_R4, {}, [](C& c, std::span<Variant>) { return Variant(c.m_max - c.m_min); }).Help(1309),
          // A colour whose name does not say so: only its type marks it.
          MemberProperty<Color>("Needle", &C::m_needle, 0x000000FFu, &C::OnAppearanceOfBarChanged).Help(1310),
          StockProperty(Stock::Appearance),
          StockProperty(Stock::BackColor),
          StockProperty(Stock::ForeColor),
          StockProperty(Stock::Font),
          StockProperty(Stock::BorderStyle),
          StockProperty(Stock::Enabled),
          StockProperty(Stock::hWnd),
          StockMethod(Stock::Refresh),
          StockMethod(Stock::DoClick),
          StockMethod(Stock::AboutBox),
      },
      {
          ControlEvent("Change", {{"PrevValue", VT_BYREF | VT_R4}}).Help(kHelpChange),
          StockEvent(Stock::Click),
          StockEvent(Stock::DblClick),
          StockEvent(Stock::MouseDown),
          StockEvent(Stock::MouseMove),
          StockEvent(Stock::MouseUp),
          StockEvent(Stock::KeyDown),
          StockEvent(Stock::KeyPress),
          StockEvent(Stock::KeyUp),
      });
  return table;
}

// The order fixes the stream layout, so loading and saving must run the same sequence; after a
// load m_prevValue takes the loaded value, so the next Change event reports it as PrevValue.
void CTestGaugeCtrl::DoPropExchange(CPropExchange& px) {
  ExchangeVersion(px, kTestCtlVersion.StreamVersion());
  COleControl::DoPropExchange(px);
  ExchangeOwnProperties(px);
  PX_Picture(px, "Picture", m_picture);
  if (px.IsLoading()) m_prevValue = m_value;
}

// Only Up and Down key presses are taken, and returning true stops anything else from handling
// them; Up turns a bevel width of 1 into 2, Down turns it into 0.
bool CTestGaugeCtrl::PreTranslateMessage(MSG& msg) {
  if (msg.message != WM_KEYDOWN || (msg.wParam != VK_UP && msg.wParam != VK_DOWN)) return false;
  m_bevelWidth = static_cast<int16_t>(m_bevelWidth + (msg.wParam == VK_UP ? 1 : -1));
  InvalidateControl();
  SetModifiedFlag();
  return true;
}

// Setting Value to what it already holds fires no Change. PrevValue is passed by reference to
// m_prevValue, so the handler sees the old value before it is overwritten.
void CTestGaugeCtrl::OnValueChanged() {
  if (m_value == m_prevValue) return;
  Variant args[] = {Variant::ByRef(&m_prevValue)};
  FireEvent(Table().EventDispid("Change"), args);
  m_prevValue = m_value;
  InvalidateControl();
  SetModifiedFlag();
}

void CTestGaugeCtrl::OnAppearanceOfBarChanged() {
  InvalidateControl();
  SetModifiedFlag();
}

void CTestGaugeCtrl::OnFrameColorChanged() { SetModifiedFlag(); }

void CTestGaugeCtrl::OnCaptionChanged() {
  // The count lets tests see how often Caption changes are notified.
  ++captionNotifications_;
  InvalidateControl();
  SetModifiedFlag();
}

// Colours go through TranslateColor, so the drawing gets plain RGB values even where OLE colours
// are stored.
TestGaugeLook CTestGaugeCtrl::Look() const {
  return TestGaugeLook{
      .bevelWidth = m_bevelWidth,
      .borderWidth = m_borderWidth,
      .frameColor = TranslateColor(m_frameColor),
      .backColor = TranslateColor(GetBackColor()),
      .barColor = TranslateColor(GetForeColor()),
      .min = m_min,
      .max = m_max,
      .value = m_value,
  };
}

void CTestGaugeCtrl::OnDraw(gdi::DeviceContext& dc, const RECT& bounds, const RECT& invalid) {
  // The look is taken once, outside the callback, so every buffered paint uses the same values.
  const TestGaugeLook look = Look();
  ctlmodule::DrawDoubleBuffered(dc, bounds, invalid, [&](gdi::DeviceContext& mem, const RECT& r) {
    ++drawCount_;
    DrawTestGauge(mem, r, look);
  });
}

void CTestGaugeCtrl::OnDrawMetafile(gdi::DeviceContext& dc, const RECT& bounds) {
  int32_t cx = 0, cy = 0;
  GetControlSize(&cx, &cy);
  TestGaugeLook look = Look();
  // Widths are rescaled by MetafileWidth from the width of the metafile bounds and the control's
  // own width cx, because the metafile's units need not match the control's pixels; the rescaled
  // bevel width is kept for tests to check.
  look.bevelWidth = ctlmodule::MetafileWidth(look.bevelWidth, bounds.Width(), cx);
  look.borderWidth = ctlmodule::MetafileWidth(look.borderWidth, bounds.Width(), cx);
  metafileBevelWidthSeen_ = look.bevelWidth;
  ++drawCount_;
  DrawTestGauge(dc, bounds, look);
}
