/*
 * Defines DyLevel's class and member table and the hooks the panel base calls. The table binds
 * each property to a member with its default, validator, change handler, help context and stream
 * slot, and adds the stock panel properties, three stock methods, the limit events and the mouse
 * events. Loading goes through ExchangeNivaroStream, after which m_prevValue is resynced. A new
 * Value is handed with the Limited() bundle to OnLimitedValueChanged, while the other bar
 * properties repaint and mark the control modified. Look() snapshots the members with colours
 * translated for DrawLevel, and MetafileLook rescales the widths for metafile output.
 */
#include "dylevel_ctrl.h"

#include "ctl/control_members.h"
#include "ctlmodule/control_drawing.h"
#include "dylevel_identity.h"
#include "panelctl/level/draw_level.h"
#include "panelctl/nivaro_class.h"
#include "panelctl/table_rows.h"

namespace nivaro {

namespace {

// Event numbers: the four limit events first, Change last.
constexpr LimitEventIds kLevelEvents{.change = 5, .insideLimit = 1, .overLimit = 2, .underLimit = 3, .passLimit = 4};

}  // namespace

const ControlClass& CDyLevelCtrl::Class() {
  // Built once on the first call; the stock colour page is listed beside the control's own page.
  static const ControlClass cls = NivaroControlClass(kDyLevelIdentity, kPanelMiscStatus, {kStockColorPageClsid},
                                                     "Copyright (C) Nivaro panel controls");
  return cls;
}

const ControlTable& CDyLevelCtrl::Table() {
  using C = CDyLevelCtrl;
  using enum PropType;
  // Stream(n) sets each property's stream slot, which differs from the row order: FrameType is 1
  // and FrameColor 13, although Value is listed first. Colour defaults are OLE_COLOR with red in
  // the low byte, so 0x00FFFF is RGB(255, 255, 0), LevelLook's lo default. Only the short
  // properties carry a validator here; the floats, limits included, have none.
  static const ControlTable table(
      JoinRows<ControlMember>({
          {
              MemberProperty<Float>("Value", &C::m_value, 0.0f, &C::OnValueChanged)
                  .Help(kDyLevelHelpValues)
                  .Stream(5)
                  .DefaultMember(),
              MemberProperty<Float>("Min", &C::m_min, 0.0f, &C::OnBarChanged).Help(kDyLevelHelpValues).Stream(6),
              MemberProperty<Float>("Max", &C::m_max, 1.0f, &C::OnBarChanged).Help(kDyLevelHelpValues).Stream(7),
              MemberProperty<Float>("LoLimit", &C::m_loLimit, 0.3f, &C::OnBarChanged)
                  .Help(kDyLevelHelpValues)
                  .Stream(8),
              MemberProperty<Float>("HiLimit", &C::m_hiLimit, 0.7f, &C::OnBarChanged)
                  .Help(kDyLevelHelpValues)
                  .Stream(9),
              MemberProperty<Color>("LoColor", &C::m_loColor, 0x00FFFFu, &C::OnBarChanged)
                  .Help(kDyLevelHelpBar)
                  .Stream(10),
              MemberProperty<Color>("MiddleColor", &C::m_middleColor, 0x00FF00u, &C::OnBarChanged)
                  .Help(kDyLevelHelpBar)
                  .Stream(11),
              MemberProperty<Color>("HiColor", &C::m_hiColor, 0x0000FFu, &C::OnBarChanged)
                  .Help(kDyLevelHelpBar)
                  .Stream(12),
              MemberProperty<Color>("FrameColor", &C::m_frameColor, 0xC0C0C0u, &C::OnFrameColorChanged)
                  .Help(kDyLevelHelpFrame)
                  .Stream(13),
              ValidatedProperty<Short>("FrameType", &C::m_frameType, ftSunk, InRange(ftNone, ftBank))
                  .Help(kDyLevelHelpFrame)
                  .Stream(1)
                  .Enum("FrameTypeConstants"),
              ValidatedProperty<Short>("BevelWidth", &C::m_bevelWidth, 1, AtLeast(0)).Help(kDyLevelHelpFrame).Stream(2),
              ValidatedProperty<Short>("BorderWidth", &C::m_borderWidth, 1, AtLeast(0))
                  .Help(kDyLevelHelpFrame)
                  .Stream(3),
              ValidatedProperty<Short>("LevelType", &C::m_levelType, ltVert, InRange(ltVert, ltHorz))
                  .Help(kDyLevelHelpBar)
                  .Stream(4)
                  .Enum("LevelTypeConstants"),
          },
          PanelStockProperties(),
          StockMethods({Stock::Refresh, Stock::DoClick, Stock::AboutBox}),
      }),
      JoinRows<ControlEvent>({
          LimitEventRows(kLevelEvents, kDyLevelHelpChange, kDyLevelHelpLimits),
          MouseStockEvents(),
      }));
  return table;
}

void CDyLevelCtrl::DoPropExchange(CPropExchange& px) {
  ExchangeNivaroStream(*this, px);
  // Without this, the first Value change after a load would judge the previous zone from whatever
  // m_prevValue held before the load.
  if (px.IsLoading()) m_prevValue = m_value;
}

// DyLevel reverses when its limits are reversed.
LimitedValue CDyLevelCtrl::Limited() {
  // Pointers into this control, valid only while it lives. reverseFrom and reverseTo are the
  // limits themselves, and events use the ids of kLevelEvents.
  return {.prevValue = &m_prevValue,
          .value = &m_value,
          .loLimit = &m_loLimit,
          .hiLimit = &m_hiLimit,
          .reverseFrom = &m_loLimit,
          .reverseTo = &m_hiLimit,
          .decision = LimitDecision::ByPreviousZone,
          .ids = kLevelEvents};
}

// A fresh bundle is built on each call, so it always points at the current members.
void CDyLevelCtrl::OnValueChanged() { OnLimitedValueChanged(*this, Limited()); }

void CDyLevelCtrl::OnBarChanged() {
  InvalidateControl();
  SetModifiedFlag();
}

void CDyLevelCtrl::OnFrameColorChanged() { SetModifiedFlag(); }

// Colours are translated on each call, so a system colour follows the current palette. back comes
// from the stock BackColor.
LevelLook CDyLevelCtrl::Look() const {
  return LevelLook{
      .frameType = m_frameType,
      .bevelWidth = m_bevelWidth,
      .borderWidth = m_borderWidth,
      .levelType = m_levelType,
      .value = m_value,
      .min = m_min,
      .max = m_max,
      .loLimit = m_loLimit,
      .hiLimit = m_hiLimit,
      .lo = TranslateColor(m_loColor),
      .middle = TranslateColor(m_middleColor),
      .hi = TranslateColor(m_hiColor),
      .frame = TranslateColor(m_frameColor),
      .back = TranslateColor(GetBackColor()),
  };
}

void CDyLevelCtrl::DrawLook(gdi::DeviceContext& dc, const RECT& r, const LevelLook& look) { DrawLevel(dc, r, look); }

// The bevel and border widths scale with target width / control width.
LevelLook CDyLevelCtrl::MetafileLook(LevelLook look, const RECT& bounds, int32_t controlWidth) {
  // Only the two widths change: a bevel of 2 on a 60-wide control drawn into 90-wide bounds
  // becomes 3.
  return WithMetafileWidths(look, bounds, controlWidth, &LevelLook::bevelWidth, &LevelLook::borderWidth);
}

}  // namespace nivaro
