#pragma once
// Where the read-out's figures go: the quantities every paint derives from
// the inner rectangle and the widths, the cell origins, and the outline of
// each segment, the decimal point and the comma. Integer pixels throughout;
// only the dot size and the slant offset come from floating point,
// truncated toward zero.
#include <array>
#include <cstdint>
#include <optional>

#include "gdi/types.h"

namespace nivaro {

struct DigitMetrics {
  int32_t figure = 5;         // N, at least 1
  int32_t ledWidth = 2;       // W, stroke width
  int32_t segmentMargin = 1;  // SM, half the gap between cells
  int32_t slant = 10;         // degrees
};

struct DigitLayout {
  int32_t figure;                        // N
  int32_t stroke;                        // W
  int32_t segmentMargin;                 // SM
  int32_t left, top, right, baseBottom;  // L, T, R, B0: the digits' rectangle
  int32_t dot;                           // D: width of the decimal point and comma
  int32_t bottom;                        // B: bottom of the figures; the comma tails hang below it
  int32_t height;                        // H = B - T
  int32_t slantOffset;                   // S: the top of a figure lies this far right of its bottom
  int32_t slantStep;                     // sw: the shift over one stroke width
  int32_t cellWidth;                     // CW
  int32_t midLine;                       // ym: lower edge of the middle stroke
  int32_t halfSlant;                     // S / 2
  int32_t halfSlantStep;                 // sw / 2

  // Left edge of cell i (0 .. N - 1).
  int32_t CellOrigin(int32_t i) const;
  // Segment `bit` (0..6, as in SegmentMask) of the figure at x0.
  std::array<POINT, 4> Segment(int32_t x0, int bit) const;
  // The box of the decimal point, or of a comma's dot, after the figure at x0.
  RECT DotBox(int32_t x0) const;
  // A comma's tail below its dot.
  std::array<POINT, 3> CommaTail(int32_t x0) const;
};

// digits: the inner rectangle of the frame already deflated by the frame
// margin. No layout when the numbers leave the range any device can show
// (widths from a damaged stream): nothing is drawn then.
std::optional<DigitLayout> LayOutDigits(const RECT& digits, const DigitMetrics& metrics);

}  // namespace nivaro
