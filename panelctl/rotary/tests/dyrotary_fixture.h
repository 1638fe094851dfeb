#pragma once
// A DyRotary of 100 x 100 pixels activated in a window of a headless desktop
// (its repaint requests show as the window's update region), with its
// events recorded as text: "Change 0.5 3" (what PrevValue and
// PrevRotationValue point at), "MouseDown", "MouseUp", "Click", "KeyDown 33".
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "com/connection.h"
#include "dyrotary_ctrl.h"
#include "dyrotary_identity.h"
#include "hosted_control_test.h"
#include "user/focus.h"
#include "user/input.h"
#include "user/message_loop.h"

using namespace nivaro;

class DyRotaryTest : public HostedControlTest<CDyRotaryCtrl> {
 protected:
  void SetUp() override {
    Host(RECT{10, 20, 110, 120}, SIZE{2646, 2646});  // 100 x 100 pixels
    Repainted();
    ASSERT_TRUE(ListenToEvents(kDyRotaryIdentity.eventsIid, [this](DISPID id, std::span<Variant> args) {
      std::ostringstream line;
      switch (id) {
        case 1: line << "Change " << *args[0].RefTarget<float>() << " " << *args[1].RefTarget<int16_t>(); break;
        case DISPID_CLICK: line << "Click"; break;
        case DISPID_MOUSEDOWN: line << "MouseDown"; break;
        case DISPID_MOUSEMOVE: line << "MouseMove"; break;
        case DISPID_MOUSEUP: line << "MouseUp"; break;
        case DISPID_KEYDOWN: line << "KeyDown " << *args[0].RefTarget<int16_t>(); break;
        case DISPID_KEYPRESS: line << "KeyPress"; break;
        default: line << id; break;
      }
      if (id != DISPID_MOUSEMOVE) events.push_back(line.str());
      if (handler) handler(id, args);
      return S_OK;
    }));
  }
  void Drag(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    Press(x1, y1);
    MoveTo(x2, y2);
    Release(x2, y2);
  }
  // A key as a container's loop delivers it: offered to the control before translation.
  void Key(uint32_t vk) {
    SetFocus(window);
    PreTranslateHook previous =
        SetPreTranslateHook([this](MSG& msg) { return control->TranslateAccelerator(&msg) == S_OK; });
    InjectKeyDown(vk);
    PumpWaitingMessages();
    InjectKeyUp(vk);
    PumpWaitingMessages();
    SetPreTranslateHook(previous);
  }

  std::vector<std::string> events;
  std::function<void(DISPID, std::span<Variant>)> handler;
};
