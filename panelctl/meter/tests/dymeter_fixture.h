#pragma once
// A DyMeter activated in a window of a headless desktop (its repaint requests
// show as the window's update region), 200 x 120 pixels, with its events
// recorded.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "com/connection.h"
#include "dymeter_ctrl.h"
#include "dymeter_identity.h"
#include "hosted_control_test.h"

using namespace nivaro;

struct SeenEvent {
  DISPID id;
  float prevValue;
  int16_t passFlag = 0;
  bool operator==(const SeenEvent&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SeenEvent& e) {
  return out << "{" << e.id << ", " << e.prevValue << ", " << e.passFlag << "}";
}

class DyMeterTest : public HostedControlTest<CDyMeterCtrl> {
 protected:
  void SetUp() override {
    Host(RECT{10, 20, 210, 140}, SIZE{5292, 3175});  // 200 x 120 pixels
    Repainted();
    ASSERT_TRUE(ListenToEvents(kDyMeterIdentity.eventsIid, [this](DISPID id, std::span<Variant> args) {
      SeenEvent e{id, args.empty() ? 0.0f : *args[0].RefTarget<float>()};
      if (args.size() > 1) e.passFlag = *args[1].RefTarget<int16_t>();
      events.push_back(e);
      if (handler) handler(id, args);
      return S_OK;
    }));
  }
  std::vector<SeenEvent> events;
  std::function<void(DISPID, std::span<Variant>)> handler;
};
