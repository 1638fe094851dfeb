/*
 * Works out which of the Lo, Middle and Hi belts a look shows as angle sectors on a scale, and
 * makes the pens and brushes to paint them. ShownBeltsOf maps each limit onto the scale with
 * clamping, then adds the belts in order, each one's Min-side edge taken from the belts before it.
 */
#include "dial_belts.h"

#include <algorithm>

#include "meterctl/draw/value_maps.h"

namespace teskar {

ShownBelts ShownBeltsOf(const TeskarLook& look, const ValueFrame& values, double minEnd, double maxEnd) {
  ShownBelts shown;
  auto add = [&](size_t belt, double from, double to, bool fromScaleEnd, bool toScaleEnd) {
    shown.sectors[shown.count++] = {belt, from, to, fromScaleEnd, toScaleEnd};
  };
  // Clamped, so a LoLimit outside Min..Max lands on a scale end rather than past it.
  const double loAngle = MapDouble(minEnd, maxEnd, values.min, values.max, values.loLimit, true);
  if (look.showLoBelt && values.loLimit > values.min) add(0, loAngle, minEnd, false, true);
  // Where the next belt toward Max ends on its Min side.
  double minSideEdge = std::min(loAngle, minEnd);
  const double hiAngle = MapDouble(minEnd, maxEnd, values.min, values.max, values.hiLimit, true);
  if (look.showMiddleBelt && values.loLimit < values.max && values.hiLimit > values.min &&
      values.hiLimit > values.loLimit)
    add(1, hiAngle, minSideEdge, false, false);
  // For example, with a Min end of 4, a Max end of 1, values 0..100, LoLimit 20 and HiLimit 80: Lo
  // is 3.4..4, Middle 1.6..3.4 and Hi 1..1.6.
  minSideEdge = std::min(minSideEdge, hiAngle);
  if (look.showHiBelt && values.hiLimit < values.max) add(2, maxEnd, minSideEdge, true, false);
  return shown;
}

// One brush and one pen per belt, indexed 0 Lo, 1 Middle, 2 Hi to match BeltSector::belt.
BeltInks::BeltInks(const TeskarLook& look, int32_t penWidth)
    : brushes_{OwnedObject<HBRUSH>(CreateSolidBrush(look.loColor)),
               OwnedObject<HBRUSH>(CreateSolidBrush(look.middleColor)),
               OwnedObject<HBRUSH>(CreateSolidBrush(look.hiColor))},
      pens_{OwnedObject<HPEN>(CreatePen(PS_SOLID, penWidth, look.loColor)),
            OwnedObject<HPEN>(CreatePen(PS_SOLID, penWidth, look.middleColor)),
            OwnedObject<HPEN>(CreatePen(PS_SOLID, penWidth, look.hiColor))} {}

}  // namespace teskar
