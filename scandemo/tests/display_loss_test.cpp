// The programs that show a window on an X server whose server ends under
// them (a logout, a dropped remote display): each ends at once, saying which
// display it lost, with status 1, instead of waiting on the dead connection
// as it tears its window down. A program still running 10 s after its server
// ended is killed and fails the test.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "temp_registry.h"
#include "x_waits.h"
#include "xvfb_server.h"

namespace {

struct LostDisplayCase {
  const char* what;
  std::vector<std::string> command;
  const char* windowName;     // a regular expression for its window's title
  int signalAfterServerEnds;  // sent right after the server was told to end; 0: none
};

TEST(ProgramsOnALostDisplay, EndPromptlyNamingTheDisplay) {
  if (!HaveProgram("Xvfb") || !HaveProgram("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  TempRegistry registry;
  for (const char* module : {MORLET_PATH, NIVARO_PATH, TESKAR_PATH})
    ASSERT_EQ(::Run({REGSVR_PATH, module}, registry.dir() / "regsvr.out").exitCode, 0) << module;
  setenv("SDL_VIDEODRIVER", "x11", 1);
  // SDL's X and D-Bus libraries keep allocations to the end of the process.
  const std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
  setenv("ASAN_OPTIONS", ((asan.empty() ? "" : asan + ":") + "detect_leaks=0").c_str(), 1);

  const LostDisplayCase cases[] = {
      {"halvor", {HALVOR_PATH}, "QX4100", 0},
      // Which comes first decides the status: the signal's when the program
      // was done with the display before the server went, else the lost display's.
      {"halvor, then SIGTERM", {HALVOR_PATH}, "QX4100", SIGTERM},
      {"the interactive container", {CTLCONTAINER_PATH, "--interactive", "NIVARO.DyLevelCtrl.1"}, "^ctlcontainer$", 0},
  };
  for (const LostDisplayCase& c : cases) {
    SCOPED_TRACE(c.what);
    XvfbServer server;
    ASSERT_TRUE(server.Start(1024, 768));
    setenv("DISPLAY", server.displayName().c_str(), 1);
    const auto output = registry.dir() / "program.out";
    Program program(c.command, output);
    ASSERT_GT(program.pid(), 0);
    EXPECT_FALSE(WaitForMappedWindow(c.windowName).empty()) << "no window was mapped\n" << ReadFile(output);

    server.End();
    if (c.signalAfterServerEnds) kill(program.pid(), c.signalAfterServerEnds);
    const int status = WaitExit(program.pid(), std::chrono::seconds(10));
    if (status == -1) kill(program.pid(), SIGKILL), waitpid(program.pid(), nullptr, 0);
    const std::string said = ReadFile(output);
    ASSERT_NE(status, -1) << "still running 10 s after its server ended\n" << said;
    if (c.signalAfterServerEnds && status == 128 + c.signalAfterServerEnds) continue;
    EXPECT_EQ(status, 1) << said;
    EXPECT_NE(said.find("lost the X display " + server.displayName() + " "), std::string::npos) << said;
  }
}

}  // namespace
