#pragma once
// Paints a whole knob: the background, the major and auxiliary tick lines
// about the dial, the raised dial ring and face, and the knob at the angle
// of the current value, either a round sunk disc (with a white ring when the
// control has the focus) or a triangular pointer shaded against a light at
// the upper left (all white edges when it has the focus).
#include <cstdint>

#include "gdi/device_context.h"
#include "panelctl/rotary/dial_arc.h"

namespace nivaro {

struct RotaryLook {
  COLORREF back = 0;  // translated colours
  COLORREF scale = 0;
  COLORREF volume = 0;
  COLORREF knob = 0;
  int16_t bevelWidth = 1;
  int16_t scaleDivision = 10;
  int16_t auxScaleDivision = 2;
  int16_t scaleLength = 10;
  int16_t scaleLineWidth = 1;
  int16_t knobSize = 20;
  int16_t volumeType = 0;  // VolumeTypeConstants
  int16_t knobType = 0;    // KnobTypeConstants
  float value = 0.0f;
  float min = 0.0f;
  float max = 1.0f;
  int16_t rotationValue = 0;
  int16_t rotationDivision = 10;
  int16_t minPosition = 225;
  int16_t maxPosition = -45;
  int32_t scaleNum = 1;  // the metafile scale: target width / control width
  int32_t scaleDen = 1;
  bool focused = false;
};

// The layout of a knob painted into r, in whole pixels.
struct RotaryLayout {
  POINT centre;
  int32_t radius;        // R: the dial with its ticks
  int32_t tickLength;    // s
  int32_t auxRadius;     // where the auxiliary ticks end
  int32_t knobRadius;    // k
  int32_t knobDistance;  // kd: from the centre to the knob's middle
  RECT ringSquare;       // the square the raised ring is drawn on
};
RotaryLayout LayOutRotary(const RECT& r, const RotaryLook& look);

// The pointer's angle in radians (single precision, as the drawing uses it):
// on the arc, at its ends when the value lies beyond them.
float PointerAngle(const RotaryLook& look, const DialArc& arc);

// The point at an angle (radians) and a distance from the centre: each
// coordinate the truncation of an extended-precision product.
POINT PointAt(POINT centre, double radians, double distance);
// The point `right` pixels right of and `up` pixels above the centre, kept
// within the range where sums of a few pixel quantities cannot overflow.
POINT PointFromCentre(POINT centre, int32_t right, int32_t up);

void DrawRotary(gdi::DeviceContext& dc, const RECT& r, const RotaryLook& look);

}  // namespace nivaro
