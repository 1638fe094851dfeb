#pragma once
// The fan of tick lines about a knob's dial: from the centre to R for each
// main division i = 0 .. ScaleDivision and to the auxiliary radius for each
// auxiliary division j = 1 .. AuxScaleDivision - 1 between two main ones.
// Every line has the one pen and starts at the centre, so a line to an end
// already drawn at its radius changes no pixel: the fan is drawn as one line
// per distinct end, which a dial's rim bounds (a few times its radius)
// whatever the divisions, and those ends are found without visiting every
// division (a billion of them at 32767 x 32767).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gdi/device_context.h"
#include "panelctl/rotary/dial_arc.h"
#include "panelctl/rotary/draw_rotary.h"

namespace nivaro {

// The end of a line at an angle and a fixed distance: exactly PointAt's
// point (its truncation of extended-precision products), taken from
// double-precision cosine and sine wherever the double product lies too
// far from a whole pixel for the two to truncate differently, and from
// PointAt itself where it does not.
class TickEnds {
 public:
  TickEnds(POINT centre, int32_t distance) : centre_(centre), distance_(distance) {}

  struct Sample {
    POINT end{};
    int32_t right = 0, up = 0;  // the end's offset from the centre, y upwards
    double cos = 0, sin = 0;    // of the angle, for guessing where the end moves next
    float angle = 0;
    bool turned = false;  // cos and sin turned from another sample's, not the library's own
  };
  Sample At(float angle) const;
  // The same end, with cosine and sine turned by the angle's small
  // difference from `near`'s when that is the library's own (as close to
  // the true values as the library's, and far cheaper); else as At(angle).
  Sample At(float angle, const Sample& near) const;

  // Guesses for the search of where the end moves to another pixel: how
  // many indices on (at `perIndex` radians each) a coordinate would first
  // reach a whole pixel moving at its rate at `from` (a large value when
  // nothing moves), or between `from` and `to`, `indices` apart, taking the
  // coordinates as moving evenly between them.
  double StepsToNextPixel(const Sample& from, double perIndex) const;
  double StepsToNextPixel(const Sample& from, const Sample& to, int32_t indices) const;

 private:
  Sample Ended(float angle, double cos, double sin) const;
  POINT centre_;
  int32_t distance_;
};

// The most tick lines a fan is drawn with: more than a recording can hold
// (64 MiB of points), and far more than the pixels of the two circles they
// end on hold in any bitmap (2 x 8 x 16384).
inline constexpr size_t kMostTickLines = size_t{1} << 22;

// The tick lines that change pixels, as pairs of points (centre, end): one
// line for each distinct end at R and at the auxiliary radius (or only the
// first line when its round end covers the whole rectangle). A dial whose
// circles hold more ends gets kMostTickLines + 1 of them: recorded, that
// call is refused as too large.
std::vector<POINT> RotaryTickLines(const RECT& r, const RotaryLayout& layout, const DialArc& arc,
                                   const RotaryLook& look);

// The tick lines alone, with the tick pen selected, in one call. When what
// is drawn next paints over the disc of radius `hidden` about the centre,
// a bitmap's context (not a recording, MM_TEXT) gets only what lies beyond
// it, piece by piece round the ring: the same pixels once the disc is
// painted, for far fewer visited.
void DrawRotaryTicks(gdi::DeviceContext& dc, const RECT& r, const RotaryLayout& layout, const DialArc& arc,
                     const RotaryLook& look, int32_t hidden = 0);

}  // namespace nivaro
