/*
 * Binds DyMeter's properties to its fields and routes their changes to the limit events, to
 * repainting or to the modified flag. Class and Table each build their data once and share it: the
 * registration, then one row per property with its default, handler or check, stream slot and help
 * context. A new Value goes through Limited to the shared limit logic, while visual properties
 * repaint and LoLimit only marks the control modified. Look copies the fields into a MeterLook,
 * DrawLook hands that to DrawDyMeter, and MetafileLook rescales its widths for a metafile target.
 * DoPropExchange goes through ExchangeNivaroStream and then resets the previous value after a
 * load.
 */
#include "dymeter_ctrl.h"

#include "ctl/control_members.h"
#include "ctlmodule/control_drawing.h"
#include "dymeter_identity.h"
#include "meter_type.h"
#include "ole/standard_pages.h"
#include "panelctl/frame_type.h"
#include "panelctl/meter/draw_meter.h"
#include "panelctl/nivaro_class.h"
#include "panelctl/table_rows.h"

namespace nivaro {

namespace {

// The events are declared with these ids in Table and raised with them through Limited, so the
// declared and the raised dispatch ids come from the same constant and cannot drift apart.
constexpr LimitEventIds kMeterEvents{.change = 1, .insideLimit = 2, .overLimit = 3, .underLimit = 4, .passLimit = 5};

}  // namespace

const ControlClass& CDyMeterCtrl::Class() {
  // Built on the first call and shared afterwards. The stock colour and font pages are listed
  // beside the control's own page, so DyMeter's page leaves out colours and the font.
  static const ControlClass cls =
      NivaroControlClass(kDyMeterIdentity, kPanelMiscStatus, {kStockColorPageClsid, CLSID_StockFontPage});
  return cls;
}

const ControlTable& CDyMeterCtrl::Table() {
  using C = CDyMeterCtrl;
  using enum PropType;
  // A function-local static, built once. MemberProperty rows take any value and call their
  // handler. ValidatedProperty rows refuse a Set outside their check and name no handler: a
  // ScaleDivision of 0 fails AtLeast(1). A stream can still bring such values, which the drawing
  // clamps. Value is the default member.
  static const ControlTable table(
      JoinRows<ControlMember>({
          {
              MemberProperty<Float>("Min", &C::m_min, 0.0f, &C::OnDialChanged).Help(kDyMeterHelpValues).Stream(10),
              MemberProperty<Float>("Max", &C::m_max, 1.0f, &C::OnDialChanged).Help(kDyMeterHelpValues).Stream(11),
              MemberProperty<Float>("Value", &C::m_value, 0.0f, &C::OnValueChanged)
                  .Help(kDyMeterHelpValues)
                  .Stream(12)
                  .DefaultMember(),
              MemberProperty<Float>("LoLimit", &C::m_loLimit, 0.3f, &C::OnLoLimitChanged)
                  .Help(kDyMeterHelpValues)
                  .Stream(13),
              MemberProperty<Float>("HiLimit", &C::m_hiLimit, 0.7f, &C::OnDialChanged)
                  .Help(kDyMeterHelpValues)
                  .Stream(14),
              MemberProperty<String>("UnitLabel", &C::m_unitLabel, "V", &C::OnDialChanged)
                  .Help(kDyMeterHelpLabels)
                  .Stream(9),
              MemberProperty<String>("TitleLabel", &C::m_titleLabel, "", &C::OnDialChanged)
                  .Help(kDyMeterHelpLabels)
                  .Stream(8),
              MemberProperty<Color>("PanelColor", &C::m_panelColor, 0x000000u, &C::OnDialChanged)
                  .Help(kDyMeterHelpNeedle)
                  .Stream(19),
              MemberProperty<Color>("NeedleColor", &C::m_needleColor, 0x0000FFu, &C::OnDialChanged)
                  .Help(kDyMeterHelpNeedle)
                  .Stream(21),
              MemberProperty<String>("MinLabel", &C::m_minLabel, "0.0", &C::OnDialChanged)
                  .Help(kDyMeterHelpLabels)
                  .Stream(4),
              MemberProperty<String>("MaxLabel", &C::m_maxLabel, "1.0", &C::OnDialChanged)
                  .Help(kDyMeterHelpLabels)
                  .Stream(6),
              MemberProperty<String>("MiddleLabel", &C::m_middleLabel, "0.5", &C::OnDialChanged)
                  .Help(kDyMeterHelpLabels)
                  .Stream(5),
              MemberProperty<String>("LimitLabel", &C::m_limitLabel, "0.7", &C::OnDialChanged)
                  .Help(kDyMeterHelpLabels)
                  .Stream(7),
              MemberProperty<Color>("FrameColor", &C::m_frameColor, 0xC0C0C0u, &C::OnDialChanged)
                  .Help(kDyMeterHelpFrame)
                  .Stream(20),
              MemberProperty<Short>("MinPosition", &C::m_minPosition, 180, &C::OnPositionChanged)
                  .Help(kDyMeterHelpDial)
                  .Stream(17),
              MemberProperty<Short>("MaxPosition", &C::m_maxPosition, -45, &C::OnPositionChanged)
                  .Help(kDyMeterHelpDial)
                  .Stream(18),
              MemberProperty<Color>("ScaleColor", &C::m_scaleColor, 0xFFFFFFu, &C::OnDialChanged)
                  .Help(kDyMeterHelpScale)
                  .Stream(22),
              MemberProperty<Color>("JointColor", &C::m_jointColor, 0x808080u, &C::OnDialChanged)
                  .Help(kDyMeterHelpNeedle)
                  .Stream(24),
              ValidatedProperty<Short>("FrameType", &C::m_frameType, ftSunk, InRange(ftNone, ftBank))
                  .Help(kDyMeterHelpFrame)
                  .Stream(1)
                  .Enum("FrameTypeConstants"),
              ValidatedProperty<Short>("BevelWidth", &C::m_bevelWidth, 1, AtLeast(0)).Help(kDyMeterHelpFrame).Stream(2),
              ValidatedProperty<Short>("BorderWidth", &C::m_borderWidth, 1, AtLeast(0))
                  .Help(kDyMeterHelpFrame)
                  .Stream(3),
              ValidatedProperty<Short>("MeterType", &C::m_meterType, mtInst, InRange(mtInst, mtSpeed))
                  .Help(kDyMeterHelpDial)
                  .Stream(15)
                  .Enum("MeterTypeConstants"),
              ValidatedProperty<Short>("ScaleDivision", &C::m_scaleDivision, 10, AtLeast(1))
                  .Help(kDyMeterHelpScale)
                  .Stream(16),
              ValidatedProperty<Short>("JointSize", &C::m_jointSize, 20, InRange(0, 50))
                  .Help(kDyMeterHelpNeedle)
                  .Stream(23),
              ValidatedProperty<Short>("ScaleSize", &C::m_scaleSize, 10, InRange(0, 50))
                  .Help(kDyMeterHelpScale)
                  .Stream(25),
              ValidatedProperty<Short>("NeedleWidth", &C::m_needleWidth, 1, AtLeast(0))
                  .Help(kDyMeterHelpNeedle)
                  .Stream(26),
              ValidatedProperty<Short>("ScaleLineWidth", &C::m_scaleLineWidth, 1, AtLeast(1))
                  .Help(kDyMeterHelpScale)
                  .Stream(27),
          },
          PanelStockProperties(),
          StockProperties({Stock::Font}),
          PanelStockMethods(),
      }),
      JoinRows<ControlEvent>({
          LimitEventRows(kMeterEvents, kDyMeterHelpChange, kDyMeterHelpLimits),
          MouseStockEvents(),
      }));
  return table;
}

void CDyMeterCtrl::DoPropExchange(CPropExchange& px) {
  ExchangeNivaroStream(*this, px);
  // After a load the previous value is set to the loaded Value, so the next change is judged from
  // it rather than from whatever the control held before (0 on a new control).
  if (px.IsLoading()) m_prevValue = m_value;
}

// DyMeter reverses when its scale descends (Min above Max), and decides by
// the zone of the new value.
LimitedValue CDyMeterCtrl::Limited() {
  // Every field is passed as a pointer into this object, so the result is good only while the
  // control lives. The limit logic reads Value and the limits and leaves the reported value in
  // m_prevValue through these pointers.
  return {.prevValue = &m_prevValue,
          .value = &m_value,
          .loLimit = &m_loLimit,
          .hiLimit = &m_hiLimit,
          .reverseFrom = &m_min,
          .reverseTo = &m_max,
          .decision = LimitDecision::ByNewZone,
          .ids = kMeterEvents};
}

// Every Set of Value ends here. The limit logic judges the new value against m_prevValue and both
// limits, then raises events with the kMeterEvents ids.
void CDyMeterCtrl::OnValueChanged() { OnLimitedValueChanged(*this, Limited()); }

void CDyMeterCtrl::OnDialChanged() {
  // Invalidating only schedules a repaint, which reads the new field. The modified flag makes the
  // container save the change.
  InvalidateControl();
  SetModifiedFlag();
}

// A new lower limit counts from the next change of Value.
void CDyMeterCtrl::OnLoLimitChanged() { SetModifiedFlag(); }

void CDyMeterCtrl::OnPositionChanged() {
  // Only the round dial draws the positions. On the instrument dial a new MaxPosition (say -45 to
  // -90) is stored and saved but changes nothing on screen, so no repaint is asked for.
  if (m_meterType == mtSpeed) InvalidateControl();
  SetModifiedFlag();
}

MeterLook CDyMeterCtrl::Look() const {
  // Stays null when there is no stock font, and the drawing then keeps the device context's font.
  HFONT font{};
  if (IFont* stock = GetFont()) stock->get_hFont(&font);
  // Colours pass through TranslateColor, so the painting gets plain COLORREFs. BackColor comes
  // from the stock property. LoLimit is not copied because nothing draws it.
  return MeterLook{
      .frameType = m_frameType,
      .bevelWidth = m_bevelWidth,
      .borderWidth = m_borderWidth,
      .meterType = m_meterType,
      .scaleDivision = m_scaleDivision,
      .jointSize = m_jointSize,
      .scaleSize = m_scaleSize,
      .needleWidth = m_needleWidth,
      .scaleLineWidth = m_scaleLineWidth,
      .minPosition = m_minPosition,
      .maxPosition = m_maxPosition,
      .min = m_min,
      .max = m_max,
      .value = m_value,
      .hiLimit = m_hiLimit,
      .minLabel = m_minLabel,
      .middleLabel = m_middleLabel,
      .maxLabel = m_maxLabel,
      .limitLabel = m_limitLabel,
      .titleLabel = m_titleLabel,
      .unitLabel = m_unitLabel,
      .back = TranslateColor(GetBackColor()),
      .frame = TranslateColor(m_frameColor),
      .panel = TranslateColor(m_panelColor),
      .needle = TranslateColor(m_needleColor),
      .scale = TranslateColor(m_scaleColor),
      .joint = TranslateColor(m_jointColor),
      .font = font,
  };
}

// Static, so a look can be painted without a control instance.
void CDyMeterCtrl::DrawLook(gdi::DeviceContext& dc, const RECT& r, const MeterLook& look) { DrawDyMeter(dc, r, look); }

// Needle, ticks, bevels and border follow the target's scale; JointSize and
// ScaleSize are percentages of the radius and follow it anyway.
MeterLook CDyMeterCtrl::MetafileLook(MeterLook look, const RECT& bounds, int32_t controlWidth) {
  // The look is taken by value. Only the bevel, border, needle and tick-line widths are adjusted
  // from the bounds and controlWidth, and every other field passes through unchanged.
  return WithMetafileWidths(look, bounds, controlWidth, &MeterLook::bevelWidth, &MeterLook::borderWidth,
                            &MeterLook::needleWidth, &MeterLook::scaleLineWidth);
}

}  // namespace nivaro
