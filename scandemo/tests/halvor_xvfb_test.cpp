// The real program on a private X server: keys pressed with xdotool page
// through all ten screens, the window title and icon follow the screen in
// front, every screen is saved as a PNG, and F5 on the top menu ends with
// status 0 (1 when a screen could not be saved); SIGTERM or SIGINT ends it
// with 128 + the signal.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "x_waits.h"
#include "xvfb_server.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

int Spawn(std::vector<std::string> args, pid_t* pid) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return posix_spawn(pid, argv[0], nullptr, nullptr, argv.data(), environ);
}

// Registers every module the screens host: the label, the panel controls and the meter.
::testing::AssertionResult RegisterHostedModules() {
  for (const char* module : {MORLET_PATH, NIVARO_PATH, TESKAR_PATH}) {
    pid_t regsvr = 0;
    if (Spawn({REGSVR_PATH, module}, &regsvr) != 0 || WaitExit(regsvr, std::chrono::seconds(30)) != 0)
      return ::testing::AssertionFailure() << "regsvr " << module << " failed";
  }
  return ::testing::AssertionSuccess();
}

// When a screen was last written to `folder` (the program writes each screen
// as it comes up); the clock's start when none was.
fs::file_time_type LastSnapshot(const fs::path& folder) {
  fs::file_time_type last{};
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) last = std::max(last, entry.last_write_time(error));
  return last;
}

class HalvorOnX : public ::testing::Test {
 protected:
  // The title of the program's window.
  std::string Title() { return CommandOutput("xdotool getwindowname " + window_ + " 2>/dev/null"); }
  // How many of the window icon's pixels are not fully transparent; -1 when it has no icon.
  int OpaqueIconPixels() {
    std::string icon =
        CommandOutput("xprop -id " + window_ + " -notype -f _NET_WM_ICON 32c '=$0+' _NET_WM_ICON 2>/dev/null");
    size_t at = icon.find('=');
    if (at == std::string::npos) return -1;
    std::vector<unsigned long> values;
    for (char* p = icon.data() + at + 1; *p;) {
      char* end = nullptr;
      unsigned long v = std::strtoul(p, &end, 10);
      if (end == p) break;
      values.push_back(v);
      p = end;
      while (*p == ',' || *p == ' ') ++p;
    }
    if (values.size() < 2 || values.size() != 2 + values[0] * values[1]) return -1;
    int opaque = 0;
    for (size_t i = 2; i < values.size(); ++i) opaque += (values[i] >> 24) != 0;
    return opaque;
  }
  // Presses the key and waits until the screen it brings up was written (a
  // screen shown again is not always written again: then the wait ends at
  // its deadline and the title check below decides).
  void Key(const char* key, const fs::path& snapshots) {
    const fs::file_time_type before = LastSnapshot(snapshots);
    ASSERT_EQ(std::system((std::string("xdotool key ") + key).c_str()), 0);
    WaitUntil([&] { return LastSnapshot(snapshots) > before; }, std::chrono::seconds(2));
  }

  std::string window_;
};

TEST_F(HalvorOnX, PagesThroughEveryScreenAndEndsWithF5OnTheTopMenu) {
  if (!HaveProgram("Xvfb") || !HaveProgram("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  XvfbServer server;
  ASSERT_TRUE(server.Start(1024, 768));
  setenv("DISPLAY", server.displayName().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  fs::path work = fs::temp_directory_path() / ("halvor_xvfb_" + std::to_string(getpid()));
  fs::create_directories(work);
  setenv("OCX_REGISTRY", (work / "registry").c_str(), 1);
  ASSERT_TRUE(RegisterHostedModules());

  const char* outRoot = std::getenv("TEST_OUTPUT_DIR");
  fs::path snapshots = fs::path(outRoot ? outRoot : work.c_str()) / "halvor_xvfb";
  fs::remove_all(snapshots);
  // The X and D-Bus client libraries under SDL keep global allocations until
  // the process ends; in a sanitizer build the program's leak check would
  // count them. The headless tests check the program's own code for leaks.
  std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
  setenv("ASAN_OPTIONS", ((asan.empty() ? "" : asan + ":") + "detect_leaks=0").c_str(), 1);
  pid_t halvor = 0;
  ASSERT_EQ(Spawn({HALVOR_PATH, "--snapshots", snapshots.string()}, &halvor), 0);

  window_ = WaitForMappedWindow("QX4100");
  ASSERT_FALSE(window_.empty()) << "no window was mapped";
  // The first screen has come up once it was written.
  ASSERT_TRUE(WaitUntil([&] { return fs::exists(snapshots / "Form6.png"); })) << "the first screen did not come up";
  std::system("xdotool mousemove 400 300");
  const std::string kCaption = "ORVANE VELTRA  QX4100";
  EXPECT_EQ(Title(), kCaption);

  struct Step {
    const char* key;
    const char* title;
  };
  const Step steps[] = {
      {"F2", "ORVANE VELTRA  QX4100"}, {"F5", "ORVANE VELTRA  QX4100"},  // all-wheel drive and back
      {"F3", "ORVANE VELTRA  QX4100"}, {"F5", "ORVANE VELTRA  QX4100"},  // rear-wheel steering
      {"F4", "ORVANE VELTRA  QX4100"}, {"F5", "ORVANE VELTRA  QX4100"},  // log graph
      {"F1", "ORVANE VELTRA  QX4100"},                                   // engine menu
      {"F1", "ORVANE VELTRA  QX4100"}, {"F5", "ORVANE VELTRA  QX4100"},  // data monitor
      {"F2", "ORVANE VELTRA  QX4100"}, {"F4", "Form16"},                 // fuel map, model list
      {"F5", "ORVANE VELTRA  QX4100"}, {"F5", "ORVANE VELTRA  QX4100"},
      {"F3", "ORVANE VELTRA  QX4100"}, {"F5", "ORVANE VELTRA  QX4100"},  // active test
      {"F4", "ORVANE VELTRA  QX4100"}, {"F5", "ORVANE VELTRA  QX4100"},  // trouble codes
      {"F5", "ORVANE VELTRA  QX4100"},                                   // the top menu again
  };
  for (const Step& step : steps) {
    Key(step.key, snapshots);
    // The window manager may learn the new title a moment after the screen was drawn.
    WaitUntil([&] { return Title() == step.title; });
    EXPECT_EQ(Title(), step.title) << "after " << step.key;
    // Every screen has an icon but the model list, which shows none (not the one before it).
    if (std::string(step.title) == "Form16") EXPECT_EQ(OpaqueIconPixels(), 0) << "after " << step.key;
    else EXPECT_GT(OpaqueIconPixels(), 0) << "after " << step.key;
  }
  ASSERT_EQ(std::system("xdotool key F5"), 0);  // ends the program: no screen comes up
  int status = WaitExit(halvor, std::chrono::seconds(30));
  if (status == -1) kill(halvor, SIGKILL), waitpid(halvor, nullptr, 0);
  EXPECT_EQ(status, 0);
  for (const char* screen :
       {"Form6", "Form3", "Form2", "Form13", "Form7", "Form16", "Form15", "Form9", "Form1", "Form10"})
    EXPECT_TRUE(fs::exists(snapshots / (std::string(screen) + ".png"))) << screen;
  fs::remove_all(work);
}

// A screen that could not be written (a FIFO in its picture's place) is
// named, the program goes on, and F5 on the top menu ends it with status 1.
TEST_F(HalvorOnX, AScreenThatCouldNotBeWrittenMakesTheExitStatusOne) {
  if (!HaveProgram("Xvfb") || !HaveProgram("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  XvfbServer server;
  ASSERT_TRUE(server.Start(1024, 768));
  setenv("DISPLAY", server.displayName().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  fs::path work = fs::temp_directory_path() / ("halvor_unwritten_" + std::to_string(getpid()));
  fs::create_directories(work / "snapshots");
  setenv("OCX_REGISTRY", (work / "registry").c_str(), 1);
  ASSERT_TRUE(RegisterHostedModules());
  const fs::path first = work / "snapshots" / "Form6.png", output = work / "halvor.out";
  ASSERT_EQ(mkfifo(first.c_str(), 0644), 0);
  std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
  setenv("ASAN_OPTIONS", ((asan.empty() ? "" : asan + ":") + "detect_leaks=0").c_str(), 1);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::string program = HALVOR_PATH, flag = "--snapshots", folder = (work / "snapshots").string();
  char* argv[] = {program.data(), flag.data(), folder.data(), nullptr};
  pid_t halvor = 0;
  ASSERT_EQ(posix_spawn(&halvor, argv[0], &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);

  window_ = WaitForMappedWindow("QX4100");
  EXPECT_FALSE(window_.empty()) << "no window was mapped";
  EXPECT_TRUE(WaitForText(output, "halvor: cannot write " + first.string() + ": it is a FIFO\n")) << FileText(output);
  std::system("xdotool mousemove 400 300");
  EXPECT_EQ(std::system("xdotool key F5"), 0);  // the top menu: ends the program
  int status = WaitExit(halvor, std::chrono::seconds(30));
  if (status == -1) kill(halvor, SIGKILL), waitpid(halvor, nullptr, 0);
  EXPECT_EQ(status, 1) << FileText(output);
  fs::remove_all(work);
}

}  // namespace

namespace {

// Ended from outside, the program says by which signal: 128 + its number.
TEST_F(HalvorOnX, ASignalEndsItWithTheConventionalStatus) {
  if (!HaveProgram("Xvfb") || !HaveProgram("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  XvfbServer server;
  ASSERT_TRUE(server.Start(1024, 768));
  setenv("DISPLAY", server.displayName().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  fs::path work = fs::temp_directory_path() / ("halvor_signal_" + std::to_string(getpid()));
  fs::create_directories(work);
  setenv("OCX_REGISTRY", (work / "registry").c_str(), 1);
  ASSERT_TRUE(RegisterHostedModules());
  std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
  setenv("ASAN_OPTIONS", ((asan.empty() ? "" : asan + ":") + "detect_leaks=0").c_str(), 1);
  for (int signal : {SIGTERM, SIGINT}) {
    pid_t halvor = 0;
    const fs::path snapshots = work / ("snapshots_" + std::to_string(signal));
    ASSERT_EQ(Spawn({HALVOR_PATH, "--snapshots", snapshots.string()}, &halvor), 0);
    EXPECT_FALSE(WaitForMappedWindow("QX4100").empty()) << "no window was mapped";
    // The first screen has come up once it was written.
    EXPECT_TRUE(WaitUntil([&] { return fs::exists(snapshots / "Form6.png"); })) << "the first screen did not come up";
    kill(halvor, signal);
    int status = WaitExit(halvor, std::chrono::seconds(30));
    if (status == -1) kill(halvor, SIGKILL), waitpid(halvor, nullptr, 0);
    EXPECT_EQ(status, 128 + signal) << strsignal(signal);
  }
  fs::remove_all(work);
}

}  // namespace
