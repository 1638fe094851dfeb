/*
 * Turns the stored positions into a DialArc whose Min end lies above its Max end, and gives those
 * ends in single-precision radians.
 */
#include "panelctl/rotary/dial_arc.h"

#include "ctlmodule/angles.h"

namespace nivaro {

namespace {
int32_t Mod360(int32_t degrees) {
  int32_t r = degrees % 360;
  return r < 0 ? r + 360 : r;
}
float Radians(int32_t degrees) { return static_cast<float>(degrees * ctlmodule::kDegreesToRadians); }
}  // namespace

DialArc MakeDialArc(int16_t minPosition, int16_t maxPosition) {
  DialArc arc{Mod360(minPosition), Mod360(maxPosition)};
  // Positions 225 and -45 give maxA 315, so minA becomes 585.
  if (arc.maxA >= arc.minA) arc.minA += 360;
  return arc;
}

float DialArc::MinRadians() const { return Radians(minA); }
float DialArc::MaxRadians() const { return Radians(maxA); }

}  // namespace nivaro
