// Halvor started with SIGINT ignored (a background job in a script) keeps
// ignoring it: the interrupt meant for the script's foreground does not end
// it. SIGTERM still ends it with 128 + 15.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "temp_registry.h"

namespace {

namespace fs = std::filesystem;

TEST(HalvorSignals, AnInheritedIgnoreOfSigintIsKept) {
  TempRegistry temp;
  for (const char* module : {MORLET_PATH, NIVARO_PATH, TESKAR_PATH})
    ASSERT_EQ(::Run({REGSVR_PATH, module}, temp.dir() / "regsvr.out").exitCode, 0) << module;
  const fs::path snapshots = temp.dir() / "snapshots";
  const std::string output = (temp.dir() / "halvor.out").string();
  pid_t halvor = ::fork();
  if (halvor == 0) {
    // Headless: SDL's dummy video driver. The ignore is what the program inherits.
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    ::signal(SIGINT, SIG_IGN);
    ::freopen(output.c_str(), "w", stdout);
    ::freopen(output.c_str(), "a", stderr);
    ::alarm(120);  // a program that never ends fails the test instead of stalling the suite
    ::execl(HALVOR_PATH, HALVOR_PATH, "--snapshots", snapshots.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ASSERT_GT(halvor, 0);
  // The first screen's picture is written once the program has set up its signals and shown the screen.
  bool up = false;
  for (int i = 0; i < 2000 && !up; ++i) {
    up = fs::exists(snapshots / "Form6.png");
    if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(up) << "the first screen never came up\n" << ReadFile(output);
  ::kill(halvor, SIGINT);
  // Pending together, SIGINT (2) is delivered before SIGTERM (15): had it ended
  // the program, SIGTERM would find it gone and the status would say SIGINT.
  ::kill(halvor, SIGTERM);
  int status = 0;
  ASSERT_EQ(::waitpid(halvor, &status, 0), halvor);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << "\n"
                                 << ReadFile(output);
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM) << ReadFile(output);
}

}  // namespace
