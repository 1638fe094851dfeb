#pragma once
// Which dial a DyMeter draws (MeterTypeConstants).
#include <cstdint>

#include "com/type_description.h"

namespace nivaro {

enum MeterTypeConstants : int16_t {
  mtInst = 0,   // instrument dial: a quarter arc over a pivot at the bottom centre
  mtSpeed = 1,  // round dial: a clockwise scale between two free angles
};

// The enumeration as NivaroLib describes it.
inline EnumDesc MeterTypeConstantsDesc() {
  return {"MeterTypeConstants", "", 0, {{"mtInst", mtInst, "計器型"}, {"mtSpeed", mtSpeed, "丸型"}}};
}

}  // namespace nivaro
