#pragma once
// A DyMeter activated in a window of a headless desktop (its repaint requests
// show as the window's update region), 200 x 120 pixels, with its events
// recorded.
#include <gtest/gtest.h>

#include "dymeter_ctrl.h"
#include "dymeter_identity.h"
#include "limit_events_fixture.h"

using namespace nivaro;

class DyMeterTest : public LimitEventsTest<CDyMeterCtrl> {
 protected:
  void SetUp() override {
    HostNotingEvents(RECT{10, 20, 210, 140}, SIZE{5292, 3175}, kDyMeterIdentity.eventsIid);  // 200 x 120 pixels
  }
};
