/*
 * Reads lines through a 64 KiB buffer: Read copies bytes up to the next newline and calls Fill
 * when the buffer is spent, so one line may span several reads.
 */
#include "script_lines.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

bool ScriptLines::Fill() {
  for (;;) {
    ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error_ = errno;
    // A read error and end of input both end reading; error_ tells them apart.
    if (n <= 0) {
      atEnd_ = true;
      return false;
    }
    begin_ = 0;
    end_ = static_cast<size_t>(n);
    return true;
  }
}

ScriptLines::Next ScriptLines::Read(std::string* line) {
  line->clear();
  if (error_) return Next::kReadError;
  if (atEnd_ && begin_ == end_) return Next::kEnd;
  ++number_;
  bool any = false;
  for (;;) {
    if (begin_ == end_ && !Fill()) {
      if (error_) return Next::kReadError;
      // Bytes after the last newline still make a line; with none, the counted line is taken back.
      if (any) return Next::kLine;
      --number_;
      return Next::kEnd;
    }
    any = true;
    const char* from = buffer_.data() + begin_;
    const char* to = buffer_.data() + end_;
    const char* newline = std::find(from, to, '\n');
    size_t taken = static_cast<size_t>(newline - from);
    // Checked before appending, so the line never grows past the limit.
    if (line->size() + taken > kMaxScriptLineBytes) return Next::kTooLong;
    line->append(from, taken);
    begin_ += taken;
    if (newline != to) {
      ++begin_;
      return Next::kLine;
    }
  }
}
