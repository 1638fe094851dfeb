#pragma once
// Opening a file named from outside (a registry path, a picture or stream file
// in a script) for reading. Only a regular file is read: a FIFO or a device
// would block the open or read forever (or endlessly), a directory has no
// bytes. The open never waits: it is non-blocking until fstat says what the
// path names.
#include <sys/stat.h>

#include <cstddef>
#include <string>
#include <vector>

class RegularFile {
 public:
  enum class Status { kOpen, kMissing, kDirectory, kNotRegular, kError };

  // Follows symbolic links. On kError, error() holds the errno of the open or fstat.
  static RegularFile Open(const std::string& path);
  ~RegularFile();
  RegularFile(RegularFile&& other) noexcept;
  RegularFile& operator=(RegularFile&&) = delete;

  Status status() const { return status_; }
  bool open() const { return status_ == Status::kOpen; }
  int fd() const { return fd_; }
  // What fstat says of the open file.
  const struct stat& info() const { return info_; }
  int error() const { return error_; }
  // Why the file is not open, as the end of a sentence that starts with its
  // name: "does not exist", "is a directory", "is not a regular file", or
  // "cannot be opened: <system error>". Empty when it is open.
  std::string Problem() const;

  // Reads the whole file from where it stands. False with errno set on a read
  // error, and with EFBIG when it holds more than maxBytes.
  bool ReadAll(std::string& out, size_t maxBytes);
  bool ReadAll(std::vector<unsigned char>& out, size_t maxBytes);

 private:
  RegularFile() = default;
  Status status_ = Status::kError;
  int fd_ = -1;
  int error_ = 0;
  struct stat info_ {};
};

// What a path names, without opening it (symbolic links followed): kOpen for
// a regular file. problem, when given, gets RegularFile::Problem's words.
RegularFile::Status StatusOfPath(const std::string& path, std::string* problem = nullptr);
