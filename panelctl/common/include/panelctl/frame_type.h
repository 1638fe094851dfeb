#pragma once
// The bevelled frame kinds (FrameTypeConstants).
#include <cstdint>

enum FrameTypeConstants : int16_t {
  ftNone = 0,
  ftSunk = 1,
  ftRaised = 2,
  ftGroove = 3,
  ftBank = 4,
};
