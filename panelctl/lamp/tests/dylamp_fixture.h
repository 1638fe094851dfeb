#pragma once
// A DyLamp activated in a window of a headless desktop, so that its repaint
// requests show as the window's update region; and one that also hears its
// events.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "com/connection.h"
#include "dylamp_ctrl.h"
#include "dylamp_identity.h"
#include "hosted_control_test.h"
#include "panelctl/lamp/draw_lamp.h"

using namespace nivaro;

class DyLampTest : public HostedControlTest<CDyLampCtrl> {
 protected:
  void SetUp() override {
    Host(RECT{10, 20, 70, 80});
    Repainted();
  }
};

class DyLampEvents : public DyLampTest {
 protected:
  void SetUp() override {
    DyLampTest::SetUp();
    ASSERT_TRUE(ListenToEvents(kDyLampIdentity.eventsIid, [this](DISPID id, std::span<Variant>) {
      heard.push_back(id);
      if (handler) handler(id);
      return S_OK;
    }));
  }
  std::vector<DISPID> heard;
  std::function<void(DISPID)> handler;
};

// Event numbers.
inline constexpr DISPID kChangeEvent = 1, kOnEvent = 2, kOffEvent = 3;
