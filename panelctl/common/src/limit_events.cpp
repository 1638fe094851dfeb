/*
 * Turns a change of a limited value into its events. OnLimitedValueChanged does nothing unless the
 * value really changed; otherwise it invalidates, fires, marks the control modified and only then
 * stores the new value as the previous one, so every event still sees the old value.
 * FireLimitEvents fires Change first, then reads the four values again, negates them all when the
 * reverse pair is descending, and fires what LimitEventSequence plans. Each limit crossing is
 * planned as a pair: the zone event, then PassLimit with a flag naming the limit and direction.
 * LimitEventRows builds the matching table rows.
 */
#include "panelctl/limit_events.h"

#include <utility>

#include "ctl/ole_control.h"
#include "ctlmodule/value_change.h"
#include "panelctl/table_rows.h"

namespace nivaro {

namespace {

// Every crossing is always planned as two entries. The zone event's flag is left at 0 and never
// used; only the PassLimit entry's flag is handed to handlers.
void Enter(std::vector<FiredLimitEvent>& out, LimitEvent event, int16_t passFlag) {
  out.push_back({event, 0});
  out.push_back({LimitEvent::PassLimit, passFlag});
}

// Every comparison below is a plain float comparison: false with a NaN, so
// each negated test is true then.
void ByPreviousZone(std::vector<FiredLimitEvent>& out, float p, float v, float lo, float hi) {
  // The limits belong to the band, so only a strict `< lo` or `> hi` leaves it. A NaN previous
  // value fails both tests and falls into the last branch, where it counts as coming from above.
  // The two `if`s in each outer branch are independent, so one move can cross both limits: from
  // 0.1 to 0.9 with limits 0.3 and 0.7 this plans InsideLimit and PassLimit 2, then OverLimit and
  // PassLimit 4.
  if (p < lo) {
    if (!(v < lo)) Enter(out, LimitEvent::InsideLimit, kPassLoUpwards);
    if (v > hi) Enter(out, LimitEvent::OverLimit, kPassHiUpwards);
  } else if (p <= hi) {
    if (v < lo) Enter(out, LimitEvent::UnderLimit, kPassLoDownwards);
    else if (v > hi) Enter(out, LimitEvent::OverLimit, kPassHiUpwards);
  } else {
    if (!(v > hi)) Enter(out, LimitEvent::InsideLimit, kPassHiDownwards);
    if (v < lo) Enter(out, LimitEvent::UnderLimit, kPassLoDownwards);
  }
}

// Branches on the new value's zone and then asks where the value came from. With the limits in
// order it plans the same pairs as ByPreviousZone. With crossed limits the two rules can differ:
// for lo 0.7, hi 0.3 and an unchanged 0.5, this rule takes the `v < lo` branch and plans
// InsideLimit with PassLimit 3, while ByPreviousZone plans OverLimit with PassLimit 4.
void ByNewZone(std::vector<FiredLimitEvent>& out, float p, float v, float lo, float hi) {
  if (v < lo) {
    if (p > hi) Enter(out, LimitEvent::InsideLimit, kPassHiDownwards);
    if (!(p < lo)) Enter(out, LimitEvent::UnderLimit, kPassLoDownwards);
  } else if (v <= hi) {
    if (p < lo) Enter(out, LimitEvent::InsideLimit, kPassLoUpwards);
    else if (p > hi) Enter(out, LimitEvent::InsideLimit, kPassHiDownwards);
  } else {
    if (p < lo) Enter(out, LimitEvent::InsideLimit, kPassLoUpwards);
    if (!(p > hi)) Enter(out, LimitEvent::OverLimit, kPassHiUpwards);
  }
}

// Only called for the three zone events, because FireLimitEvents fires PassLimit with its own
// argument list.
DISPID DispidOf(const LimitEventIds& ids, LimitEvent event) {
  switch (event) {
    case LimitEvent::InsideLimit: return ids.insideLimit;
    case LimitEvent::OverLimit: return ids.overLimit;
    case LimitEvent::UnderLimit: return ids.underLimit;
    case LimitEvent::PassLimit: return ids.passLimit;
  }
  // An enumerator outside the four listed falls through to PassLimit's number.
  return ids.passLimit;
}

}  // namespace

// Only plans and fires nothing, so the same move always gives the same list. The list is empty
// when no limit is crossed.
std::vector<FiredLimitEvent> LimitEventSequence(LimitDecision decision, float prev, float value, float lo, float hi) {
  std::vector<FiredLimitEvent> out;
  if (decision == LimitDecision::ByPreviousZone) ByPreviousZone(out, prev, value, lo, hi);
  else ByNewZone(out, prev, value, lo, hi);
  return out;
}

// Every event carries PrevValue by reference, and PassLimit adds its PassFlag. The five ids must
// be 1 to 5 in some order, or EventsInNumberOrder throws std::logic_error. Change gets changeHelp
// and the four limit events share limitsHelp.
std::vector<ControlEvent> LimitEventRows(const LimitEventIds& ids, uint32_t changeHelp, uint32_t limitsHelp) {
  const ParamDesc prev{"PrevValue", VT_BYREF | VT_R4};
  std::vector<std::pair<DISPID, ControlEvent>> numbered = {
      {ids.change, ControlEvent("Change", {prev}).Help(changeHelp)},
      {ids.insideLimit, ControlEvent("InsideLimit", {prev}).Help(limitsHelp)},
      {ids.overLimit, ControlEvent("OverLimit", {prev}).Help(limitsHelp)},
      {ids.underLimit, ControlEvent("UnderLimit", {prev}).Help(limitsHelp)},
      {ids.passLimit, ControlEvent("PassLimit", {prev, {"PassFlag", VT_BYREF | VT_I2}}).Help(limitsHelp)},
  };
  return EventsInNumberOrder(std::move(numbered));
}

void FireLimitEvents(COleControl& control, const LimitedValue& limited) {
  Variant change[] = {Variant::ByRef(limited.prevValue)};
  control.FireEvent(limited.ids.change, change);

  // Read after Change: its handler may have written PrevValue or the properties.
  float p = *limited.prevValue, v = *limited.value, lo = *limited.loLimit, hi = *limited.hiLimit;
  // Negating all four values flips the zone order. For example, limits 0.7 and 0.3 become -0.7 and
  // -0.3, and a new value 0.1 becomes -0.1, which lies above -0.3, so the move is planned as
  // OverLimit.
  if (*limited.reverseFrom > *limited.reverseTo) {
    p = -p, v = -v, lo = -lo, hi = -hi;
  }
  // Each event is fired in the planned order, and each passes the same prevValue pointer, so a
  // handler's write through it is seen by the events that follow.
  for (const FiredLimitEvent& e : LimitEventSequence(limited.decision, p, v, lo, hi)) {
    if (e.event == LimitEvent::PassLimit) {
      int16_t passFlag = e.passFlag;  // a handler's write goes nowhere
      Variant args[] = {Variant::ByRef(limited.prevValue), Variant::ByRef(&passFlag)};
      control.FireEvent(limited.ids.passLimit, args);
    } else {
      Variant args[] = {Variant::ByRef(limited.prevValue)};
      control.FireEvent(DispidOf(limited.ids, e.event), args);
    }
  }
}

void OnLimitedValueChanged(COleControl& control, const LimitedValue& limited) {
  // This check is what keeps an equal value from reaching the handlers. The new value is stored as
  // the previous one only after every event has been fired, so each handler sees the value from
  // before the change, and a handler that sets the value again runs a nested notification against
  // that same old value.
  if (!ctlmodule::IsValueChange(*limited.prevValue, *limited.value)) return;
  control.InvalidateControl();
  FireLimitEvents(control, limited);
  control.SetModifiedFlag();
  *limited.prevValue = *limited.value;
}

}  // namespace nivaro
