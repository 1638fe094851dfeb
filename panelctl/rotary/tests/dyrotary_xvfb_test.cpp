// A knob turned with a real mouse: the interactive container on a private X
// server shows a DyRotary from the registered Nivaro module; xdotool presses
// above the dial's centre, drags to the lower right and releases, and the
// container logs the Change of the finished turn before the stock MouseUp;
// then PageDown steps the knob back.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "x_waits.h"
#include "xvfb_server.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs args with standard output into a file, standard error into the same
// file with ".err" for ".out".
int Spawn(std::vector<std::string> args, const fs::path& out, pid_t* pid) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const fs::path err = fs::path(out).replace_extension(".err");
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  int result = posix_spawn(pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return result;
}

TEST(DyRotaryOnX, ARealDragTurnsTheKnobAndLogsChange) {
  if (!HaveProgram("Xvfb") || !HaveProgram("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  XvfbServer server;
  ASSERT_TRUE(server.Start(640, 480));
  setenv("DISPLAY", server.displayName().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  fs::path work = fs::temp_directory_path() / ("dyrotary_xvfb_" + std::to_string(getpid()));
  fs::create_directories(work);
  setenv("OCX_REGISTRY", (work / "registry").c_str(), 1);
  pid_t regsvr = 0;
  ASSERT_EQ(Spawn({REGSVR_PATH, NIVARO_PATH}, work / "regsvr.out", &regsvr), 0);
  ASSERT_EQ(WaitExit(regsvr, std::chrono::seconds(30)), 0);
  // The X client libraries under SDL keep allocations until the process ends.
  std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
  setenv("ASAN_OPTIONS", ((asan.empty() ? "" : asan + ":") + "detect_leaks=0").c_str(), 1);

  const fs::path log = work / "container.out";
  pid_t container = 0;
  ASSERT_EQ(Spawn({CTLCONTAINER_PATH, "--interactive", "NIVARO.DyRotaryCtrl.1"}, log, &container), 0);
  const std::string window = WaitForMappedWindow("^ctlcontainer$");
  ASSERT_FALSE(window.empty()) << "no window was mapped";
  ASSERT_TRUE(WaitForText(log, "created")) << FileText(log);

  // The control is 100 x 50 at the window's top left: the dial's centre is
  // (50, 25). Press straight above it (Value 0.5), drag to the lower right
  // (26 degrees below three o'clock), release.
  // Each step waits until the container has logged what the step does.
  auto xdotool = [&](const std::string& args) { EXPECT_EQ(std::system(("xdotool " + args).c_str()), 0) << args; };
  auto moveTo = [&](int x, int y) {
    const size_t moves = CountText(log, "event MouseMove");
    xdotool("mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y));
    return WaitUntil([&] { return CountText(log, "event MouseMove") > moves; });
  };
  EXPECT_TRUE(moveTo(50, 14)) << FileText(log);
  xdotool("mousedown 1");
  EXPECT_TRUE(WaitForText(log, "event MouseDown")) << FileText(log);
  EXPECT_TRUE(moveTo(65, 22)) << FileText(log);
  EXPECT_TRUE(moveTo(80, 40)) << FileText(log);
  xdotool("mouseup 1");
  EXPECT_TRUE(WaitForText(log, "event MouseUp")) << FileText(log);
  // The press gave the knob the keyboard: PageDown steps it back (one more Change).
  xdotool("key Next");
  EXPECT_TRUE(WaitForText(log, "event KeyDown")) << FileText(log);
  xdotool("key Escape");
  int status = WaitExit(container, std::chrono::seconds(30));
  if (status == -1) kill(container, SIGKILL), waitpid(container, nullptr, 0);
  EXPECT_EQ(status, 0) << FileText(work / "container.err");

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
  fs::remove_all(work);
}

}  // namespace
