#pragma once
// A dial's tick fan as the drawing rules give it: main ticks 0..divisions
// spread evenly from the Min end to the Max end, auxDivisions - 1 auxiliary
// ticks spread evenly between each two, every one a line in the one scale
// pen, and after each main tick its value when one is drawn. PaintTickFan
// paints exactly that picture, with work bounded by the lines that differ,
// not by the counts.
#include <cstdint>
#include <functional>

#include "dial_belts.h"
#include "dial_support.h"
#include "hidden_values.h"
#include "meterctl/draw/value_maps.h"

namespace teskar {

// One tick line, drawn from `from` to `to` (a thin pen leaves `to` out).
struct TickLine {
  POINT from{}, to{};
  bool operator==(const TickLine& other) const {
    return from.x == other.from.x && from.y == other.from.y && to.x == other.to.x && to.y == other.to.y;
  }
};

struct TickFan {
  POINT centre{};
  double minAngle = 0, maxAngle = 0;  // the Min and Max ends, radians
  int32_t divisions = -1;             // main ticks 0..divisions; none when negative
  int32_t auxDivisions = 0;           // auxiliary ticks 1..auxDivisions-1 before each main tick but the first
  int32_t mainEnd = 0, auxEnd = 0;    // where main and auxiliary ticks end
  // Where a tick starts: at beltStart when its value lies in a shown belt, else at rimStart.
  int32_t rimStart = 0, beltStart = 0;
  BeltMembership belts{};
  int32_t penWidth = 0;  // the scale pen's, in pixels

  double MainAngle(int32_t i) const { return MapIndexToDouble(minAngle, maxAngle, 0, divisions, i, false); }
  double MainValue(int32_t i) const {
    return MapIndexToDouble(belts.values.min, belts.values.max, 0, divisions, i, false);
  }
  // The j-th auxiliary tick after the main tick at `previous`, toward the one at `next`.
  double AuxAngle(double previous, double next, int32_t j) const {
    return MapIndexToDouble(previous, next, 0, auxDivisions, j, false);
  }
  double AuxValue(double angle) const {
    return MapDouble(belts.values.min, belts.values.max, minAngle, maxAngle, angle, false);
  }
  bool StartVaries() const { return rimStart != beltStart; }
  int32_t StartFor(double value) const { return StartVaries() && belts.Holds(value) ? beltStart : rimStart; }
  TickLine MainLine(int32_t i) const {
    const double angle = MainAngle(i);
    return {Polar(centre, angle, StartFor(MainValue(i))), Polar(centre, angle, mainEnd)};
  }
};

// The tick values drawn after the main ticks: `values` is asked for each main
// tick in order (none: the dial shows no values) and `draw` draws one. With
// `inkBox` (only on a context that draws pixels one to one, the font's ink
// known or bounded) the painter may tell which pixels a value can change.
struct FanTexts {
  VisibleValues* values = nullptr;
  std::function<void(const VisibleValue&)> draw;
  std::function<RECT(const VisibleValue&)> inkBox;
  // Values in the lines' own colour: each paints its pixels in the one
  // colour, so lines and values can be painted in any order.
  bool inLineColour = false;
};

// A dial's values for its fan: drawn with `align` in the dial's colour for
// them (the text colour selected), their ink probed when first asked.
FanTexts DialValueTexts(gdi::DeviceContext& dc, const TickFont& font, const TeskarLook& look, VisibleValues& values,
                        uint32_t align);

// The fan in the scale pen (selected) and the values after their ticks, as
// far as they can change a pixel in the rules' order: between two values the
// lines are one union, each distinct line once, painted in one call; a value
// that the next one drawn repeats exactly is left to that one. With `inkBox`
// every distinct line is painted once first; after that a line is painted
// again only where a value drawn since may have left its colour, and a value
// (or a piece of one) that a later main tick paints over entirely is not
// drawn. Values in the lines' colour come after all lines.
void PaintTickFan(gdi::DeviceContext& dc, const TickFan& fan, const FanTexts& texts);

// What the dials hand their fans to: PaintTickFan, unless a test has put a
// reference that draws every line whole in its place.
using TickFanPainter = void (*)(gdi::DeviceContext&, const TickFan&, const FanTexts&);
TickFanPainter& ThreadTickFanPainter();

}  // namespace teskar
