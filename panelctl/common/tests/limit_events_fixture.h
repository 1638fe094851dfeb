#pragma once
// A control with the limit events (Change, the crossings and PassLimit)
// hosted as a form hosts it, each event it fires noted with what its
// PrevValue points at and its PassFlag.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <vector>

#include "hosted_control_test.h"

struct SeenEvent {
  DISPID id;
  float prevValue;
  int16_t passFlag = 0;
  bool operator==(const SeenEvent&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SeenEvent& e) {
  return out << "{" << e.id << ", " << e.prevValue << ", " << e.passFlag << "}";
}

template <class Control>
class LimitEventsTest : public HostedControlTest<Control> {
 protected:
  // Hosts the control (see Host), forgets the activation's repaint, and
  // notes its events from then on. Call it from SetUp.
  void HostNotingEvents(const RECT& position, std::optional<SIZE> extentHimetric, const IID& eventsIid) {
    this->Host(position, extentHimetric);
    if (::testing::Test::HasFatalFailure()) return;
    this->Repainted();
    ASSERT_TRUE(NoteEvents(eventsIid));
  }

  // Notes every event of the control's event interface in `events`, then
  // hands it to `handler` when one is set.
  ::testing::AssertionResult NoteEvents(const IID& eventsIid) {
    return this->ListenToEvents(eventsIid, [this](DISPID id, std::span<Variant> args) {
      SeenEvent e{id, args.empty() ? 0.0f : *args[0].RefTarget<float>()};
      if (args.size() > 1) e.passFlag = *args[1].RefTarget<int16_t>();
      events.push_back(e);
      if (handler) handler(id, args);
      return S_OK;
    });
  }

  std::vector<SeenEvent> events;
  std::function<void(DISPID, std::span<Variant>)> handler;
};
