#pragma once
// The four shapes of a DySwitch (SwitchTypeConstants).
#include <cstdint>

#include "com/type_description.h"

namespace nivaro {

enum SwitchTypeConstants : int16_t {
  stSquarePush = 0,
  stEllipsePush = 1,
  stVertSlide = 2,  // on in the upper half
  stHorzSlide = 3,  // on in the right half
};

inline bool IsPushType(int16_t type) { return type == stSquarePush || type == stEllipsePush; }
inline bool IsSlideType(int16_t type) { return type == stVertSlide || type == stHorzSlide; }

// The enumeration as NivaroLib describes it.
inline EnumDesc SwitchTypeConstantsDesc() {
  return {"SwitchTypeConstants",
          "",
          0,
          {{"stSquarePush", stSquarePush, "角型プッシュ"},
           {"stEllipsePush", stEllipsePush, "丸型プッシュ"},
           {"stVertSlide", stVertSlide, "縦形スライド"},
           {"stHorzSlide", stHorzSlide, "横形スライド"}}};
}

}  // namespace nivaro
