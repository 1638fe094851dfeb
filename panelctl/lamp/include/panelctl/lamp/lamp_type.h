#pragma once
// The shape of a DyLamp's face (LampTypeConstants).
#include <cstdint>

#include "com/type_description.h"

namespace nivaro {

enum LampTypeConstants : int16_t {
  ltSquare = 0,   // a square face, corners rounded by RoundRate
  ltEllipse = 1,  // a round face
};

// The enumeration as NivaroLib describes it.
inline EnumDesc LampTypeConstantsDesc() {
  return {"LampTypeConstants", "", 0, {{"ltSquare", ltSquare, "四角"}, {"ltEllipse", ltEllipse, "丸型"}}};
}

}  // namespace nivaro
