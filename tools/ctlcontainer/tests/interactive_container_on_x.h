#pragma once
// The interactive container on a private X server: the Nivaro module
// registered into a private registry, `ctlcontainer --interactive PROGID`
// started with its output in a log (its errors beside it), its window found
// once mapped, and its end awaited. Skipped without Xvfb or xdotool.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "temp_registry.h"
#include "x_waits.h"
#include "xvfb_server.h"

extern char** environ;

class InteractiveContainerOnX : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveProgram("Xvfb") || !HaveProgram("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    ASSERT_TRUE(server_.Start(800, 600));
    setenv("DISPLAY", server_.displayName().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    ASSERT_EQ(::Run({REGSVR_PATH, NIVARO_PATH}, registry_.dir() / "regsvr.out").exitCode, 0);
    // SDL's X and D-Bus libraries keep allocations to the end of the process.
    const std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
    setenv("ASAN_OPTIONS", ((asan.empty() ? "" : asan + ":") + "detect_leaks=0").c_str(), 1);
  }
  void TearDown() override {
    if (container_ > 0 && waitpid(container_, nullptr, WNOHANG) == 0)
      kill(container_, SIGKILL), waitpid(container_, nullptr, 0);
  }

  // Starts the container showing the control; the id of its window once
  // mapped, empty when none was.
  std::string Start(const std::string& progId) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> args = {CTLCONTAINER_PATH, "--interactive", progId};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int started = posix_spawn(&container_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(started, 0);
    if (started != 0) return "";
    return WaitForMappedWindow("^ctlcontainer$");
  }

  // Runs xdotool with the arguments.
  static void Xdotool(const std::string& args) { EXPECT_EQ(std::system(("xdotool " + args).c_str()), 0) << args; }
  // Moves the real pointer to (x, y) of the window; true once the container
  // logged the move.
  bool MoveTo(const std::string& window, int32_t x, int32_t y) {
    const size_t moves = CountText(log_, "event MouseMove");
    Xdotool("mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y));
    return WaitUntil([&] { return CountText(log_, "event MouseMove") > moves; });
  }

  // The container's exit status once it ended; -1 when it had not within
  // `limit` (then it is killed).
  int Exit(std::chrono::seconds limit) {
    const int status = WaitExit(container_, limit);
    if (status == -1) kill(container_, SIGKILL), waitpid(container_, nullptr, 0);
    container_ = 0;
    return status;
  }

  // What the container logged so far, and what it wrote as errors.
  std::string Log() const { return FileText(log_); }
  std::string Errors() const { return FileText(errors_); }
  const std::filesystem::path& LogFile() const { return log_; }

 private:
  XvfbServer server_;
  TempRegistry registry_;
  std::filesystem::path log_ = registry_.dir() / "container.out";
  std::filesystem::path errors_ = registry_.dir() / "container.err";
  pid_t container_ = 0;
};
