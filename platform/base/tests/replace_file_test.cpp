#include "base/replace_file.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class ReplaceFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "replace-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  // The names in the test's folder, sorted: a temporary file left behind shows here.
  std::vector<std::string> Names() const { return NamesIn(dir_); }
  static std::vector<std::string> NamesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

// What `body` answers when run in a child process (so that its limits and
// mounts stay there); the child is ended after 60 s should it wait for good.
std::string InChild(const std::function<std::string()>& body) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "no pipe";
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeFds[0]);
    ::alarm(60);
    std::string answer = body();
    ssize_t written = ::write(pipeFds[1], answer.data(), answer.size());
    ::_exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 1);
  }
  ::close(pipeFds[1]);
  std::string answer;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<size_t>(n));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
  return answer;
}

TEST_F(ReplaceFileTest, TheNewBytesReplaceTheWholeFileWhichKeepsItsPermissions) {
  const std::string file = Path("form.bin");
  Put(file, std::string(5000, 'o'));
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  std::string why;
  ASSERT_TRUE(ReplaceFile(file, std::string_view("new"), &why)) << why;
  EXPECT_EQ(Contents(file), "new");
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(Names(), std::vector<std::string>{"form.bin"});

  const std::vector<uint8_t> bytes = {0, 1, 2, 0xFF};
  ASSERT_TRUE(ReplaceFile(Path("fresh.bin"), bytes, &why)) << why;
  EXPECT_EQ(Contents(Path("fresh.bin")), std::string("\0\1\2\xFF", 4));
  EXPECT_EQ(Names(), (std::vector<std::string>{"form.bin", "fresh.bin"}));
}

TEST_F(ReplaceFileTest, ALinkStaysALinkAndTheFileItLeadsToIsReplaced) {
  fs::create_directory(dir_ / "real");
  Put(Path("real/target.png"), "old");
  fs::create_symlink("real/target.png", dir_ / "link.png");
  std::string why;
  ASSERT_TRUE(ReplaceFile(Path("link.png"), std::string_view("new"), &why)) << why;
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.png"));
  EXPECT_EQ(Contents(Path("real/target.png")), "new");
  EXPECT_EQ(NamesIn(dir_ / "real"), std::vector<std::string>{"target.png"});
}

// A FIFO, a folder, a device or a socket in the target's place is refused
// before anything is written. The FIFO has a reader, so that opening it to
// write could not wait: had anything been written, the reader would hold it.
TEST_F(ReplaceFileTest, WhatIsNoRegularFileIsRefusedBeforeAnythingIsWritten) {
  ASSERT_EQ(::mkfifo(Path("fifo.png").c_str(), 0644), 0);
  int reader = ::open(Path("fifo.png").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  fs::create_directory(dir_ / "folder.png");
  int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", Path("socket.png").c_str());
  ASSERT_EQ(::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  fs::create_symlink("fifo.png", dir_ / "link-to-fifo.png");
  const std::vector<std::string> before = Names();

  struct Case {
    std::string path, cause;
  };
  const Case cases[] = {
      {Path("fifo.png"), "it is a FIFO"},        {Path("link-to-fifo.png"), "it is a FIFO"},
      {Path("folder.png"), "it is a directory"}, {Path("socket.png"), "it is a socket"},
      {"/dev/null", "it is a character device"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(ReplaceFile(c.path, std::string_view("bytes"), &why)) << c.path;
    EXPECT_EQ(why, "cannot write " + c.path + ": " + c.cause);
  }
  char got[8];
  EXPECT_EQ(::read(reader, got, sizeof got), 0) << "the FIFO was written";
  EXPECT_EQ(Names(), before);
  EXPECT_TRUE(fs::is_empty(dir_ / "folder.png"));
  ::close(reader);
  ::close(server);
}

// A write that fails midway (the file-size limit, a full file system, a
// folder that is not there) keeps the old file byte for byte, leaves no
// temporary file and names the file and the cause.
TEST_F(ReplaceFileTest, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
  const std::string file = Path("form.bin");
  const std::string old(101, 'g');
  Put(file, old);
  const std::string big(20000, 'n');

  std::string answer = InChild([&] {
    rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ReportFileSizeLimitAsWriteError();
    std::string why;
    return ReplaceFile(file, std::string_view(big), &why) ? std::string("written") : why;
  });
  EXPECT_EQ(answer, "cannot write " + file + ": File too large");
  EXPECT_EQ(Contents(file), old);
  EXPECT_EQ(Names(), std::vector<std::string>{"form.bin"});

  std::string why;
  EXPECT_FALSE(ReplaceFile(Path("missing/form.bin"), std::string_view(big), &why));
  EXPECT_EQ(why, "cannot write " + Path("missing/form.bin") + ": cannot create a file beside it in " + Path("missing") +
                     ": No such file or directory");
  EXPECT_EQ(Names(), std::vector<std::string>{"form.bin"});
}

// On a small file system filled up: needs the right to mount one in a mount
// namespace of its own (root in this test's setting), else it is skipped.
TEST_F(ReplaceFileTest, AFullFileSystemKeepsTheOldFile) {
  const fs::path tiny = dir_ / "tiny";
  fs::create_directory(tiny);
  const std::string file = (tiny / "form.bin").string();
  std::string answer = InChild([&]() -> std::string {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", tiny.c_str(), "tmpfs", 0, "size=64k") != 0)
      return "no mount";
    const std::string old(101, 'g');
    std::string why;
    if (!ReplaceFile(file, std::string_view(old), &why)) return why;
    // Fill the file system.
    int filler = ::open((tiny / "filler").c_str(), O_WRONLY | O_CREAT, 0644);
    const std::string block(4096, 'f');
    while (::write(filler, block.data(), block.size()) > 0) {
    }
    ::close(filler);
    if (ReplaceFile(file, std::string_view(std::string(20000, 'n')), &why)) return "written";
    bool kept = Contents(file) == old;
    std::string names;
    for (const std::string& name : NamesIn(tiny)) names += " " + name;
    return why + (kept ? "; old file kept;" : "; old file changed;") + names;
  });
  if (answer == "no mount") GTEST_SKIP() << "no small file system can be mounted here";
  EXPECT_EQ(answer, "cannot write " + file + ": No space left on device; old file kept; filler form.bin");
}

}  // namespace
