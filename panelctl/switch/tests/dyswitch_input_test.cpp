// The switch operated: press, drag and release inside and outside the hit
// rectangles of each type, the keys each type takes before translation and
// those it leaves to the framework, and the events in their order. The
// control is 40 x 80 pixels with BevelWidth 1: the push face is (1, 1, 39,
// 79), the round face the circle in (1, 21, 39, 59); a vertical slide is on
// in (3, 3, 37, 40) and off in (3, 40, 37, 77), a horizontal one on in (20,
// 3, 37, 77) and off in (3, 3, 20, 77).
#include <gmock/gmock.h>

#include "dyswitch_fixture.h"
#include "panelctl/switch/switch_type.h"

using namespace nivaro;

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Events = std::vector<std::string>;
// A press and release that leaves the state as it was: the list has no Change and no On or Off
// between MouseDown and MouseUp.
const Events kClicked{"MouseDown", "MouseUp", "Click"};
// The release reports the new state as Change then On, both before MouseUp; Click follows only
// when the release lands inside the control.
const Events kTurnedOn{"MouseDown", "Change", "On", "MouseUp", "Click"};
const Events kTurnedOff{"MouseDown", "Change", "Off", "MouseUp", "Click"};

TEST_F(DySwitchTest, AClickOnEachTypeInsideAndOutsideItsHitRectangles) {
  struct Case {
    const char* what;
    int16_t type;
    bool on;
    POINT press, release;
    bool onAfter;
    Events expected;
  };
  // When off, only a press in the type's on region turns the switch on: (0, 0) misses the push
  // face (1, 1, 39, 79), (2, 22) is in the round face's square but outside its circle, and (20,
  // 40) on a vertical slide is in the off half (3, 40, 37, 77). When on, a push button turns off
  // wherever it is pressed, even at (39, 79) or above the round face.
  const Case cases[] = {
      {"square off, face", stSquarePush, false, {20, 40}, {20, 40}, true, kTurnedOn},
      {"square off, bevel", stSquarePush, false, {0, 0}, {0, 0}, false, kClicked},
      {"square on, face", stSquarePush, true, {20, 40}, {20, 40}, false, kTurnedOff},
      {"square on, bevel", stSquarePush, true, {39, 79}, {39, 79}, false, kTurnedOff},
      {"square off, released outside",
       stSquarePush,
       false,
       {20, 40},
       {200, 40},
       true,
       {"MouseDown", "Change", "On", "MouseUp"}},
      {"square on, released outside",
       stSquarePush,
       true,
       {20, 40},
       {200, 40},
       false,
       {"MouseDown", "Change", "Off", "MouseUp"}},
      {"round off, centre", stEllipsePush, false, {20, 40}, {20, 40}, true, kTurnedOn},
      {"round off, square corner outside the circle", stEllipsePush, false, {2, 22}, {2, 22}, false, kClicked},
      {"round off, above the face", stEllipsePush, false, {20, 10}, {20, 10}, false, kClicked},
      {"round on, above the face", stEllipsePush, true, {20, 10}, {20, 10}, false, kTurnedOff},
      {"vertical off, upper half", stVertSlide, false, {20, 10}, {20, 10}, true, kTurnedOn},
      {"vertical off, on the knob", stVertSlide, false, {20, 60}, {20, 60}, false, kClicked},
      {"vertical off, middle line", stVertSlide, false, {20, 40}, {20, 40}, false, kClicked},
      {"vertical off, margin", stVertSlide, false, {2, 10}, {2, 10}, false, kClicked},
      {"vertical on, lower half", stVertSlide, true, {20, 60}, {20, 60}, false, kTurnedOff},
      {"vertical on, on the knob", stVertSlide, true, {20, 39}, {20, 39}, true, kClicked},
      {"horizontal off, right half", stHorzSlide, false, {30, 40}, {30, 40}, true, kTurnedOn},
      {"horizontal off, middle line", stHorzSlide, false, {20, 40}, {20, 40}, true, kTurnedOn},
      {"horizontal off, on the knob", stHorzSlide, false, {19, 40}, {19, 40}, false, kClicked},
      {"horizontal on, left half", stHorzSlide, true, {5, 40}, {5, 40}, false, kTurnedOff},
      {"horizontal off, bevel", stHorzSlide, false, {39, 40}, {39, 40}, false, kClicked},
  };
  for (const Case& c : cases) {
    // Resets type, value, modified mark and event list, so each case starts alone.
    Start(c.type, c.on);
    Press(c.press.x, c.press.y);
    EXPECT_EQ(GetCapture(), window) << c.what;  // held from press to release, whichever branch ran
    // A release at (200, 40) is outside the 40 x 80 control and brings no Click; the state change
    // is still reported.
    Release(c.release.x, c.release.y);
    EXPECT_NE(GetCapture(), window) << c.what;
    EXPECT_EQ(On(), c.onAfter) << c.what;
    EXPECT_EQ(events, c.expected) << c.what;
    // After each release the last reported value and the stored one agree in on/off state, so the
    // next comparison starts even.
    EXPECT_TRUE(SameOnOffState(control->PrevValue(), control->StoredValue())) << c.what;
    EXPECT_FALSE(control->IsModified()) << c.what;  // input never marks the control modified
  }
}

TEST_F(DySwitchTest, APushButtonIsDrawnInAtThePressAndReportedAtTheRelease) {
  Start(stSquarePush, false);
  // The face is drawn in at once (On() is true) but only MouseDown is noted until the release.
  Press(20, 40);
  EXPECT_TRUE(On());
  EXPECT_THAT(events, ElementsAre("MouseDown"));
  Move(200, 200);  // leaving the face does not undo the press
  EXPECT_TRUE(On());
  Release(200, 200);
  EXPECT_THAT(events, ElementsAre("MouseDown", "Change", "On", "MouseUp"));
}

TEST_F(DySwitchTest, ADraggedKnobFollowsThePointerAndTheReleaseReportsTheChange) {
  struct Case {
    const char* what;
    int16_t type;
    POINT press;
    std::vector<POINT> moves;
    std::vector<bool> onAfterEachMove;
    bool onAfter;
    Events expected;
  };
  // A slide's knob follows the pointer into whichever region it is in, and outside both it stays
  // put: from (1, 1), outside either region, the move to (20, 10) still turns it on, and (39, 40)
  // is beyond the horizontal on region's right edge of 37. The release compares with the state at
  // the press, so up and back down reports nothing. The square push released at (0, 0) gets Click
  // because that point is still inside the control.
  const Case cases[] = {
      {"vertical, knob up", stVertSlide, {20, 60}, {{20, 10}}, {true}, true, kTurnedOn},
      {"vertical, up and back down", stVertSlide, {20, 60}, {{20, 10}, {20, 60}}, {true, false}, false, kClicked},
      {"vertical, from the margin up", stVertSlide, {1, 1}, {{20, 10}}, {true}, true, kTurnedOn},
      {"vertical, out of the control",
       stVertSlide,
       {20, 60},
       {{20, 300}, {-50, 10}},
       {false, false},
       false,
       {"MouseDown", "MouseUp"}},
      {"horizontal, knob right", stHorzSlide, {10, 40}, {{30, 40}}, {true}, true, kTurnedOn},
      {"horizontal, onto the bevel", stHorzSlide, {10, 40}, {{39, 40}}, {false}, false, kClicked},
      {"square push: moves do nothing",
       stSquarePush,
       {20, 40},
       {{0, 0}},
       {true},
       true,
       {"MouseDown", "Change", "On", "MouseUp", "Click"}},
  };
  for (const Case& c : cases) {
    Start(c.type, false);
    Press(c.press.x, c.press.y);
    for (size_t i = 0; i < c.moves.size(); ++i) {
      Move(c.moves[i].x, c.moves[i].y);
      EXPECT_EQ(On(), c.onAfterEachMove[i]) << c.what << " move " << i;
    }
    // Releases where the last move left the pointer.
    Release(c.moves.back().x, c.moves.back().y);
    EXPECT_EQ(On(), c.onAfter) << c.what;
    EXPECT_EQ(events, c.expected) << c.what;
  }
}

TEST_F(DySwitchTest, MovesWithoutAPressChangeNothing) {
  Start(stVertSlide, false);
  // No press means no capture, so the move is not taken as a drag.
  Move(20, 10);
  EXPECT_FALSE(On());
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(DySwitchTest, KeysEachTypeTakesAndKeysItLeavesToTheFramework) {
  struct Case {
    const char* what;
    int16_t type;
    bool on;
    WPARAM key;
    bool onAfter;
    // The hook offers each key to TranslateAccelerator before translation, which is why Change and
    // On come before KeyDown. A push button takes Space, a vertical slide Up and Down, a
    // horizontal one Right and Left; a key already matching the state ("Up while on") changes
    // nothing. Keys not taken are translated as usual, so 'A' gives KeyPress 97 and Space on a
    // slide gives KeyPress 32.
    Events expected;
  };
  // A taken key is never translated: no KeyPress, even for Space.
  const Case cases[] = {
      {"square, Space on", stSquarePush, false, VK_SPACE, true, {"Change", "On", "KeyDown 32", "KeyUp 32"}},
      {"square, Space off", stSquarePush, true, VK_SPACE, false, {"Change", "Off", "KeyDown 32", "KeyUp 32"}},
      {"round, Space on", stEllipsePush, false, VK_SPACE, true, {"Change", "On", "KeyDown 32", "KeyUp 32"}},
      {"square, Up", stSquarePush, false, VK_UP, false, {"KeyDown 38", "KeyUp 38"}},
      {"square, a letter", stSquarePush, false, 'A', false, {"KeyDown 65", "KeyPress 97", "KeyUp 65"}},
      {"vertical, Up on", stVertSlide, false, VK_UP, true, {"Change", "On", "KeyDown 38", "KeyUp 38"}},
      {"vertical, Up while on", stVertSlide, true, VK_UP, true, {"KeyDown 38", "KeyUp 38"}},
      {"vertical, Down off", stVertSlide, true, VK_DOWN, false, {"Change", "Off", "KeyDown 40", "KeyUp 40"}},
      {"vertical, Right", stVertSlide, false, VK_RIGHT, false, {"KeyDown 39", "KeyUp 39"}},
      {"vertical, Space", stVertSlide, false, VK_SPACE, false, {"KeyDown 32", "KeyPress 32", "KeyUp 32"}},
      {"horizontal, Right on", stHorzSlide, false, VK_RIGHT, true, {"Change", "On", "KeyDown 39", "KeyUp 39"}},
      {"horizontal, Left off", stHorzSlide, true, VK_LEFT, false, {"Change", "Off", "KeyDown 37", "KeyUp 37"}},
      {"horizontal, Up", stHorzSlide, false, VK_UP, false, {"KeyDown 38", "KeyUp 38"}},
      {"horizontal, Down while on", stHorzSlide, true, VK_DOWN, true, {"KeyDown 40", "KeyUp 40"}},
      {"horizontal, Space", stHorzSlide, false, VK_SPACE, false, {"KeyDown 32", "KeyPress 32", "KeyUp 32"}},
  };
  for (const Case& c : cases) {
    Start(c.type, c.on);
    Key(c.key);
    EXPECT_EQ(On(), c.onAfter) << c.what;
    EXPECT_EQ(events, c.expected) << c.what;
    // Key input never marks the control modified.
    EXPECT_FALSE(control->IsModified()) << c.what;
  }
}

TEST_F(DySwitchTest, EveryKeyDownActsAutoRepeatIncluded) {
  Start(stSquarePush, false);
  SetFocus(window);
  // Each key-down toggles: on, off, then on again, so the switch ends on.
  for (int i = 0; i < 3; ++i) InjectKeyDown(VK_SPACE);  // the second and third are repeats
  InjectKeyUp(VK_SPACE);
  PumpWaitingMessages();
  EXPECT_TRUE(On());
  EXPECT_THAT(events, ElementsAre("Change", "On", "KeyDown 32", "Change", "Off", "KeyDown 32", "Change", "On",
                                  "KeyDown 32", "KeyUp 32"));
}

TEST_F(DySwitchTest, SpaceDuringAPressSetsThePushButtonBackWithoutReports) {
  Start(stSquarePush, false);
  Press(20, 40);
  // Space sets the drawn-in face back to off without Change or Off; the release then finds the
  // state of the press, off, and reports nothing but MouseUp and Click.
  Key(VK_SPACE);
  EXPECT_FALSE(On());
  Release(20, 40);
  EXPECT_FALSE(On());
  EXPECT_THAT(events, ElementsAre("MouseDown", "KeyDown 32", "KeyUp 32", "MouseUp", "Click"));
}

TEST_F(DySwitchTest, ADisabledSwitchTakesNoInput) {
  Start(stSquarePush, false);
  ASSERT_EQ(Put(u"Enabled", Variant(false)), S_OK);
  // Cleared after the Put so only the input's events are checked.
  events.clear();
  Press(20, 40);
  Release(20, 40);
  Key(VK_SPACE);
  EXPECT_FALSE(On());
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(DySwitchTest, ACaptureTakenAwayDuringAPressEndsItWithoutReports) {
  Start(stVertSlide, false);
  Press(20, 10);  // the knob jumps up
  // Once the form holds the capture, the release goes to the form: no MouseUp and no Change reach
  // the switch, and it stays on.
  SetCapture(form);
  Release(20, 10);
  ReleaseCapture();
  EXPECT_TRUE(On());
  EXPECT_THAT(events, ElementsAre("MouseDown"));
  // The difference is reported by the next change that compares.
  Key(VK_DOWN);
  // Down brings the state back to off, the last reported one, so the comparison finds no
  // difference and reports nothing.
  EXPECT_FALSE(On());
  EXPECT_THAT(events, ElementsAre("MouseDown", "KeyDown 40", "KeyUp 40"));
}

// On/off is compared by state: the automation TRUE (-1) and the TRUE of the
// control's own changes (1) are the same "on".
TEST_F(DySwitchTest, TurningOnWhatIsOnReportsNothingHoweverItWasTurnedOn) {
  Start(stVertSlide, false);
  Key(VK_UP);
  // The key stores 1; the automation Put below stores -1, and both are on, so no Change.
  EXPECT_EQ(control->StoredValue(), 1);
  events.clear();
  ASSERT_EQ(Put(u"Value", Variant(true)), S_OK);
  EXPECT_THAT(events, IsEmpty());

  Start(stVertSlide, true);
  EXPECT_EQ(control->StoredValue(), -1);
  Press(20, 10);  // on the knob
  Move(20, 60);
  Move(20, 10);
  Release(20, 10);
  // The drag goes off and back on, storing 1 against the -1 of Start; the release sees the same
  // state and reports only kClicked.
  EXPECT_EQ(control->StoredValue(), 1);
  EXPECT_EQ(events, kClicked);
}

TEST_F(DySwitchTest, FocusRepaintsForTheFocusMark) {
  SetFocus(window);
  // Both gaining and losing the focus repaint the control.
  EXPECT_TRUE(Repainted());
  SetFocus(form);
  EXPECT_TRUE(Repainted());
}

TEST_F(DySwitchTest, ATypeOutsideTheRangeHasOnlyTheStockEvents) {
  std::vector<uint8_t> bytes = Save();
  // A new control's own values are its last 18 bytes with an empty label: BevelWidth's two bytes,
  // then SwitchType's first byte at size - 16. Load writes it straight into the stream, so the
  // property takes a value its own Put would not produce.
  bytes.at(bytes.size() - 16) = 9;  // SwitchType
  ASSERT_EQ(Load(bytes), S_OK);
  ASSERT_EQ(Get(u"SwitchType").I2(), 9);
  Press(20, 40);
  Release(20, 40);
  Key(VK_UP);
  EXPECT_FALSE(On());
  // Type 9 is neither push nor slide: the press and Up change nothing and only the stock mouse and
  // key events appear.
  EXPECT_THAT(events, ElementsAre("MouseDown", "MouseUp", "Click", "KeyDown 38", "KeyUp 38"));
}

}  // namespace
