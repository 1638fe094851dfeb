/*
 * Turns a value into the glyph each read-out cell shows. FormatDigitText gives the fixed-point
 * text, and LayOutDigitCells fits its characters right-aligned into the cells and marks the points
 * and commas. SegmentMask then gives the segments DrawDigits lights for each glyph.
 */
#include "panelctl/digit/digit_text.h"

#include <algorithm>
#include <cmath>

#include "base/number_format.h"

namespace nivaro {

namespace {

constexpr uint8_t kDigitMasks[10] = {0x7D, 0x60, 0x37, 0x67, 0x6A, 0x4F, 0x5F, 0x6C, 0x7F, 0x6F};
constexpr uint8_t kMinusMask = 0x02;

}  // namespace

uint8_t SegmentMask(char glyph) {
  if (glyph >= '0' && glyph <= '9') return kDigitMasks[glyph - '0'];
  return glyph == '-' ? kMinusMask : 0;
}

std::string FormatDigitText(float value, int32_t figure, int32_t decimals) {
  std::string text = FormatFixed(static_cast<double>(value), 1, decimals);
  if (text.empty()) return text;

  // One integer cell: a negative value's "0" before the point makes way for
  // its sign ("-0.5" shows "-.5").
  const size_t point = text.find('.');
  // point >= 2 keeps the sign itself from being overwritten: "-0.5" with one integer cell becomes
  // "--.5", whose last three characters fill the cells as "-.5".
  if (text[0] == '-' && point != std::string::npos && figure - decimals == 1 && point >= 2 && text[point - 1] == '0')
    text[point - 1] = '-';
  return text;
}

std::vector<DigitCell> LayOutDigitCells(float value, int32_t figure, int32_t decimals) {
  if (figure < 1) return {};
  std::vector<DigitCell> cells(static_cast<size_t>(figure));
  if (!std::isfinite(value)) {
    for (DigitCell& cell : cells) cell.glyph = '-';
    return cells;
  }
  decimals = std::clamp(decimals, 0, figure - 1);

  const std::string text = FormatDigitText(value, figure, decimals);
  // The '.' takes no cell of its own, so it is left out of the count: "1234.5" in six cells gives
  // length 5 and pos -1, one leading blank.
  const int64_t length = static_cast<int64_t>(text.size()) - (text.find('.') != std::string::npos ? 1 : 0);
  const int64_t lastIntegerCell = figure - decimals - 1;
  // Index into text of cell 0's character; negative: leading blank cells.
  int64_t pos = length - figure;
  for (int64_t i = 0; i < figure; ++i, ++pos) {
    if (pos < 0) continue;
    DigitCell& cell = cells[static_cast<size_t>(i)];
    cell.glyph = pos < static_cast<int64_t>(text.size()) ? text[static_cast<size_t>(pos)] : ' ';
    if (decimals > 0 && i == lastIntegerCell) {
      cell.point = true;
      ++pos;  // the text's own "."
    } else {
      const int64_t integerCellsToTheRight = lastIntegerCell - i;
      // A sign cell gets no comma, so -1234 in six cells shows " -1,234".
      cell.comma = integerCellsToTheRight > 0 && integerCellsToTheRight % 3 == 0 && cell.glyph != '-';
    }
  }
  return cells;
}

}  // namespace nivaro
