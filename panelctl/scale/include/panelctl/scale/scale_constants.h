#pragma once
// DyScale's enumerations: which way the scale runs, the shape of its ticks,
// and on which side of the tick band the labels stand.
#include <cstdint>

#include "com/type_description.h"

namespace nivaro {

enum ScaleDirectionConstants : int16_t {
  sdVert = 0,  // first tick at the bottom
  sdHorz = 1,  // first tick at the left
};

enum ScaleTypeConstants : int16_t {
  stLine = 0,      // line ticks
  stBaseLine = 1,  // line ticks on a base line
  stDot = 2,       // dots
};

enum ShowPositionConstants : int16_t {
  spLeftUp = 0,     // labels left of a vertical band (at the right edge), above a horizontal one
  spRightDown = 1,  // labels right of a vertical band (at the left edge), below a horizontal one
};

// The enumerations as NivaroLib describes them.
inline EnumDesc ScaleDirectionConstantsDesc() {
  return {"ScaleDirectionConstants", "", 0, {{"sdVert", sdVert, "縦方向"}, {"sdHorz", sdHorz, "横方向"}}};
}
inline EnumDesc ScaleTypeConstantsDesc() {
  return {"ScaleTypeConstants",
          "",
          0,
          {{"stLine", stLine, "線目盛りのみ"},
           {"stBaseLine", stBaseLine, "線目盛り＋ベースライン"},
           {"stDot", stDot, "丸目盛りのみ"}}};
}
inline EnumDesc ShowPositionConstantsDesc() {
  return {"ShowPositionConstants",
          "",
          0,
          {{"spLeftUp", spLeftUp, "目盛りの左／上側"}, {"spRightDown", spRightDown, "目盛りの右／下側"}}};
}

}  // namespace nivaro
