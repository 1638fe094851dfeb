// A real click on a private X server: the interactive container shows a
// DySwitch (a vertical slide, 100 x 50 pixels), xdotool clicks its upper
// half and then its lower half, and the container logs the switch turning
// on and off with its events.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "temp_registry.h"
#include "x_waits.h"
#include "xvfb_server.h"

extern char** environ;

namespace {

TEST(DySwitchOnX, ARealClickTogglesTheSwitchAndLogsItsEvents) {
  if (!HaveProgram("Xvfb") || !HaveProgram("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  XvfbServer server;
  ASSERT_TRUE(server.Start(800, 600));
  setenv("DISPLAY", server.displayName().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  TempRegistry registry;
  ASSERT_EQ(::Run({REGSVR_PATH, NIVARO_PATH}, registry.dir() / "regsvr.out").exitCode, 0);
  // SDL's X and D-Bus libraries keep allocations to the end of the process.
  std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
  setenv("ASAN_OPTIONS", ((asan.empty() ? "" : asan + ":") + "detect_leaks=0").c_str(), 1);

  const std::filesystem::path log = registry.dir() / "container.out";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::vector<std::string> args = {CTLCONTAINER_PATH, "--interactive", "NIVARO.DySwitchCtrl.1"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t container = 0;
  ASSERT_EQ(posix_spawn(&container, argv[0], &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);

  const std::string window = WaitForMappedWindow("^ctlcontainer$");
  EXPECT_FALSE(window.empty()) << "no window was mapped\n" << ReadFile(log);
  EXPECT_TRUE(WaitForText(log, "created NIVARO.DySwitchCtrl.1")) << ReadFile(log);
  if (!window.empty()) {
    // The switch sits at the form's top left: on in its upper half, off in its lower.
    std::system(("xdotool mousemove --window " + window + " 50 10 click 1").c_str());
    EXPECT_TRUE(WaitForText(log, "event Change\nevent On\nevent MouseUp")) << ReadFile(log);
    EXPECT_TRUE(WaitForText(log, "event Click")) << ReadFile(log);
    std::system(("xdotool mousemove --window " + window + " 50 40 click 1").c_str());
    EXPECT_TRUE(WaitForText(log, "event Change\nevent Off\nevent MouseUp")) << ReadFile(log);
    std::system(("xdotool key --window " + window + " Escape").c_str());
  }
  int status = WaitExit(container, std::chrono::seconds(20));
  if (status == -1) kill(container, SIGKILL), waitpid(container, nullptr, 0);
  EXPECT_EQ(status, 0) << ReadFile(log);
}

}  // namespace
