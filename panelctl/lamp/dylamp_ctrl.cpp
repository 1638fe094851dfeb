/*
 * Defines DyLamp's registration record and its member table, and links its properties to painting
 * and to the on/off events. Each table row carries a default, an optional validator, a stream slot
 * and a change handler. Look properties go through OnLookChanged, and Value goes through
 * OnValueChanged, which compares it with m_prevValue. DoPropExchange reads and writes the shared
 * Nivaro stream and, on load, resets m_prevValue, so the first put after a load is judged against
 * the loaded state. Look gathers the members into a LampLook for DrawLook, and MetafileLook scales
 * it for metafile bounds.
 */
#include "dylamp_ctrl.h"

#include "ctl/control_members.h"
#include "ctlmodule/control_drawing.h"
#include "dylamp_identity.h"
#include "ole/font.h"
#include "panelctl/lamp/draw_lamp.h"
#include "panelctl/nivaro_class.h"
#include "panelctl/on_off_events.h"
#include "panelctl/table_rows.h"

namespace nivaro {

namespace {

// The same ids feed both the event rows and the value handler, so what is fired matches what is
// declared.
constexpr OnOffEventIds kLampEvents{.change = 1, .on = 2, .off = 3};

}  // namespace

const ControlClass& CDyLampCtrl::Class() {
  // This is built once on first use. The pages listed after the control's own page are the stock
  // colour and font pages.
  static const ControlClass cls =
      NivaroControlClass(kDyLampIdentity, kPanelMiscStatus, {kStockColorPageClsid, CLSID_StockFontPage});
  return cls;
}

// In the order the type library lists the members.
const ControlTable& CDyLampCtrl::Table() {
  using C = CDyLampCtrl;
  using enum PropType;
  // Stream(n) fixes each property's slot in the persisted stream independently of its place in the
  // list. Validated properties refuse puts outside their range, while the colours, Value and
  // LampLabel have no validator here. LampLabel is written only in the current stream version.
  static const ControlTable table(
      JoinRows<ControlMember>({
          PanelStockProperties({Stock::Font}),
          {
              MemberProperty<Color>("OnColor", &C::m_onColor, 0x00FF00u, &C::OnLookChanged)
                  .Help(kDyLampHelpValue)
                  .Stream(4),
              MemberProperty<Color>("OffColor", &C::m_offColor, 0x404040u, &C::OnLookChanged)
                  .Help(kDyLampHelpValue)
                  .Stream(5),
              MemberProperty<Bool>("Value", &C::m_value, FALSE, &C::OnValueChanged)
                  .Help(kDyLampHelpValue)
                  .Stream(8)
                  .DefaultMember(),
          },
          StockProperties({Stock::ForeColor}),
          {
              // Version 1.0 streams end before the label.
              MemberProperty<String>("LampLabel", &C::m_lampLabel, std::string(), &C::OnLookChanged)
                  .Help(kDyLampHelpLamp)
                  .Stream(10)
                  .OnlyInStreamVersion(ctlmodule::kNivaro.StreamVersion()),
              MemberProperty<Color>("FrameColor", &C::m_frameColor, 0xC0C0C0u, &C::OnLookChanged)
                  .Help(kDyLampHelpFrame)
                  .Stream(6),
              ValidatedProperty<Short>("FrameType", &C::m_frameType, ftBank, InRange(ftNone, ftBank))
                  .Help(kDyLampHelpFrame)
                  .Stream(1)
                  .Enum("FrameTypeConstants"),
              ValidatedProperty<Short>("BevelWidth", &C::m_bevelWidth, 1, AtLeast(0)).Help(kDyLampHelpFrame).Stream(2),
              ValidatedProperty<Short>("BorderWidth", &C::m_borderWidth, 2, AtLeast(0))
                  .Help(kDyLampHelpFrame)
                  .Stream(3),
              ValidatedProperty<Short>("LampType", &C::m_lampType, ltEllipse, InRange(ltSquare, ltEllipse))
                  .Help(kDyLampHelpLamp)
                  .Stream(7)
                  .Enum("LampTypeConstants"),
              ValidatedProperty<Short>("RoundRate", &C::m_roundRate, 0, InRange(0, 100))
                  .Help(kDyLampHelpLamp)
                  .Stream(9),
          },
          PanelStockMethods(),
      }),
      // The stock events first, as the type library lists them; the custom
      // ones still take 1, 2, 3.
      JoinRows<ControlEvent>({MouseStockEvents(), OnOffEventRows(kLampEvents, kDyLampHelpEvents)}));
  return table;
}

void CDyLampCtrl::DoPropExchange(CPropExchange& px) {
  ExchangeNivaroStream(*this, px);
  // Without this line, the first Value put after a load would be compared with the state from
  // before the load and could report a change that did not happen.
  if (px.IsLoading()) m_prevValue = m_value;
}

void CDyLampCtrl::OnLookChanged() {
  InvalidateControl();
  SetModifiedFlag();
}

// Only a move between off and on counts: a put of TRUE on a lamp that is lit
// reports nothing, however the stored TRUE is encoded.
void CDyLampCtrl::OnValueChanged() { OnOnOffValueChanged(*this, &m_prevValue, &m_value, kLampEvents); }

LampLook CDyLampCtrl::Look() const {
  HFONT font{};
  // Without a stock font the handle stays null, and LampLook then keeps the font already in the
  // context.
  if (IFont* stock = GetFont()) stock->get_hFont(&font);
  // The lamp counts as on for any nonzero m_value, matching the rule OnValueChanged applies.
  return LampLook{
      .frameType = m_frameType,
      .bevelWidth = m_bevelWidth,
      .borderWidth = m_borderWidth,
      .lampType = m_lampType,
      .roundRate = m_roundRate,
      .on = m_value != FALSE,
      .label = m_lampLabel,
      .onColor = TranslateColor(m_onColor),
      .offColor = TranslateColor(m_offColor),
      .frame = TranslateColor(m_frameColor),
      .back = TranslateColor(GetBackColor()),
      .fore = TranslateColor(GetForeColor()),
      .font = font,
  };
}

void CDyLampCtrl::DrawLook(gdi::DeviceContext& dc, const RECT& r, const LampLook& look) { DrawLamp(dc, r, look); }

// BevelWidth and BorderWidth scale with target width / control width;
// RoundRate is a percentage and keeps its value.
LampLook CDyLampCtrl::MetafileLook(LampLook look, const RECT& bounds, int32_t controlWidth) {
  // Only the two fields named here are scaled.
  return WithMetafileWidths(look, bounds, controlWidth, &LampLook::bevelWidth, &LampLook::borderWidth);
}

}  // namespace nivaro
