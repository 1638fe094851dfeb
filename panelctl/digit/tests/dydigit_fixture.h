#pragma once
// A DyDigit activated in a window of a headless desktop (its repaint requests
// show as the window's update region), with its events recorded.
#include <gtest/gtest.h>

#include "dydigit_ctrl.h"
#include "dydigit_identity.h"
#include "limit_events_fixture.h"

using namespace nivaro;

class DyDigitTest : public LimitEventsTest<CDyDigitCtrl> {
 protected:
  void SetUp() override {
    HostNotingEvents(RECT{10, 20, 110, 60}, SIZE{2646, 1058}, kDyDigitIdentity.eventsIid);  // 100 x 40 pixels
  }
};
