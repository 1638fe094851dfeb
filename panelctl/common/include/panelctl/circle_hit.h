#pragma once
// Whether a point lies in the circle of a rectangle: radius half the width,
// centre (left + r, top + r), distance truncated to whole pixels.
#include "gdi/types.h"

namespace nivaro {

bool PtInCircle(int32_t x, int32_t y, const RECT& r);

}  // namespace nivaro
