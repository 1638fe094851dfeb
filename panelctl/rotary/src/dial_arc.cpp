#include "panelctl/rotary/dial_arc.h"

namespace nivaro {

namespace {
int32_t Mod360(int32_t degrees) {
  int32_t r = degrees % 360;
  return r < 0 ? r + 360 : r;
}
}  // namespace

DialArc MakeDialArc(int16_t minPosition, int16_t maxPosition) {
  DialArc arc{Mod360(minPosition), Mod360(maxPosition)};
  if (arc.maxA >= arc.minA) arc.minA += 360;
  return arc;
}

}  // namespace nivaro
