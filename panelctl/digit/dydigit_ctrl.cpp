/*
 * Builds DyDigit's registration and member table, exchanges its properties with a stream, reacts
 * to property changes, and packs the properties into a DigitLook for drawing. The table ties each
 * property to its member, default, validator, stream number and change handler. A put of Value
 * goes to the shared limit logic, which fires the limit events under kDigitEvents. Loading resets
 * the previous value, so the first change after a load is judged from the loaded Value. Drawing
 * reads only the DigitLook that Look builds, and the metafile path rescales its widths first.
 */
#include "dydigit_ctrl.h"

#include "ctl/control_members.h"
#include "ctlmodule/control_drawing.h"
#include "dydigit_identity.h"
#include "panelctl/limit_events.h"
#include "panelctl/nivaro_class.h"
#include "panelctl/table_rows.h"

namespace nivaro {

namespace {

// Numbered 1 to 5 in row order. The same constant feeds both LimitEventRows and
// OnLimitedValueChanged, so the table and the firing agree.
constexpr LimitEventIds kDigitEvents{.change = 1, .insideLimit = 2, .overLimit = 3, .underLimit = 4, .passLimit = 5};

// Lets the validators below read the other figure count from the control they are given.
const CDyDigitCtrl& Digit(const COleControl& c) { return static_cast<const CDyDigitCtrl&>(c); }

}  // namespace

const ControlClass& CDyDigitCtrl::Class() {
  static const ControlClass cls = NivaroControlClass(kDyDigitIdentity, kPanelMiscStatus, {kStockColorPageClsid});
  return cls;
}

const ControlTable& CDyDigitCtrl::Table() {
  using C = CDyDigitCtrl;
  using enum PropType;
  // Figure and FloatFigure are each judged against the other's current value,
  // so a caller moving both orders its puts.
  static const Accepts figure{[](const COleControl& c, double v) { return v >= 1 && v > Digit(c).m_floatFigure; }};
  // With the defaults Figure 5 and FloatFigure 1, moving to 8 and 6 needs Figure put first.
  // Putting FloatFigure 6 first fails the test 6 < 5 and is refused.
  static const Accepts floatFigure{[](const COleControl& c, double v) { return v >= 0 && v < Digit(c).m_figure; }};
  // The Stream numbers 1 to 13 are each used once and do not follow row order, so reordering rows
  // leaves them as they are. LedColor's default 0x0000FF00 is pure green in OLE_COLOR byte order,
  // and Value is the default member.
  static const ControlTable table(
      JoinRows<ControlMember>({
          {
              MemberProperty<Color>("LedColor", &C::m_ledColor, 0x0000FF00u, &C::OnLedColorChanged)
                  .Help(kDyDigitHelpLook)
                  .Stream(9),
              MemberProperty<Float>("Value", &C::m_value, 0.0f, &C::OnValueChanged)
                  .Help(kDyDigitHelpValue)
                  .Stream(13)
                  .DefaultMember(),
              MemberProperty<Float>("HiLimit", &C::m_hiLimit, 0.7f, &C::OnLimitChanged)
                  .Help(kDyDigitHelpValue)
                  .Stream(12),
              MemberProperty<Float>("LoLimit", &C::m_loLimit, 0.3f, &C::OnLimitChanged)
                  .Help(kDyDigitHelpValue)
                  .Stream(11),
              ValidatedProperty<Short>("BevelWidth", &C::m_bevelWidth, 1, AtLeast(0)).Help(kDyDigitHelpFrame).Stream(2),
              ValidatedProperty<Short>("BorderWidth", &C::m_borderWidth, 1, AtLeast(0))
                  .Help(kDyDigitHelpFrame)
                  .Stream(3),
              ValidatedProperty<Short>("FrameType", &C::m_frameType, 1, InRange(0, 4))
                  .Help(kDyDigitHelpFrame)
                  .Stream(1)
                  .Enum("FrameTypeConstants"),
              ValidatedProperty<Short>("Figure", &C::m_figure, 5, figure).Help(kDyDigitHelpFigure).Stream(7),
              ValidatedProperty<Short>("FloatFigure", &C::m_floatFigure, 1, floatFigure)
                  .Help(kDyDigitHelpFigure)
                  .Stream(8),
              ValidatedProperty<Short>("FrameMargin", &C::m_frameMargin, 1, AtLeast(0))
                  .Help(kDyDigitHelpLook)
                  .Stream(4),
              ValidatedProperty<Short>("LedWidth", &C::m_ledWidth, 2, AtLeast(1)).Help(kDyDigitHelpLook).Stream(6),
              ValidatedProperty<Short>("SegmentMargin", &C::m_segmentMargin, 1, AtLeast(0))
                  .Help(kDyDigitHelpLook)
                  .Stream(5),
              ValidatedProperty<Short>("Slant", &C::m_slant, 10, InRange(0, 45)).Help(kDyDigitHelpLook).Stream(10),
          },
          PanelStockProperties(),
          PanelStockMethods(),
      }),
      JoinRows<ControlEvent>({
          LimitEventRows(kDigitEvents, kDyDigitHelpChange, kDyDigitHelpLimit),
          MouseStockEvents(),
      }));
  return table;
}

void CDyDigitCtrl::DoPropExchange(CPropExchange& px) {
  ExchangeNivaroStream(*this, px);
  // Without this copy, the first put after a load would compare against whatever m_prevValue held
  // before. That could fire events for a change the loaded state never made.
  if (px.IsLoading()) m_prevValue = m_value;
}

// LedColor appears in the drawing, so a change repaints the control as well as marking it
// modified.
void CDyDigitCtrl::OnLedColorChanged() {
  InvalidateControl();
  SetModifiedFlag();
}

// The limits are not drawn; a new limit counts from the next change of Value.
void CDyDigitCtrl::OnLimitChanged() { SetModifiedFlag(); }

// A descending band (LoLimit above HiLimit) is judged with every value negated.
void CDyDigitCtrl::OnValueChanged() {
  // The limit pair is passed twice, filling both limit pairs the helper takes. ByPreviousZone
  // picks the decision rule, and kDigitEvents gives the numbers the helper fires under.
  OnLimitedValueChanged(*this, LimitedValue{&m_prevValue, &m_value, &m_loLimit, &m_hiLimit, &m_loLimit, &m_hiLimit,
                                            LimitDecision::ByPreviousZone, kDigitEvents});
}

// Colours go through TranslateColor here, so the drawing code receives plain colour values and
// never needs the control itself.
DigitLook CDyDigitCtrl::Look() const {
  return DigitLook{
      .frameType = m_frameType,
      .bevelWidth = m_bevelWidth,
      .borderWidth = m_borderWidth,
      .back = TranslateColor(GetBackColor()),
      .led = TranslateColor(m_ledColor),
      .frameMargin = m_frameMargin,
      .ledWidth = m_ledWidth,
      .segmentMargin = m_segmentMargin,
      .figure = m_figure,
      .floatFigure = m_floatFigure,
      .slant = m_slant,
      .value = m_value,
  };
}

void CDyDigitCtrl::DrawLook(gdi::DeviceContext& dc, const RECT& r, const DigitLook& look) { DrawDigits(dc, r, look); }

// The frame's widths, the margins and the LED stroke follow the target's scale.
DigitLook CDyDigitCtrl::MetafileLook(DigitLook look, const RECT& bounds, int32_t controlWidth) {
  // Only these five members are named to the helper. The figure counts, slant, colours and value
  // are passed through in look as they came.
  return WithMetafileWidths(look, bounds, controlWidth, &DigitLook::bevelWidth, &DigitLook::borderWidth,
                            &DigitLook::frameMargin, &DigitLook::ledWidth, &DigitLook::segmentMargin);
}

}  // namespace nivaro
