// A knob turned with a real mouse: the interactive container on a private X
// server shows a DyRotary from the registered Nivaro module; xdotool presses
// above the dial's centre, drags to the lower right and releases, and the
// container logs the Change of the finished turn before the stock MouseUp;
// then PageDown steps the knob back.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "interactive_container_on_x.h"

namespace {

using DyRotaryOnX = InteractiveContainerOnX;

TEST_F(DyRotaryOnX, ARealDragTurnsTheKnobAndLogsChange) {
  const std::string window = Start("NIVARO.DyRotaryCtrl.1");
  ASSERT_FALSE(window.empty()) << "no window was mapped";
  const std::filesystem::path& log = LogFile();
  ASSERT_TRUE(WaitForText(log, "created")) << FileText(log);

  // The control is 100 x 50 at the window's top left: the dial's centre is
  // (50, 25). Press straight above it (Value 0.5), drag to the lower right
  // (26 degrees below three o'clock), release.
  // Each step waits until the container has logged what the step does.
  EXPECT_TRUE(MoveTo(window, 50, 14)) << FileText(log);
  Xdotool("mousedown 1");
  EXPECT_TRUE(WaitForText(log, "event MouseDown")) << FileText(log);
  EXPECT_TRUE(MoveTo(window, 65, 22)) << FileText(log);
  EXPECT_TRUE(MoveTo(window, 80, 40)) << FileText(log);
  Xdotool("mouseup 1");
  EXPECT_TRUE(WaitForText(log, "event MouseUp")) << FileText(log);
  // The press gave the knob the keyboard: PageDown steps it back (one more Change).
  Xdotool("key Next");
  EXPECT_TRUE(WaitForText(log, "event KeyDown")) << FileText(log);
  Xdotool("key Escape");
  EXPECT_EQ(Exit(std::chrono::seconds(30)), 0) << Errors();

  const std::string text = FileText(log);
  EXPECT_NE(text.find("created NIVARO.DyRotaryCtrl.1 {405A74D0-4A76-11CF-996F-444553540000} 100 x 50\n"),
            std::string::npos)
      << text;
  // One Change, when the button comes up, against the value before the drag.
  const size_t change = text.find("event Change PrevValue=0 PrevRotationValue=0\n");
  EXPECT_NE(change, std::string::npos) << text;
  EXPECT_LT(text.find("event MouseDown"), change) << text;
  EXPECT_LT(change, text.find("event MouseUp")) << text;
  // The key step reports the value the drag left (26 degrees below three
  // o'clock: 251 of the 270 degrees from the Min end), then the stock KeyDown.
  const size_t step = text.find("event Change PrevValue=0.9296296 PrevRotationValue=0\nevent KeyDown KeyCode=34");
  EXPECT_NE(step, std::string::npos) << text;
  EXPECT_GT(step, change) << text;
}

}  // namespace
