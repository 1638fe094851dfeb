#pragma once
// What the tests on a private X server wait for, instead of sleeping a fixed
// time: a condition polled until it holds or a bounded deadline passes (a
// line logged, a file written, a message arrived), a window mapped, a
// process ended.
#include <stdio.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

// Polls `ready` every few milliseconds; true once it holds, false when
// `limit` passed first (it is asked once more at the deadline).
template <typename Ready>
bool WaitUntil(Ready ready, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!ready()) {
    if (std::chrono::steady_clock::now() >= end) return ready();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// What a shell command printed, without its last line break.
inline std::string CommandOutput(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
    pclose(pipe);
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// The id of the first mapped window whose name matches the regular
// expression `name`; empty when there is none.
inline std::string MappedWindow(const std::string& name) {
  return CommandOutput("xdotool search --onlyvisible --name '" + name + "' 2>/dev/null | head -1");
}

// The id of that window once it is mapped; empty when none was mapped in time.
inline std::string WaitForMappedWindow(const std::string& name,
                                       std::chrono::milliseconds limit = std::chrono::seconds(30)) {
  std::string window;
  WaitUntil([&] { return !(window = MappedWindow(name)).empty(); }, limit);
  return window;
}

inline std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Waits until the file holds `text`.
inline bool WaitForText(const std::filesystem::path& file, const std::string& text,
                        std::chrono::milliseconds limit = std::chrono::seconds(30)) {
  return WaitUntil([&] { return FileText(file).find(text) != std::string::npos; }, limit);
}

// How often `text` stands in the file.
inline size_t CountText(const std::filesystem::path& file, const std::string& text) {
  const std::string all = FileText(file);
  size_t count = 0;
  for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + text.size())) ++count;
  return count;
}

// The exit status once the process ended; -1 when it did not within `limit`
// (128 when a signal ended it).
inline int WaitExit(pid_t pid, std::chrono::milliseconds limit) {
  int status = 0;
  bool ended = WaitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, limit);
  if (!ended) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}
