#pragma once
// A DyLevel activated in a window of a headless desktop, so that its repaint
// requests show as the window's update region; and one that also notes its
// limit events.
#include <gtest/gtest.h>

#include <vector>

#include "com/connection.h"
#include "dylevel_ctrl.h"
#include "dylevel_identity.h"
#include "hosted_control_test.h"
#include "limit_events_fixture.h"
#include "panelctl/level/draw_level.h"

using namespace nivaro;

// Where the level stands in its form: 40 x 100 pixels.
inline constexpr RECT kDyLevelPosition{10, 20, 50, 120};

class DyLevelTest : public HostedControlTest<CDyLevelCtrl> {
 protected:
  void SetUp() override {
    Host(kDyLevelPosition);
    Repainted();
  }
};

class DyLevelEvents : public LimitEventsTest<CDyLevelCtrl> {
 protected:
  void SetUp() override { HostNotingEvents(kDyLevelPosition, std::nullopt, kDyLevelIdentity.eventsIid); }
};
