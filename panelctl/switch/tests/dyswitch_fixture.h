#pragma once
// A DySwitch 40 x 80 pixels, activated in a window of a headless desktop
// whose loop offers the control its keys before translation (as a container
// does), with its events noted by name (mouse moves left out).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/connection.h"
#include "dyswitch_ctrl.h"
#include "dyswitch_identity.h"
#include "hosted_control_test.h"
#include "panelctl/on_off_events.h"
#include "panelctl/switch/draw_switch.h"
#include "panelctl/switch/switch_type.h"
#include "user/capture.h"
#include "user/focus.h"
#include "user/input.h"
#include "user/virtual_keys.h"

using namespace nivaro;

class DySwitchTest : public HostedControlTest<CDySwitchCtrl> {
 protected:
  void SetUp() override {
    Host(RECT{10, 20, 50, 100});
    ASSERT_TRUE(control->SetControlSize(40, 80));
    SetPreTranslateHook([this](MSG& msg) { return control->TranslateAccelerator(&msg) == S_OK; });
    ASSERT_TRUE(ListenToEvents(kDySwitchIdentity.eventsIid, [this](DISPID id, std::span<Variant> args) {
      std::string name = NameOf(id);
      if (id == -602 || id == -603 || id == -604) name += " " + std::to_string(args[0].Dereferenced().I2());
      if (id != -606) events.push_back(name);
      if (handler) handler(id);
      return S_OK;
    }));
    PumpWaitingMessages();
    Repainted();
  }
  void TearDown() override {
    SetPreTranslateHook(nullptr);
    HostedControlTest::TearDown();
  }

  static std::string NameOf(DISPID id) {
    switch (id) {
      case 1: return "Change";
      case 2: return "On";
      case 3: return "Off";
      case -600: return "Click";
      case -601: return "DblClick";
      case -602: return "KeyDown";
      case -603: return "KeyPress";
      case -604: return "KeyUp";
      case -605: return "MouseDown";
      case -606: return "MouseMove";
      case -607: return "MouseUp";
      default: return std::to_string(id);
    }
  }

  // The switch's state as automation reads it.
  bool On() { return Get(u"Value").Bool(); }
  void SetType(int16_t type) { ASSERT_EQ(Put(u"SwitchType", Variant(type)), S_OK); }
  // Sets Value without noting its events or keeping the modified mark.
  void Start(int16_t type, bool on) {
    SetType(type);
    ASSERT_EQ(Put(u"Value", Variant(on)), S_OK);
    control->SetModifiedFlag(false);
    events.clear();
    Repainted();
  }

  void Move(int32_t x, int32_t y) { MoveTo(x, y); }
  // A key pressed and let go on the focused control.
  void Key(WPARAM vk) {
    SetFocus(window);
    InjectKeyDown(vk);
    PumpWaitingMessages();
    InjectKeyUp(vk);
    PumpWaitingMessages();
  }

  std::vector<std::string> events;
  std::function<void(DISPID)> handler;
};
