#pragma once
// DyRotary's two enumerations: how the knob sets its value
// (VolumeTypeConstants) and how it is drawn (KnobTypeConstants).
#include <cstdint>

#include "com/type_description.h"

namespace nivaro {

enum VolumeTypeConstants : int16_t {
  vtVolume = 0,  // free: Value anywhere between Min and Max
  vtSwitch = 1,  // stepped: RotationValue, one of 0 .. RotationDivision
};

enum KnobTypeConstants : int16_t {
  ktEllipse = 0,   // a round sunk disc
  ktTriangle = 1,  // a shaded triangular pointer
};

// The enumerations as NivaroLib describes them.
inline EnumDesc VolumeTypeConstantsDesc() {
  return {"VolumeTypeConstants", "", 0, {{"vtVolume", vtVolume, "フリー"}, {"vtSwitch", vtSwitch, "段階付き"}}};
}
inline EnumDesc KnobTypeConstantsDesc() {
  return {"KnobTypeConstants", "", 0, {{"ktEllipse", ktEllipse, "まる"}, {"ktTriangle", ktTriangle, "三角"}}};
}

}  // namespace nivaro
