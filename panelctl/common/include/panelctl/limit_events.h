#pragma once
// The value notification of the float value controls (DyLevel, DyDigit,
// DyMeter): Change, then the events that tell which limits the value crossed
// between the zone of its previous value and the zone of its new one.
//
// Zones: lower (x < LoLimit), band (LoLimit <= x <= HiLimit), upper
// (x > HiLimit). A descending setup is negated first so that the lower zone
// stays the lower one. Every event passes PrevValue as a pointer to the
// control's m_prevValue; PassLimit also passes a PassFlag local whose
// handler writes are discarded.
#include <cstdint>
#include <vector>

#include "com/dispatch.h"
#include "ctl/control_table.h"

class COleControl;

namespace nivaro {

enum class LimitEvent : uint8_t { InsideLimit, OverLimit, UnderLimit, PassLimit };

// PassFlag values of PassLimit.
enum PassFlag : int16_t {
  kPassLoDownwards = 1,  // into the lower zone
  kPassLoUpwards = 2,    // out of the lower zone
  kPassHiDownwards = 3,  // out of the upper zone
  kPassHiUpwards = 4,    // into the upper zone
};

struct FiredLimitEvent {
  LimitEvent event;
  int16_t passFlag = 0;  // PassLimit only
  bool operator==(const FiredLimitEvent&) const = default;
};

// How a control decides the sequence once the values are read. Both give the
// same events whenever lo <= hi; they differ only when lo > hi remains.
enum class LimitDecision : uint8_t {
  ByPreviousZone,  // DyLevel, DyDigit: tests the zone of the previous value first
  ByNewZone,       // DyMeter: tests the zone of the new value first
};

// The events for a move from prev to value with the limits lo and hi
// (already negated if the control reverses). A comparison with a NaN is false.
std::vector<FiredLimitEvent> LimitEventSequence(LimitDecision decision, float prev, float value, float lo, float hi);

// Which event DISPIDs a control gives the five events.
struct LimitEventIds {
  DISPID change;
  DISPID insideLimit;
  DISPID overLimit;
  DISPID underLimit;
  DISPID passLimit;
};

// The five rows of a control's table, ordered by their numbers in `ids`:
// a table numbers its custom events 1, 2, ... in order, so `ids` must hold 1
// to 5 and the rows come first among the custom events. Every event passes
// PrevValue, PassLimit also PassFlag. Throws std::logic_error for other ids.
std::vector<ControlEvent> LimitEventRows(const LimitEventIds& ids, uint32_t changeHelp, uint32_t limitsHelp);

// Where a control keeps what the events read; the pointers are read again
// after Change returns, so a handler's writes count.
struct LimitedValue {
  float* prevValue;  // m_prevValue: the events' PrevValue points here
  const float* value;
  const float* loLimit;
  const float* hiLimit;
  // The range is reversed when *reverseFrom > *reverseTo: LoLimit/HiLimit in
  // DyLevel and DyDigit, Min/Max in DyMeter.
  const float* reverseFrom;
  const float* reverseTo;
  LimitDecision decision;
  LimitEventIds ids;
};

// The notification of Value: when it is a change from m_prevValue
// (IsValueChange: a number that differs, or any number after a NaN):
// repaint, FireLimitEvents, mark modified, then m_prevValue := Value. An
// equal or not-a-number value does nothing at all.
void OnLimitedValueChanged(COleControl& control, const LimitedValue& limited);

// Change, then the limit events of the move. Only OnLimitedValueChanged calls it.
void FireLimitEvents(COleControl& control, const LimitedValue& limited);

}  // namespace nivaro
