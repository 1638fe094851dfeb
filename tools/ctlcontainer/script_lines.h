#pragma once
// The lines of a script, read from a file descriptor (a file, a pipe, a FIFO,
// standard input) up to its end. A line longer than kMaxScriptLineBytes is
// not taken in: a script has no such lines, and one without end (a device
// such as /dev/zero) would otherwise grow without bound.
#include <cstddef>
#include <string>
#include <vector>

inline constexpr size_t kMaxScriptLineBytes = size_t{1} << 20;

class ScriptLines {
 public:
  enum class Next { kLine, kEnd, kTooLong, kReadError };

  explicit ScriptLines(int fd) : fd_(fd) {}
  // The next line without its newline (the last line may have none). After
  // kTooLong or kReadError (error() holds the read's errno) call no more.
  Next Read(std::string* line);
  // The number of the line Read last answered (or stopped in), from 1.
  size_t number() const { return number_; }
  int error() const { return error_; }

 private:
  bool Fill();

  int fd_;
  std::vector<char> buffer_ = std::vector<char>(64 * 1024);
  size_t begin_ = 0, end_ = 0;
  size_t number_ = 0;
  int error_ = 0;
  bool atEnd_ = false;
};
