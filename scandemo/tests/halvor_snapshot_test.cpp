// Halvor's snapshots (--snapshots FOLDER) on SDL's headless video driver: a
// screen that cannot be written whole is named with its cause, the picture
// written before stays byte for byte, no temporary file is left, and the
// program goes on (SIGTERM still ends it with 128 + 15): a FIFO in the
// picture's place does not stop it, nor does the file-size limit end it.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "temp_registry.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Halvor writing its snapshots to `snapshots`, with `prepare` run in its
// process first; once its output holds `awaited`, SIGTERM ends it. The exit
// status (-1 when a signal ended it) and the output.
ProgramResult RunUntil(const fs::path& snapshots, const fs::path& output, const std::function<void()>& prepare,
                       const std::string& awaited) {
  pid_t halvor = ::fork();
  if (halvor == 0) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    ::freopen(output.c_str(), "w", stdout);
    ::freopen(output.c_str(), "a", stderr);
    ::alarm(120);  // a program that never ends fails the test instead of stalling the suite
    prepare();
    ::execl(HALVOR_PATH, HALVOR_PATH, "--snapshots", snapshots.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ProgramResult result;
  if (halvor < 0) return result;
  for (int i = 0; i < 2000 && ReadFile(output).find(awaited) == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ::kill(halvor, SIGTERM);
  int status = 0;
  if (::waitpid(halvor, &status, 0) == halvor && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  result.output = ReadFile(output);
  return result;
}

TEST(HalvorSnapshots, AScreenThatCannotBeWrittenIsNamedAndThePictureBeforeItKept) {
  TempRegistry temp;
  for (const char* module : {MORLET_PATH, NIVARO_PATH, TESKAR_PATH})
    ASSERT_EQ(::Run({REGSVR_PATH, module}, temp.dir() / "regsvr.out").exitCode, 0) << module;
  const fs::path snapshots = temp.dir() / "snapshots";
  const std::string first = (snapshots / "Form6.png").string();
  fs::create_directory(snapshots);

  // A FIFO with no reader: opening it to write would wait for one.
  ASSERT_EQ(::mkfifo(first.c_str(), 0644), 0);
  auto r = RunUntil(
      snapshots, temp.dir() / "fifo.out", [] {}, "Form6.png");
  EXPECT_THAT(r.output, HasSubstr("halvor: cannot write " + first + ": it is a FIFO\n"));
  EXPECT_EQ(r.exitCode, 128 + SIGTERM) << r.output;
  fs::remove(first);

  // The screen's picture is larger than the limit; the one there before is small.
  const std::string before = "not the screen";
  WriteFile(first, before);
  r = RunUntil(
      snapshots, temp.dir() / "limit.out",
      [] {
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
      },
      "Form6.png");
  EXPECT_THAT(r.output, HasSubstr("halvor: cannot write " + first + ": File too large\n"));
  EXPECT_EQ(r.exitCode, 128 + SIGTERM) << r.output;
  EXPECT_TRUE(ReadFile(first) == before) << "the picture before was changed";
  size_t entries = 0;
  for (const auto& entry : fs::directory_iterator(snapshots)) entries += entry.is_regular_file() ? 1 : 100;
  EXPECT_EQ(entries, 1u) << "a temporary file was left";
}

}  // namespace
