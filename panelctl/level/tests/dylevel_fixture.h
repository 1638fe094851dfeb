#pragma once
// A DyLevel activated in a window of a headless desktop, so that its repaint
// requests show as the window's update region.
#include <gtest/gtest.h>

#include <vector>

#include "com/connection.h"
#include "dylevel_ctrl.h"
#include "dylevel_identity.h"
#include "hosted_control_test.h"
#include "panelctl/level/draw_level.h"

using namespace nivaro;

class DyLevelTest : public HostedControlTest<CDyLevelCtrl> {
 protected:
  void SetUp() override {
    Host(RECT{10, 20, 50, 120});
    Repainted();
  }
};
