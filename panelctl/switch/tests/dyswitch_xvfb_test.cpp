// A real click on a private X server: the interactive container shows a
// DySwitch (a vertical slide, 100 x 50 pixels), xdotool clicks its upper
// half and then its lower half, and the container logs the switch turning
// on and off with its events.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "interactive_container_on_x.h"

namespace {

using DySwitchOnX = InteractiveContainerOnX;

TEST_F(DySwitchOnX, ARealClickTogglesTheSwitchAndLogsItsEvents) {
  const std::string window = Start("NIVARO.DySwitchCtrl.1");
  const std::filesystem::path& log = LogFile();
  EXPECT_FALSE(window.empty()) << "no window was mapped\n" << Log();
  EXPECT_TRUE(WaitForText(log, "created NIVARO.DySwitchCtrl.1")) << Log();
  if (!window.empty()) {
    // The switch sits at the form's top left: on in its upper half, off in its lower.
    // Each click comes once the container has logged the move before it.
    EXPECT_TRUE(MoveTo(window, 50, 10)) << Log();
    Xdotool("click 1");
    EXPECT_TRUE(WaitForText(log, "event Change\nevent On\nevent MouseUp")) << Log();
    EXPECT_TRUE(WaitForText(log, "event Click")) << Log();
    EXPECT_TRUE(MoveTo(window, 50, 40)) << Log();
    Xdotool("click 1");
    EXPECT_TRUE(WaitForText(log, "event Change\nevent Off\nevent MouseUp")) << Log();
    std::system(("xdotool key --window " + window + " Escape").c_str());
  }
  EXPECT_EQ(Exit(std::chrono::seconds(20)), 0) << Log() << Errors();
}

// The click that gives the window the focus back is a click too: the focus
// goes to the root window and returns with the press in one go.
TEST_F(DySwitchOnX, AClickThatBringsTheFocusStillToggles) {
  const std::string window = Start("NIVARO.DySwitchCtrl.1");
  const std::filesystem::path& log = LogFile();
  ASSERT_FALSE(window.empty()) << "no window was mapped\n" << Log();
  ASSERT_TRUE(WaitForText(log, "created NIVARO.DySwitchCtrl.1")) << Log();
  const std::string root = CommandOutput("xdotool search --maxdepth 0 --name ''");
  ASSERT_FALSE(root.empty());
  EXPECT_TRUE(MoveTo(window, 50, 10)) << Log();
  Xdotool("windowfocus " + root);
  Xdotool("windowfocus " + window + " click 1");
  EXPECT_TRUE(WaitForText(log, "event Change\nevent On\nevent MouseUp")) << Log();
  std::system(("xdotool key --window " + window + " Escape").c_str());
  EXPECT_EQ(Exit(std::chrono::seconds(20)), 0) << Log() << Errors();
}

}  // namespace
