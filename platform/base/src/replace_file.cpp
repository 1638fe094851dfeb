#include "base/replace_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// What a path that exists and is no regular file is, as the end of "it ...".
const char* KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "is a FIFO";
  if (S_ISDIR(mode)) return "is a directory";
  if (S_ISCHR(mode)) return "is a character device";
  if (S_ISBLK(mode)) return "is a block device";
  if (S_ISSOCK(mode)) return "is a socket";
  return "is not a regular file";
}

// The folder part ("." when there is none) and the name part of a path.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The file a path names once the symbolic links in its last part are followed
// (the system follows those in the folders). False with errno set when a link
// cannot be read or the chain does not end.
bool FollowLinks(std::string* path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info {};
    if (::lstat(path->c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    std::string target(static_cast<size_t>(info.st_size) + 256, '\0');
    ssize_t n = ::readlink(path->c_str(), target.data(), target.size());
    if (n < 0) return false;
    target.resize(static_cast<size_t>(n));
    *path = target.starts_with('/') ? target : SplitPath(*path).first + "/" + target;
  }
  errno = ELOOP;
  return false;
}

// Writes every byte; 0, or the errno of the write that failed.
int WriteAll(int fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;  // a write that makes no progress never will
    bytes = bytes.subspan(static_cast<size_t>(n));
  }
  return 0;
}

// A new file in `folder` no other writer has: created exclusively, never
// through a link. -1 with errno set when none can be made.
int CreateBeside(const std::string& folder, const std::string& name, mode_t mode, std::string* created) {
  static std::atomic<unsigned> serial{0};
  const std::string stem = folder + "/" + ReplacementPrefix(name) + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    *created = stem + std::to_string(serial++);
    int fd = ::open(created->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

std::string ReplacementPrefix(std::string_view name) {
  // Short enough that the suffix never makes the name too long for the folder.
  return "." + std::string(name.substr(0, 200)) + ".tmp-";
}

bool ReplaceFile(const std::string& path, std::span<const uint8_t> bytes, std::string* why) {
  auto fail = [&](const std::string& cause) {
    *why = "cannot write " + path + ": " + cause;
    return false;
  };
  std::string target = path;
  if (!FollowLinks(&target)) return fail(std::strerror(errno));
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return fail(std::strerror(errno));
  if (exists && !S_ISREG(old.st_mode)) return fail(std::string("it ") + KindOf(old.st_mode));
  auto [folder, name] = SplitPath(target);
  if (name.empty()) return fail(std::strerror(EISDIR));

  // A new file takes the usual permissions (under the umask); a replaced one keeps its own.
  std::string temp;
  int fd = CreateBeside(folder, name, exists ? 0600 : 0666, &temp);
  if (fd < 0) return fail("cannot create a file beside it in " + folder + ": " + std::strerror(errno));
  int error = exists && ::fchmod(fd, old.st_mode & 07777) != 0 ? errno : 0;
  if (!error) error = WriteAll(fd, bytes);
  if (!error && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && !error) error = errno;
  if (!error && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error) {
    ::unlink(temp.c_str());
    return fail(std::strerror(error));
  }
  // Makes the rename itself durable; the file is in place whatever this answers.
  if (int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool ReplaceFile(const std::string& path, std::string_view text, std::string* why) {
  return ReplaceFile(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), why);
}

void ReportFileSizeLimitAsWriteError() { ::signal(SIGXFSZ, SIG_IGN); }
