// The real program on a private X server: keys pressed with xdotool page
// through all ten screens, the window title and icon follow the screen in
// front, every screen is saved as a PNG, and F5 on the top menu ends with
// status 0; SIGTERM or SIGINT ends it with 128 + the signal.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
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

#include "xvfb_server.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string Output(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
    pclose(pipe);
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

int Spawn(std::vector<std::string> args, pid_t* pid) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return posix_spawn(pid, argv[0], nullptr, nullptr, argv.data(), environ);
}

// Waits for the process to end; -1 when it did not within the time.
int WaitExit(pid_t pid, std::chrono::seconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return -1;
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

class HalvorOnX : public ::testing::Test {
 protected:
  // The title of the program's window.
  std::string Title() { return Output("xdotool getwindowname " + window_ + " 2>/dev/null"); }
  // How many of the window icon's pixels are not fully transparent; -1 when it has no icon.
  int OpaqueIconPixels() {
    std::string icon = Output("xprop -id " + window_ + " -notype -f _NET_WM_ICON 32c '=$0+' _NET_WM_ICON 2>/dev/null");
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
  void Key(const char* key) {
    ASSERT_EQ(std::system((std::string("xdotool key ") + key).c_str()), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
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

  for (int i = 0; i < 300 && window_.empty(); ++i) {
    window_ = Output("xdotool search --name 'QX4100' 2>/dev/null | head -1");
    if (window_.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_FALSE(window_.empty()) << "no window appeared";
  std::system("xdotool mousemove 400 300");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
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
      {"F1", "ORVANE VELTRA  QX4100"},                                    // engine menu
      {"F1", "ORVANE VELTRA  QX4100"}, {"F5", "ORVANE VELTRA  QX4100"},  // data monitor
      {"F2", "ORVANE VELTRA  QX4100"}, {"F4", "Form16"},                  // fuel map, model list
      {"F5", "ORVANE VELTRA  QX4100"}, {"F5", "ORVANE VELTRA  QX4100"},
      {"F3", "ORVANE VELTRA  QX4100"}, {"F5", "ORVANE VELTRA  QX4100"},  // active test
      {"F4", "ORVANE VELTRA  QX4100"}, {"F5", "ORVANE VELTRA  QX4100"},  // trouble codes
      {"F5", "ORVANE VELTRA  QX4100"},                                    // the top menu again
  };
  for (const Step& step : steps) {
    Key(step.key);
    // A change of title may take a moment on a loaded machine.
    for (int i = 0; i < 100 && Title() != step.title; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(Title(), step.title) << "after " << step.key;
    // Every screen has an icon but the model list, which shows none (not the one before it).
    if (std::string(step.title) == "Form16")
      EXPECT_EQ(OpaqueIconPixels(), 0) << "after " << step.key;
    else
      EXPECT_GT(OpaqueIconPixels(), 0) << "after " << step.key;
  }
  Key("F5");
  int status = WaitExit(halvor, std::chrono::seconds(30));
  if (status == -1) kill(halvor, SIGKILL), waitpid(halvor, nullptr, 0);
  EXPECT_EQ(status, 0);
  for (const char* screen : {"Form6", "Form3", "Form2", "Form13", "Form7", "Form16", "Form15", "Form9", "Form1", "Form10"})
    EXPECT_TRUE(fs::exists(snapshots / (std::string(screen) + ".png"))) << screen;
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
    ASSERT_EQ(Spawn({HALVOR_PATH}, &halvor), 0);
    std::string window;
    for (int i = 0; i < 300 && window.empty(); ++i) {
      window = Output("xdotool search --name 'QX4100' 2>/dev/null | head -1");
      if (window.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_FALSE(window.empty()) << "no window appeared";
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the first screen comes up
    kill(halvor, signal);
    int status = WaitExit(halvor, std::chrono::seconds(30));
    if (status == -1) kill(halvor, SIGKILL), waitpid(halvor, nullptr, 0);
    EXPECT_EQ(status, 128 + signal) << strsignal(signal);
  }
  fs::remove_all(work);
}

}  // namespace
