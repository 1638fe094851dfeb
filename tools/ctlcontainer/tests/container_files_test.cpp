// The files the container writes and the script it reads: a save, paint or
// metafile that cannot be written whole leaves the file before it as it was
// and says why; an output that is no regular file is refused without
// waiting; a script that is a folder or holds a line without end is an error.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "container_script_test.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

class ContainerFilesTest : public ContainerScriptTest {
 protected:
  ContainerFilesTest() : ContainerScriptTest(TESTCTL_PATH) {}
  void SetUp() override {
    ContainerScriptTest::SetUp();
    fs::create_directory(Folder());
  }
  fs::path Folder() const { return temp_.dir() / "out"; }
  std::string File(const std::string& name) const { return (Folder() / name).string(); }
  // The names in the output folder, sorted: a temporary file left behind shows here.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The container on `args` (the script file, or none) with `prepare` run in its process first.
  ProgramResult RunContainer(
      std::vector<std::string> args, const std::function<void()>& prepare = [] {}) {
    args.insert(args.begin(), CTLCONTAINER_PATH);
    return RunPrepared(args, temp_.dir() / "container.out", [&] {
      ::alarm(60);  // a container that waits for good fails the test instead of stalling the suite
      prepare();
    });
  }
};

// Under a file-size limit (ulimit -f, set in the container's process) the
// container is not ended by SIGXFSZ: each write past the limit is refused,
// named with its cause, and the form and picture written before stay byte
// for byte. /dev/full is a device, refused before anything is written.
TEST_F(ContainerFilesTest, AWriteThatFailsKeepsTheFileBeforeItAndSaysWhy) {
  auto r = RunScript("create TESTCTL.TestGaugeCtrl.1\nsave " + File("form.bin") + "\npaint " + File("form.png") +
                     "\nput Caption " + std::string(6000, 'a') + "\nsave " + File("long.bin") + "\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const std::string form = ReadFile(File("form.bin")), png = ReadFile(File("form.png"));
  const std::vector<std::string> before = Names();

  // The long caption's form and the large pictures are each larger than the limit; the output is not.
  WriteFile(temp_.dir() / "script.txt", "load TESTCTL.TestGaugeCtrl.1 " + File("long.bin") + "\nsave " +
                                            File("form.bin") + "\nsize 1000 1000\npaint " + File("form.png") +
                                            "\nmetafile 1000 1000 " + File("form.png") + "\nsave /dev/full\n");
  r = RunContainer({(temp_.dir() / "script.txt").string()}, [] {
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  });
  EXPECT_EQ(r.exitCode, 3)
      << "each failed write is answered by its line, and the script's status says files were lost\n"
      << r.output;
  const std::string tooLarge = "error 0x8003001D 0 cannot write " + File("form.png") + ": File too large\n";
  EXPECT_THAT(r.output, HasSubstr("error 0x8003001D 0 cannot write " + File("form.bin") + ": File too large\n"));
  EXPECT_THAT(r.output, HasSubstr("size 1000 x 1000\n" + tooLarge + tooLarge +
                                  "error 0x8003001D 0 cannot write /dev/full: it is a character device\n"));
  EXPECT_THAT(r.output, Not(HasSubstr("saved")));
  EXPECT_TRUE(ReadFile(File("form.bin")) == form) << "the form saved before was changed";
  EXPECT_TRUE(ReadFile(File("form.png")) == png) << "the picture painted before was changed";
  EXPECT_EQ(Names(), before);
}

// A FIFO (with no reader: opening it to write would wait for one), a folder
// or a device in an output's place is refused for what it is.
TEST_F(ContainerFilesTest, AnOutputThatIsNoRegularFileIsRefusedWithoutWaiting) {
  ASSERT_EQ(::mkfifo(File("fifo").c_str(), 0644), 0);
  fs::create_directory(Folder() / "folder");
  struct Case {
    std::string path, cause;
  };
  const Case cases[] = {
      {File("fifo"), "it is a FIFO"}, {File("folder"), "it is a directory"}, {"/dev/null", "it is a character device"}};
  std::string script = "create TESTCTL.TestGaugeCtrl.1\n";
  for (const Case& c : cases) script += "save " + c.path + "\npaint " + c.path + "\nmetafile 20 10 " + c.path + "\n";
  WriteFile(temp_.dir() / "script.txt", script + "modified\n");
  auto r = RunContainer({(temp_.dir() / "script.txt").string()});
  EXPECT_EQ(r.exitCode, 3) << "the container waited for good, or said nothing of the files it did not write\n"
                           << r.output;
  for (const Case& c : cases) {
    const std::string refused = "error 0x8003001D 0 cannot write " + c.path + ": " + c.cause + "\n";
    EXPECT_THAT(r.output, HasSubstr(refused + refused + refused)) << c.path;
  }
  EXPECT_THAT(r.output, HasSubstr("modified = False\n"));
  EXPECT_TRUE(fs::is_empty(Folder() / "folder"));
}

// A folder as the script (named or as standard input) cannot be read; a line
// longer than 1 MiB (a /dev/zero without any newline) stops the script there.
// A pipe as the script, as process substitution gives, is read like a file.
TEST_F(ContainerFilesTest, AScriptThatIsAFolderOrHoldsAnEndlessLineIsAnError) {
  const std::string folder = Folder().string();
  const std::string create = "create TESTCTL.TestGaugeCtrl.1\n";
  WriteFile(temp_.dir() / "long.txt", create + std::string(2 << 20, 'x') + "\nmodified\n");
  // Standard input from a folder or from a pipe that holds a script.
  auto fromFolder = [&] { ::dup2(::open(folder.c_str(), O_RDONLY), 0); };
  int piped[2];
  ASSERT_EQ(::pipe(piped), 0);
  const std::string pipedScript = create + "modified\n";
  ASSERT_EQ(::write(piped[1], pipedScript.data(), pipedScript.size()), static_cast<ssize_t>(pipedScript.size()));
  ::close(piped[1]);
  auto fromPipe = [&] { ::dup2(piped[0], 0); };
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::function<void()> prepare;
    int exitCode;
    std::string expected;
  };
  const Case cases[] = {
      {"a folder", {folder}, [] {}, 2, "ctlcontainer: cannot read " + folder + ": it is a directory\n"},
      {"a folder as standard input",
       {},
       fromFolder,
       2,
       "ctlcontainer: cannot read standard input: it is a directory\n"},
      {"a line of 2 MiB",
       {(temp_.dir() / "long.txt").string()},
       [] {},
       1,
       "error 0x80070057 0 " + (temp_.dir() / "long.txt").string() +
           " line 2 is longer than 1048576 bytes: the script stops there\n"},
      {"a device without newlines",
       {"/dev/zero"},
       [] {},
       1,
       "error 0x80070057 0 /dev/zero line 1 is longer than 1048576 bytes: the script stops there\n"},
      {"a pipe named as the script", {"/dev/stdin"}, fromPipe, 0, "modified = False\n"},
  };
  for (const Case& c : cases) {
    auto r = RunContainer(c.args, c.prepare);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.name << "\n" << r.output.substr(0, 1000);
    EXPECT_THAT(r.output, HasSubstr(c.expected)) << c.name;
    if (c.exitCode != 0) {
      EXPECT_THAT(r.output, Not(HasSubstr("modified ="))) << c.name;
    }
  }
  ::close(piped[0]);
}

}  // namespace
