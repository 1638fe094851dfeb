#include "panelctl/on_off_events.h"

#include "ctl/ole_control.h"

void FireChangeAndOnOff(COleControl& control, const BOOL* value, const OnOffEventIds& ids) {
  control.FireEvent(ids.change, {});
  control.FireEvent(IsOn(*value) ? ids.on : ids.off, {});
}
