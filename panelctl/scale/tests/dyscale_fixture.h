#pragma once
// A DyScale activated in a window of a headless desktop, so that its repaint
// requests show as the window's update region.
#include <gtest/gtest.h>

#include "dyscale_ctrl.h"
#include "dyscale_identity.h"
#include "hosted_control_test.h"

using namespace nivaro;

class DyScaleTest : public HostedControlTest<CDyScaleCtrl> {
 protected:
  void SetUp() override {
    Host(RECT{10, 20, 110, 220});
    Repainted();
  }
};
