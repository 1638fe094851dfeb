#pragma once
// A private X server for a test: Xvfb on a free display number, stopped
// when the object goes.
#include <sys/types.h>

#include <string>

bool HaveProgram(const std::string& name);

class XvfbServer {
 public:
  XvfbServer() = default;
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;
  ~XvfbServer();

  // Starts the server and waits until it takes connections. False on failure.
  bool Start(int width, int height);
  const std::string& displayName() const { return name_; }
  // Ends the server now, as a logout does: its clients lose their
  // connections. Returns at once; the object still collects the process.
  void End();

 private:
  pid_t pid_ = -1;
  std::string name_;
};
