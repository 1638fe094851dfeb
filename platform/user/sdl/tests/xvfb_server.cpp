#include "xvfb_server.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

extern char** environ;

namespace {

bool Exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

// The process named in an X server's lock file, or -1.
pid_t LockOwner(const std::string& path) {
  std::ifstream lock(path);
  long pid = -1;
  if (!(lock >> pid)) return -1;
  return static_cast<pid_t>(pid);
}

}  // namespace

bool HaveProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string candidate = dirs.substr(start, end - start) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

bool XvfbServer::Start(int width, int height) {
  for (int number = 90; number < 160; ++number) {
    std::string n = std::to_string(number);
    if (Exists("/tmp/.X11-unix/X" + n) || Exists("/tmp/.X" + n + "-lock")) continue;
    std::string display = ":" + n;
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // -noreset: the server stays up as one client leaves and the next comes;
    // otherwise a client connecting during the reset finds no display.
    std::vector<std::string> args = {"Xvfb", display, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, argv.data(), environ) != 0) return false;
    for (int i = 0; i < 100; ++i) {
      // The server is ours only when its lock names our process: two tests
      // starting at once may race for the same number.
      if (Exists("/tmp/.X11-unix/X" + n) && LockOwner("/tmp/.X" + n + "-lock") == pid_) {
        name_ = display;
        return true;
      }
      int status;
      if (waitpid(pid_, &status, WNOHANG) == pid_) break;  // lost a race for the number: try the next
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
  }
  return false;
}

void XvfbServer::End() {
  if (pid_ > 0) kill(pid_, SIGTERM);
}

XvfbServer::~XvfbServer() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
}
