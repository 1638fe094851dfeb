#pragma once
// A DyDigit activated in a window of a headless desktop (its repaint requests
// show as the window's update region), with its events recorded.
#include <gtest/gtest.h>

#include <vector>

#include "com/connection.h"
#include "dydigit_ctrl.h"
#include "dydigit_identity.h"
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

class DyDigitTest : public HostedControlTest<CDyDigitCtrl> {
 protected:
  void SetUp() override {
    Host(RECT{10, 20, 110, 60}, SIZE{2646, 1058});  // 100 x 40 pixels
    Repainted();
    ASSERT_TRUE(ListenToEvents(kDyDigitIdentity.eventsIid, [this](DISPID id, std::span<Variant> args) {
      SeenEvent e{id, args.empty() ? 0.0f : *args[0].RefTarget<float>()};
      if (args.size() > 1) e.passFlag = *args[1].RefTarget<int16_t>();
      events.push_back(e);
      return S_OK;
    }));
  }
  std::vector<SeenEvent> events;
};
