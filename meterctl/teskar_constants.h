#pragma once
// The enumerations of TeskarLib, as values and as the library describes them.
#include <cstdint>

#include "com/type_description.h"

namespace teskar {

enum MousePointerConstants : int16_t {
  mpDefault = 0,
  mpArrow = 1,
  mpCrosshair = 2,
  mpIbeam = 3,
  mpIconPointer = 4,
  mpSizePointer = 5,
  mpSizeNESW = 6,
  mpSizeNS = 7,
  mpSizeNWSE = 8,
  mpSizeWE = 9,
  mpUpArrow = 10,
  mpHourglass = 11,
  mpNoDrop = 12,
  mpArrowHourglass = 13,
  mpArrowQuestion = 14,
  mpSizeAll = 15,
  mpCustom = 99,
};

// The five enumerations with their help strings, in the library's order.
EnumDesc TeskarFrameTypeConstants();
EnumDesc PictureModeConstants();
EnumDesc MousePointerConstantsDesc();
EnumDesc MeterTypeConstants();
EnumDesc NeedleTypeConstants();

}  // namespace teskar
