/*
 * Implements the DySwitch control's behaviour: its class and its table of properties and events,
 * stream loading, mouse and key input, and the look passed to drawing. m_value holds the state,
 * and m_prevValue holds the last state reported. The mouse and key handlers change m_value through
 * SetValueFromInput, which only repaints. Events fire later from FireOnOffEvents, after which the
 * caller moves m_prevValue up to m_value. GetSwitchRects supplies the hit areas that the mouse
 * handlers test against, and Look and MetafileLook gather what DrawSwitch needs.
 */
#include "dyswitch_ctrl.h"

#include <algorithm>
#include <cstdint>

#include "ctl/control_members.h"
#include "ctlmodule/control_drawing.h"
#include "dyswitch_identity.h"
#include "panelctl/circle_hit.h"
#include "panelctl/nivaro_class.h"
#include "panelctl/on_off_events.h"
#include "panelctl/round_frame.h"
#include "panelctl/switch/draw_switch.h"
#include "panelctl/table_rows.h"
#include "user/capture.h"
#include "user/focus.h"
#include "user/virtual_keys.h"

namespace nivaro {

namespace {

// Ids of the custom Change, On and Off events, shared by the table's event rows and by the firing
// calls so that both agree.
constexpr OnOffEventIds kSwitchEvents{.change = 1, .on = 2, .off = 3};

// The hit rectangles of a slide lie 2 pixels inside the bevel: screen input
// only, never scaled.
constexpr int32_t kSlideHitMargin = 2;

// Shrinks r by the same amount on all four sides.
void Deflate(RECT& r, int32_t by) { InflateRect(&r, -by, -by); }

// The slot margin as a metafile on bounds draws it for a control of
// controlWidth (> 0 pixels): truncated, where the bevel's MetafileWidth rounds.
int16_t MetafileSlotMargin(const RECT& bounds, int32_t controlWidth) {
  // Widened to 64 bits so that right minus left cannot overflow, then held to the 32-bit range.
  const int64_t targetWidth = std::clamp<int64_t>(int64_t{bounds.right} - bounds.left, INT32_MIN, INT32_MAX);
  // Integer division truncates: with a margin of 3, bounds 50 wide and a control 100 wide give 150
  // / 100 = 1.
  const int64_t margin = kSlideSlotMargin * targetWidth / controlWidth;
  // Clamped so that a huge ratio saturates at the int16 limits instead of wrapping.
  return static_cast<int16_t>(std::clamp<int64_t>(margin, INT16_MIN, INT16_MAX));
}

}  // namespace

// Built once, on the first call, and shared by every later call.
const ControlClass& CDySwitchCtrl::Class() {
  static const ControlClass cls =
      NivaroControlClass(kDySwitchIdentity, kOperablePanelMiscStatus, {kStockColorPageClsid, CLSID_StockFontPage});
  return cls;
}

// Built once on the first call; each member row binds a property to its field, its default, its
// change handler and its help context.
const ControlTable& CDySwitchCtrl::Table() {
  using C = CDySwitchCtrl;
  using enum PropType;
  // Listed in the order the type library shows them: stock members and
  // events first. The custom members and events still take 1, 2, 3 ...
  static const ControlTable table(
      JoinRows<ControlMember>({
          PanelStockProperties(),
          {
              MemberProperty<Color>("OnColor", &C::m_onColor, 0xC0C0C0u, &C::OnOnColorChanged)
                  .Help(kDySwitchHelpValue)
                  .Stream(3),
              MemberProperty<Color>("OffColor", &C::m_offColor, 0xC0C0C0u, &C::OnOffColorChanged)
                  .Help(kDySwitchHelpValue)
                  .Stream(4),
              MemberProperty<Bool>("Value", &C::m_value, FALSE, &C::OnValueChanged)
                  .Help(kDySwitchHelpValue)
                  .Stream(6)
                  .DefaultMember(),
          },
          StockProperties({Stock::Font, Stock::ForeColor}),
          {
              MemberProperty<String>("SwitchLabel", &C::m_switchLabel, "", &C::OnLookChanged)
                  .Help(kDySwitchHelpShape)
                  .Stream(7),
              MemberProperty<Color>("FrameColor", &C::m_frameColor, 0xC0C0C0u, &C::OnLookChanged)
                  .Help(kDySwitchHelpFrame)
                  .Stream(5),
              ValidatedProperty<Short>("BevelWidth", &C::m_bevelWidth, 1, AtLeast(0))
                  .Help(kDySwitchHelpFrame)
                  .Stream(1),
              ValidatedProperty<Short>("SwitchType", &C::m_switchType, stVertSlide, InRange(stSquarePush, stHorzSlide))
                  .Help(kDySwitchHelpShape)
                  .Stream(2)
                  .Enum("SwitchTypeConstants"),
          },
          StockMethods({Stock::AboutBox}),
      }),
      JoinRows<ControlEvent>({
          StockEvents({Stock::Click, Stock::DblClick, Stock::KeyDown, Stock::KeyPress, Stock::KeyUp, Stock::MouseDown,
                       Stock::MouseMove, Stock::MouseUp}),
          OnOffEventRows(kSwitchEvents, kDySwitchHelpEvents),
      }));
  return table;
}

void CDySwitchCtrl::DoPropExchange(CPropExchange& px) {
  ExchangeNivaroStream(*this, px);
  // A loaded Value becomes the reported baseline, so a load itself reports no Change and the next
  // FireOnOffEvents compares against the stored state.
  if (px.IsLoading()) m_prevValue = m_value;
}

// --- property notifications ---------------------------------------------------

// Compared by state: a put of TRUE (-1) on a switch the user turned on (1)
// reports nothing.
void CDySwitchCtrl::OnValueChanged() { OnOnOffValueChanged(*this, &m_prevValue, &m_value, kSwitchEvents); }

// OnColor is only visible while on, so a switch that is off is just marked modified.
void CDySwitchCtrl::OnOnColorChanged() {
  if (IsOn(m_value)) InvalidateControl();
  SetModifiedFlag();
}

// Mirror of OnOnColorChanged: repaints only while the switch is off.
void CDySwitchCtrl::OnOffColorChanged() {
  if (!IsOn(m_value)) InvalidateControl();
  SetModifiedFlag();
}

void CDySwitchCtrl::OnLookChanged() {
  InvalidateControl();
  SetModifiedFlag();
}

// Does not move m_prevValue itself; each caller sets it to m_value right after, so a later call
// reports only a further change.
void CDySwitchCtrl::FireOnOffEvents() {
  if (SameOnOffState(m_value, m_prevValue)) return;
  FireChangeAndOnOff(*this, &m_value, kSwitchEvents);
}

// --- input ---------------------------------------------------------------------

bool CDySwitchCtrl::GetSwitchRects(RECT* onRect, RECT* offRect) const {
  // Works in client pixels from the control's current size; the push types give one face for both
  // rects.
  int32_t cx = 0, cy = 0;
  GetControlSize(&cx, &cy);
  RECT r{0, 0, cx, cy};
  switch (m_switchType) {
    case stSquarePush:
      Deflate(r, m_bevelWidth);
      *onRect = *offRect = r;
      return true;
    case stEllipsePush:
      r = CentredSquare(r);
      Deflate(r, m_bevelWidth);
      *onRect = *offRect = r;
      return true;
    case stVertSlide: {
      Deflate(r, m_bevelWidth);
      Deflate(r, kSlideHitMargin);
      // Example: a 40×100 control with bevel 1 deflates to {1,1,39,99}, then to {3,3,37,97}. Then
      // mid = 3 + 94/2 = 50, so on covers rows 3..49 and off covers rows 50..96, because PtInRect
      // excludes the bottom edge.
      int32_t mid = r.top + (r.bottom - r.top) / 2;
      *onRect = RECT{r.left, r.top, r.right, mid};
      *offRect = RECT{r.left, mid, r.right, r.bottom};
      return true;
    }
    case stHorzSlide: {
      Deflate(r, m_bevelWidth);
      Deflate(r, kSlideHitMargin);
      // On is the right half and off the left; the shared column mid belongs only to on, because
      // PtInRect excludes the right edge.
      int32_t mid = r.left + (r.right - r.left) / 2;
      *onRect = RECT{mid, r.top, r.right, r.bottom};
      *offRect = RECT{r.left, r.top, mid, r.bottom};
      return true;
    }
    // Any other SwitchType, which a stream can hold, leaves both rects unwritten, so callers must
    // stop on false.
    default: return false;
  }
}

// False when the control has no window, since GetCapture cannot then match it.
bool CDySwitchCtrl::HoldsCapture() const { return GetHwnd() && GetCapture() == GetHwnd(); }

void CDySwitchCtrl::SetValueFromInput(bool on) {
  // Only stores and repaints: no events and no modified flag. The caller decides when
  // FireOnOffEvents runs.
  m_value = on ? TRUE : FALSE;
  InvalidateControl();
}

void CDySwitchCtrl::OnLButtonDown(POINT p) {
  RECT onRect, offRect;
  // A second press while a drag or push holds capture is ignored, as is any press on a type
  // without hit rects.
  if (HoldsCapture() || !GetSwitchRects(&onRect, &offRect)) return;
  if (IsPushType(m_switchType)) {
    // The square face tests its rectangle; the round face tests the circle inside the square it
    // was given.
    bool onFace = m_switchType == stSquarePush ? PtInRect(onRect, p) : PtInCircle(p.x, p.y, onRect);
    if (!onFace) return;
    SetCapture(GetHwnd());
    // Drawn pressed at once; reported at the release.
    if (!IsOn(m_value)) SetValueFromInput(true);
    return;
  }
  // The knob sits in the on half while on. Pressing the knob captures the mouse to start a drag;
  // pressing the empty half jumps the value there at once, without capture.
  const RECT& knobHalf = IsOn(m_value) ? onRect : offRect;
  const RECT& otherHalf = IsOn(m_value) ? offRect : onRect;
  if (PtInRect(knobHalf, p)) SetCapture(GetHwnd());  // a drag begins
  else if (PtInRect(otherHalf, p)) SetValueFromInput(!IsOn(m_value));
}

void CDySwitchCtrl::OnMouseMove(POINT p) {
  RECT onRect, offRect;
  // Only a captured slide follows the pointer, moving the knob into whichever half the pointer
  // enters; outside both halves the knob stays.
  if (!IsSlideType(m_switchType) || !HoldsCapture() || !GetSwitchRects(&onRect, &offRect)) return;
  if (IsOn(m_value) && PtInRect(offRect, p)) SetValueFromInput(false);
  else if (!IsOn(m_value) && PtInRect(onRect, p)) SetValueFromInput(true);
}

// Events fire once per press, on the net change, so a drag that ends in its starting half reports
// nothing.
void CDySwitchCtrl::OnLButtonUp() {
  if (!HoldsCapture()) return;
  ReleaseCapture();
  // The push latch: a press that began on an "on" button turns it off.
  if (IsPushType(m_switchType) && IsOn(m_prevValue)) SetValueFromInput(false);
  // Push trace: on an off button, the press sets 1 with m_prevValue 0, and the release keeps 1 and
  // fires Change and On. The next press leaves 1; the release sees m_prevValue on, sets 0 and
  // fires Change and Off.
  FireOnOffEvents();
  // The reported state becomes the new baseline.
  m_prevValue = m_value;
}

bool CDySwitchCtrl::IsSwitchKey(WPARAM key) const {
  switch (m_switchType) {
    case stSquarePush:
    case stEllipsePush: return key == VK_SPACE;
    case stVertSlide: return key == VK_UP || key == VK_DOWN;
    case stHorzSlide: return key == VK_LEFT || key == VK_RIGHT;
    default: return false;
  }
}

void CDySwitchCtrl::OnKeyDown(WPARAM key, LPARAM flags) {
  if (IsSwitchKey(key)) {
    // Space toggles a push button; on a slide, Up or Right sets on and Down or Left sets off,
    // whatever the current state.
    bool target = IsPushType(m_switchType) ? !IsOn(m_value) : (key == VK_UP || key == VK_RIGHT);
    // A key that asks for the current state changes nothing and reports nothing.
    if (target != IsOn(m_value)) {
      SetValueFromInput(target);
      FireOnOffEvents();
      m_prevValue = m_value;
    }
  }
  COleControl::WindowProc(GetHwnd(), WM_KEYDOWN, key, flags);  // stock KeyDown after the switch's events
}

bool CDySwitchCtrl::PreTranslateMessage(MSG& msg) {
  // Other messages, and keys the current type ignores, go to the framework unchanged.
  if (msg.message != WM_KEYDOWN || !IsSwitchKey(msg.wParam)) return COleControl::PreTranslateMessage(msg);
  // Handled here with no flags and reported as handled.
  OnKeyDown(msg.wParam, 0);
  return true;
}

void CDySwitchCtrl::OnSetFocus(HWND previous) {
  COleControl::OnSetFocus(previous);
  InvalidateControl();  // the focus mark
}

void CDySwitchCtrl::OnKillFocus(HWND next) {
  COleControl::OnKillFocus(next);
  // Repaints so the focus mark is removed.
  InvalidateControl();
}

LRESULT CDySwitchCtrl::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Decoded for every message but read only by the mouse handlers.
  const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_LBUTTONDOWN: OnLButtonDown(p); break;
    case WM_LBUTTONUP: OnLButtonUp(); break;
    case WM_MOUSEMOVE: OnMouseMove(p); break;
    case WM_KEYDOWN:
      OnKeyDown(wParam, lParam);  // ends with the stock handling itself
      // Returns without the base call, because OnKeyDown already passed the message on; calling it
      // again would raise the stock KeyDown twice.
      return 0;
    default: break;
  }
  // Mouse messages continue here, so the stock mouse and click events still fire after the
  // switch's own handling.
  return COleControl::WindowProc(hwnd, message, wParam, lParam);
}

// --- painting --------------------------------------------------------------------

SwitchLook CDySwitchCtrl::Look() const {
  // Stays null when there is no stock font object.
  HFONT font{};
  if (IFont* stock = GetFont()) stock->get_hFont(&font);
  return SwitchLook{
      .switchType = m_switchType,
      .bevelWidth = m_bevelWidth,
      .on = IsOn(m_value),
      .enabled = GetEnabled() != FALSE,
      .focused = GetHwnd() && GetFocus() == GetHwnd(),
      .label = m_switchLabel,
      .onColor = TranslateColor(m_onColor),
      .offColor = TranslateColor(m_offColor),
      .frame = TranslateColor(m_frameColor),
      .back = TranslateColor(GetBackColor()),
      .fore = TranslateColor(GetForeColor()),
      .font = font,
  };
}

// Static, so it draws from a SwitchLook alone, without reading a control.
void CDySwitchCtrl::DrawLook(gdi::DeviceContext& dc, const RECT& r, const SwitchLook& look) { DrawSwitch(dc, r, look); }

// BevelWidth and the slot margin scale with target width / control width: the
// bevel rounded (MetafileWidth), the margin truncated. A control without a
// width has no ratio: it is drawn unscaled.
SwitchLook CDySwitchCtrl::MetafileLook(SwitchLook look, const RECT& bounds, int32_t controlWidth) {
  // Skipping a zero or negative width avoids dividing by it in both scalings.
  if (controlWidth > 0) {
    look.bevelWidth = ctlmodule::MetafileWidth(look.bevelWidth, bounds.right - bounds.left, controlWidth);
    look.slotMargin = MetafileSlotMargin(bounds, controlWidth);
  }
  return look;
}

}  // namespace nivaro
