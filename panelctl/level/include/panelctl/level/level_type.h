#pragma once
// Which way a DyLevel bar runs (LevelTypeConstants).
#include <cstdint>

#include "com/type_description.h"

namespace nivaro {

enum LevelTypeConstants : int16_t {
  ltVert = 0,  // Min at the bottom
  ltHorz = 1,  // Min at the left
};

// The enumeration as NivaroLib describes it.
inline EnumDesc LevelTypeConstantsDesc() {
  return {"LevelTypeConstants", "", 0, {{"ltVert", ltVert, "縦"}, {"ltHorz", ltHorz, "横"}}};
}

}  // namespace nivaro
