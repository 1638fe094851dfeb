#pragma once
// What each cell of the read-out shows: the value formatted with the
// read-out's number of decimals, right-aligned into the cells, with the
// decimal point after the last integer cell and a comma after every third
// integer cell from the right.
#include <cstdint>
#include <string>
#include <vector>

namespace nivaro {

struct DigitCell {
  char glyph = ' ';    // '0'..'9', '-', or ' ' for a blank cell
  bool point = false;  // the decimal point in the gap after the cell
  bool comma = false;  // a thousands comma in the gap after the cell
};

// The text the read-out shows before it is fitted into cells: the value with
// `decimals` decimals, exact halves rounded away from zero (2.5 shows "3"). A negative value whose only integer cell
// would show "0" shows "-" there instead, so a value such as -0.5 keeps its
// sign; positive values never get a minus sign.
std::string FormatDigitText(float value, int32_t figure, int32_t decimals);

// The cells of a read-out of `figure` positions, `decimals` of them after the
// point. Figures below 1 give no cells; decimals outside 0..figure-1 are taken
// as the nearest of the two. A value that is not a finite number shows a
// minus sign in every cell and no point: the read-out has no reading.
std::vector<DigitCell> LayOutDigitCells(float value, int32_t figure, int32_t decimals);

// Seven bits per glyph: bit 0 bottom, 1 middle, 2 top, 3 upper left,
// 4 lower left, 5 upper right, 6 lower right. Unknown glyphs light nothing.
uint8_t SegmentMask(char glyph);

}  // namespace nivaro
