/*
 * Implements a rotary knob control that moves either Value, freely between Min and Max, or
 * RotationValue, in whole steps from 0 to RotationDivision when VolumeType is vtSwitch. Table
 * declares every property with its default, validator, help context and stream number, plus the
 * Change event, whose two by-reference arguments carry the previous Value and the previous
 * RotationValue. Mouse drags go through TurnTo and only repaint; arrow and page keys step at once.
 * FireChange compares against m_prevValue or m_prevRotationValue, so each caller must update the
 * matching previous value only after the event has fired. Look and MetafileLook turn the state
 * into what DrawRotary paints.
 */
#include "dyrotary_ctrl.h"

#include "ctl/control_members.h"
#include "ctlmodule/control_drawing.h"
#include "ctlmodule/value_change.h"
#include "dyrotary_identity.h"
#include "panelctl/circle_hit.h"
#include "panelctl/nivaro_class.h"
#include "panelctl/rotary/knob_input.h"
#include "panelctl/rotary/rotary_types.h"
#include "panelctl/table_rows.h"
#include "user/capture.h"
#include "user/focus.h"
#include "user/virtual_keys.h"

namespace nivaro {

namespace {

// The cast is valid only for a control that really is a CDyRotaryCtrl; the RotationValue validator
// in Table relies on this to read the division.
const CDyRotaryCtrl& Rotary(const COleControl& c) { return static_cast<const CDyRotaryCtrl&>(c); }

// Whether Value moved away from the last reported m_prevValue.
bool Differs(float value, float prevValue) { return ctlmodule::IsValueChange(prevValue, value); }

}  // namespace

// Built on the first call and shared by every later call.
const ControlClass& CDyRotaryCtrl::Class() {
  static const ControlClass cls =
      NivaroControlClass(kDyRotaryIdentity, kOperablePanelMiscStatus, {kStockColorPageClsid});
  return cls;
}

// The table is built once; the validator lambdas it holds read the control they are given on each
// call, not a copy taken at build time.
const ControlTable& CDyRotaryCtrl::Table() {
  using C = CDyRotaryCtrl;
  using enum PropType;
  // A step is judged against the division as it stands at the time of the put.
  static const Accepts step{[](const COleControl& c, double v) { return v >= 0 && v <= Rotary(c).m_rotationDivision; }};
  // The custom properties each carry a distinct Stream number from 1 to 18, and the Change
  // parameters are PrevValue as a by-ref VT_R4 and PrevRotationValue as a by-ref VT_I2. FireChange
  // passes its arguments in this same order.
  static const ControlTable table(
      JoinRows<ControlMember>({
          {
              MemberProperty<Float>("Value", &C::m_value, 0.0f, &C::OnValueChanged)
                  .Help(kDyRotaryHelpValues)
                  .Stream(2)
                  .DefaultMember(),
              MemberProperty<Float>("Min", &C::m_min, 0.0f, &C::OnDialChanged).Help(kDyRotaryHelpValues).Stream(3),
              MemberProperty<Float>("Max", &C::m_max, 1.0f, &C::OnDialChanged).Help(kDyRotaryHelpValues).Stream(4),
              MemberProperty<Short>("MinPosition", &C::m_minPosition, 225, &C::OnDialChanged)
                  .Help(kDyRotaryHelpDial)
                  .Stream(5),
              MemberProperty<Short>("MaxPosition", &C::m_maxPosition, -45, &C::OnDialChanged)
                  .Help(kDyRotaryHelpDial)
                  .Stream(6),
              MemberProperty<Color>("VolumeColor", &C::m_volumeColor, 0xC0C0C0u, &C::OnDialChanged)
                  .Help(kDyRotaryHelpDial)
                  .Stream(11),
              MemberProperty<Color>("ScaleColor", &C::m_scaleColor, 0xFFFFFFu, &C::OnDialChanged)
                  .Help(kDyRotaryHelpScale)
                  .Stream(12),
              MemberProperty<Color>("KnobColor", &C::m_knobColor, 0x808080u, &C::OnKnobColorChanged)
                  .Help(kDyRotaryHelpKnob)
                  .Stream(18),
              ValidatedProperty<Short>("BevelWidth", &C::m_bevelWidth, 1, AtLeast(0))
                  .Help(kDyRotaryHelpBevel)
                  .Stream(1),
              ValidatedProperty<Short>("RotationDivision", &C::m_rotationDivision, 10, AtLeast(1))
                  .Help(kDyRotaryHelpValues)
                  .Stream(9),
              ValidatedProperty<Short>("RotationValue", &C::m_rotationValue, 0, step)
                  .Help(kDyRotaryHelpValues)
                  .Stream(10),
              ValidatedProperty<Short>("ScaleDivision", &C::m_scaleDivision, 10, AtLeast(1))
                  .Help(kDyRotaryHelpScale)
                  .Stream(7),
              ValidatedProperty<Short>("ScaleLength", &C::m_scaleLength, 10, AtLeast(0))
                  .Help(kDyRotaryHelpScale)
                  .Stream(13),
              ValidatedProperty<Short>("AuxScaleDivision", &C::m_auxScaleDivision, 2, AtLeast(1))
                  .Help(kDyRotaryHelpScale)
                  .Stream(8),
              ValidatedProperty<Short>("ScaleLineWidth", &C::m_scaleLineWidth, 1, AtLeast(1))
                  .Help(kDyRotaryHelpScale)
                  .Stream(14),
              ValidatedProperty<Short>("KnobSize", &C::m_knobSize, 20, InRange(1, 50))
                  .Help(kDyRotaryHelpKnob)
                  .Stream(15),
              ValidatedProperty<Short>("VolumeType", &C::m_volumeType, vtVolume, InRange(vtVolume, vtSwitch))
                  .Help(kDyRotaryHelpDial)
                  .Stream(16)
                  .Enum("VolumeTypeConstants"),
              ValidatedProperty<Short>("KnobType", &C::m_knobType, ktEllipse, InRange(ktEllipse, ktTriangle))
                  .Help(kDyRotaryHelpKnob)
                  .Stream(17)
                  .Enum("KnobTypeConstants"),
          },
          PanelStockProperties(),
          PanelStockMethods(),
      }),
      JoinRows<ControlEvent>({
          {
              ControlEvent("Change", {{"PrevValue", VT_BYREF | VT_R4}, {"PrevRotationValue", VT_BYREF | VT_I2}})
                  .Help(kDyRotaryHelpChange),
          },
          StockEvents({Stock::Click, Stock::DblClick, Stock::KeyDown, Stock::KeyPress, Stock::MouseMove,
                       Stock::MouseDown, Stock::MouseUp}),
      }));
  return table;
}

// After loading, both previous values are set to the loaded ones. Without this, the first Change
// after loading would compare against defaults or stale values.
void CDyRotaryCtrl::DoPropExchange(CPropExchange& px) {
  ExchangeNivaroStream(*this, px);
  if (px.IsLoading()) {
    m_prevRotationValue = m_rotationValue;
    m_prevValue = m_value;
  }
}

// Only vtSwitch steps; any other stored type turns freely like vtVolume.
bool CDyRotaryCtrl::Stepped() const { return m_volumeType == vtSwitch; }

// Shared by the Min, Max, position and colour puts: it repaints and marks the control modified,
// but never fires Change.
void CDyRotaryCtrl::OnDialChanged() {
  InvalidateControl();
  SetModifiedFlag();
}

// The round knob does not show KnobColor: only the triangle repaints.
void CDyRotaryCtrl::OnKnobColorChanged() {
  if (m_knobType == ktTriangle) InvalidateControl();
  SetModifiedFlag();
}

// Runs after a put of Value. If Value did not really change, nothing happens: no repaint, no
// event, no modified flag. m_prevValue is updated only after FireChange, so the event still
// carries the old value.
void CDyRotaryCtrl::OnValueChanged() {
  if (!Differs(m_value, m_prevValue)) return;
  InvalidateControl();
  FireChange();
  SetModifiedFlag();
  m_prevValue = m_value;
}

// Each caller updates the previous value it is about, after the event.
void CDyRotaryCtrl::FireChange() {
  // The mode decides what counts as a change. In vtSwitch mode a put of Value alone fires nothing
  // unless RotationValue also differs from its previous value.
  const bool changed = Stepped() ? m_rotationValue != m_prevRotationValue : Differs(m_value, m_prevValue);
  if (!changed) return;
  // The pointers refer to the control's own previous-value fields, in the order the event's
  // parameters are declared.
  Variant args[] = {Variant::ByRef(&m_prevValue), Variant::ByRef(&m_prevRotationValue)};
  // The dispid is looked up by name from the same table that declares the event.
  FireEvent(Table().EventDispid("Change"), args);
}

// The dial's face is derived from the current control size, ScaleLength and BevelWidth, so it
// follows any resize.
RECT CDyRotaryCtrl::DialRect() const {
  int32_t cx = 0, cy = 0;
  GetControlSize(&cx, &cy);
  return DialFace(cx, cy, m_scaleLength, m_bevelWidth);
}

void CDyRotaryCtrl::TurnTo(int32_t x, int32_t y) {
  // Turns the point into an angle around the centre of DialRect.
  const std::optional<int32_t> angle = PointToAngle(DialRect(), x, y);
  if (!angle) return;  // the very centre has no angle
  // The arc is rebuilt on each call from the current MinPosition and MaxPosition; the defaults are
  // 225 and -45.
  const DialArc arc = MakeDialArc(m_minPosition, m_maxPosition);
  const int32_t onArc = AngleOnArc(arc, *angle);
  if (Stepped()) {
    // Between 0 and the division, so a short holds it.
    const auto step = static_cast<int16_t>(ArcAngleToStep(arc, onArc, m_rotationDivision));
    // An unchanged step returns early, so a drag that stays within one step does not repaint.
    if (step == m_rotationValue) return;
    m_rotationValue = step;
  } else {
    const float v = ArcAngleToValue(arc, onArc, m_min, m_max);
    if (v == m_value) return;
    m_value = v;
  }
  // During a drag the control only repaints; Change waits for the button to be released.
  InvalidateControl();
}

// A press inside the dial starts a drag; the framework's handler then holds
// the capture for its stock events, so a press outside the dial followed by
// a move with the button held turns the knob as well.
void CDyRotaryCtrl::OnLButtonDown(int32_t x, int32_t y) {
  // If the control already holds the capture, a drag is in progress, so a new press does not
  // restart it.
  if (GetCapture() == GetHwnd()) return;
  // A press outside the circle starts no drag and does not move the knob.
  if (!PtInCircle(x, y, DialRect())) return;
  SetCapture(GetHwnd());
  TurnTo(x, y);
}

// During a drag the pointer follows the angle anywhere, inside or not.
void CDyRotaryCtrl::OnMouseMove(int32_t x, int32_t y) {
  // Only a move while the capture is held turns the knob; a hover without the capture does
  // nothing.
  if (GetCapture() == GetHwnd()) TurnTo(x, y);
}

// The end of a drag: Change once, against the value before the drag.
void CDyRotaryCtrl::OnLButtonUp() {
  // A release with no capture held, meaning no drag, fires nothing.
  if (GetCapture() != GetHwnd()) return;
  ReleaseCapture();  // the framework's press still ends with MouseUp and Click
  // The previous value was not touched while the drag lasted. So a drag that takes Value from 0.2
  // through 0.5 to 0.7 fires Change once, with PrevValue 0.2.
  FireChange();
  if (Stepped()) m_prevRotationValue = m_rotationValue;
  else m_prevValue = m_value;
}

// PageUp and Up raise the knob; PageDown and Down lower it. Each key that actually moves it fires
// Change immediately.
void CDyRotaryCtrl::OnKeyDown(uint32_t key) {
  const bool up = key == VK_PRIOR || key == VK_UP;
  const bool down = key == VK_NEXT || key == VK_DOWN;
  if (up || down) {
    if (Stepped()) {
      bool stepped = false;
      // Stepping is clamped to 0 through RotationDivision. With a division of 10 and RotationValue
      // 10, Up changes nothing and fires no event.
      if (up && m_rotationValue < m_rotationDivision) ++m_rotationValue, stepped = true;
      if (down && m_rotationValue > 0) --m_rotationValue, stepped = true;
      if (stepped) {
        InvalidateControl();
        FireChange();
        m_prevRotationValue = m_rotationValue;
      }
    } else if (auto next = KeyStepValue(m_value, m_min, m_max, m_scaleDivision, m_auxScaleDivision, up)) {
      m_value = *next;
      InvalidateControl();
      FireChange();
      m_prevValue = m_value;
    }
  }
  // The framework's key handling (stock KeyDown) comes last.
  COleControl::WindowProc(GetHwnd(), WM_KEYDOWN, key, 0);
}

// The four knob keys are taken here, before the base class's translation sees them, and are
// reported as handled. All other messages go to the base class.
bool CDyRotaryCtrl::PreTranslateMessage(MSG& msg) {
  if (msg.message == WM_KEYDOWN &&
      (msg.wParam == VK_PRIOR || msg.wParam == VK_NEXT || msg.wParam == VK_UP || msg.wParam == VK_DOWN)) {
    OnKeyDown(static_cast<uint32_t>(msg.wParam));
    return true;
  }
  return COleControl::PreTranslateMessage(msg);
}

LRESULT CDyRotaryCtrl::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN: OnLButtonDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); break;
    case WM_MOUSEMOVE: OnMouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); break;
    case WM_LBUTTONUP: OnLButtonUp(); break;
    // Returns at once because OnKeyDown has already passed the key to the base WindowProc; going
    // on to the base call below would pass it a second time.
    case WM_KEYDOWN: OnKeyDown(static_cast<uint32_t>(wParam)); return 0;
    default: break;
  }
  // After the control's own handling, the mouse messages still reach the base class, which raises
  // the stock mouse and click events.
  return COleControl::WindowProc(hwnd, message, wParam, lParam);
}

// The knob shows whether the control has the focus.
void CDyRotaryCtrl::OnSetFocus(HWND previous) {
  // The base handler runs first, then a repaint, because Look reads the focus state.
  COleControl::OnSetFocus(previous);
  InvalidateControl();
}

void CDyRotaryCtrl::OnKillFocus(HWND next) {
  COleControl::OnKillFocus(next);
  InvalidateControl();
}

// The focused flag is false when there is no window handle, so a control without a window never
// draws itself as focused.
RotaryLook CDyRotaryCtrl::Look() const {
  return RotaryLook{
      .back = TranslateColor(GetBackColor()),
      .scale = TranslateColor(m_scaleColor),
      .volume = TranslateColor(m_volumeColor),
      .knob = TranslateColor(m_knobColor),
      .bevelWidth = m_bevelWidth,
      .scaleDivision = m_scaleDivision,
      .auxScaleDivision = m_auxScaleDivision,
      .scaleLength = m_scaleLength,
      .scaleLineWidth = m_scaleLineWidth,
      .knobSize = m_knobSize,
      .volumeType = m_volumeType,
      .knobType = m_knobType,
      .value = m_value,
      .min = m_min,
      .max = m_max,
      .rotationValue = m_rotationValue,
      .rotationDivision = m_rotationDivision,
      .minPosition = m_minPosition,
      .maxPosition = m_maxPosition,
      .focused = GetHwnd() && GetFocus() == GetHwnd(),
  };
}

void CDyRotaryCtrl::DrawLook(gdi::DeviceContext& dc, const RECT& r, const RotaryLook& look) { DrawRotary(dc, r, look); }

// KnobSize is a percentage and stays; the pixel widths and the knob's inset scale.
RotaryLook CDyRotaryCtrl::MetafileLook(RotaryLook look, const RECT& bounds, int32_t controlWidth) {
  look = WithMetafileWidths(look, bounds, controlWidth, &RotaryLook::bevelWidth, &RotaryLook::scaleLength,
                            &RotaryLook::scaleLineWidth);
  // The ratio is kept as a numerator and denominator taken from the bounds width and the control
  // width.
  look.scaleNum = bounds.right - bounds.left;
  look.scaleDen = controlWidth;
  return look;
}

}  // namespace nivaro
