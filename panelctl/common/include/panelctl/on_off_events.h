#pragma once
// The on/off events of the two-state controls (DySwitch, DyLamp): Change,
// then On or Off. A BOOL Value is on when it is non-zero; automation stores
// TRUE as -1 and the controls' own changes store 1, so two values are
// compared by their state, never as integers: turning on what is already on
// reports nothing, however it was turned on.
#include <vector>

#include "com/dispatch.h"
#include "ctl/control_table.h"
#include "ctl/ctl_types.h"

class COleControl;

namespace nivaro {

inline bool IsOn(BOOL value) { return value != 0; }
inline bool SameOnOffState(BOOL a, BOOL b) { return IsOn(a) == IsOn(b); }

// The event numbers of Change, On and Off.
struct OnOffEventIds {
  DISPID change = 1;
  DISPID on = 2;
  DISPID off = 3;
};

// Fires Change, then reads *value again (a Change handler may set it) and
// fires On when it is on, else Off. Makes no test of its own.
void FireChangeAndOnOff(COleControl& control, const BOOL* value, const OnOffEventIds& ids = {});

// The notification of Value: when its state differs from *prevValue's:
// repaint, FireChangeAndOnOff, *prevValue := *value (read again: a Change
// handler may have set it), mark modified. The same state does nothing.
void OnOnOffValueChanged(COleControl& control, BOOL* prevValue, const BOOL* value, const OnOffEventIds& ids = {});

// Change, On and Off for a control's table, ordered by their numbers in
// `ids` (1 to 3: the rows come first among the custom events), each with
// `help`. Throws std::logic_error for other ids.
std::vector<ControlEvent> OnOffEventRows(const OnOffEventIds& ids, uint32_t help);

}  // namespace nivaro
