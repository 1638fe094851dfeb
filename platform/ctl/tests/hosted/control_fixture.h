#pragma once
// An in-process test control, activated in a window of a headless desktop so
// that its repaint requests show as the window's update region; its site
// answers the UserMode ambient.
#include <gtest/gtest.h>

#include "com/connection.h"
#include "hosted_control_test.h"
#include "test_gauge_ctrl.h"
#include "user_mode_site.h"

class ControlTest : public HostedControlTest<CTestGaugeCtrl> {
 protected:
  void SetUp() override {
    site = MakeComObject<UserModeSite>();
    Host(RECT{10, 20, 171, 45}, SIZE{4260, 661}, site.Get());
  }

  ComPtr<UserModeSite> site;
};
