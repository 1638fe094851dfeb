// Turning the knob with real input through its window: a press inside the
// dial takes the capture and sets the value of its angle, a drag follows the
// angle anywhere, the release fires Change once before the stock MouseUp and
// Click; PageUp, PageDown, Up and Down are taken before translation and step
// the knob before the stock KeyDown. Input never marks the control modified.
#include <gmock/gmock.h>

#include "dyrotary_fixture.h"
#include "new_control_head.h"
#include "panelctl/rotary/rotary_types.h"
#include "stream_bytes.h"
#include "user/capture.h"
#include "user/focus.h"
#include "user/virtual_keys.h"

using namespace nivaro;

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Client points of the 100 x 100 control (dial face (11, 11, 89, 89), centre (50, 50)).
constexpr POINT kAbove{50, 20};  // 90 degrees
constexpr POINT kBelow{50, 80};  // 270 degrees: in the gap, exactly half-way
constexpr POINT kAt300{65, 76};  // 300 degrees: in the gap, nearer the Max end
constexpr POINT kAt0{80, 50};    // 0 degrees
constexpr POINT kOutside{5, 5};  // in the control, outside the dial

TEST_F(DyRotaryTest, APressStraightAboveTheCentreSetsTheMiddleValue) {
  Press(kAbove.x, kAbove.y);
  EXPECT_EQ(GetCapture(), window);
  EXPECT_EQ(Get(u"Value").R4(), 0.5f);
  EXPECT_THAT(events, ElementsAre("MouseDown"));  // dragging fires no Change
  Release(kAbove.x, kAbove.y);
  EXPECT_NE(GetCapture(), window);
  EXPECT_THAT(events, ElementsAre("MouseDown", "Change 0 0", "MouseUp", "Click"));
  EXPECT_EQ(control->PrevValue(), 0.5f);
  EXPECT_FALSE(control->IsModified());
}

TEST_F(DyRotaryTest, DragsIntoTheGapGoToTheNearerEnd) {
  struct Case {
    const char* what;
    POINT to;
    float value;
  };
  const Case cases[] = {
      {"270 degrees, half-way: the Min end", kBelow, 0.0f},
      {"300 degrees: the Max end", kAt300, 1.0f},
      {"0 degrees", kAt0, 0.8333333f},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Put(u"Value", Variant(0.5f)), S_OK);
    events.clear();
    Drag(kAbove.x, kAbove.y, c.to.x, c.to.y);
    EXPECT_FLOAT_EQ(Get(u"Value").R4(), c.value) << c.what;
    if (c.value != 0.5f) {
      EXPECT_THAT(events, ElementsAre("MouseDown", "Change 0.5 0", "MouseUp", "Click")) << c.what;
    }
  }
}

TEST_F(DyRotaryTest, TheDragFollowsTheAngleOutsideTheControlAndEndsThere) {
  Press(kAbove.x, kAbove.y);
  MoveTo(300, 50);  // far right of the control: 0 degrees
  EXPECT_FLOAT_EQ(Get(u"Value").R4(), 0.8333333f);
  Release(300, 50);
  // Released outside the control: Change and MouseUp, no Click.
  EXPECT_THAT(events, ElementsAre("MouseDown", "Change 0 0", "MouseUp"));
}

TEST_F(DyRotaryTest, ADragThatEndsWhereItBeganFiresNoChange) {
  ASSERT_EQ(Put(u"Value", Variant(0.5f)), S_OK);
  events.clear();
  Press(kAbove.x, kAbove.y);
  MoveTo(kAt0.x, kAt0.y);
  MoveTo(kAbove.x, kAbove.y);
  Release(kAbove.x, kAbove.y);
  EXPECT_THAT(events, ElementsAre("MouseDown", "MouseUp", "Click"));
}

TEST_F(DyRotaryTest, APressOutsideTheDialTurnsNothingUntilTheMouseMoves) {
  Press(kOutside.x, kOutside.y);
  EXPECT_EQ(Get(u"Value").R4(), 0.0f);
  EXPECT_EQ(GetCapture(), window);  // the stock handling holds the capture
  MoveTo(kAbove.x, kAbove.y);
  EXPECT_EQ(Get(u"Value").R4(), 0.5f);
  Release(kAbove.x, kAbove.y);
  EXPECT_THAT(events, ElementsAre("MouseDown", "Change 0 0", "MouseUp", "Click"));
}

TEST_F(DyRotaryTest, APressOnTheCentreChangesNothing) {
  ASSERT_EQ(Put(u"Value", Variant(0.25f)), S_OK);
  events.clear();
  Press(50, 50);
  EXPECT_EQ(Get(u"Value").R4(), 0.25f);
  Release(50, 50);
  EXPECT_THAT(events, ElementsAre("MouseDown", "MouseUp", "Click"));
}

TEST_F(DyRotaryTest, SteppedModeSelectsTheNearestStep) {
  ASSERT_EQ(Put(u"VolumeType", Variant(int16_t{vtSwitch})), S_OK);
  control->SetModifiedFlag(false);
  Press(kAbove.x, kAbove.y);
  EXPECT_EQ(Get(u"RotationValue").I2(), 5);
  MoveTo(kAt300.x, kAt300.y);
  EXPECT_EQ(Get(u"RotationValue").I2(), 10);
  Release(kAt300.x, kAt300.y);
  EXPECT_THAT(events, ElementsAre("MouseDown", "Change 0 0", "MouseUp", "Click"));
  EXPECT_EQ(control->PrevRotationValue(), 10);
  EXPECT_EQ(Get(u"Value").R4(), 0.0f);  // the free value is not touched
  EXPECT_FALSE(control->IsModified());
}

TEST_F(DyRotaryTest, PageUpAtTheLastStepChangesNothingButStillFiresKeyDown) {
  ASSERT_EQ(Put(u"VolumeType", Variant(int16_t{vtSwitch})), S_OK);
  ASSERT_EQ(Put(u"RotationValue", Variant(int16_t{9})), S_OK);
  Key(VK_PRIOR);
  EXPECT_EQ(Get(u"RotationValue").I2(), 10);
  Key(VK_PRIOR);
  EXPECT_EQ(Get(u"RotationValue").I2(), 10);
  Key(VK_NEXT);
  EXPECT_EQ(Get(u"RotationValue").I2(), 9);
  // The step's Change comes before the stock KeyDown; the taken key makes no
  // KeyPress and reaches no KeyUp (the control has none).
  EXPECT_THAT(events, ElementsAre("Change 0 0", "KeyDown 33", "KeyDown 33", "Change 0 10", "KeyDown 34"));
}

TEST_F(DyRotaryTest, KeyStepsOfFreeModeFollowTheTicks) {
  struct Case {
    int16_t auxScaleDivision;
    int steps;
  };
  for (const Case& c : {Case{2, 20}, Case{1, 11}, Case{3, 29}}) {
    ASSERT_EQ(Put(u"AuxScaleDivision", Variant(c.auxScaleDivision)), S_OK);
    ASSERT_EQ(Put(u"Value", Variant(0.0f)), S_OK);
    events.clear();
    control->SetModifiedFlag(false);
    int changes = 0;
    for (int i = 0; i < 40; ++i) Key(i % 2 ? VK_UP : VK_PRIOR);
    for (const std::string& e : events) changes += e.rfind("Change", 0) == 0;
    EXPECT_EQ(changes, c.steps) << c.auxScaleDivision;
    EXPECT_FLOAT_EQ(Get(u"Value").R4(), 1.0f);
    EXPECT_FALSE(control->IsModified());
  }
  Key(VK_DOWN);
  EXPECT_FLOAT_EQ(Get(u"Value").R4(), 1.0f - 1.0f / 29);
}

TEST_F(DyRotaryTest, AStepAfterASilentPutReportsTheLoadedStep) {
  StreamBytes b = BackColorHead(2646, 2646, 0);
  b.U16(1).F32(0.0f).F32(0.0f).F32(1.0f).U16(225).U16(uint16_t(-45)).U16(10).U16(2).U16(10).U16(3);
  b.U32(0xC0C0C0).U32(0xFFFFFF).U16(10).U16(1).U16(20).U16(vtSwitch).U16(0).U32(0x808080);
  ASSERT_EQ(Load(b.bytes), S_OK);
  ASSERT_EQ(Put(u"RotationValue", Variant(int16_t{5})), S_OK);
  EXPECT_THAT(events, IsEmpty());
  Key(VK_UP);
  EXPECT_EQ(Get(u"RotationValue").I2(), 6);
  EXPECT_THAT(events, ElementsAre("Change 0 3", "KeyDown 38"));
  EXPECT_EQ(control->PrevRotationValue(), 6);
}

TEST_F(DyRotaryTest, OnlyItsFourKeysAreTakenBeforeTranslation) {
  MSG msg;
  msg.hwnd = window;
  msg.message = WM_KEYDOWN;
  for (uint32_t vk : {VK_PRIOR, VK_NEXT, VK_UP, VK_DOWN}) {
    msg.wParam = vk;
    EXPECT_EQ(control->TranslateAccelerator(&msg), S_OK) << vk;
  }
  for (uint32_t vk : {uint32_t{VK_LEFT}, uint32_t{VK_RIGHT}, uint32_t{'A'}, uint32_t{VK_RETURN}}) {
    msg.wParam = vk;
    EXPECT_EQ(control->TranslateAccelerator(&msg), S_FALSE) << vk;
  }
  msg.message = WM_KEYUP;
  msg.wParam = VK_UP;
  EXPECT_EQ(control->TranslateAccelerator(&msg), S_FALSE);
  // Another key reaches the control the ordinary way: KeyDown and KeyPress, no step.
  events.clear();
  Key('A');
  EXPECT_THAT(events, ElementsAre("KeyDown 65", "KeyPress"));
}

TEST_F(DyRotaryTest, TheFocusRepaintsTheKnob) {
  SetFocus(window);
  EXPECT_TRUE(Repainted());
  EXPECT_TRUE(control->Look().focused);
  SetFocus(form);
  EXPECT_TRUE(Repainted());
  EXPECT_FALSE(control->Look().focused);
}

TEST_F(DyRotaryTest, AChangeHandlerSeesTheReleasedCaptureAndMayWriteThePreviousValue) {
  handler = [this](DISPID id, std::span<Variant> args) {
    if (id != 1) return;
    EXPECT_NE(GetCapture(), window);
    *args[0].RefTarget<float>() = 0.75f;  // discarded: the caller stores the value after the event
  };
  Drag(kAbove.x, kAbove.y, kAt0.x, kAt0.y);
  EXPECT_FLOAT_EQ(control->PrevValue(), 0.8333333f);
}

}  // namespace
