#include "dylevel_ctrl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ctl/control_members.h"
#include "dylevel_identity.h"
#include "level_type.h"
#include "panelctl/frame.h"
#include "panelctl/nivaro_class.h"
#include "ctlmodule/control_drawing.h"
#include "panelctl/table_rows.h"
#include "panelctl/value_map.h"

namespace {

// Event numbers: the four limit events first, Change last.
constexpr LimitEventIds kLevelEvents{.change = 5, .insideLimit = 1, .overLimit = 2, .underLimit = 3, .passLimit = 4};

}  // namespace

CDyLevelCtrl::CDyLevelCtrl() { InitializeIIDs(kDyLevelDispatchIid, kDyLevelEventsIid); }

const ControlClass& CDyLevelCtrl::Class() {
  static const ControlClass cls = InNivaroModule({
      .name = "DyLevel",
      .clsid = kDyLevelClsid,
      .progId = kDyLevelProgId,
      .dispatchIid = kDyLevelDispatchIid,
      .eventsIid = kDyLevelEventsIid,
      .userTypeNameId = kDyLevelTypeNameString,
      .toolboxBitmapId = kDyLevelToolboxBitmap,
      .miscStatus = kPanelMiscStatus,
      .propertyPages = {kDyLevelPageClsid, kStockColorPageClsid},
      .aboutDialogId = kDyLevelAboutDialog,
      .aboutVersion = "1.11",
      .aboutNote = "Copyright (C) Nivaro panel controls",
  });
  return cls;
}

const ControlTable& CDyLevelCtrl::Table() {
  using C = CDyLevelCtrl;
  using enum PropType;
  static const ControlTable table(
      JoinRows<ControlMember>({
          {
              MemberProperty<Float>("Value", &C::m_value, 0.0f, &C::OnValueChanged)
                  .Help(kDyLevelHelpValues).Stream(5).DefaultMember(),
              MemberProperty<Float>("Min", &C::m_min, 0.0f, &C::OnBarChanged).Help(kDyLevelHelpValues).Stream(6),
              MemberProperty<Float>("Max", &C::m_max, 1.0f, &C::OnBarChanged).Help(kDyLevelHelpValues).Stream(7),
              MemberProperty<Float>("LoLimit", &C::m_loLimit, 0.3f, &C::OnBarChanged)
                  .Help(kDyLevelHelpValues).Stream(8),
              MemberProperty<Float>("HiLimit", &C::m_hiLimit, 0.7f, &C::OnBarChanged)
                  .Help(kDyLevelHelpValues).Stream(9),
              MemberProperty<Color>("LoColor", &C::m_loColor, 0x00FFFFu, &C::OnBarChanged)
                  .Help(kDyLevelHelpBar).Stream(10),
              MemberProperty<Color>("MiddleColor", &C::m_middleColor, 0x00FF00u, &C::OnBarChanged)
                  .Help(kDyLevelHelpBar).Stream(11),
              MemberProperty<Color>("HiColor", &C::m_hiColor, 0x0000FFu, &C::OnBarChanged)
                  .Help(kDyLevelHelpBar).Stream(12),
              MemberProperty<Color>("FrameColor", &C::m_frameColor, 0xC0C0C0u, &C::OnFrameColorChanged)
                  .Help(kDyLevelHelpFrame).Stream(13),
              ValidatedProperty<Short>("FrameType", &C::m_frameType, ftSunk, InRange(ftNone, ftBank))
                  .Help(kDyLevelHelpFrame).Stream(1).Enum("FrameTypeConstants"),
              ValidatedProperty<Short>("BevelWidth", &C::m_bevelWidth, 1, AtLeast(0)).Help(kDyLevelHelpFrame).Stream(2),
              ValidatedProperty<Short>("BorderWidth", &C::m_borderWidth, 1, AtLeast(0))
                  .Help(kDyLevelHelpFrame).Stream(3),
              ValidatedProperty<Short>("LevelType", &C::m_levelType, ltVert, InRange(ltVert, ltHorz))
                  .Help(kDyLevelHelpBar).Stream(4).Enum("LevelTypeConstants"),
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
  if (px.IsLoading()) m_prevValue = m_value;
}

// DyLevel reverses when its limits are reversed.
LimitedValue CDyLevelCtrl::Limited() {
  return {.prevValue = &m_prevValue,
          .value = &m_value,
          .loLimit = &m_loLimit,
          .hiLimit = &m_hiLimit,
          .reverseFrom = &m_loLimit,
          .reverseTo = &m_hiLimit,
          .decision = LimitDecision::ByPreviousZone,
          .ids = kLevelEvents};
}

void CDyLevelCtrl::OnValueChanged() { OnLimitedValueChanged(*this, Limited()); }

void CDyLevelCtrl::OnBarChanged() {
  InvalidateControl();
  SetModifiedFlag();
}

void CDyLevelCtrl::OnFrameColorChanged() { SetModifiedFlag(); }

void CDyLevelCtrl::OnDraw(gdi::DeviceContext& dc, const RECT& bounds, const RECT& invalid) {
  DrawDoubleBuffered(dc, bounds, invalid, [this](gdi::DeviceContext& mem, const RECT& r) { DrawLevel(mem, r); });
}

void CDyLevelCtrl::OnDrawMetafile(gdi::DeviceContext& dc, const RECT& bounds) {
  int32_t cx = 0, cy = 0;
  GetControlSize(&cx, &cy);
  DrawMetafileScaled(dc, bounds, cx, {&m_bevelWidth, &m_borderWidth},
                     [this](gdi::DeviceContext& d, const RECT& r) { DrawLevel(d, r); });
}

void CDyLevelCtrl::DrawLevel(gdi::DeviceContext& dc, const RECT& r) {
  RECT inner = DrawFrame(dc, r, FrameSpec{m_frameType, m_bevelWidth, m_borderWidth, TranslateColor(m_frameColor)});
  if (m_levelType == ltVert) DrawVertBar(dc, inner);
  else if (m_levelType == ltHorz) DrawHorzBar(dc, inner);
  // Any other type (only a stream can hold one) leaves the frame fill.
}

void CDyLevelCtrl::DrawVertBar(gdi::DeviceContext& dc, const RECT& r) { DrawBar(dc, r, Axis::Vertical); }

void CDyLevelCtrl::DrawHorzBar(gdi::DeviceContext& dc, const RECT& r) { DrawBar(dc, r, Axis::Horizontal); }

// Both bars in one walk along the axis from the Min end (bottom or left) to
// the Max end (top or right): LoColor up to the nearer of Value and LoLimit,
// MiddleColor on to the nearer of Value and HiLimit, HiColor on to Value.
void CDyLevelCtrl::DrawBar(gdi::DeviceContext& dc, const RECT& r, Axis axis) {
  const bool vertical = axis == Axis::Vertical;
  const int32_t minEnd = vertical ? r.bottom : r.left;
  const int32_t maxEnd = vertical ? r.top : r.right;
  // The part of the bar between two positions along the axis.
  auto part = [&](int32_t from, int32_t to) {
    return vertical ? RECT{r.left, to, r.right, from} : RECT{from, r.top, to, r.bottom};
  };

  float mn = m_min, mx = m_max, v = m_value, loLimit = m_loLimit, hiLimit = m_hiLimit;
  if (mn > mx) {  // a descending range keeps its Min end where an ascending one has it
    mn = -mn, mx = -mx, v = -v, loLimit = -loLimit, hiLimit = -hiLimit;
  }
  // The position of t, truncated toward zero. Values from a stream may be
  // NaN or infinite: a position that cannot be computed stays at the Min end,
  // and none lies outside the bar.
  auto pos = [&](float t) {
    int32_t p = MapFloatToInt(minEnd, maxEnd, mn, mx, t);
    if (p == std::numeric_limits<int32_t>::min()) return minEnd;
    return std::clamp(p, std::min(minEnd, maxEnd), std::max(minEnd, maxEnd));
  };

  HBRUSH lo = CreateSolidBrush(TranslateColor(m_loColor));
  HBRUSH middle = CreateSolidBrush(TranslateColor(m_middleColor));
  HBRUSH hi = CreateSolidBrush(TranslateColor(m_hiColor));
  HBRUSH back = CreateSolidBrush(TranslateColor(GetBackColor()));
  dc.FillRect(r, back);

  // Each part either ends inside the range, or reaches the Max end and the
  // bar is complete.
  enum class Reach : uint8_t { Nothing, Inside, MaxEnd };
  auto reach = [&](float t) { return t <= mn ? Reach::Nothing : t >= mx ? Reach::MaxEnd : Reach::Inside; };

  const float t1 = v > loLimit ? loLimit : v;
  const float t2 = v > hiLimit ? hiLimit : v;
  int32_t p1 = minEnd, p2 = minEnd;
  if (reach(t1) == Reach::MaxEnd) {
    dc.FillRect(part(minEnd, maxEnd), lo);
  } else {
    if (reach(t1) == Reach::Inside) {
      p1 = pos(t1);
      dc.FillRect(part(minEnd, p1), lo);
    }
    if (reach(t2) == Reach::MaxEnd) {
      dc.FillRect(part(p1, maxEnd), middle);
    } else {
      if (reach(t2) == Reach::Inside) {
        p2 = pos(t2);
        dc.FillRect(part(p1, p2), middle);
      }
      if (v > mn) dc.FillRect(part(p2, v < mx ? pos(v) : maxEnd), hi);
    }
  }

  DeleteObject(lo);
  DeleteObject(middle);
  DeleteObject(hi);
  DeleteObject(back);
}
