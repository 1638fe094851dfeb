#pragma once
// An in-process test control, activated in a window of a headless desktop so
// that its repaint requests show as the window's update region; the site
// answers the UserMode ambient.
#include <gtest/gtest.h>

#include "com/connection.h"
#include "hosted_control_test.h"
#include "test_gauge_ctrl.h"

class TestSite final : public ComObject<IOleClientSite> {
 public:
  HRESULT GetAmbientProperty(DISPID id, Variant* value) override {
    if (id != DISPID_AMBIENT_USERMODE || !userMode.has_value()) return DISP_E_MEMBERNOTFOUND;
    *value = Variant(*userMode);
    return S_OK;
  }
  HRESULT GetControlIndex(int32_t* index) override {
    *index = 0;
    return S_OK;
  }
  std::optional<bool> userMode;
};

class ControlTest : public HostedControlTest<CTestGaugeCtrl> {
 protected:
  void SetUp() override {
    site = MakeComObject<TestSite>();
    Host(RECT{10, 20, 171, 45}, SIZE{4260, 661}, site.Get());
  }

  ComPtr<TestSite> site;
};
