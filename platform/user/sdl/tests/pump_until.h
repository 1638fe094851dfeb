#pragma once
// Waiting in a test that owns the SDL window: the window messages are
// pumped while the condition is polled.
#include "user/message_loop.h"
#include "x_waits.h"

template <typename Ready>
bool PumpUntil(Ready ready, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
  return WaitUntil(
      [&] {
        PumpWaitingMessages();
        return ready();
      },
      limit);
}

// Pumps until the SDL window named `title` is mapped, then once more so that
// what the windows painted is on it.
inline bool PumpUntilMapped(const std::string& title) {
  bool mapped = PumpUntil([&] { return !MappedWindow("^" + title + "$").empty(); });
  PumpWaitingMessages();
  return mapped;
}
