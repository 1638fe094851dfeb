/*
 * Opens a path read-only and sorts it into a regular file, a missing path, a directory, something
 * else, or an error, keeping the descriptor only for a regular file. Open first opens without
 * blocking, then classifies the descriptor with fstat, then clears the non-blocking flag on a
 * regular file. ReadAll copies the whole file into a string or byte vector under a size cap.
 * StatusOfPath classifies a path by stat without opening it. Problem and StatusOfPath turn a
 * status and its saved errno into a phrase.
 */
#include "base/regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {

RegularFile::Status StatusOf(mode_t mode) {
  if (S_ISREG(mode)) return RegularFile::Status::kOpen;
  return S_ISDIR(mode) ? RegularFile::Status::kDirectory : RegularFile::Status::kNotRegular;
}

// A phrase to follow the path's name. kOpen gives an empty text, and kError leaves the switch to
// append strerror of the saved errno.
std::string Describe(RegularFile::Status status, int error) {
  switch (status) {
    case RegularFile::Status::kOpen: return "";
    case RegularFile::Status::kMissing: return "does not exist";
    case RegularFile::Status::kDirectory: return "is a directory";
    case RegularFile::Status::kNotRegular: return "is not a regular file";
    case RegularFile::Status::kError: break;
  }
  return std::string("cannot be opened: ") + std::strerror(error);
}

template <class Bytes>
bool ReadInto(int fd, Bytes& out, size_t maxBytes) {
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    // The room left is maxBytes minus min(maxBytes, size), so an out already past the cap has zero
    // room rather than a wrapped huge one. For example, with cap 100, 90 bytes held and 20 read,
    // 20 > 10 fails with EFBIG; earlier chunks stay in out.
    if (static_cast<size_t>(n) > maxBytes - std::min(maxBytes, out.size())) {
      errno = EFBIG;
      return false;
    }
    out.insert(out.end(), buffer, buffer + n);
  }
}

}  // namespace

RegularFile RegularFile::Open(const std::string& path) {
  RegularFile file;
  // Non-blocking: opening a FIFO for reading would otherwise wait for a writer.
  file.fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (file.fd_ < 0) {
    file.error_ = errno;
    // ENOENT and EISDIR are classified here because there is no descriptor to fstat.
    file.status_ = errno == ENOENT ? Status::kMissing : errno == EISDIR ? Status::kDirectory : Status::kError;
    return file;
  }
  if (::fstat(file.fd_, &file.info_) != 0) {
    file.error_ = errno;
    file.status_ = Status::kError;
  } else {
    file.status_ = StatusOf(file.info_.st_mode);
  }
  // A regular file reads the same either way; the flag goes so that reads are plain ones.
  if (file.status_ == Status::kOpen && ::fcntl(file.fd_, F_SETFL, ::fcntl(file.fd_, F_GETFL) & ~O_NONBLOCK) != 0) {
    file.error_ = errno;
    file.status_ = Status::kError;
  }
  // Closing and storing -1 leaves only regular files with a descriptor, so the destructor closes
  // nothing else.
  if (file.status_ != Status::kOpen) ::close(std::exchange(file.fd_, -1));
  return file;
}

RegularFile::~RegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

// The source is left with -1, so only one of the two objects closes the descriptor.
RegularFile::RegularFile(RegularFile&& other) noexcept
    : status_(other.status_), fd_(std::exchange(other.fd_, -1)), error_(other.error_), info_(other.info_) {}

std::string RegularFile::Problem() const { return Describe(status_, error_); }

bool RegularFile::ReadAll(std::string& out, size_t maxBytes) { return ReadInto(fd_, out, maxBytes); }

bool RegularFile::ReadAll(std::vector<unsigned char>& out, size_t maxBytes) { return ReadInto(fd_, out, maxBytes); }

RegularFile::Status StatusOfPath(const std::string& path, std::string* problem) {
  struct stat info {};
  int error = 0;
  RegularFile::Status status = RegularFile::Status::kError;
  if (::stat(path.c_str(), &info) == 0) {
    status = StatusOf(info.st_mode);
  } else {
    error = errno;
    // ENOTDIR, a folder part that is not a folder, also counts as missing. A null problem skips
    // the phrase.
    if (error == ENOENT || error == ENOTDIR) status = RegularFile::Status::kMissing;
  }
  if (problem) *problem = Describe(status, error);
  return status;
}
