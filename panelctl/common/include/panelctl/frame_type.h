#pragma once
// The bevelled frame kinds (FrameTypeConstants).
#include <cstdint>

#include "com/type_description.h"

namespace nivaro {

enum FrameTypeConstants : int16_t {
  ftNone = 0,
  ftSunk = 1,
  ftRaised = 2,
  ftGroove = 3,
  ftBank = 4,
};

// The enumeration as NivaroLib describes it.
inline EnumDesc FrameTypeConstantsDesc() {
  return {"FrameTypeConstants",
          "",
          0,
          {{"ftNone", ftNone, "なし"},
           {"ftSunk", ftSunk, "窪み"},
           {"ftRaised", ftRaised, "浮き"},
           {"ftGroove", ftGroove, "凹型"},
           {"ftBank", ftBank, "凸型"}}};
}

// The FrameType list of the controls' pages. Each item begins with its value,
// so the sorted list keeps index = value.
inline constexpr const char* kFrameTypeListItems[] = {"0 - なし", "1 - 窪み", "2 - 浮き", "3 - 凹型", "4 - 凸型"};

}  // namespace nivaro
