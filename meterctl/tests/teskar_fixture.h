#pragma once
// A Teskar activated in a window of a headless desktop, so that its repaint
// requests show as the window's update region; its site answers the
// UserMode ambient, and a sink records its events in order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "com/connection.h"
#include "hosted_control_test.h"
#include "teskar_ctrl.h"
#include "teskar_identity.h"
#include "user_mode_site.h"

using namespace teskar;

// Records each event as "Name(arg, arg)", and runs an optional handler;
// connected while it lives.
struct TeskarEventLog {
  ~TeskarEventLog() {
    if (point) point->Unadvise(cookie);
  }
  std::vector<std::string> events;
  std::function<void(DISPID)> onEvent;
  ComPtr<EventSink> sink;
  ComPtr<IConnectionPoint> point;
  uint32_t cookie = 0;
};

inline std::string EventName(DISPID id) {
  static const char* const kNames[] = {"",          "Change",     "OverLimit",  "UnderLimit", "InsideLimit",
                                       "OverRange", "UnderRange", "InsideRange"};
  return id >= 1 && id <= 7 ? kNames[id] : "Stock" + std::to_string(id);
}

class TeskarTest : public HostedControlTest<CTeskarCtrl> {
 protected:
  void SetUp() override {
    site = MakeComObject<UserModeSite>();
    Host(RECT{10, 20, 170, 140}, std::nullopt, site.Get());
    Repainted();
  }
  // Connects an event log to the control's event interface.
  std::shared_ptr<TeskarEventLog> Listen() {
    auto log = std::make_shared<TeskarEventLog>();
    TeskarEventLog* raw = log.get();
    log->sink = MakeComObject<EventSink>(kTeskarIdentity.eventsIid, [raw](DISPID id, std::span<Variant> args) {
      std::ostringstream line;
      line << EventName(id) << "(";
      for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) line << ", ";
        if (args[i].vt() == VT_R8) line << args[i].R8();
        else if (args[i].vt() == VT_I2) line << args[i].I2();
        else line << "?";
      }
      line << ")";
      raw->events.push_back(line.str());
      if (raw->onEvent) raw->onEvent(id);
      return S_OK;
    });
    EXPECT_EQ(control->FindConnectionPoint(kTeskarIdentity.eventsIid, log->point.Put()), S_OK);
    EXPECT_EQ(log->point->Advise(static_cast<IDispatch*>(log->sink.Get()), &log->cookie), S_OK);
    return log;
  }

  ComPtr<UserModeSite> site;
};
