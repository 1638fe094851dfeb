// Stock mouse handling through the control's window: capture from the first
// button down to the last button up, and the stock events in order.
#include <gmock/gmock.h>

#include "control_fixture.h"
#include "user/capture.h"
#include "user/focus.h"
#include "user/input.h"
#include "user/virtual_keys.h"

namespace {

using ::testing::ElementsAre;

class InputTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    sink = MakeComObject<EventSink>(kTestGaugeEventsIid, [this](DISPID id, std::span<Variant> args) {
      std::string line = std::to_string(id);
      for (const Variant& arg : args) {
        Variant a = arg.Dereferenced();
        line += " " + std::to_string(a.vt() == VT_I2 ? a.I2() : a.I4());
      }
      events.push_back(line);
      return S_OK;
    });
    ASSERT_EQ(control->FindConnectionPoint(kTestGaugeEventsIid, point.Put()), S_OK);
    point->Advise(static_cast<IDispatch*>(sink.Get()), &cookie);
  }
  void TearDown() override {
    point->Unadvise(cookie);
    ControlTest::TearDown();
  }
  POINT Screen(int32_t x, int32_t y) {
    POINT p{x, y};
    ClientToScreen(window, &p);
    return p;
  }
  void Button(MouseButton b, bool down, int32_t x, int32_t y) {
    InjectMouseButton(b, down, Screen(x, y));
    PumpWaitingMessages();
  }

  ComPtr<EventSink> sink;
  ComPtr<IConnectionPoint> point;
  uint32_t cookie = 0;
  std::vector<std::string> events;
};

TEST_F(InputTest, APressHeldAcrossButtonsKeepsTheCaptureUntilTheLastUp) {
  Button(MouseButton::Left, true, 5, 5);
  EXPECT_EQ(GetCapture(), window);
  Button(MouseButton::Right, true, 6, 6);
  Button(MouseButton::Left, false, 7, 7);
  EXPECT_EQ(GetCapture(), window);    // the right button is still down
  InjectMouseMove(Screen(300, 150));  // far outside the control: still its message
  PumpWaitingMessages();
  Button(MouseButton::Right, false, 8, 8);
  EXPECT_NE(GetCapture(), window);
  EXPECT_THAT(events,
              ElementsAre("-605 1 0 5 5", "-605 2 0 6 6", "-607 1 0 7 7", "-600", "-606 2 0 300 150", "-607 2 0 8 8"));
}

TEST_F(InputTest, AReleaseOutsideTheControlIsNoClick) {
  Button(MouseButton::Left, true, 5, 5);
  Button(MouseButton::Left, false, 500, 5);
  EXPECT_THAT(events, ElementsAre("-605 1 0 5 5", "-607 1 0 500 5"));
  EXPECT_NE(GetCapture(), window);
}

TEST_F(InputTest, KeysReachTheFocusedControlAsStockEvents) {
  SetFocus(window);
  EXPECT_TRUE(control->HasFocus());
  InjectKeyDown('A');
  PumpWaitingMessages();
  InjectKeyUp('A');
  PumpWaitingMessages();
  // KeyDown (by-reference key code, shift), KeyPress (by-reference character), KeyUp.
  EXPECT_THAT(events, ElementsAre("-602 65 0", "-603 97", "-604 65 0"));
  SetFocus(form);
  EXPECT_FALSE(control->HasFocus());
}

TEST_F(InputTest, TheControlTakesItsKeysBeforeTranslation) {
  auto active = control.As<IOleInPlaceActiveObject>();
  ASSERT_TRUE(active);
  MSG up;
  up.hwnd = window;
  up.message = WM_KEYDOWN;
  up.wParam = VK_UP;
  EXPECT_EQ(active->TranslateAccelerator(&up), S_OK);
  EXPECT_EQ(Get(u"BevelWidth").I2(), 2);
  MSG letter = up;
  letter.wParam = 'A';
  EXPECT_EQ(active->TranslateAccelerator(&letter), S_FALSE);
  MSG elsewhere = up;
  elsewhere.hwnd = form;
  EXPECT_EQ(active->TranslateAccelerator(&elsewhere), S_FALSE);
  EXPECT_EQ(Get(u"BevelWidth").I2(), 2);
}

}  // namespace

namespace {

// A control that lets go of the capture in its own button-up handling still
// ends the press with MouseUp and Click; one whose capture another window
// took ends nothing, and its next press starts afresh.
TEST_F(InputTest, ACaptureReleasedEarlyStillEndsThePressButOneTakenAwayDoesNot) {
  Button(MouseButton::Left, true, 5, 5);
  ReleaseCapture();  // as an operable control does before its own events
  Button(MouseButton::Left, false, 6, 6);
  EXPECT_THAT(events, ElementsAre("-605 1 0 5 5", "-607 1 0 6 6", "-600"));

  events.clear();
  Button(MouseButton::Left, true, 5, 5);
  SetCapture(form);
  Button(MouseButton::Left, false, 6, 6);  // the form's now
  ReleaseCapture();
  Button(MouseButton::Left, true, 7, 7);
  EXPECT_EQ(GetCapture(), window);
  Button(MouseButton::Left, false, 7, 7);
  EXPECT_NE(GetCapture(), window);
  EXPECT_THAT(events, ElementsAre("-605 1 0 5 5", "-605 1 0 7 7", "-607 1 0 7 7", "-600"));
}

// Buttons noted before the capture was released elsewhere do not keep the
// next press from taking it.
TEST_F(InputTest, AStaleButtonDoesNotKeepTheNextPressFromCapturing) {
  Button(MouseButton::Left, true, 5, 5);
  ReleaseCapture();
  Button(MouseButton::Left, false, 350, 150);  // outside: the form's
  Button(MouseButton::Left, true, 5, 5);
  EXPECT_EQ(GetCapture(), window);
  Button(MouseButton::Left, false, 5, 5);
  EXPECT_NE(GetCapture(), window);
}

}  // namespace
