/*
 * Handles the events of an on/off value: Change, followed by On or Off for the new state. It also
 * builds the table rows for these three events, ordered by their numbers.
 */
#include "panelctl/on_off_events.h"

#include <utility>

#include "ctl/ole_control.h"
#include "panelctl/table_rows.h"

namespace nivaro {

void FireChangeAndOnOff(COleControl& control, const BOOL* value, const OnOffEventIds& ids) {
  control.FireEvent(ids.change, {});
  // Both events are fired without arguments. IsOn on the new value picks which one is fired.
  control.FireEvent(IsOn(*value) ? ids.on : ids.off, {});
}

void OnOnOffValueChanged(COleControl& control, BOOL* prevValue, const BOOL* value, const OnOffEventIds& ids) {
  // The previous value is stored before the control is marked modified, and only after both events
  // have been fired.
  if (SameOnOffState(*value, *prevValue)) return;
  control.InvalidateControl();
  FireChangeAndOnOff(control, value, ids);
  *prevValue = *value;
  control.SetModifiedFlag();
}

std::vector<ControlEvent> OnOffEventRows(const OnOffEventIds& ids, uint32_t help) {
  std::vector<std::pair<DISPID, ControlEvent>> numbered = {
      {ids.change, ControlEvent("Change").Help(help)},
      {ids.on, ControlEvent("On").Help(help)},
      {ids.off, ControlEvent("Off").Help(help)},
  };
  // The three ids must be 1 to 3 in some order, or this throws std::logic_error.
  return EventsInNumberOrder(std::move(numbered));
}

}  // namespace nivaro
